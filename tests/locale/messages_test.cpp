// Both programs over the same failures: the window's box keeps its own text
// and title, and says below them, in plain words, what the companion says
// on the line after the same text.

#include "broken_quote.h"
#include "cli_process.h"
#include "desktop_language.h"
#include "folder_list.h"
#include "frm_corvane.h"
#include "plain_words.h"
#include "qt_text.h"
#include "run_fixture.h"
#include "file_size_limit.h"
#include "scratch_mount.h"
#include "scripted_desktop.h"
#include "temp_dir.h"
#include "translated_locales.h"
#include "whole_quotes_label.h"

#include <QPushButton>
#include <QFontMetrics>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

namespace fs = std::filesystem;
using locale::PlainWords;

// Two investment transactions, of Acme Fund and Beta Corp, after a bank one.
constexpr const char* kInput = "!Type:Bank\r\nD1/1'99\r\nT100.00\r\n^\r\n"
                               "!Type:Invst\r\nD1/2'99\r\nNBuy\r\nYAcme Fund\r\nQ5\r\n^\r\n"
                               "D1/3'99\r\nNSell\r\nYBeta Corp\r\nQ2\r\n^\r\n";

// The plain words as the window writes them: one sentence.
QString Sentence(const std::string& words) {
  // Only the first character is raised to upper case, and a full stop is added after the last. So
  // "the input /r/n.qif holds no investment transaction" becomes "The input /r/n.qif holds no
  // investment transaction.", with the paths and the rest of the words kept as written.
  return Q(words).left(1).toUpper() + Q(words).mid(1) + QLatin1Char('.');
}

// Whether a box keeps every quote of `shown` on one line, at every width
// from a narrow box to a wide one.
bool QuotesUnbroken(const QString& shown) {
  // The label is laid out at each width, and BrokenQuote is asked about the lines it makes. The
  // first width at which a quote is broken ends the search with false.
  ui::WholeQuotesLabel label(shown);
  // Widths are counted in the font's average character width, so the range follows the font. At 7
  // pixels a character, the loop runs from 210 to 630 pixels in steps of 2, which is 211 layouts
  // in all.
  const int column = QFontMetrics(label.font()).averageCharWidth();
  for (int width = 30 * column; width <= 90 * column; width += 2)
    if (!BrokenQuote(label.Lines(width)).isEmpty())
      return false;
  return true;
}

// One failure, and what both programs say of it.
struct Row {
  const char* what;
  std::string input;
  std::string output;
  std::string text; // the box's own text
  std::string title;
  MessageIcon icon;
  std::string words;       // the plain words, as the companion writes them
  std::string advice = {}; // part of what the window says to do next
  // Runs after the folder list and the input are set and before Run is clicked. A row can
  // therefore take away or replace a folder the list has already accepted. The change stays on
  // disk for the engine's report and the companion's run that follow.
  std::function<void()> beforeWindowRun = {};
};

// Each test starts in a fresh temporary folder holding a.qif, with kInput in it, and an empty out
// folder. The tests add their own files beside these, and nothing is removed between the rows or
// cases of one test.
class MessagesTest : public ::testing::Test {
protected:
  // The body runs after the members below are set, so root_ already names the canonical temporary
  // folder here.
  MessagesTest() {
    WriteFile(root_ + "/a.qif", kInput);
    fs::create_directory(root_ + "/out");
  }

  // The boxes the window shows over a run of `input` into `output`, each
  // answered at once.
  std::vector<ScriptedDesktop::Message> WindowRun(const Row& row) {
    // A new ScriptedDesktop for each run keeps its boxes apart from those of earlier runs in the
    // same test.
    ScriptedDesktop desktop;
    ui::frmCorvane window(desktop, Q(root_), {QStringLiteral("/")});
    window.findChild<ui::FolderList*>(QStringLiteral("Dir1"))->SetPath(Q(row.output));
    window.TakeInputFile(Q(row.input));
    if (row.beforeWindowRun)
      row.beforeWindowRun();
    // The boxes are read as soon as click() returns, so only boxes the run shows within the click
    // are counted.
    window.findChild<QPushButton*>(QStringLiteral("cmdRun"))->click();
    return desktop.messages;
  }

