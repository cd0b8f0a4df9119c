/*
 * Writes the run's processing log as file kFileNumber of the file table, and flushes after every
 * line so that a run ending part-way leaves what it wrote. The header, counters line, table
 * heading and closing block all pass through WriteLine, so a muted log writes none of them. The
 * static row builders only return text for callers to write. PrintLogHeader keeps the clock
 * reading it prints, for HeaderTime to return. Write failures from the file table pass up
 * uncaught.
 */
#include "process_log.h"

#include "file_table.h"
#include "host.h"
#include "run_request.h"
#include "store.h"
#include "version.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr std::string_view kClosingRule =
    "=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-";

// Names are cut to 20 characters and padded to 23, which leaves at least three blanks before the
// file name.
constexpr std::size_t kNameWidth = 20;
constexpr std::size_t kNameField = 23;
constexpr std::size_t kFileNameField = 22;

// A number right-aligned in 3 characters; longer numbers stand whole.
std::string Width3(Count number) {
  // Example: 7 gives "  7", and 1234 gives "1234".
  std::string digits = std::to_string(number);
  if (digits.size() < 3)
    digits.insert(0, 3 - digits.size(), ' ');
  return digits;
}

// A counter as the counters line shows it: a blank where a sign would go.
std::string Signed(Count number) {
  // Example: 12 gives " 12" and -3 gives "-3", so the line reads "Lines: 12".
  return number < 0 ? std::to_string(number) : " " + std::to_string(number);
}

std::string PaddedTo(std::string text, std::size_t width) {
  if (text.size() < width)
    text.append(width - text.size(), ' ');
  return text;
}

} // namespace

ProcessLog::ProcessLog(Host& host, Store& store, FileTable& files)
    : host_(host), store_(store), files_(files) {}

void ProcessLog::WriteLine(std::string_view text) {
  if (muted_)
    return;
  files_.WriteLine(kFileNumber, text);
  files_.Flush(kFileNumber);
}

void ProcessLog::PrintLogHeader(const RunRequest& request) {
  const ClockReading now = host_.Now();
  // The reading is kept before any line is written, so HeaderTime names this moment even if
  // writing fails.
  headerTime_ = now;
  const std::string title = now.longDate + "   " + now.time + "     " +
                            "KX Corvane V" + VersionText() + " Processing Log";
  std::string output = "OutFilePath= " + request.OutPath;
  if (request.Appending)
    output += " (Appending)";

  WriteLine(std::string(80, '='));
  WriteLine(title);
  WriteLine("InputFile= " + request.InputPath);
  WriteLine(output);
}

void ProcessLog::PrintCounters() {
  WriteLine("Lines:" + Signed(store_.LineCount) + "\tTrans:" +
            Signed(store_.TransCount) + "\tSec:" + Signed(store_.SecPayCount));
}

void ProcessLog::WriteOutHeader() {
  WriteLine("Num  Security               Output Filename       Qty");
  WriteLine(std::string(53, '-'));
}

void ProcessLog::PrintSig() {
  WriteLine(kClosingRule);
  WriteLine(std::string("KXCorvane is written and maintained by the KXCorvane developers, mail to ") +
            kMailAddress);
  WriteLine(std::string("KXCorvane project, ") + kWebAddress);
  WriteLine(kClosingRule);
}

// When every field fits, a row is 3+2+23+22+3 = 53 characters, the width of WriteOutHeader's
// underline.
std::string ProcessLog::ResultsRow(Count number, const std::string& name,
                                   const std::string& fileName, Count qty) {
  // A file name too long for its field stands whole, and the quantity
  // follows it directly.
  return Width3(number) + "  " +
         PaddedTo(name.substr(0, std::min(name.size(), kNameWidth)), kNameField) +
         PaddedTo(fileName, kFileNameField) + Width3(qty);
}

std::string ProcessLog::LeftOutLine(Count records, const std::string& fileName) {
  // One record reads "transaction"; zero or several read "transactions".
  return "     Left out " + std::to_string(records) +
         (records == 1 ? " transaction" : " transactions") + " already in " + fileName;
}

std::string ProcessLog::AppendingInsteadLine() {
  return "Appending instead of writing anew, as asked: the security files held transactions "
         "this input does not have.";
}

std::string ProcessLog::WriteFailureLine(const std::string& name) {
  return "Error processing " + name + " data.";
}

} // namespace corvane
