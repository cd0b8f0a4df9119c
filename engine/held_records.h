#pragma once

#include "run_limits.h"
#include "trans_rec.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace corvane {

/// Calls `line` with each line that a security file holds for
/// `transaction`, without its line end: the non-empty fields, code letter
/// first, in the table's order, then "^".
template <class LineFunction>
void ForEachRecordLine(const TransRec& transaction, std::string& scratch, LineFunction&& line) {
  for (const QifField& entry : kQifFields) {
    const std::string_view value = transaction.Get(entry.field);
    if (value.empty())
      continue;
    scratch.assign(1, entry.code);
    scratch.append(value);
    line(std::string_view(scratch));
  }
  line(std::string_view("^"));
}

/// The records an existing security file holds, exactly as this program
/// writes a record: its lines, each ended by CR LF, up to and with "^". A
/// record edited by hand, or with other line ends, is not one of them. Two
/// records that differ only in their cleared mark (the C line) are the
/// same record: reconciling it in the finance program between two exports
/// makes no new transaction of it.
class HeldRecords {
public:
  /// Reads the file at `path`. Raises the run error of a file that cannot
  /// be read: one whose records are unknown must not be taken for empty.
  explicit HeldRecords(const std::string& path);
  HeldRecords(const HeldRecords&) = delete;
  HeldRecords& operator=(const HeldRecords&) = delete;
  HeldRecords(HeldRecords&&) = default;

  /// Meets one more of the run's records for this file: true when the file
  /// holds it at least as many times as the run has met it so far, so that
  /// two identical records of one run stay two.
  bool Meet(const TransRec& transaction);
  /// The records the file holds that the run has not met.
  Count Unmet() const;

private:
  /// The records' texts without their C lines, end to end.
  std::string keys_;
  /// Each record the file holds, and how many of its copies the run has
  /// not met yet.
  std::unordered_map<std::string_view, Count> unmet_;
  std::string line_;
  std::string key_;
};

} // namespace corvane
