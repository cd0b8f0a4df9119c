/*
 * Turns an engine message box into one plain line for standard error, using what the companion
 * knows of the run. NoteOnMessage first works out which engine handler raised the message, from
 * the text's last words or the box title. It then finds the error kind from the text's opening and
 * hands both to one wording function per handler. Several of those probe the file system at the
 * moment of the note, walking the folders on a path to tell a missing folder from a file standing
 * in its place. Each note starts with "kxcorvane-cli: " and the input's name.
 */
#include "message_note.h"

#include "file_table.h"
#include "run_limits.h"
#include "run_error.h"

#include <array>
#include <filesystem>
#include <optional>

namespace corvane::cli {
namespace {

namespace fs = std::filesystem;

// Run is the fallback for every message whose text and title match none of the four named
// handlers.
enum class Source { OpenFiles, ReadInputFile, WriteQIF, WriteOutput, Run };

// The kinds KindOf can recognise; the first whose message opening matches wins, and a message
// matching none gets no kind, so each wording function falls through to its general sentence.
constexpr std::array kKnownKinds = {
    ErrorKind::InvalidArgument, ErrorKind::Overflow,        ErrorKind::OutOfRange,
    ErrorKind::OutOfMemory,     ErrorKind::FileNotFound,    ErrorKind::FileAlreadyOpen,
    ErrorKind::DiskFull,        ErrorKind::AccessDenied,    ErrorKind::PathNotFound,
    ErrorKind::InputOutput,     ErrorKind::LineTooLong,
};

// Each handler of the engine has its own title or its own last words.
Source SourceOf(std::string_view text, std::string_view title) {
  // Endings are tested before titles, so a text ending in an OpenFiles or WriteQIF phrase is
  // classed by that phrase whatever its title says.
  if (text.ends_with("in OpenFiles module."))
    return Source::OpenFiles;
  if (text.ends_with("in WriteQIF module."))
    return Source::WriteQIF;
  if (title == "KX Corvane ReadInputFile")
    return Source::ReadInputFile;
  if (title == "KX Corvane WriteOutput")
    return Source::WriteOutput;
  return Source::Run;
}

// Every message starts with the error's number and description, which
// together tell its kind.
std::optional<ErrorKind> KindOf(std::string_view text) {
  for (ErrorKind kind : kKnownKinds)
    if (text.starts_with(RunError(kind).MessageStart()))
      return kind;
  return std::nullopt;
}

// 5000 as "5,000".
std::string Grouped(long long number) {
  std::string digits = std::to_string(number);
  // Commas go in from the right, so positions still to visit are not shifted: "1234567" gets one
  // at 4, then at 1, giving "1,234,567".
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

// The error_code overloads turn any failure to look into plain false instead of an exception.
bool IsFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error);
}

bool SameFile(const std::string& one, const std::string& other) {
  std::error_code error;
  return fs::equivalent(one, other, error);
}

// The first of `folder` and the folders above it, from the root down, that
// is missing or is not a folder; "" when they are all there.
std::string BrokenFolderOn(const std::string& folder) {
  // Searching from index 1 skips a leading "/", so "/a/b/c" tests "/a", then "/a/b", then the
  // whole path below.
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1)) {
    const std::string above = folder.substr(0, slash);
    if (!IsFolder(above))
      return above;
  }
  return IsFolder(folder) ? "" : folder;
}

// What is wrong with the output folder itself; "" when nothing is.
std::string OutputFolderWords(const std::string& folder) {
  const std::string broken = BrokenFolderOn(folder);
  if (broken.empty())
    return "";
  // The first broken step is either missing, so nothing below it can exist, or present but not a
  // folder, which is a file in the way.
  if (!Exists(broken))
    return "the output folder " + folder + " does not exist";
  if (broken == folder)
    return "the output folder " + folder + " is not a folder";
  return "the output folder " + folder + " does not exist: " + broken + " is not a folder";
}