  // The engine's report of the failure is said in the row's words; the
  // window shows what the words make of it below its box, and the
  // companion on the line after the box's own.
  void ExpectBothSayTheSame(const Row& row) {
    SCOPED_TRACE(row.what);
    // The window runs first, so a row's beforeWindowRun has already changed the disk when the
    // engine's report is taken and when the companion runs.
    const std::vector<ScriptedDesktop::Message> boxes = WindowRun(row);
    // Gives the engine's report and request for the same input and output. The row's words and the
    // window's explanation are both checked against this report.
    const auto [report, request] = FirstMessageOfRun(row.input, row.output);
    EXPECT_EQ(PlainWords::Fact(report), Q(row.words));
    // Only a part of the explanation is checked against the row here. The whole explanation is
    // compared with the box's own a few lines below.
    EXPECT_TRUE(PlainWords::WindowExplanation(report, request).contains(Q(row.advice)));

    // Each row must make exactly one box. With more or fewer, the checks below would read the
    // wrong box, so the row stops here.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, Q(row.text));
    EXPECT_EQ(boxes[0].title, Q(row.title));
    EXPECT_EQ(boxes[0].icon, row.icon);
    EXPECT_EQ(boxes[0].explanation, PlainWords::WindowExplanation(report, request));

    // The companion starts in root_, with the same output folder given by --output-dir and the
    // same input path, so it meets the disk as the window left it.
    const CliResult companion = RunCli({"--output-dir", row.output, row.input}, root_);
    // The error output must begin with the window's title and text joined as "title: text", then
    // the note built from the same report. Each part ends with a newline, and whatever follows is
    // not checked.
    EXPECT_TRUE(companion.err.starts_with(row.title + ": " + row.text + "\n" +
                                          PlainWords::CompanionNote(report, request) + "\n"))
        << companion.err;
  }

  TempDir dir_;
  // Members are set in the order they are declared: dir_ first, then root_ from its canonical
  // path, then input_ and out_ from root_. Moving root_ above dir_ would read a folder not yet
  // made.
  const std::string root_ = fs::canonical(dir_.path()).string();
  const std::string input_ = root_ + "/a.qif";
  const std::string out_ = root_ + "/out";
};

// The boxes' own texts, shared by the rows. Each names an error and the module or step that met
// it.
const std::string kOpenNotFound = "Error 53 File not found\nin OpenFiles module.";
const std::string kOpenPathNotFound = "Error 76 Path not found\nin OpenFiles module.";
const std::string kOverflowRead = "Error 6 Overflow in ReadInputFile.";
const std::string kRangeRead = "Error 9 Out of range in ReadInputFile.";
// Reading failures carry a title naming the step and a Critical icon. Opening and security-file
// failures use kAppTitle and no icon, as the rows below show.
const std::string kReadTitle = "KX Corvane ReadInputFile";
constexpr const char* kAppTitle = "KXCorvane";
// Ends the words of each reading failure: reading stops the run before any security file is made.
const std::string kNothingWritten = "; no security file was written";
// Advice shared by the rows whose output folder is gone, or is not a folder.
const std::string kChooseFolder = "Choose another output folder in the list.";

