// The plain words are made from a run's report alone: each cause the
// engine can report, at each stage, in the window's words and in the
// companion's.

#include "plain_words.h"
#include "run_words.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace corvane::locale {
namespace {

using Subject = Cause::Subject;

// A message, and the run it was shown in.
struct Told {
  // What the engine said. run gives the paths and options that the advice, such as a suggested
  // command, is built from.
  MessageReport report;
  RunRequest run;
};

// Both expected texts are compared whole, not in part.
struct Row {
  const char* what;
  Told told;
  std::string window;    // below the box's own text
  std::string companion; // the line after the box's own text
};

// Input /in/a.qif and output /out unless given; files are written anew unless appending is asked
// for. The rows name these paths in their expected texts.
RunRequest RequestFor(const std::string& outputFolder = "/out", bool appending = false) {
  RunRequest run;
  run.InputPath = "/in/a.qif";
  run.OutPath = outputFolder;
  run.Appending = appending;
  return run;
}

// Every report made here is paired with the default request, whatever stage or file it names.
// Helpers replace run where the advice depends on it.
Told Report(RunStage stage, FileRole file, std::string path, ErrorKind kind, Cause cause = {}) {
  MessageReport report;
  report.stage = stage;
  report.file = file;
  report.path = std::move(path);
  report.kind = kind;
  // cause defaults to an empty Cause, used by rows such as the output stage that give none.
  report.cause = std::move(cause);
  return {report, RequestFor()};
}

Told OverTheLines(const std::string& outputFolder, bool appending) {
  Told told = Report(RunStage::Reading, FileRole::Input, "/in/a.qif", ErrorKind::Overflow);
  told.report.hit = {Ceiling::Lines, 32767};
  told.report.line = 32768;
  // Replaces the default request, so the command names this folder, and when appending adds
  // --append --skip-duplicates, as the rows show.
  told.run = RequestFor(outputFolder, appending);
  return told;
}

// line is the input line holding the field. The report is an out-of-range error at the reading
// stage, flagged as a field with no date line before it.
Told WithoutDate(Count line) {
  Told told = Report(RunStage::Reading, FileRole::Input, "/in/a.qif", ErrorKind::OutOfRange);
  told.report.line = line;
  told.report.fieldWithoutDate = true;
  return told;
}

// Takes its Told by value and returns the changed copy. further counts the other files the same
// cause kept from being written: 7 is said as "7 more", and 1 as "one more".
Told Further(Told told, Count further) {
  told.report.further = further;
  return told;
}

// Acme Corp's security file in the default output folder.
const std::string kAcme = "/out/AcmeCorp.qif";
// Each companion line opens with the program's name and the input's file name without its folder.
const std::string kNote = "kxcorvane-cli: a.qif: ";

TEST(PlainWordsTest, EachCauseIsToldAtEachStageWithWhatToDoNext) {
  // The window's text is the fact, a blank line, then the advice. The companion's is one line
  // after kNote: the same fact and advice joined by a space, with "--output-dir" where the window
  // names the list. In the full-disk row that could not cut back, 12345 comes out as "12,345
  // bytes". An I/O error and an unexpected error at a security file get the same general words.
  const std::vector<Row> rows = {
      {"the input is missing",
       Report(RunStage::Opening, FileRole::Input, "/in/a.qif", ErrorKind::FileNotFound,
              {ENOENT, Subject::File, "/in/a.qif"}),
       "The input /in/a.qif does not exist.\n\nIt may have been moved, renamed or deleted since "
       "it was chosen. Choose the file to sort with Input file, then press Run.",
       kNote + "the input /in/a.qif does not exist. It may have been moved, renamed or deleted. "
               "Name the QIF file to sort as INPUT."},
      {"the input's folder is missing",
       Report(RunStage::Opening, FileRole::Input, "/in/a.qif", ErrorKind::PathNotFound,
              {ENOENT, Subject::Folder, "/in"}),
       "The input /in/a.qif does not exist: there is no folder /in.\n\nChoose the file to sort "
       "with Input file, then press Run.",
       kNote + "the input /in/a.qif does not exist: there is no folder /in. Name the QIF file to "
               "sort as INPUT."},
      {"the output folder takes no new file for the log",
       Report(RunStage::Opening, FileRole::Log, "/out/a.log", ErrorKind::AccessDenied,
              {EACCES, Subject::Folder, "/out"}),
       "The output folder /out is not writable, so the log /out/a.log cannot be created.\n\n"
       "Choose a folder you can write to in the list.",
       kNote + "the output folder /out is not writable, so the log /out/a.log cannot be created. "
               "Name a folder you can write to with --output-dir."},
      {"the output folder is a file",
       Report(RunStage::Opening, FileRole::Log, "/out/a.log", ErrorKind::PathNotFound,
              {ENOTDIR, Subject::Folder, "/out"}),
       "The output folder /out is not a folder.\n\nChoose another output folder in the list.",
       kNote + "the output folder /out is not a folder. Name another output folder with "
               "--output-dir."},
      {"the log would be the input",
       Report(RunStage::Opening, FileRole::Log, "/out/a.log", ErrorKind::FileAlreadyOpen,
              {0, Subject::File, "/out/a.log", 1}),
       "The log /out/a.log is the input itself, which is never written to.\n\nA run's log is "
       "named after its input, up to the first dot, with \".log\". Choose another output folder "
       "in the list, or rename the input.",
       kNote + "the log /out/a.log is the input itself, which is never written to. A run's log "
               "is named after its input, up to the first dot, with \".log\". Name another "
               "output folder with --output-dir, or rename the input."},
      {"over the window's lines, appending into a folder of the person's own",
       OverTheLines("/my files", true),
       "The input /in/a.qif has more than 32,767 lines; no security file was written.\n\nThe "
       "window sorts files of up to 32,767 lines. To sort a larger export, run in a terminal:\n"
       "kxcorvane-cli --no-limits --append --skip-duplicates --output-dir '/my files' /in/a.qif",
       kNote + "the input /in/a.qif has more than 32,767 lines; no security file was written. To "
               "sort it past the window's limits, run: kxcorvane-cli --no-limits --append "
               "--skip-duplicates --output-dir '/my files' /in/a.qif"},
      {"over the window's lines, written anew into the input's folder",
       OverTheLines("/in", false),
       "The input /in/a.qif has more than 32,767 lines; no security file was written.\n\nThe "
       "window sorts files of up to 32,767 lines. To sort a larger export, run in a terminal:\n"
       "kxcorvane-cli --no-limits --output-dir /in /in/a.qif",
       kNote + "the input /in/a.qif has more than 32,767 lines; no security file was written. To "
               "sort it past the window's limits, run: kxcorvane-cli --no-limits --output-dir "
               "/in /in/a.qif"},
      {"a security file whose folder takes no new file, for eight files",
       Further(Report(RunStage::SecurityFile, FileRole::SecurityFile, kAcme,
                      ErrorKind::AccessDenied, {EACCES, Subject::Folder, "/out"}),
               7),
       "The output folder /out is not writable, so the security file " + kAcme +
           " cannot be written.\n\nThe same cause kept 7 more security files from being "
           "written. Choose a folder you can write to in the list.",
       kNote + "the output folder /out is not writable, so the security file " + kAcme +
           " cannot be written. The same cause kept 7 more security files from being written. "
           "Name a folder you can write to with --output-dir."},
      {"a read-only security file",
       Report(RunStage::SecurityFile, FileRole::SecurityFile, kAcme, ErrorKind::AccessDenied,
              {EACCES, Subject::File, kAcme}),
       "The security file " + kAcme + " is not writable.\n\nMake the file writable, or choose "
                                      "another output folder in the list.",
       kNote + "the security file " + kAcme + " is not writable. Make the file writable, or name "
                                              "another output folder with --output-dir."},
      {"a full disk, for two files",
       Further(Report(RunStage::SecurityFile, FileRole::SecurityFile, kAcme, ErrorKind::DiskFull,
                      {ENOSPC, Subject::Folder, "/out"}),
               1),
       "The disk is full: the security file " + kAcme +
           " was not written and keeps what it held before.\n\nThe same cause kept one more "
           "security file from being written. Make room on that disk, or choose another output "
           "folder in the list.",
       kNote + "the disk is full: the security file " + kAcme +
           " was not written and keeps what it held before. The same cause kept one more "
           "security file from being written. Make room on that disk, or name another output "
           "folder with --output-dir."},
      {"a security file that is the log",
       Report(RunStage::SecurityFile, FileRole::SecurityFile, kAcme, ErrorKind::FileAlreadyOpen,
              {0, Subject::File, kAcme, 2}),
       "The security file " + kAcme + " is the run's own log, which it never overwrites.\n\n"
                                      "Choose another output folder in the list.",
       kNote + "the security file " + kAcme + " is the run's own log, which it never overwrites. "
                                              "Name another output folder with --output-dir."},
      {"a security file's name too long",
       Report(RunStage::SecurityFile, FileRole::SecurityFile, kAcme, ErrorKind::PathNotFound,
              {ENAMETOOLONG, Subject::File, kAcme}),
       "The name of the security file " + kAcme + " is longer than the file system allows.\n\n"
       "A security's file is named after the letters and digits of its name. Give the security "
       "a shorter name in your finance program, or in the Y lines of the export.",
       kNote + "the name of the security file " + kAcme + " is longer than the file system "
       "allows. A security's file is named after the letters and digits of its name. Give the "
       "security a shorter name in your finance program, or in the Y lines of the export."},
      {"a security file and a cause with no row of its own",
       Report(RunStage::SecurityFile, FileRole::SecurityFile, kAcme, ErrorKind::InputOutput,
              {EIO, Subject::File, kAcme}),
       "The security file " + kAcme + " could not be written.\n\nCheck the disk the output "
                                      "folder is on.",
       kNote + "the security file " + kAcme + " could not be written. Check the disk the output "
                                              "folder is on."},
      {"the output stage",
       Report(RunStage::OutputStage, FileRole::OutputFolder, "/out", ErrorKind::Overflow),
       "The output stage into /out stopped before its end, so some securities may have no "
       "file.\n\nThe log lists each security whose file was written.",
       kNote + "the output stage into /out stopped before its end, so some securities may have "
               "no file. The log lists each security whose file was written."},
      {"a field line after a transaction's end, before any date line",
       WithoutDate(7),
       "Line 7 of the input /in/a.qif holds an investment field after the end (^) of a "
       "transaction and before the next D (date) line: a transaction there has no date line, and "
       "the export may be damaged; no security file was written.\n\nIn an investment section "
       "every transaction begins with its D line. Correct the file, or export it again, then "
       "press Run.",
       kNote + "line 7 of the input /in/a.qif holds an investment field after the end (^) of a "
               "transaction and before the next D (date) line: a transaction there has no date "
               "line, and the export may be damaged; no security file was written. In an "
               "investment section every transaction begins with its D line. Correct the file, "
               "or export it again, then run again."},
      {"a full disk, and the appended file could not be cut back",
       Report(RunStage::SecurityFile, FileRole::SecurityFile, kAcme, ErrorKind::DiskFull,
              {ENOSPC, Subject::Folder, "/out", 0, 0, "", 12345}),
       "The security file " + kAcme + " could not be written, nor cut back to the 12,345 bytes "
       "it held before, so it may end in part of a record.\n\nCheck the disk the output folder "
       "is on.",
       kNote + "the security file " + kAcme + " could not be written, nor cut back to the 12,345 "
               "bytes it held before, so it may end in part of a record. Check the disk the "
               "output folder is on."},
      {"something the program did not expect, at a security file",
       Report(RunStage::SecurityFile, FileRole::SecurityFile, kAcme, ErrorKind::Unexpected),
       "The security file " + kAcme + " could not be written.\n\nCheck the disk the output "
                                      "folder is on.",
       kNote + "the security file " + kAcme + " could not be written. Check the disk the output "
                                              "folder is on."},
      {"the output stage, when its log could not be written",
       Report(RunStage::OutputStage, FileRole::Log, "/out/a.log", ErrorKind::InputOutput,
              {EIO, Subject::File, "/out/a.log"}),
       "The output stage into /out stopped before its end, so some securities may have no "
       "file.\n\nThe log could not be written, so it may not list every security file that was "
       "written.",
       kNote + "the output stage into /out stopped before its end, so some securities may have "
               "no file. The log could not be written, so it may not list every security file "
               "that was written."},
      {"the log at a full disk",
       Report(RunStage::Run, FileRole::Log, "/out/a.log", ErrorKind::DiskFull,
              {ENOSPC, Subject::Folder, "/out"}),
       "The log /out/a.log could not be written: the disk is full.\n\nMake room on that disk, "
       "or choose another output folder in the list.",
       kNote + "the log /out/a.log could not be written: the disk is full. Make room on that "
               "disk, or name another output folder with --output-dir."},
  };
  // Each row is told in both programs' words from the same report and request.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The window's text is a QString, turned into std::string to compare with the row.
    EXPECT_EQ(PlainWords::WindowExplanation(row.told.report, row.told.run).toStdString(),
              row.window);
    EXPECT_EQ(PlainWords::CompanionNote(row.told.report, row.told.run), row.companion);
  }
}

