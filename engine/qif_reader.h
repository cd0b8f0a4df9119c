#pragma once

#include <string_view>

namespace corvane {

class FileTable;
class Host;
class ProcessLog;
class RunError;
class Store;

/// Reads the run's input (file 1) and keeps the transactions of its
/// "!Type:Invst" sections, filing each under its security.
class QifReader {
public:
  static constexpr int kFileNumber = 1;

  QifReader(Host& host, Store& store, FileTable& files, ProcessLog& log);

  /// True when the whole input was read with no stop and no error. Errors
  /// are shown and logged here; the counters line ends every call.
  bool ReadInputFile();

private:
  bool ReadLines();
  void HandleFieldLine(char code, std::string_view value);
  void ReportError(const RunError& error);

  Host& host_;
  Store& store_;
  FileTable& files_;
  ProcessLog& log_;
  bool inInvst_ = false;
};

} // namespace corvane