TEST_F(MessagesTest, EachFailureIsSaidInTheSameWordsByBothPrograms) {
  const std::string& r = root_;
  // 300 letters give a security file name of 304 characters with ".qif". That is past the 255-byte
  // name limit of common Linux file systems.
  const std::string longName(300, 'B');
  // A folder named like an export, to be given as the input.
  fs::create_directory(r + "/folder.qif");
  // Exists while the folder list takes it; the row's hook removes it before Run is clicked.
  fs::create_directory(r + "/gone");
  // A run's log is named after its input up to the first dot, plus ".log". The log of x.log is
  // therefore x.log, and with r as the output folder the log and the input are one file.
  WriteFile(r + "/x.log", kInput);
  // Folders the window's folder list can open, made otherwise before its run.
  fs::create_directories(r + "/away/deeper");
  // The hook replaces this folder with a file of the same name.
  fs::create_directory(r + "/afile");
  // under/out is made so the list can open it. The hook then turns under into a file, so the
  // output path runs through a file.
  fs::create_directories(r + "/under/out");
  fs::create_directory(r + "/rolog");
  // a.qif's log in rolog is a.log, with earlier content that the run would add to.
  WriteFile(r + "/rolog/a.log", "earlier runs\r\n");
  fs::create_directory(r + "/linked");
  // The link is relative, so it points at linked/a.log, the log that a.qif's run opens there. The
  // file for the security Acme Fund, AcmeFund.qif, thus leads to that log.
  fs::create_symlink("a.log", r + "/linked/AcmeFund.qif");
  // With only the owner allowed to read, the run cannot open the log for writing.
  fs::permissions(r + "/rolog/a.log", fs::perms::owner_read);
  // A folder named a.log stands where a.qif's log would be created.
  fs::create_directories(r + "/logfolder/a.log");
  // 32768 is one past the 32,767 lines the window takes, the limit the row's words name.
  WriteFile(r + "/lines.qif", Lines("", "x", 32768));
  // Here and in the next two files, 5001 is one past the window's 5,000. The three limits are:
  // transactions, securities, and transactions naming one security.
  WriteFile(r + "/trans.qif", Lines("!Type:Invst\r\n", "D1/2'99", 5001));
  WriteFile(r + "/secs.qif", NumberedSecurities(5001));
  WriteFile(r + "/filings.qif", Lines("!Type:Invst\r\nD1/2'99\r\n", "YAcme", 5001));
  WriteFile(r + "/field.qif", "!Type:Bank\r\n!Type:Invst\r\nYAcme\r\nD1/2'99\r\n");
  // A folder named AcmeFund.qif stands where Acme Fund's security file goes.
  fs::create_directories(r + "/blocked/AcmeFund.qif");
  fs::create_directory(r + "/readonly");
  WriteFile(r + "/readonly/AcmeFund.qif", "kept\r\n");
  // The earlier file stays readable, so the run finds it but cannot write to it.
  fs::permissions(r + "/readonly/AcmeFund.qif", fs::perms::owner_read);
  fs::create_directory(r + "/self");
  // The input lies in self under the very name of Acme Fund's security file, and the row writes
  // into self.
  WriteFile(r + "/self/AcmeFund.qif", kInput);
  WriteFile(r + "/long.qif", "!Type:Invst\r\nD1/2'99\r\nY" + longName + "\r\n^\r\n");
  // The middle security's name is 32,767 letters long, between Acme before it and Last after it.
  // The output stage meets it after it has begun writing.
  WriteFile(r + "/huge.qif", "!Type:Invst\r\nD1\r\nYAcme\r\nD2\r\nY" + std::string(32767, 'x') +
                                 "\r\nD3\r\nYLast\r\n^\r\n");

  // Each row gives the failure, its input and output, the box's text, title and icon, and the
  // plain words. Where given, it also has part of the advice and a change to the disk made before
  // the window's run.
  const std::vector<Row> rows = {
      {"opening: the input is missing", r + "/missing.qif", out_, kOpenNotFound, kAppTitle,
       MessageIcon::None, "the input " + r + "/missing.qif does not exist", "with Input file"},
      {"opening: the input's folder is missing", r + "/nowhere/a.qif", out_, kOpenPathNotFound,
       kAppTitle, MessageIcon::None,
       "the input " + r + "/nowhere/a.qif does not exist: there is no folder " + r + "/nowhere",
       "with Input file"},
      {"opening: the input is a folder", r + "/folder.qif", out_, kOpenNotFound, kAppTitle,
       MessageIcon::None, "the input " + r + "/folder.qif is a folder, not a file"},
      {"opening: the input's path runs through a file", r + "/a.qif/b.qif", out_,
       kOpenPathNotFound, kAppTitle, MessageIcon::None,
       "the input " + r + "/a.qif/b.qif does not exist: " + r + "/a.qif is not a folder",
       "with Input file"},
      {"opening: the output folder and the one above it are missing", input_,
       r + "/away/deeper", kOpenPathNotFound, kAppTitle, MessageIcon::None,
       "the output folder " + r + "/away/deeper does not exist", kChooseFolder,
       [&r] { fs::remove_all(r + "/away"); }},
      {"opening: the output folder is a file", input_, r + "/afile", kOpenPathNotFound, kAppTitle,
       MessageIcon::None, "the output folder " + r + "/afile is not a folder", kChooseFolder,
       [&r] { fs::remove(r + "/afile"); WriteFile(r + "/afile", "x"); }},
      {"opening: the output folder's path runs through a file", input_, r + "/under/out",
       kOpenPathNotFound, kAppTitle, MessageIcon::None,
       "the output folder " + r + "/under/out does not exist: " + r + "/under is not a folder",
       kChooseFolder, [&r] { fs::remove_all(r + "/under"); WriteFile(r + "/under", "x"); }},
      {"opening: a read-only log", input_, r + "/rolog",
       "Error 70 Access denied\nin OpenFiles module.", kAppTitle, MessageIcon::None,
       "the log " + r + "/rolog/a.log is not writable"},
      {"opening: the output folder went away after it was chosen", input_, r + "/gone",
       kOpenPathNotFound, kAppTitle, MessageIcon::None,
       "the output folder " + r + "/gone does not exist", kChooseFolder,
       [&r] { fs::remove(r + "/gone"); }},
      {"opening: the log would be the input", r + "/x.log", r,
       "Error 55 File already open\nin OpenFiles module.", kAppTitle, MessageIcon::None,
       "the log " + r + "/x.log is the input itself, which is never written to"},
      {"opening: a folder stands where the log goes", input_, r + "/logfolder", kOpenNotFound,
       kAppTitle, MessageIcon::None,
       "a folder stands where the log " + r + "/logfolder/a.log would go"},
      // Into the input's own folder, the command needs no --output-dir.
      {"reading: more lines than the window takes", r + "/lines.qif", r, kOverflowRead, kReadTitle,
       MessageIcon::Critical,
       "the input " + r + "/lines.qif has more than 32,767 lines" + kNothingWritten,
       "The window sorts files of up to 32,767 lines. To sort a larger export, run in a "
       "terminal:\nkxcorvane-cli --no-limits --output-dir " +
           r + " " + r + "/lines.qif"},
      {"reading: more transactions than the window takes", r + "/trans.qif", out_, kRangeRead,
       kReadTitle, MessageIcon::Critical,
       "the input " + r + "/trans.qif holds more than 5,000 investment transactions" +
           kNothingWritten,
       "kxcorvane-cli --no-limits --output-dir " + out_ + " " + r + "/trans.qif"},
      {"reading: more securities than the window takes", r + "/secs.qif", out_, kRangeRead,
       kReadTitle, MessageIcon::Critical,
       "the input " + r + "/secs.qif holds more than 5,000 securities" + kNothingWritten,
       "The window sorts files of up to 5,000 securities."},
      {"reading: more transactions of one security than the window takes", r + "/filings.qif", out_,
       kRangeRead, kReadTitle, MessageIcon::Critical,
       "a security in the input " + r + "/filings.qif is named in more than 5,000 transactions" +
           kNothingWritten,
       "kxcorvane-cli --no-limits"},
      {"reading: a field before the first date", r + "/field.qif", out_, kRangeRead, kReadTitle,
       MessageIcon::Critical,
       "line 3 of the input " + r +
           "/field.qif holds an investment field before the first D (date) line" + kNothingWritten},
      {"security file: a folder stands in its place", input_, r + "/blocked",
       "Error 53 File not found\nin WriteQIF module.", kAppTitle, MessageIcon::None,
       "a folder stands where the security file " + r + "/blocked/AcmeFund.qif would go"},
      {"security file: read-only", input_, r + "/readonly",
       "Error 70 Access denied\nin WriteQIF module.", kAppTitle, MessageIcon::None,
       "the security file " + r + "/readonly/AcmeFund.qif is not writable"},
      {"security file: the input itself", r + "/self/AcmeFund.qif", r + "/self",
       "Error 55 File already open\nin WriteQIF module.", kAppTitle, MessageIcon::None,
       "the security file " + r +
           "/self/AcmeFund.qif is the input itself, which is never written to"},
      // A link in the output folder leads from the Acme file to the log.
      {"security file: the run's own log", input_, r + "/linked",
       "Error 55 File already open\nin WriteQIF module.", kAppTitle, MessageIcon::None,
       "the security file " + r + "/linked/AcmeFund.qif is the run's own log, which it never "
       "overwrites"},
      {"security file: a name longer than the file system takes", r + "/long.qif", out_,
       "Error 76 Path not found\nin WriteQIF module.", kAppTitle, MessageIcon::None,
       "the name of the security file " + out_ + "/" + longName +
           ".qif is longer than the file system allows",
       "a shorter name"},
      {"output stage: a security name beyond 32,767 characters", r + "/huge.qif", out_,
       "Error 6 Overflowin WriteOutput.", "KX Corvane WriteOutput", MessageIcon::Critical,
       "the output stage into " + out_ +
           " stopped before its end, so some securities may have no file"},
  };
  // Rows run in order in one folder, and the changes made by each row's hook stay in place for the
  // rows after it.
  for (const Row& row : rows)
    ExpectBothSayTheSame(row);
}

