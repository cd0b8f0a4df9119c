#include "held_records.h"

#include <fstream>
#include <iterator>

namespace corvane {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kRecordEnd = "^\r\n";

} // namespace

HeldRecords::HeldRecords(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  content_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  const std::string_view text = content_;
  std::size_t recordStart = 0;
  for (std::size_t lineStart = 0; lineStart < text.size();) {
    const std::size_t end = text.find(kLineEnd, lineStart);
    if (end == std::string_view::npos)
      break;
    const std::size_t next = end + kLineEnd.size();
    // A header is no part of a record.
    if (text[lineStart] == '!')
      recordStart = next;
    else if (text.substr(lineStart, next - lineStart) == kRecordEnd) {
      ++unmet_[text.substr(recordStart, next - recordStart)];
      recordStart = next;
    }
    lineStart = next;
  }
}

bool HeldRecords::Meet(std::string_view record) {
  const auto held = unmet_.find(record);
  if (held == unmet_.end() || held->second == 0)
    return false;
  --held->second;
  return true;
}

Count HeldRecords::Unmet() const {
  Count unmet = 0;
  for (const auto& [record, copies] : unmet_)
    unmet += copies;
  return unmet;
}

} // namespace corvane
