/*
 * Reads and replaces one field of a transaction whose texts lie end to end in a single string; a
 * field starts where the field before it ends, and the first field starts at zero.
 */
#include "trans_rec.h"

namespace corvane {
namespace {

std::size_t IndexOf(TransField field) { return static_cast<std::size_t>(field); }

} // namespace

std::string_view TransRec::Get(TransField field) const {
  const std::size_t i = IndexOf(field);
  const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
  return std::string_view(bytes_).substr(begin, ends_[i] - begin);
}

void TransRec::Set(TransField field, std::string_view value) {
  const std::size_t i = IndexOf(field);
  const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
  const std::uint32_t oldSize = ends_[i] - begin;
  const auto newSize = static_cast<std::uint32_t>(value.size());
  bytes_.replace(begin, oldSize, value);
  // Every field from this one on shifts by the change in size; a 3-byte text replaced by 5 bytes
  // adds 2 to each of those ends.
  for (std::size_t j = i; j < ends_.size(); ++j)
    ends_[j] = ends_[j] - oldSize + newSize;
}

} // namespace corvane