// A read-only output folder, and a disk that fills up under a security file
// or under the log; a limit on a file's size stands in for the full disk.
TEST_F(MessagesTest, AFullDiskAndAReadOnlyFolderAreSaidInTheSameWordsByBothPrograms) {
  const std::string& r = root_;
  // The folder stays read-only for the whole test. The later cases write into out and full
  // instead.
  ReadOnlyFolder locked(r + "/locked");
  if (!locked.ready())
    GTEST_SKIP() << "cannot make a read-only folder here";
  ExpectBothSayTheSame(
      {"opening: a read-only output folder", input_, r + "/locked",
       "Error 70 Access denied\nin OpenFiles module.", kAppTitle, MessageIcon::None,
       "the output folder " + r + "/locked is not writable, so the log " + r +
           "/locked/a.log cannot be created",
       "Choose a folder you can write to in the list."});

  // 600 records of 53 to 55 bytes come to 32,892 bytes, twice the 16 KiB limit set below. Big
  // Fund's file therefore cannot be written whole.
  std::string big = "!Type:Invst\r\n";
  for (int n = 1; n <= 600; ++n)
    big += "D" + std::to_string(n) + "\r\nYBig Fund\r\nMA memo long enough to fill pages\r\n^\r\n";
  WriteFile(r + "/big.qif", big);
  {
    // The braces end this limit before the log's case, which sets one of its own.
    FileSizeLimit full(16 * 1024); // less than Big Fund's records
    ExpectBothSayTheSame(
        {"security file: a full disk", r + "/big.qif", out_,
         "Error 61 Disk full\nin WriteQIF module.", kAppTitle, MessageIcon::None,
         "the disk is full: the security file " + out_ +
             "/BigFund.qif was not written and keeps what it held before",
         "Make room on that disk, or choose another output folder in the list."});
  }

  // The old log already fills the 16 KiB the limit allows, so adding any line to it goes past the
  // limit.
  fs::create_directory(r + "/full");
  WriteFile(r + "/full/a.log", std::string(16 * 1024, 'x'));
  FileSizeLimit full(16 * 1024); // no room left after the log's old blocks
  // This failure is reported by the cmdRun step itself, with its own title and a Critical icon,
  // not by OpenFiles or WriteQIF.
  ExpectBothSayTheSame(
      {"the log: a full disk", input_, r + "/full", "Error 61 Disk full in cmdRun.",
       "KX Corvane cmdRun", MessageIcon::Critical,
       "the log " + r + "/full/a.log could not be written: the disk is full"});
}