std::string OnInputOpening(std::optional<ErrorKind> kind, const std::string& input) {
  const std::string subject = "the input " + input;
  // A FileNotFound input that is in fact a folder is named as a folder rather than as missing.
  if (kind == ErrorKind::FileNotFound)
    return subject + (IsFolder(input) ? " is a folder, not a file" : " does not exist");
  if (kind == ErrorKind::PathNotFound) {
    // Only the input's parent chain is probed; when every folder on it is there now, all the note
    // can say is that the input cannot be reached.
    const std::string broken = BrokenFolderOn(fs::path(input).parent_path().string());
    if (broken.empty())
      return subject + " cannot be reached";
    if (!Exists(broken))
      return subject + " does not exist: there is no folder " + broken;
    return subject + " does not exist: " + broken + " is not a folder";
  }
  if (kind == ErrorKind::AccessDenied)
    return subject + " cannot be read: permission denied";
  return subject + " cannot be opened";
}

// The input opened, so the log did not.
std::string OnLogOpening(std::optional<ErrorKind> kind, const RunFacts& facts) {
  const std::string subject = "the log " + facts.logPath;
  if (kind == ErrorKind::PathNotFound) {
    const std::string words = OutputFolderWords(facts.outputDir);
    return words.empty() ? subject + " cannot be reached" : words;
  }
  // FileNotFound while a folder occupies the log's path is named as that folder.
  if (kind == ErrorKind::FileNotFound && IsFolder(facts.logPath))
    return "a folder stands where " + subject + " would go";
  // Access denied on a log that does not exist yet means it had to be created, so the folder is
  // blamed; on an existing log the file itself is.
  if (kind == ErrorKind::AccessDenied && !Exists(facts.logPath))
    return "the output folder " + facts.outputDir + " is not writable, so " + subject +
           " cannot be created";
  if (kind == ErrorKind::AccessDenied)
    return subject + " is not writable";
  if (kind == ErrorKind::FileAlreadyOpen)
    return subject + " is the input itself, which is never written to";
  if (kind == ErrorKind::DiskFull)
    return "the disk is full: " + subject + " cannot be created";
  return subject + " cannot be opened";
}

std::string OnReading(std::optional<ErrorKind> kind, const RunFacts& facts) {
  const std::string subject = "the input " + facts.input;
  // Only runs within the described limits meet a ceiling.
  const Count tableSize = kDescribedLimits.tableSize;
  const std::string limit = Grouped(tableSize);
  std::string words;
  // The OutOfRange cases are told apart by the counts: no transaction yet means a field came
  // before any D line; a count above the table size names the table that overflowed, transactions
  // before securities; otherwise it is one security's list of transactions.
  if (kind == ErrorKind::Overflow)
    words = subject + " has more than " + Grouped(kDescribedLimits.counterMax) + " lines";
  else if (kind == ErrorKind::OutOfRange && facts.transCount == 0)
    words = "line " + std::to_string(facts.lineCount) + " of " + subject +
            " holds an investment field before the first D (date) line";
  else if (kind == ErrorKind::OutOfRange && facts.transCount > tableSize)
    words = subject + " holds more than " + limit + " investment transactions";
  else if (kind == ErrorKind::OutOfRange && facts.secPayCount > tableSize)
    words = subject + " holds more than " + limit + " securities";
  else if (kind == ErrorKind::OutOfRange)
    words = "a security in " + subject + " is named in more than " + limit +
            " transactions";
  else if (kind == ErrorKind::OutOfMemory)
    words = "memory ran out while reading " + subject + " (" +
            std::to_string(facts.lineCount) + " lines read)";
  else if (kind == ErrorKind::LineTooLong)
    words = "line " + std::to_string(facts.lineCount + 1) + " of " + subject +
            " is longer than " + Grouped(int(FileTable::kMaxLineLength)) + " bytes";
  else
    words = "reading " + subject + " failed after line " + std::to_string(facts.lineCount);
  return words + "; no security file was written";
}