// Where the PATH does not find the companion, the window names it by its
// path, as a shell takes it.
TEST(PlainWordsTest, TheWindowNamesTheCompanionAsTheTerminalFindsIt) {
  // The same report as the row written anew into the input's folder.
  const Told told = OverTheLines("/in", false);
  // The third argument is the path the window names the companion by. Since it holds a space, it
  // is quoted whole in single quotes. The rest of the command matches the row with no path given.
  EXPECT_TRUE(PlainWords::WindowExplanation(told.report, told.run, "/opt/kx build/cli/kxcorvane-cli")
                  .endsWith(QStringLiteral("\n'/opt/kx build/cli/kxcorvane-cli' --no-limits --output-dir /in /in/a.qif")));
}

// The file's path is its name under /out. An empty name, as for a file not reached, leaves the
// path as "/out/".
SecurityFileAccount File(Count number, std::string name, FileOutcome outcome) {
  SecurityFileAccount file;
  file.number = number;
  file.fileName = std::move(name);
  file.path = "/out/" + file.fileName;
  file.outcome = outcome;
  return file;
}

// An account of a run that opened its files and read to the end of 5 lines. Each case changes only
// the field it is about.
RunAccount Account(std::vector<SecurityFileAccount> files) {
  RunAccount account;
  account.opened = true;
  account.reading = ReadingEnd::ToTheEnd;
  account.request = RequestFor();
  account.lines = 5;
  account.files = std::move(files);
  return account;
}