// A bank export, a letter, an investment header spelt otherwise: the run
// reads to its end, finds nothing to sort, and both programs say so and
// what the program looks for, naming a header that nearly was one. A file
// that is no text at all is said to be none.
TEST_F(MessagesTest, ARunThatFindsNothingToSortSaysSoInBothPrograms) {
  struct Case {
    const char* what;
    std::string input;
    std::string nearMiss; // "" for none
    // False for inputs whose words are replaced whole by the not-a-text sentence.
    bool text = true;
  };
  // A complete investment transaction, so each near-miss input would be sorted if its header were
  // spelt right.
  const std::string section = "D1/2'99\r\nYAcme Fund\r\n^\r\n";
  // The last two inputs hold NUL bytes, so each string is built from a pointer and a byte count;
  // without the count the string would end at the first NUL. The UTF-16 literal is split before
  // "1" so that \0 and 1 are not read together as one octal escape.
  const std::vector<Case> cases = {
      {"bank records only", "!Type:Bank\r\nD1/1'99\r\nT100.00\r\n^\r\n", ""},
      {"a letter", "Dear reader,\nthis is a letter.\n", ""},
      {"the header in small letters", "!Type:Bank\r\n^\r\n!type:invst\r\n" + section,
       "line 3 holds \"!type:invst\""},
      {"blanks inside the header", "! Type : Invst\r\n" + section,
       "line 1 holds \"! Type : Invst\""},
      {"a tab after the header", "!Type:Invst\t\r\n" + section, "line 1 holds \"!Type:Invst\t\""},
      {"an image named as an export", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "",
       false},
      {"an export in UTF-16, its every other byte NUL",
       std::string("\xFF\xFE!\0T\0y\0p\0e\0:\0I\0n\0v\0s\0t\0\r\0\n\0D\0" "1\0\r\0\n\0", 34), "",
       false},
  };
  // One input name serves every case, so each case overwrites the last, and every run's log is
  // n.log.
  const std::string input = root_ + "/n.qif";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(input, c.input);
    // The words both programs give when nothing is found, before the case's own additions.
    std::string words = "the input " + input +
                        " holds no investment transaction (no \"!Type:Invst\" section with a D "
                        "line), so no security file was written";
    // A near miss adds the line that held it and the header exactly as found, tab included.
    if (!c.nearMiss.empty())
      words += "; " + c.nearMiss +
               ", which is not \"!Type:Invst\" to the letter and so begins no investment section";
    // A non-text input replaces the words entirely, with no near miss.
    if (!c.text)
      words = "the input " + input + " is not a text file: choose the QIF export itself";

    // WindowRun reads only the input and output of this row, so the empty text, title and words
    // are never compared.
    const std::vector<ScriptedDesktop::Message> boxes =
        WindowRun({c.what, input, out_, "", "", MessageIcon::None, ""});
    ASSERT_EQ(boxes.size(), 1u);
    // The box shows the same words as one sentence: "the input …" becomes "The input ….".
    EXPECT_EQ(boxes[0].text, Sentence(words));
    // Finding nothing is told with an Information icon and the plain program title, not as an
    // error.
    EXPECT_EQ(boxes[0].icon, MessageIcon::Information);
    EXPECT_EQ(boxes[0].title, QStringLiteral("KXCorvane"));
    EXPECT_TRUE(boxes[0].explanation.contains(QStringLiteral("\"!Type:Invst\"")));
    // The explanation always quotes the header the program looks for. It tells the reader to
    // change a header to it only when there is a near miss.
    EXPECT_EQ(boxes[0].explanation.contains(QStringLiteral("change it to \"!Type:Invst\"")),
              !c.nearMiss.empty());
    EXPECT_TRUE(QuotesUnbroken(boxes[0].text)) << boxes[0].text.toStdString();
    EXPECT_TRUE(QuotesUnbroken(boxes[0].explanation)) << boxes[0].explanation.toStdString();

    const CliResult companion = RunCli({"--output-dir", out_, input}, root_);
    // Finding nothing is a warning, so the companion still ends with status 0.
    EXPECT_EQ(companion.status, 0);
    // The companion names the input by its file name alone, adds "warning:", and ends the words
    // with a newline, with no capital and no full stop.
    EXPECT_EQ(companion.err, "kxcorvane-cli: n.qif: warning: " + words + "\n");
  }
  // After every case, out holds only the log n.log: no run wrote a security file.
  EXPECT_EQ(FilesIn(out_), std::set<std::string>{"n.log"});
}