std::string OnSecurityFile(std::optional<ErrorKind> kind, const RunFacts& facts) {
  const std::string& file = facts.securityFile;
  const std::string subject = "the security file " + file;
  if (kind == ErrorKind::PathNotFound) {
    const std::string words = OutputFolderWords(facts.outputDir);
    return words.empty() ? subject + " cannot be reached" : words;
  }
  if (kind == ErrorKind::FileNotFound && IsFolder(file))
    return "a folder stands where " + subject + " would go";
  if (kind == ErrorKind::AccessDenied && !Exists(file))
    return "the output folder " + facts.outputDir + " is not writable, so " + subject +
           " cannot be created";
  if (kind == ErrorKind::AccessDenied)
    return subject + " is not writable";
  // FileAlreadyOpen means the security file names a file the run already holds: the input when
  // SameFile says so, otherwise the run's own log.
  if (kind == ErrorKind::FileAlreadyOpen && SameFile(file, facts.input))
    return subject + " is the input itself, which is never written to";
  if (kind == ErrorKind::FileAlreadyOpen)
    return subject + " is the run's own log, which it never overwrites";
  // The disk filled while the file was being written, so it may hold only part of its records.
  if (kind == ErrorKind::DiskFull)
    return "the disk is full: " + subject + " may be incomplete";
  return subject + " could not be written";
}

std::string OnOutputStage(std::optional<ErrorKind> kind, const RunFacts& facts) {
  if (kind == ErrorKind::DiskFull)
    return "the disk is full: the output stage into " + facts.outputDir +
           " stopped before its end";
  return "the output stage into " + facts.outputDir +
         " stopped before its end, so some securities may have no file";
}

std::string OnRun(std::optional<ErrorKind> kind, const RunFacts& facts) {
  // Without an open log nothing was written, so the note says only that the run stopped early.
  if (!facts.logOpened)
    return "the run stopped before it opened its files";
  const std::string words = "the log " + facts.logPath + " could not be written";
  return kind == ErrorKind::DiskFull ? words + ": the disk is full" : words;
}

} // namespace

std::string InputName(const std::string& input) {
  // With no "/" rfind gives npos, and npos + 1 wraps to 0, so the whole string is the name:
  // "/tmp/a.qif" gives "a.qif", "a.qif" stays "a.qif".
  const std::string name = input.substr(input.rfind('/') + 1);
  return name.empty() ? input : name;
}

std::string NoteOnMessage(std::string_view text, std::string_view title,
                          const RunFacts& facts) {
  const Source source = SourceOf(text, title);
  // An OpenFiles message with an empty input has no path to probe, so it gets its own fixed note
  // before any kind is looked up.
  if (source == Source::OpenFiles && facts.input.empty())
    return "kxcorvane-cli: an empty INPUT names no input file";

  const std::optional<ErrorKind> kind = KindOf(text);
  std::string words;
  switch (source) {
  case Source::OpenFiles:
    // An input still open means it opened and the log failed after it; otherwise the input itself
    // did not open.
    words = facts.inputOpen ? OnLogOpening(kind, facts) : OnInputOpening(kind, facts.input);
    break;
  case Source::ReadInputFile:
    words = OnReading(kind, facts);
    break;
  case Source::WriteQIF:
    words = OnSecurityFile(kind, facts);
    break;
  case Source::WriteOutput:
    words = OnOutputStage(kind, facts);
    break;
  case Source::Run:
    words = OnRun(kind, facts);
    break;
  }
  return "kxcorvane-cli: " + InputName(facts.input) + ": " + words;
}

std::string NoInvestmentWarning(const std::string& input) {
  return "kxcorvane-cli: " + InputName(input) + ": warning: the input " + input +
         " holds no investment transaction (no \"!Type:Invst\" section with a D line), "
         "so no security file was written";
}

} // namespace corvane::cli
