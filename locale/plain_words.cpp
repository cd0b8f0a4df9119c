/*
 * Turns a run's failure report into words, both for the window and for the command-line companion.
 * TopicOf and TroubleOf sort a report into a topic and a trouble, RowOf picks the table row for
 * that pair, FactOf fills the row's pattern with names and numbers, and WindowAdvice or
 * CompanionAdvice adds what to do next. The PlainWords methods join these parts: screen texts use
 * Names in Shown mode, companion notes use Kept mode with a prefix. Reports of an input with
 * nothing to sort, or one that was cut short, take their own separate wording paths.
 */
#include "plain_words.h"

#include "display_text.h"
#include "paths.h"
#include "system_errors.h"
#include "word_names.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace corvane::locale {
namespace {

// The companion, as it calls itself.
const std::string kCompanion = "kxcorvane-cli";

// A path as a shell command line takes it.
std::string ShellWord(const std::string& path) {
  // A path made only of these characters is passed on as it stands. An empty path, or one with any
  // other character, is single-quoted.
  static constexpr std::string_view kPlain =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+,:@%";
  const bool plain = !path.empty() && std::all_of(path.begin(), path.end(), [](char c) {
    return kPlain.find(c) != std::string_view::npos;
  });
  if (plain)
    return path;
  // Inside single quotes only the quote itself is special. Each quote is written as '\'' (close,
  // escaped quote, reopen), so it's becomes 'it'\''s'.
  std::string quoted = "'";
  for (const char c : path)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// What a message is about: the handler that caught it, and for the run's
// own handler whether the log was open by then.
enum class Topic { InputOpening, LogOpening, Reading, SecurityFile, OutputStage, RunBeforeFiles, RunLog };

// What happened, told from the report alone.
enum class Trouble {
  // Chosen only for an input being opened with an empty path, ahead of every other check.
  NoInput,
  Missing,
  IsFolder,
  FolderMissing,     ///< the folder named in the cause does not exist
  FolderIsFile,      ///< the output folder itself is not a folder
  FolderAboveIsFile, ///< a folder on the way is not a folder
  Unreachable,
  NotPermitted,
  FolderNotWritable,
  NameTooLong,
  // This trouble and IsTheLog both come from FileAlreadyOpen; cause.heldBy picks between them.
  IsTheInput,
  IsTheLog,
  DiskFull,
  OutOfMemory,
  // The ceilings come from report.hit through TroubleOfCeiling, and they win over the report's
  // kind.
  LinesCeiling,
  TransactionsCeiling,
  SecuritiesCeiling,
  FilingsCeiling,
  LineTooLong,
  FieldBeforeDate,
  FieldWithoutDate, ///< a field line after a transaction's "^", before the next D line
  NotCutBack,       ///< a file appended to could not be cut back after the failure
  FolderBusy,      ///< another run, of a program that cannot be named, writes there
  FolderBusyNamed, ///< another run writes there, its program and process named
  // Anything the topic has no row of its own for, including a system NoRoom, which has no trouble
  // of its own.
  Other,
};

// What to do next; each is said one way in the window, one way by the
// companion.
enum class Advice {
  // Adds no advice sentence in either wording.
  None,
  ChooseInput,
  InputMoved,
  AskToRead,
  ChooseFolder,
  WritableFolder,
  RenameFolder,
  MakeLogWritable,
  MakeFileWritable,
  LogNamedAfterInput,
  MoveInputOut,
  MakeRoom,
  FreeMemory,
  ShorterName,
  CheckInputDisk,
  CheckOutputDisk,
  CorrectField,
  NotQif,
  // The only advice that builds a command line from the run's own choices.
  NoLimits,
  PressRunAgain,
  WaitForOtherRun,
};

// What fills the fact's %1, %2, %3, in that order.
enum class Arg { File, CauseFolder, OutputFolder, Line, Most, Program, Process, LengthBefore };

// One table entry. A report whose topic and trouble match is worded by `fact`, filled from `args`,
// and followed by `advice`.
struct Row {
  Topic topic;
  Trouble trouble;
  // Kept untranslated here, under the "PlainWords" context; FactOf translates it at the moment of
  // use.
  const char* fact;
  // One entry per %N, in order; an empty list means the fact has no markers.
  std::vector<Arg> args;
  Advice advice;
};

// Every topic has a row for Trouble::Other, which stands for any trouble
// the topic has no row of its own for.
const std::vector<Row>& Table() {
  using enum Trouble;
  using A = Arg;
  // Built once, on the first call. RowOf takes the first row that matches, so a second row with
  // the same topic and trouble would never be used. Some troubles share a text, such as the two
  // "not a folder" cases of the input.
  static const std::vector<Row> rows = {
      {Topic::InputOpening, NoInput, QT_TRANSLATE_NOOP("PlainWords", "no input file is chosen"), {}, Advice::ChooseInput},
      {Topic::InputOpening, IsFolder, QT_TRANSLATE_NOOP("PlainWords", "the input %1 is a folder, not a file"), {A::File},
       Advice::ChooseInput},
      {Topic::InputOpening, Missing, QT_TRANSLATE_NOOP("PlainWords", "the input %1 does not exist"), {A::File},
       Advice::InputMoved},
      {Topic::InputOpening, Unreachable, QT_TRANSLATE_NOOP("PlainWords", "the input %1 cannot be reached"), {A::File},
       Advice::ChooseInput},
      {Topic::InputOpening, FolderMissing,
       QT_TRANSLATE_NOOP("PlainWords", "the input %1 does not exist: there is no folder %2"), {A::File, A::CauseFolder},
       Advice::ChooseInput},
      {Topic::InputOpening, FolderIsFile, QT_TRANSLATE_NOOP("PlainWords", "the input %1 does not exist: %2 is not a folder"),
       {A::File, A::CauseFolder}, Advice::ChooseInput},
      {Topic::InputOpening, FolderAboveIsFile,
       QT_TRANSLATE_NOOP("PlainWords", "the input %1 does not exist: %2 is not a folder"), {A::File, A::CauseFolder},
       Advice::ChooseInput},
      {Topic::InputOpening, NotPermitted, QT_TRANSLATE_NOOP("PlainWords", "the input %1 cannot be read: permission denied"),
       {A::File}, Advice::AskToRead},
      {Topic::InputOpening, FolderNotWritable,
       QT_TRANSLATE_NOOP("PlainWords", "the input %1 cannot be read: permission denied"), {A::File}, Advice::AskToRead},
      {Topic::InputOpening, Other, QT_TRANSLATE_NOOP("PlainWords", "the input %1 cannot be opened"), {A::File},
       Advice::ChooseInput},

      {Topic::LogOpening, FolderMissing, QT_TRANSLATE_NOOP("PlainWords", "the output folder %1 does not exist"),
       {A::OutputFolder}, Advice::ChooseFolder},
      {Topic::LogOpening, FolderIsFile, QT_TRANSLATE_NOOP("PlainWords", "the output folder %1 is not a folder"),
       {A::OutputFolder}, Advice::ChooseFolder},
      {Topic::LogOpening, FolderAboveIsFile,
       QT_TRANSLATE_NOOP("PlainWords", "the output folder %1 does not exist: %2 is not a folder"),
       {A::OutputFolder, A::CauseFolder}, Advice::ChooseFolder},
      {Topic::LogOpening, Unreachable, QT_TRANSLATE_NOOP("PlainWords", "the log %1 cannot be reached"), {A::File},
       Advice::ChooseFolder},
      {Topic::LogOpening, NameTooLong, QT_TRANSLATE_NOOP("PlainWords", "the log %1 cannot be reached"), {A::File},
       Advice::ChooseFolder},
      {Topic::LogOpening, IsFolder, QT_TRANSLATE_NOOP("PlainWords", "a folder stands where the log %1 would go"), {A::File},
       Advice::RenameFolder},
      {Topic::LogOpening, FolderNotWritable,
       QT_TRANSLATE_NOOP("PlainWords", "the output folder %1 is not writable, so the log %2 cannot be created"),
       {A::CauseFolder, A::File}, Advice::WritableFolder},
      {Topic::LogOpening, NotPermitted, QT_TRANSLATE_NOOP("PlainWords", "the log %1 is not writable"), {A::File},
       Advice::MakeLogWritable},
      {Topic::LogOpening, IsTheInput, QT_TRANSLATE_NOOP("PlainWords", "the log %1 is the input itself, which is never written to"),
       {A::File}, Advice::LogNamedAfterInput},
      {Topic::LogOpening, DiskFull, QT_TRANSLATE_NOOP("PlainWords", "the disk is full: the log %1 cannot be created"),
       {A::File}, Advice::MakeRoom},
      {Topic::LogOpening, FolderBusy,
       QT_TRANSLATE_NOOP("PlainWords", "another run is writing into the output folder %1"),
       {A::CauseFolder}, Advice::WaitForOtherRun},
      {Topic::LogOpening, FolderBusyNamed,
       QT_TRANSLATE_NOOP("PlainWords", "another run, %1 (process %2), is writing into the output folder %3"),
       {A::Program, A::Process, A::CauseFolder}, Advice::WaitForOtherRun},
      {Topic::LogOpening, Other, QT_TRANSLATE_NOOP("PlainWords", "the log %1 cannot be opened"), {A::File},
       Advice::ChooseFolder},

      {Topic::Reading, LinesCeiling, QT_TRANSLATE_NOOP("PlainWords", "the input %1 has more than %2 lines"),
       {A::File, A::Most}, Advice::NoLimits},
      {Topic::Reading, TransactionsCeiling,
       QT_TRANSLATE_NOOP("PlainWords", "the input %1 holds more than %2 investment transactions"), {A::File, A::Most},
       Advice::NoLimits},
      {Topic::Reading, SecuritiesCeiling, QT_TRANSLATE_NOOP("PlainWords", "the input %1 holds more than %2 securities"),
       {A::File, A::Most}, Advice::NoLimits},
      {Topic::Reading, FilingsCeiling,
       QT_TRANSLATE_NOOP("PlainWords", "a security in the input %1 is named in more than %2 transactions"),
       {A::File, A::Most}, Advice::NoLimits},
      {Topic::Reading, LineTooLong, QT_TRANSLATE_NOOP("PlainWords", "line %1 of the input %2 is longer than %3 bytes"),
       {A::Line, A::File, A::Most}, Advice::NotQif},
      {Topic::Reading, FieldBeforeDate,
       QT_TRANSLATE_NOOP("PlainWords", "line %1 of the input %2 holds an investment field before the first D (date) line"),
       {A::Line, A::File}, Advice::CorrectField},
      {Topic::Reading, FieldWithoutDate,
       QT_TRANSLATE_NOOP("PlainWords", "line %1 of the input %2 holds an investment field after the end (^) of a "
             "transaction and before the next D (date) line: a transaction there has no date line, and the export "
             "may be damaged"),
       {A::Line, A::File}, Advice::CorrectField},
      {Topic::Reading, OutOfMemory, QT_TRANSLATE_NOOP("PlainWords", "memory ran out while reading line %1 of the input %2"),
       {A::Line, A::File}, Advice::FreeMemory},
      {Topic::Reading, Other, QT_TRANSLATE_NOOP("PlainWords", "reading the input %1 failed at line %2"), {A::File, A::Line},
       Advice::CheckInputDisk},

      {Topic::SecurityFile, NameTooLong,
       QT_TRANSLATE_NOOP("PlainWords", "the name of the security file %1 is longer than the file system allows"),
       {A::File}, Advice::ShorterName},
      {Topic::SecurityFile, FolderMissing, QT_TRANSLATE_NOOP("PlainWords", "the output folder %1 does not exist"),
       {A::OutputFolder}, Advice::ChooseFolder},
      {Topic::SecurityFile, FolderIsFile, QT_TRANSLATE_NOOP("PlainWords", "the output folder %1 is not a folder"),
       {A::OutputFolder}, Advice::ChooseFolder},
      {Topic::SecurityFile, FolderAboveIsFile,
       QT_TRANSLATE_NOOP("PlainWords", "the output folder %1 does not exist: %2 is not a folder"),
       {A::OutputFolder, A::CauseFolder}, Advice::ChooseFolder},
      {Topic::SecurityFile, Unreachable, QT_TRANSLATE_NOOP("PlainWords", "the security file %1 cannot be reached"),
       {A::File}, Advice::ChooseFolder},
      {Topic::SecurityFile, IsFolder, QT_TRANSLATE_NOOP("PlainWords", "a folder stands where the security file %1 would go"),
       {A::File}, Advice::RenameFolder},
      {Topic::SecurityFile, FolderNotWritable,
       QT_TRANSLATE_NOOP("PlainWords", "the output folder %1 is not writable, so the security file %2 cannot be written"),
       {A::CauseFolder, A::File}, Advice::WritableFolder},
      {Topic::SecurityFile, NotPermitted, QT_TRANSLATE_NOOP("PlainWords", "the security file %1 is not writable"), {A::File},
       Advice::MakeFileWritable},
      {Topic::SecurityFile, IsTheInput,
       QT_TRANSLATE_NOOP("PlainWords", "the security file %1 is the input itself, which is never written to"), {A::File},
       Advice::MoveInputOut},
      {Topic::SecurityFile, IsTheLog,
       QT_TRANSLATE_NOOP("PlainWords", "the security file %1 is the run's own log, which it never overwrites"), {A::File},
       Advice::ChooseFolder},
      {Topic::SecurityFile, DiskFull,
       QT_TRANSLATE_NOOP("PlainWords", "the disk is full: the security file %1 was not written and keeps what it held "
             "before"),
       {A::File}, Advice::MakeRoom},
      {Topic::SecurityFile, OutOfMemory,
       QT_TRANSLATE_NOOP("PlainWords", "memory ran out while writing the security file %1, which keeps what it held before"),
       {A::File}, Advice::FreeMemory},
      {Topic::SecurityFile, NotCutBack,
       QT_TRANSLATE_NOOP("PlainWords", "the security file %1 could not be written, nor cut back to the %2 bytes it "
             "held before, so it may end in part of a record"),
       {A::File, A::LengthBefore}, Advice::CheckOutputDisk},
      {Topic::SecurityFile, Other, QT_TRANSLATE_NOOP("PlainWords", "the security file %1 could not be written"), {A::File},
       Advice::CheckOutputDisk},

      {Topic::OutputStage, DiskFull,
       QT_TRANSLATE_NOOP("PlainWords", "the disk is full: the output stage into %1 stopped before its end"),
       {A::OutputFolder}, Advice::MakeRoom},
      {Topic::OutputStage, OutOfMemory,
       QT_TRANSLATE_NOOP("PlainWords", "memory ran out: the output stage into %1 stopped before its end"),
       {A::OutputFolder}, Advice::FreeMemory},
      {Topic::OutputStage, NotCutBack,
       QT_TRANSLATE_NOOP("PlainWords", "the output stage into %1 stopped before its end, and a file could not be "
             "cut back to the %2 bytes it held before, so it may end in part of a line"),
       {A::OutputFolder, A::LengthBefore}, Advice::CheckOutputDisk},
      {Topic::OutputStage, Other,
       QT_TRANSLATE_NOOP("PlainWords", "the output stage into %1 stopped before its end, so some securities may have no "
             "file"),
       {A::OutputFolder}, Advice::None},

      {Topic::RunBeforeFiles, OutOfMemory, QT_TRANSLATE_NOOP("PlainWords", "memory ran out before the run opened its files"),
       {}, Advice::FreeMemory},
      {Topic::RunBeforeFiles, Other, QT_TRANSLATE_NOOP("PlainWords", "the run stopped before it opened its files"), {},
       Advice::PressRunAgain},

      {Topic::RunLog, OutOfMemory,
       QT_TRANSLATE_NOOP("PlainWords", "memory ran out during the run, whose log %1 ends without its closing block"),
       {A::File}, Advice::FreeMemory},
      {Topic::RunLog, DiskFull, QT_TRANSLATE_NOOP("PlainWords", "the log %1 could not be written: the disk is full"),
       {A::File}, Advice::MakeRoom},
      {Topic::RunLog, NotCutBack,
       QT_TRANSLATE_NOOP("PlainWords", "the log %1 could not be written, nor cut back to the %2 bytes it held before, "
             "so it may end in part of a line"),
       {A::File, A::LengthBefore}, Advice::CheckOutputDisk},
      {Topic::RunLog, Other, QT_TRANSLATE_NOOP("PlainWords", "the log %1 could not be written"), {A::File},
       Advice::CheckOutputDisk},
  };
  return rows;
}

// Opening splits on whether the file was the input. Run splits on whether any file was involved
// yet, since FileRole::None means the files were not yet open.
Topic TopicOf(const MessageReport& report) {
  switch (report.stage) {
  case RunStage::Opening:
    return report.file == FileRole::Input ? Topic::InputOpening : Topic::LogOpening;
  case RunStage::Reading:
    return Topic::Reading;
  case RunStage::SecurityFile:
    return Topic::SecurityFile;
  case RunStage::OutputStage:
    return Topic::OutputStage;
  case RunStage::Run:
    return report.file == FileRole::None ? Topic::RunBeforeFiles : Topic::RunLog;
  }
  // Reached only for a stage outside the listed ones, which is worded as a failure of the run's
  // log.
  return Topic::RunLog;
}

// LineLength is a ceiling too, but it has its own trouble because its advice differs. None gives
// Other; TroubleOf never passes None.
Trouble TroubleOfCeiling(Ceiling ceiling) {
  switch (ceiling) {
  case Ceiling::Lines:
    return Trouble::LinesCeiling;
  case Ceiling::Transactions:
    return Trouble::TransactionsCeiling;
  case Ceiling::Securities:
    return Trouble::SecuritiesCeiling;
  case Ceiling::FilingsPerSecurity:
    return Trouble::FilingsCeiling;
  case Ceiling::LineLength:
    return Trouble::LineTooLong;
  case Ceiling::None:
    break;
  }
  return Trouble::Other;
}

// The output folder a message about the log, a security file or the
// output stage names: the file's own folder, or the folder itself.
std::string OutputFolderOf(const MessageReport& report) {
  // A report can name the output folder itself, or a file inside it; for a file, its folder is
  // used.
  if (report.file == FileRole::OutputFolder)
    return report.path;
  return Main::FolderOf(report.path);
}

// What the file system said at the failing call.
Trouble TroubleOfSystem(const MessageReport& report) {
  const Cause& cause = report.cause;
  // Whether the failing call was about a folder rather than the file decides between the folder
  // and file troubles below.
  const bool folder = cause.subject == Cause::Subject::Folder;
  switch (MeaningOf(cause.error)) {
  case SystemMeaning::IsAFolder:
    return Trouble::IsFolder;
  case SystemMeaning::Missing:
    return folder ? Trouble::FolderMissing : Trouble::Missing;
  case SystemMeaning::NotAFolder:
    if (!folder)
      return Trouble::Unreachable;
    // Compared as text. With output folder /a/b, a cause path of /a/b gives FolderIsFile, and /a
    // gives FolderAboveIsFile.
    return cause.path == OutputFolderOf(report) ? Trouble::FolderIsFile
                                                : Trouble::FolderAboveIsFile;
  case SystemMeaning::Unreachable:
    return Trouble::Unreachable;
  case SystemMeaning::NameTooLong:
    return Trouble::NameTooLong;
  case SystemMeaning::NotPermitted:
    return folder ? Trouble::FolderNotWritable : Trouble::NotPermitted;
  // A full disk gets its own wording only when the report's kind says DiskFull; a system NoRoom
  // here is left as Other.
  case SystemMeaning::NoRoom:
  case SystemMeaning::Other:
    return Trouble::Other;
  }
  return Trouble::Other;
}

// The checks run in order, and the first that applies wins: an empty input path, then a ceiling,
// then a failed cut-back, then the error kind, and last the system error.
Trouble TroubleOf(const MessageReport& report) {
  if (report.stage == RunStage::Opening && report.file == FileRole::Input && report.path.empty())
    return Trouble::NoInput;
  if (report.hit.ceiling != Ceiling::None)
    return TroubleOfCeiling(report.hit.ceiling);
  // Any lengthBefore of zero or more means a file could not be cut back, whatever the kind says.
  if (report.cause.lengthBefore >= 0)
    return Trouble::NotCutBack;
  switch (report.kind) {
  case ErrorKind::OutOfMemory:
    return Trouble::OutOfMemory;
  case ErrorKind::OutOfRange:
    // OutOfRange is how a field line outside a dated transaction arrives; fieldWithoutDate tells
    // after-a-"^" from before-the-first-D.
    return report.fieldWithoutDate ? Trouble::FieldWithoutDate : Trouble::FieldBeforeDate;
  case ErrorKind::FileAlreadyOpen:
    // heldBy 1 means the input; any other value is worded as the log.
    return report.cause.heldBy == 1 ? Trouble::IsTheInput : Trouble::IsTheLog;
  case ErrorKind::DiskFull:
    return Trouble::DiskFull;
  case ErrorKind::FolderInUse:
    // The program and process are named only when both are known: a nonzero process and a
    // non-empty program name.
    return report.cause.process != 0 && !report.cause.program.empty() ? Trouble::FolderBusyNamed
                                                                       : Trouble::FolderBusy;
  // These kinds carry no wording of their own, so the system's error decides.
  case ErrorKind::InvalidArgument:
  case ErrorKind::Overflow:
  case ErrorKind::FileNotFound:
  case ErrorKind::AccessDenied:
  case ErrorKind::PathNotFound:
  case ErrorKind::InputOutput:
  case ErrorKind::LineTooLong:
  case ErrorKind::Unexpected:
    break;
  }
  return TroubleOfSystem(report);
}

// One pass over the table: an exact topic and trouble match is returned at once. Otherwise the
// topic's Other row is remembered and used.
const Row& RowOf(const MessageReport& report) {
  const Topic topic = TopicOf(report);
  const Trouble trouble = TroubleOf(report);
  const Row* other = nullptr;
  for (const Row& row : Table()) {
    if (row.topic != topic)
      continue;
    if (row.trouble == trouble)
      return row;
    if (row.trouble == Trouble::Other)
      other = &row;
  }
  // Each of the seven topics has an Other row in the table, so `other` is set by the time the loop
  // ends.
  return *other;
}

// `pattern` with %1, %2, ... replaced by `values`, in one pass, so that a
// value holding "%2" stays as it is.
QString Fill(const QString& pattern, const std::vector<QString>& values) {
  QString text;
  for (qsizetype at = 0; at < pattern.size(); ++at) {
    // A '%' as the last character has nothing after it to read, so it gets index -1 and is copied.
    const int index = at + 1 < pattern.size() ? pattern[at + 1].digitValue() - 1 : -1;
    if (pattern[at] != QLatin1Char('%') || index < 0 || std::size_t(index) >= values.size()) {
      text += pattern[at];
      continue;
    }
    text += values[std::size_t(index)];
    // Skips the digit just used.
    ++at;
  }
  return text;
}

// Values are pushed in the row's argument order, so the first argument fills %1. Paths and names
// pass through `name`; counts pass through Grouped.
QString FactOf(const MessageReport& report, Names& name) {
  const Row& row = RowOf(report);
  std::vector<QString> values;
  for (const Arg arg : row.args) {
    switch (arg) {
    case Arg::File:
      values.push_back(name(report.path));
      break;
    case Arg::CauseFolder:
      values.push_back(name(report.cause.path));
      break;
    case Arg::OutputFolder:
      values.push_back(name(OutputFolderOf(report)));
      break;
    case Arg::Line:
      values.push_back(QString::number(report.line));
      break;
    case Arg::Most:
      values.push_back(Grouped(report.hit.most));
      break;
    case Arg::Program:
      values.push_back(name(report.cause.program));
      break;
    case Arg::Process:
      values.push_back(QString::number(report.cause.process));
      break;
    case Arg::LengthBefore:
      values.push_back(Grouped(report.cause.lengthBefore));
      break;
    }
  }
  QString fact = Fill(QCoreApplication::translate("PlainWords", row.fact), values);
  // Every reading failure also says that no security file was written.
  if (row.topic == Topic::Reading)
    fact += PlainWords::tr("; no security file was written");
  return fact;
}

// The command that sorts past the window's ceilings, with the run's own
// choices: its Append and its output folder. Appending, it leaves out what
// the files already hold, as the window does unless told otherwise.
QString NoLimitsCommand(const RunRequest& run, Names& name, const std::string& companion) {
  QString command = name(ShellWord(companion)) + QStringLiteral(" --no-limits ");
  if (run.Appending)
    command += QStringLiteral("--append --skip-duplicates ");
  command += QStringLiteral("--output-dir ") + name(ShellWord(Main::FolderName(run.OutPath))) +
             QLatin1Char(' ') + name(ShellWord(run.InputPath));
  return command;
}

// One sentence giving the window's ceiling that was hit. LineLength and None give an empty text;
// the line-length row advises NotQif, not NoLimits.
QString CeilingSize(const MessageReport& report) {
  const QString most = Grouped(report.hit.most);
  switch (report.hit.ceiling) {
  case Ceiling::Lines:
    return PlainWords::tr("The window sorts files of up to %1 lines.").arg(most);
  case Ceiling::Transactions:
    return PlainWords::tr("The window sorts files of up to %1 investment transactions.").arg(most);
  case Ceiling::Securities:
    return PlainWords::tr("The window sorts files of up to %1 securities.").arg(most);
  case Ceiling::FilingsPerSecurity:
    return PlainWords::tr("The window sorts files of up to %1 transactions of one security.")
        .arg(most);
  case Ceiling::LineLength:
  case Ceiling::None:
    break;
  }
  return {};
}

// `companion` is used only for the NoLimits command; the other advice is fixed text for the
// window.
QString WindowAdvice(Advice advice, const MessageReport& report, const RunRequest& run,
                     Names& name, const std::string& companion) {
  switch (advice) {
  case Advice::None:
    return {};
  case Advice::ChooseInput:
    return PlainWords::tr("Choose the file to sort with Input file, then press Run.");
  case Advice::InputMoved:
    // Prefixes the ChooseInput sentence by calling this function again.
    return PlainWords::tr("It may have been moved, renamed or deleted since it was chosen. ") +
           WindowAdvice(Advice::ChooseInput, report, run, name, companion);
  case Advice::AskToRead:
    return PlainWords::tr(
        "Ask for permission to read it, or choose a copy you can read with Input file.");
  case Advice::ChooseFolder:
    return PlainWords::tr("Choose another output folder in the list.");
  case Advice::WritableFolder:
    return PlainWords::tr("Choose a folder you can write to in the list.");
  case Advice::RenameFolder:
    return PlainWords::tr("Rename or move that folder, or choose another output folder in the list.");
  case Advice::MakeLogWritable:
    return PlainWords::tr("Make the log writable, or choose another output folder in the list.");
  case Advice::MakeFileWritable:
    return PlainWords::tr("Make the file writable, or choose another output folder in the list.");
  case Advice::LogNamedAfterInput:
    return PlainWords::tr("A run's log is named after its input, up to the first dot, with "
                          "\".log\". Choose another output folder in the list, or rename the "
                          "input.");
  case Advice::MoveInputOut:
    return PlainWords::tr(
        "Move the input out of the output folder, or choose another output folder in the list.");
  case Advice::MakeRoom:
    return PlainWords::tr("Make room on that disk, or choose another output folder in the list.");
  case Advice::FreeMemory:
    return PlainWords::tr("Close other programs to free memory, then press Run again.");
  case Advice::ShorterName:
    return PlainWords::tr(
        "A security's file is named after the letters and digits of its name. Give the "
        "security a shorter name in your finance program, or in the Y lines of the export.");
  case Advice::CheckInputDisk:
    return PlainWords::tr("Check the disk or device the file is on, then press Run again.");
  case Advice::CheckOutputDisk:
    return PlainWords::tr("Check the disk the output folder is on.");
  case Advice::CorrectField:
    return PlainWords::tr("In an investment section every transaction begins with its D line. "
                          "Correct the file, or export it again, then press Run.");
  case Advice::NotQif:
    return PlainWords::tr("A QIF file's lines are a few dozen characters long: this file is not a "
                          "QIF export. Choose another with Input file.");
  case Advice::NoLimits:
    // The ceiling's size, a lead-in, a line break, and then the command itself on a line of its
    // own.
    return CeilingSize(report) + QLatin1Char(' ') +
           PlainWords::tr("To sort a larger export, run in a terminal:") + QStringLiteral("\n") +
           NoLimitsCommand(run, name, companion);
  case Advice::PressRunAgain:
    return PlainWords::tr("Nothing was written. Press Run again.");
  case Advice::WaitForOtherRun:
    return PlainWords::tr("Nothing was written. Press Run again once that run has ended, or "
                          "choose another output folder in the list.");
  }
  return {};
}

// Mirrors WindowAdvice in the companion's own terms: INPUT and --output-dir in place of the
// window's controls.
QString CompanionAdvice(Advice advice, const MessageReport& report, const RunRequest& run,
                        Names& name) {
  switch (advice) {
  case Advice::None:
    return {};
  case Advice::ChooseInput:
    return PlainWords::tr("Name the QIF file to sort as INPUT.");
  case Advice::InputMoved:
    return PlainWords::tr("It may have been moved, renamed or deleted. ") +
           CompanionAdvice(Advice::ChooseInput, report, run, name);
  case Advice::AskToRead:
    return PlainWords::tr("Ask for permission to read it, or name a copy you can read.");
  case Advice::ChooseFolder:
    return PlainWords::tr("Name another output folder with --output-dir.");
  case Advice::WritableFolder:
    return PlainWords::tr("Name a folder you can write to with --output-dir.");
  case Advice::RenameFolder:
    return PlainWords::tr(
        "Rename or move that folder, or name another output folder with --output-dir.");
  case Advice::MakeLogWritable:
    return PlainWords::tr(
        "Make the log writable, or name another output folder with --output-dir.");
  case Advice::MakeFileWritable:
    return PlainWords::tr(
        "Make the file writable, or name another output folder with --output-dir.");
  case Advice::LogNamedAfterInput:
    return PlainWords::tr("A run's log is named after its input, up to the first dot, with "
                          "\".log\". Name another output folder with --output-dir, or rename the "
                          "input.");
  case Advice::MoveInputOut:
    return PlainWords::tr("Move the input out of the output folder, or name another output "
                          "folder with --output-dir.");
  case Advice::MakeRoom:
    return PlainWords::tr(
        "Make room on that disk, or name another output folder with --output-dir.");
  case Advice::FreeMemory:
    return PlainWords::tr("Close other programs to free memory, then run again.");
  case Advice::ShorterName:
    // This advice reads the same in both places, so the window's sentence is reused.
    return WindowAdvice(advice, report, run, name, kCompanion);
  case Advice::CheckInputDisk:
    return PlainWords::tr("Check the disk or device the file is on, then run again.");
  case Advice::CheckOutputDisk:
    return WindowAdvice(advice, report, run, name, kCompanion);
  case Advice::CorrectField:
    return PlainWords::tr("In an investment section every transaction begins with its D line. "
                          "Correct the file, or export it again, then run again.");
  case Advice::NotQif:
    return PlainWords::tr("A QIF file's lines are a few dozen characters long: this file is not a "
                          "QIF export. Name the export itself as INPUT.");
  case Advice::NoLimits:
    // The command follows on the same line, without a sentence giving the ceiling's size.
    return PlainWords::tr("To sort it past the window's limits, run:") + QLatin1Char(' ') +
           NoLimitsCommand(run, name, kCompanion);
  case Advice::PressRunAgain:
    return PlainWords::tr("Nothing was written. Run again.");
  case Advice::WaitForOtherRun:
    return PlainWords::tr("Nothing was written. Run again once that run has ended, or name "
                          "another output folder with --output-dir.");
  }
  return {};
}

// The security files that the cause of a held-back message kept from being
// written besides the one it names.
QString Further(const MessageReport& report) {
  // No sentence when the cause kept no other files from being written.
  if (report.further == 0)
    return {};
  // The count goes to tr for its plural form and to GroupedCount with the resulting text.
  return GroupedCount(PlainWords::tr("The same cause kept %n more security files from being written.",
                                      nullptr, int(report.further)),
                      report.further);
}

// After the output stage ended early: where to see how far it got, unless
// writing the log is what failed.
QString Listed(const Row& row, const MessageReport& report) {
  // Only output-stage messages say where to look for how far the run got.
  if (row.topic != Topic::OutputStage)
    return {};
  if (report.file == FileRole::Log)
    return PlainWords::tr("The log could not be written, so it may not list every security file "
                          "that was written.");
  // trimmed drops the source text's trailing blank.
  return PlainWords::tr("The log lists each security whose file was written. ").trimmed();
}

// A file that is not text is worded before everything else. Otherwise the fact says nothing was
// found, and names a near-miss header line when the report has one.
QString NothingFound(const NothingFoundReport& report, const std::string& input, Names& name) {
  if (report.notText)
    return PlainWords::tr("the input %1 is not a text file: choose the QIF export itself")
        .arg(name(input));
  QString fact = PlainWords::tr("the input %1 holds no investment transaction (no \"!Type:Invst\" "
                                "section with a D line), so no security file was written")
                     .arg(name(input));
  if (report.nearMissHeader.empty())
    return fact;
  return fact + PlainWords::tr("; line %1 holds \"%2\", which is not \"!Type:Invst\" to the letter "
                               "and so begins no investment section")
                    .arg(QString::number(report.nearMissLine), name(report.nearMissHeader));
}

// Names the input, the number of its last line, and that line's text.
QString CutShort(const CutShortReport& report, const std::string& input, Names& name) {
  return PlainWords::tr("the input %1 may have been cut short: its last transaction has no \"^\" "
                        "line to end it, and the file ends at line %2, \"%3\"")
      .arg(name(input), QString::number(report.line), name(report.text));
}

} // namespace

// The fact alone, worded for the screen.
QString PlainWords::Fact(const MessageReport& report) {
  Names shown(Names::Bytes::Shown);
  return FactOf(report, shown);
}

// The fact as a sentence, a blank line, and then the further count, the log note and the advice.
QString PlainWords::WindowExplanation(const MessageReport& report, const RunRequest& run,
                                      const std::string& companion) {
  Names shown(Names::Bytes::Shown);
  const Row& row = RowOf(report);
  return Sentence(FactOf(report, shown)) + QStringLiteral("\n\n") +
         Joined({Further(report), Listed(row, report),
                 WindowAdvice(row.advice, report, run, shown, companion)});
}

// The prefix is taken first, but an empty input gets a fixed note that uses neither the prefix nor
// Utf8. Other facts keep their lower-case start after the prefix and get only a closing period.
std::string PlainWords::CompanionNote(const MessageReport& report, const RunRequest& run) {
  Names kept(Names::Bytes::Kept);
  const QString prefix = CompanionPrefix(run.InputPath, kept);
  if (TroubleOf(report) == Trouble::NoInput)
    return (QStringLiteral("kxcorvane-cli: ") + tr("an empty INPUT names no input file"))
        .toStdString();
  const Row& row = RowOf(report);
  const QString fact = FactOf(report, kept) + QLatin1Char('.');
  return kept.Utf8(prefix + Joined({fact, Further(report), Listed(row, report),
                                    CompanionAdvice(row.advice, report, run, kept)}));
}

// The screen form of the nothing-found fact.
QString PlainWords::NothingFoundFact(const NothingFoundReport& report, const RunRequest& run) {
  Names shown(Names::Bytes::Shown);
  return NothingFound(report, run.InputPath, shown);
}

// Advice to correct the near-miss line is given only when there is one and the file is text;
// otherwise the advice is to export again.
QString PlainWords::NothingFoundExplanation(const NothingFoundReport& report) {
  const QString looksFor =
      tr("The program sorts the transactions of investment accounts: the sections of a "
         "QIF export that begin with the line \"!Type:Invst\".");
  if (!report.nearMissHeader.empty() && !report.notText)
    return looksFor + QStringLiteral("\n\n") +
           tr("If line %1 was meant to begin one, change it to \"!Type:Invst\" "
              "exactly, then press Run again.")
               .arg(QString::number(report.nearMissLine));
  return looksFor + QStringLiteral("\n\n") +
         tr("Export your investment accounts as QIF from your finance program, then "
            "choose that file with Input file.");
}

// The companion form: prefix, "warning: ", then the fact with names in Kept mode.
std::string PlainWords::CompanionWarning(const NothingFoundReport& report, const RunRequest& run) {
  Names kept(Names::Bytes::Kept);
  const QString prefix = CompanionPrefix(run.InputPath, kept);
  return kept.Utf8(prefix + tr("warning: ") + NothingFound(report, run.InputPath, kept));
}

// The screen form of the cut-short fact.
QString PlainWords::CutShortFact(const CutShortReport& report, const RunRequest& run) {
  Names shown(Names::Bytes::Shown);
  return CutShort(report, run.InputPath, shown);
}

// The same words serve every cut-short report; they name no file.
QString PlainWords::CutShortExplanation() {
  return tr("An export ends each transaction with a \"^\" line. Its transactions were sorted, the "
            "last one as it stands; if the file was cut short, export it again and sort the new "
            "file.");
}

// The companion form of the cut-short fact, after the prefix and "warning: ".
std::string PlainWords::CompanionCutShortWarning(const CutShortReport& report,
                                                  const RunRequest& run) {
  Names kept(Names::Bytes::Kept);
  return kept.Utf8(CompanionPrefix(run.InputPath, kept) + tr("warning: ") +
                   CutShort(report, run.InputPath, kept));
}

// Words a file named at start through the same table, as if opening the input had failed. An empty
// path therefore reads as "no input file is chosen".
QString PlainWords::StartFileFact(const RunError& error, const std::string& path) {
  MessageReport report;
  report.stage = RunStage::Opening;
  report.file = FileRole::Input;
  report.path = path;
  report.kind = error.Kind();
  report.cause = error.Why();
  return Fact(report);
}

// The two sentences are joined as they stand; the first ends with its own blank.
QString PlainWords::StartFileExplanation() {
  return tr("It was named on the command line, and is not taken as the input. ") +
         tr("Choose the file to sort with Input file, then press Run.");
}

// An empty clause stays empty. Otherwise only the first character is upper-cased and a period is
// added: "the input x" becomes "The input x.".
QString PlainWords::Sentence(const QString& clause) {
  if (clause.isEmpty())
    return clause;
  return clause.front().toUpper() + clause.mid(1) + QLatin1Char('.');
}

} // namespace corvane::locale