// The languages quote in their own marks, „...“ and «...», and the box
// keeps those quotes whole too.
TEST_F(MessagesTest, QuotedTextsStayWholeInEveryLanguage) {
  const std::string input = root_ + "/n.qif";
  WriteFile(input, "!Type:Bank\r\n^\r\n!type:invst\r\nD1/2'99\r\nYAcme Fund\r\n^\r\n");
  for (const char* locale : kTranslatedLocales) {
    SCOPED_TRACE(locale);
    // language is never read by name. It lives through this locale's window run and ends before
    // the next locale's.
    const DesktopLanguage language{QLocale(QString::fromLatin1(locale))};
    const std::vector<ScriptedDesktop::Message> boxes =
        WindowRun({locale, input, out_, "", "", MessageIcon::None, ""});
    ASSERT_EQ(boxes.size(), 1u);
    // Checked without quote marks, since each language puts its own around the header.
    EXPECT_TRUE(boxes[0].explanation.contains(QStringLiteral("!Type:Invst")));
    EXPECT_TRUE(QuotesUnbroken(boxes[0].text)) << boxes[0].text.toStdString();
    EXPECT_TRUE(QuotesUnbroken(boxes[0].explanation)) << boxes[0].explanation.toStdString();
  }
}

// Some programs start a UTF-8 file with a byte-order mark: it is no part of
// the first line, which still counts as one.
TEST_F(MessagesTest, AByteOrderMarkBeforeTheFirstHeaderIsNotText) {
  // Three bytes of the mark come before "!Type:Invst"; the rest is one whole transaction of Acme
  // Fund.
  WriteFile(root_ + "/bom.qif", "\xEF\xBB\xBF!Type:Invst\r\nD1/2'99\r\nYAcme Fund\r\n^\r\n");
  // What AcmeFund.qif must hold: the section without the mark, with its header first.
  const std::string record = "!Type:Invst\r\nD1/2'99\r\nYAcme Fund\r\n^\r\n";

  EXPECT_TRUE(
      WindowRun({"window", root_ + "/bom.qif", out_, "", "", MessageIcon::None, ""}).empty());
  EXPECT_EQ(ReadFile(out_ + "/AcmeFund.qif"), record);
  // Removed so the companion must write the file itself; the check after its run then sees its
  // file, not the window's.
  fs::remove(out_ + "/AcmeFund.qif");
  // The input is named relative to root_, where the companion starts.
  const CliResult companion = RunCli({"--output-dir", out_, "bom.qif"}, root_);
  EXPECT_EQ(companion.err, "");
  EXPECT_EQ(ReadFile(out_ + "/AcmeFund.qif"), record);

  const std::string log = ReadFile(out_ + "/bom.log");
  // "Lines: 4" for a four-line file shows the mark adds no line of its own; there is one
  // transaction and one security.
  const std::string counters = "Lines: 4\tTrans: 1\tSec: 1\r\n";
  EXPECT_NE(log.find(counters), std::string::npos);
  // A second copy after the first shows that both runs added their counters to bom.log, the
  // companion's without replacing the window's.
  EXPECT_NE(log.find(counters, log.find(counters) + 1), std::string::npos) << "both runs";
}

} // namespace
} // namespace corvane::testing
