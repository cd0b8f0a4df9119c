#pragma once

#include "run_limits.h"

#include <string>
#include <unordered_set>

namespace corvane {

class FileTable;
class Host;
class ProcessLog;
class Store;

/// The output stage: one QIF file per security in the output folder,
/// written anew or appended to, and the log's results table.
class SecurityWriter {
public:
  static constexpr int kFileNumber = 3;

  SecurityWriter(Host& host, Store& store, FileTable& files, ProcessLog& log);

  /// Names and writes every security's file and logs a line for each.
  /// Reports its own failures. First removes what unfinished runs left in
  /// the output folder (see FileTable::RemoveStrayReplacements).
  void WriteOutput();

  /// Writes the transactions of security `Idx` to `FileName` in the output
  /// folder: all of them, or, after a failure it has shown to the user,
  /// none (the file keeps what it held before) and false. A name this run
  /// has already written is appended to, as with Append ticked.
  bool WriteQIF(Count Idx, const std::string& FileName);

private:
  void WriteRecord(Count transactionNumber);

  Host& host_;
  Store& store_;
  FileTable& files_;
  ProcessLog& log_;
  std::string line_;
  /// The file names this run's output stage has written so far.
  std::unordered_set<std::string> written_;
};

} // namespace corvane
