#include "qif_reader.h"

#include "file_table.h"
#include "host.h"
#include "process_log.h"
#include "run_error.h"
#include "stop_flag.h"
#include "store.h"

#include <array>
#include <new>

namespace corvane {
namespace {

constexpr std::string_view kInvestmentHeader = "!Type:Invst";

// The field entry of each code byte; null for codes that store nothing.
using FieldTable = std::array<const QifField*, 256>;

const FieldTable& FieldsByCode() {
  static const FieldTable table = [] {
    FieldTable fields{};
    for (const QifField& entry : kQifFields)
      fields[static_cast<unsigned char>(entry.code)] = &entry;
    return fields;
  }();
  return table;
}

std::string_view TrimBlanks(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return {};
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

} // namespace

QifReader::QifReader(Host& host, Store& store, FileTable& files, ProcessLog& log)
    : host_(host), store_(store), files_(files), log_(log) {}

bool QifReader::ReadInputFile() {
  bool result = false;
  try {
    result = ReadLines();
    log_.PrintCounters();
    return result;
  } catch (const RunError& error) {
    ReportError(error);
  } catch (const std::bad_alloc&) {
    // Only memory bounds a run without limits; running out is an error of
    // the reading like any other, not the end of the program.
    ReportError(RunError(ErrorKind::OutOfMemory));
  }
  // The counters line follows the error line. Should it fail again, that
  // goes to the run's own handler instead of round this one once more.
  log_.PrintCounters();
  return false;
}

bool QifReader::ReadLines() {
  inInvst_ = false;
  std::string line;
  for (;;) {
    if (files_.AtEnd(kFileNumber))
      return !Main::StopFlag;
    if (Main::StopFlag)
      return false;

    files_.ReadLine(kFileNumber, line);
    // A Stop taken while the line was awaited: the part read does not count.
    if (Main::StopFlag)
      return false;
    store_.limits().Increment(store_.LineCount);
    host_.SetPanelText("Lines", "Lines: " + std::to_string(store_.LineCount));

    const std::string_view trimmed = TrimBlanks(line);
    const char code = trimmed.empty() ? '\0' : UpperAscii(trimmed.front());
    if (code == '!')
      inInvst_ = trimmed == kInvestmentHeader;
    if (!inInvst_)
      continue;

    if (!trimmed.empty())
      HandleFieldLine(code, trimmed.substr(1));
    host_.PumpEvents();
  }
}

void QifReader::HandleFieldLine(char code, std::string_view value) {
  const QifField* const entry = FieldsByCode()[static_cast<unsigned char>(code)];
  if (entry == nullptr)
    return;

  if (code == 'D') {
    store_.limits().Increment(store_.TransCount);
    host_.SetPanelText("Trans", "Trans: " + std::to_string(store_.TransCount));
  }
  TransRec& transaction = store_.Transactions(store_.TransCount);
  transaction.Set(entry->field, value);
  if (code == 'Y')
    store_.AddSecPay(transaction.Get(TransField::Security));
}

void QifReader::ReportError(const RunError& error) {
  const std::string text = error.MessageStart() + " in ReadInputFile.";
  host_.ShowMessage(text, MessageIcon::Critical, "KX Corvane ReadInputFile");
  log_.WriteLine(text);
}

} // namespace corvane