// The companion's last line on a terminal, made from the account alone.
TEST(PlainWordsTest, TheCompanionsLastLineSaysWhatTheRunDid) {
  RunAccount notOpened = Account({});
  notOpened.opened = false;
  // A run whose files were not opened was not read either, so both fields change together.
  notOpened.reading = ReadingEnd::NotRead;
  RunAccount stopped = Account({});
  stopped.reading = ReadingEnd::Stopped;
  RunAccount failed = Account({});
  failed.reading = ReadingEnd::Failed;
  RunAccount bankOnly = Account({});
  // A bank-only account has a nothing-found report and no files.
  bankOnly.nothingFound = NothingFoundReport{5, "", 0};
  RunAccount allThere = Account({File(1, "AcmeCorp.qif", FileOutcome::AlreadyHeld),
                                 File(2, "Beta.qif", FileOutcome::AlreadyHeld)});
  // The 2 and 1 left out add up to the "3 transactions already there left out" of its summary.
  allThere.files[0].leftOut = 2;
  allThere.files[1].leftOut = 1;
  RunAccount withoutSecurity = Account({File(1, "AcmeCorp.qif", FileOutcome::WrittenAnew)});
  // Four transactions with no Y line, counted apart from any file.
  withoutSecurity.withoutSecurity = 4;
  // Written anew and appended both count as written, as in "2 security files". Once any file is
  // not written, the line says "k of n". An unnamed file not reached is called "security 4", by
  // its number; one with a name is called by its name. "file" and "files" follow the count.
  const std::vector<std::pair<RunAccount, std::string>> cases = {
      {Account({File(1, "AcmeCorp.qif", FileOutcome::WrittenAnew),
                File(2, "Beta.qif", FileOutcome::Appended)}),
       "a.qif: 2 security files written into /out"},
      {Account({File(1, "AcmeCorp.qif", FileOutcome::WrittenAnew)}),
       "a.qif: 1 security file written into /out"},
      {Account({File(1, "AcmeCorp.qif", FileOutcome::NotWritten)}),
       "a.qif: 0 of 1 security file written into /out; 1 not written: AcmeCorp.qif"},
      {Account({File(1, "AcmeCorp.qif", FileOutcome::WrittenAnew),
                File(2, "Beta.qif", FileOutcome::NotWritten),
                File(3, "Gamma.qif", FileOutcome::NotWritten),
                File(4, "", FileOutcome::NotReached)}),
       "a.qif: 1 of 4 security files written into /out; 3 not written: Beta.qif, Gamma.qif, "
       "security 4"},
      {Account({File(1, "AcmeCorp.qif", FileOutcome::WrittenAnew),
                File(2, "Beta.qif", FileOutcome::NotWritten),
                File(3, "Gamma.qif", FileOutcome::NotReached)}),
       "a.qif: 1 of 3 security files written into /out; 2 not written: Beta.qif, Gamma.qif"},
      {allThere, "a.qif: 0 security files written into /out; files that already held every "
                 "transaction and did not change: 2; 3 transactions already there left out"},
      {withoutSecurity, "a.qif: 1 security file written into /out; investment transactions "
                        "that name no security and so are in no security file (no Y line: cash "
                        "moved in or out, interest, fees): 4"},
      {bankOnly, "nothing to sort in a.qif"},
      {notOpened, "a.qif: files not opened"},
      {stopped, "a.qif: stopped after line 5"},
      {failed, "a.qif: ended with an error; no security file was written"},
  };
  // The summary is made from the account alone, without a separate report or request.
  for (const auto& [account, line] : cases)
    EXPECT_EQ(RunWords::CompanionSummary(account), line);
}

