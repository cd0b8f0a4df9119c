#include "held_records.h"

#include "system_errors.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace corvane {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kRecordEnd = "^\r\n";

// The cleared mark changes when the record is reconciled; nothing else
// about the transaction does.
bool IsClearedMark(std::string_view line) { return line.starts_with('C'); }

// The whole file, read the same way as every other file of the run, so
// that a failure is its error number and never an exception of its own.
std::string ReadWhole(const std::string& path) {
  struct stat info {};
  const int fd = OpenOrRaise(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK, info);
  return ReadToEndAndClose(fd, path, static_cast<std::size_t>(info.st_size));
}

} // namespace

HeldRecords::HeldRecords(const std::string& path) {
  const std::string content = ReadWhole(path);
  const std::string_view text = content;
  // The keys never outgrow the file, so the views into them stay valid.
  keys_.reserve(text.size());
  std::size_t keyStart = 0;
  for (std::size_t lineStart = 0; lineStart < text.size();) {
    const std::size_t end = text.find(kLineEnd, lineStart);
    if (end == std::string_view::npos)
      break;
    const std::size_t next = end + kLineEnd.size();
    const std::string_view line = text.substr(lineStart, next - lineStart);
    lineStart = next;
    // A header is no part of a record.
    if (line.starts_with('!')) {
      keys_.resize(keyStart);
      continue;
    }
    if (!IsClearedMark(line))
      keys_.append(line);
    if (line != kRecordEnd)
      continue;
    ++unmet_[std::string_view(keys_).substr(keyStart)];
    keyStart = keys_.size();
  }
}

bool HeldRecords::Meet(const TransRec& transaction) {
  key_.clear();
  ForEachRecordLine(transaction, line_, [this](std::string_view line) {
    if (IsClearedMark(line))
      return;
    key_.append(line);
    key_.append(kLineEnd);
  });
  const auto held = unmet_.find(key_);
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
