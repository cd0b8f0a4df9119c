#pragma once

#include "host.h"
#include "run_limits.h"

#include <string>
#include <string_view>

namespace corvane {

class FileTable;
class Host;
class Store;
struct RunRequest;

/// The processing log (file 2): one block of lines per run, each line on
/// disk as soon as it is written, so a run that ends half-way leaves what
/// it got to. Failures to write raise RunError to the caller.
class ProcessLog {
public:
  static constexpr int kFileNumber = 2;

  ProcessLog(Host& host, Store& store, FileTable& files);

  /// Rule, date and time with the program version, and the input, output
  /// folder and Append choice of `request`.
  void PrintLogHeader(const RunRequest& request);
  /// Lines, transactions and securities counted by the reader.
  void PrintCounters();
  /// Heading and underline of the results table.
  void WriteOutHeader();
  /// The closing block: rules around the credit and address lines.
  void PrintSig();

  /// Writes one line of the log; none while the log is muted.
  void WriteLine(std::string_view text);
  /// A muted log writes nothing: a run that only says what it would do.
  void Mute(bool muted) { muted_ = muted; }
  /// The moment the header's title line names.
  const ClockReading& HeaderTime() const { return headerTime_; }

  /// The results table's row for security `number`.
  static std::string ResultsRow(Count number, const std::string& name,
                                const std::string& fileName, Count qty);
  /// The line after a security's results row that says how many of its
  /// records its file already held, which the run left out.
  static std::string LeftOutLine(Count records, const std::string& fileName);
  /// The line before the results table of a run that writes anew and was
  /// told to append instead.
  static std::string AppendingInsteadLine();
  /// The line standing for a security whose file could not be written.
  static std::string WriteFailureLine(const std::string& name);

private:
  Host& host_;
  Store& store_;
  FileTable& files_;
  ClockReading headerTime_;
  bool muted_ = false;
};

} // namespace corvane