// What a row of the grid says of a security's file beside its name.
TEST(PlainWordsTest, AFileNoteSaysWhyAFileWasNotWrittenOrIsHidden) {
  SecurityFileAccount failed = File(1, "AcmeCorp.qif", FileOutcome::NotWritten);
  failed.failure = Report(RunStage::SecurityFile, FileRole::SecurityFile, kAcme,
                          ErrorKind::AccessDenied, {EACCES, Subject::Folder, "/out"})
                       .report;
  EXPECT_EQ(RunWords::FileNote(failed).toStdString(),
            "Not written: the output folder /out is not writable, so the security file " + kAcme +
                " cannot be written.");
  // A written file whose name begins with a dot gets a note on hidden files.
  EXPECT_EQ(RunWords::FileNote(File(2, ".qif", FileOutcome::WrittenAnew)).toStdString(),
            ".qif begins with a dot, so file managers hide it unless told to show hidden files.");
  // A Gathered file gets no note at all.
  EXPECT_EQ(RunWords::FileNote(File(3, "Beta.qif", FileOutcome::Gathered)), QString());
  SecurityFileAccount held = File(5, "Gamma.qif", FileOutcome::AlreadyHeld);
  // leftOut does not show in the note, which says only that the file was left as it was.
  held.leftOut = 3;
  EXPECT_EQ(RunWords::FileNote(held).toStdString(),
            "Every transaction of this security was already in Gamma.qif, which was left as it "
            "was.");
  // A file not reached, with no failure report, is said to be past the point where the output
  // stage ended.
  EXPECT_EQ(RunWords::FileNote(File(4, "", FileOutcome::NotReached)).toStdString(),
            "Not written: the output stage ended before this security.");
}

// An export that ends inside a transaction, before its "^" line.
TEST(PlainWordsTest, AnInputThatMayBeCutShortNamesItsLastLine) {
  // The line number and the text of the input's last line.
  const CutShortReport report{12, "T1,2"};
  // Sentence raises the first letter and adds a full stop. The companion's warning keeps the
  // lower-case start and no stop, after kNote and "warning: ".
  EXPECT_EQ(PlainWords::Sentence(PlainWords::CutShortFact(report, RequestFor())).toStdString(),
            "The input /in/a.qif may have been cut short: its last transaction has no \"^\" line "
            "to end it, and the file ends at line 12, \"T1,2\".");
  EXPECT_EQ(PlainWords::CompanionCutShortWarning(report, RequestFor()),
            kNote + "warning: the input /in/a.qif may have been cut short: its last transaction "
                    "has no \"^\" line to end it, and the file ends at line 12, \"T1,2\"");
}

} // namespace
} // namespace corvane::locale
