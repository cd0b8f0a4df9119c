#include "qif_reader.h"

#include "file_table.h"
#include "host.h"
#include "message_report.h"
#include "process_log.h"
#include "run_account.h"
#include "run_error.h"
#include "stop_flag.h"
#include "store.h"

#include <algorithm>
#include <array>

namespace corvane {
namespace {

constexpr std::string_view kInvestmentHeader = "!Type:Invst";
// Some programs put it before a UTF-8 file's first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

// "!type:invst" or "! Type : Invst": a header meant as the investment
// header, which the reading rule, exact to the letter, does not take.
bool MissesInvestmentHeaderNarrowly(std::string_view trimmed) {
  std::string squeezed;
  for (const char c : trimmed)
    if (c != ' ' && c != '\t')
      squeezed += UpperAscii(c);
  return squeezed == "!TYPE:INVST";
}

// How the files that people mistake for an export begin: images,
// documents, archives and programs.
constexpr std::array<std::string_view, 11> kBinarySignatures = {
    "\x89PNG", "GIF87a", "GIF89a", "\xFF\xD8\xFF", "%PDF-", "PK\x03\x04", "\x1F\x8B",
    "7z\xBC\xAF\x27\x1C", "Rar!\x1A\x07", "\xFD" "7zXZ", "\x7F" "ELF"};

// Text a QIF export is written in holds no NUL within its first bytes.
constexpr std::size_t kBytesLookedAt = 1024;

// Enough of the last line to recognise it by; a QIF line is far shorter.
constexpr std::size_t kLastLineKept = 200;

} // namespace

QifReader::QifReader(Host& host, Store& store, FileTable& files, ProcessLog& log,
                     RunAccount& account)
    : host_(host), store_(store), files_(files), log_(log), account_(account) {}

bool QifReader::ReadInputFile() {
  bool result = false;
  try {
    result = ReadLines();
    account_.reading = result ? ReadingEnd::ToTheEnd : ReadingEnd::Stopped;
    log_.PrintCounters();
    return result;
  } catch (...) {
    // Running out of memory is an error of the reading like any other, not
    // the end of the program: only memory bounds a run without limits.
    account_.reading = ReadingEnd::Failed;
    ReportError(HandledError());
  }
  // The counters line follows the error line. Should it fail again, that
  // goes to the run's own handler instead of round this one once more.
  log_.PrintCounters();
  return false;
}

bool QifReader::ReadLines() {
  inInvst_ = false;
  nearMissHeader_.clear();
  nearMissLine_ = 0;
  notText_ = false;
  bytesSeen_ = 0;
  recordOpen_ = false;
  fieldWithoutDate_ = false;
  endedInsideRecord_ = false;
  lastLine_.clear();
  std::string line;
  for (;;) {
    lineInHand_ = store_.LineCount + 1;
    host_.BetweenLines();
    if (files_.AtEnd(kFileNumber)) {
      endedInsideRecord_ = inInvst_ && recordOpen_;
      return !Main::StopFlag;
    }
    if (Main::StopFlag)
      return false;

    files_.ReadLine(kFileNumber, line);
    // A Stop taken while the line was awaited: the part read does not count.
    if (Main::StopFlag)
      return false;
    store_.limits().Increment(store_.LineCount, Ceiling::Lines);
    host_.CounterChanged(Panel::Lines, store_.LineCount);

    NoteFirstBytes(line);
    std::string_view text = line;
    if (lineInHand_ == 1 && text.starts_with(kByteOrderMark))
      text.remove_prefix(kByteOrderMark.size());
    const std::string_view trimmed = TrimBlanks(text);
    lastLine_.assign(trimmed.substr(0, kLastLineKept));
    const char code = trimmed.empty() ? '\0' : UpperAscii(trimmed.front());
    if (code == '!')
      NoteHeader(trimmed);
    if (!inInvst_)
      continue;

    if (!trimmed.empty())
      HandleFieldLine(code, trimmed.substr(1));
    host_.PumpEvents();
  }
}

void QifReader::NoteHeader(std::string_view trimmed) {
  inInvst_ = trimmed == kInvestmentHeader;
  if (inInvst_ || !nearMissHeader_.empty() || !MissesInvestmentHeaderNarrowly(trimmed))
    return;
  nearMissHeader_ = trimmed;
  nearMissLine_ = lineInHand_;
}

void QifReader::NoteFirstBytes(std::string_view line) {
  if (bytesSeen_ >= kBytesLookedAt)
    return;
  if (bytesSeen_ == 0)
    notText_ = std::ranges::any_of(kBinarySignatures, [line](std::string_view signature) {
      return line.starts_with(signature);
    });
  const std::string_view looked = line.substr(0, kBytesLookedAt - bytesSeen_);
  notText_ = notText_ || looked.find('\0') != std::string_view::npos;
  // The line's end counts as one byte looked at.
  bytesSeen_ += looked.size() + 1;
}

void QifReader::HandleFieldLine(char code, std::string_view value) {
  if (code == '^')
    recordOpen_ = false;
  const QifField* const entry = FieldsByCode()[static_cast<unsigned char>(code)];
  if (entry == nullptr)
    return;

  if (code == 'D') {
    store_.limits().Increment(store_.TransCount, Ceiling::Transactions);
    host_.CounterChanged(Panel::Trans, store_.TransCount);
    recordOpen_ = true;
  } else if (store_.TransCount > 0 && !recordOpen_) {
    // Taken as a field of the transaction before, it would change a
    // transaction that its "^" line has already ended.
    fieldWithoutDate_ = true;
    throw RunError(ErrorKind::OutOfRange);
  }
  TransRec& transaction = store_.Transactions(store_.TransCount);
  transaction.Set(entry->field, value);
  if (code == 'Y')
    FileUnderSecurity(transaction.Get(TransField::Security));
}

void QifReader::FileUnderSecurity(std::string_view name) {
  if (!store_.AddSecPay(name))
    return;
  host_.CounterChanged(Panel::SecPay, store_.SecPayCount);
  host_.SecurityFound(store_.SecPayCount, name);
}

void QifReader::ReportError(const RunError& error) {
  MessageReport report = ReportOf(RunStage::Reading, error, account_.request);
  report.line = lineInHand_;
  report.fieldWithoutDate = fieldWithoutDate_;
  ShowAndKeep(host_, account_, report);
  if (LogsItsMessage(report.stage))
    log_.WriteLine(report.text);
}

} // namespace corvane
