#include "cli_process.h"
#include "plain_words.h"
#include "file_size_limit.h"
#include "run_fixture.h"
#include "scratch_mount.h"
#include "temp_dir.h"
#include "version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <tuple>
#include <map>
#include <optional>
#include <pty.h>
#include <regex>
#include <set>
#include <sstream>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace corvane::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInput = "!Type:Bank\r\n"
                               "D1/1'99\r\n"
                               "T100.00\r\n"
                               "^\r\n"
                               "!Type:Invst\r\n"
                               "D1/2'99\r\n"
                               "NBuy\r\n"
                               "YAcme Fund\r\n"
                               "I10\r\n"
                               "Q5\r\n"
                               "T50\r\n"
                               "^\r\n"
                               "D1/3'99\r\n"
                               "NSell\r\n"
                               "YBeta Corp\r\n"
                               "Q2\r\n"
                               "T20\r\n"
                               "^\r\n";

constexpr const char* kSecondInput = "!Type:Invst\r\n"
                                     "D2/1'99\r\n"
                                     "NDiv\r\n"
                                     "YAcme Fund\r\n"
                                     "T7\r\n"
                                     "^\r\n";

constexpr const char* kAcmeRecord = "D1/2'99\r\nNBuy\r\nYAcme Fund\r\nI10\r\nQ5\r\nT50\r\n^\r\n";
constexpr const char* kBetaRecord = "D1/3'99\r\nNSell\r\nYBeta Corp\r\nQ2\r\nT20\r\n^\r\n";
constexpr const char* kAcmeDividend = "D2/1'99\r\nNDiv\r\nYAcme Fund\r\nT7\r\n^\r\n";

const std::string kHeaderRule = std::string(80, '=') + "\r\n";
constexpr const char* kClosingBlock =
    "=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-\r\n"
    "KXCorvane is written and maintained by the KXCorvane developers, "
    "mail to kxcorvane@example.org\r\n"
    "KXCorvane project, https://kxcorvane.example.org\r\n"
    "=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-\r\n";
constexpr const char* kResultsHeading =
    "Num  Security               Output Filename       Qty\r\n"
    "-----------------------------------------------------\r\n";

constexpr const char* kMissingInput = "KXCorvane: Error 53 File not found\nin OpenFiles module.\n";
constexpr const char* kBlockedAcme = "KXCorvane: Error 53 File not found\nin WriteQIF module.\n";
constexpr const char* kTryHelp = "Try 'kxcorvane-cli --help' for more information.\n";
constexpr const char* kNoStandardInput =
    "kxcorvane-cli: reading standard input is not supported: INPUT must name a file "
    "('./-' for a file named '-')\n";

// The line after a message box that names its input and says what is wrong.
// What a note says of the input, and what to do next.
std::string Note(const std::string& input, const std::string& fact, const std::string& advice) {
  return "kxcorvane-cli: " + input + ": " + fact + ". " + advice + "\n";
}

// The note the words make of the first message of a run over `input` into
// `folder`, as the engine reports it.
std::string NoteOfRun(const std::string& input, const std::string& folder) {
  const auto [report, request] = FirstMessageOfRun(input, folder);
  return locale::PlainWords::CompanionNote(report, request) + "\n";
}

const std::string kNameInput = "Name the QIF file to sort as INPUT.";
const std::string kInputMoved = "It may have been moved, renamed or deleted. " + kNameInput;
const std::string kOtherFolder = "Name another output folder with --output-dir.";
const std::string kRenameFolder =
    "Rename or move that folder, or name another output folder with --output-dir.";
const std::string kWritableFolder = "Name a folder you can write to with --output-dir.";
const std::string kMakeRoom =
    "Make room on that disk, or name another output folder with --output-dir.";

std::string NoInvestmentWarning(const std::string& name, const std::string& path) {
  return "kxcorvane-cli: " + name + ": warning: the input " + path +
         " holds no investment transaction (no \"!Type:Invst\" section with a D line), so no "
         "security file was written\n";
}

const std::string kVersionLine = "KX Corvane V" + VersionText();

// The title line holds the moment of the run; everything else is fixed.
const std::regex kTitle("[A-Z][a-z]+day, [A-Z][a-z]+ [1-9][0-9]?, [0-9]{4}   "
                        "(1[0-2]|[1-9]):[0-5][0-9] (AM|PM)     " +
                        std::regex_replace(kVersionLine, std::regex("[.]"), "[.]") +
                        " Processing Log\r\n");

// The log with each title line checked and replaced by "<title>\r\n".
std::string LogWithoutTimes(const std::string& path) {
  std::string log = ReadFile(path);
  std::size_t at = 0;
  while ((at = log.find(kHeaderRule, at)) != std::string::npos) {
    at += kHeaderRule.size();
    const std::size_t end = log.find("\r\n", at) + 2;
    const std::string title = log.substr(at, end - at);
    EXPECT_TRUE(std::regex_match(title, kTitle)) << title;
    log.replace(at, end - at, "<title>\r\n");
  }
  return log;
}

std::string Header(const std::string& input, const std::string& outputLine) {
  return kHeaderRule + "<title>\r\nInputFile= " + input + "\r\nOutFilePath= " +
         outputLine + "\r\n";
}

// The log of one complete run over kInput.
std::string LogOfFirstInput(const std::string& input, const std::string& outputLine) {
  return Header(input, outputLine) + "Lines: 18\tTrans: 2\tSec: 2\r\n" + kResultsHeading +
         "  1  AcmeFund               AcmeFund.qif            1\r\n"
         "  2  BetaCorp               BetaCorp.qif            1\r\n" +
         kClosingBlock;
}

class CliTest : public ::testing::Test {
protected:
  CliTest() : root_(fs::canonical(dir_.path()).string()) {
    WriteFile(dir_ / "a.qif", kInput);
    fs::create_directory(dir_ / "out");
  }

  TempDir dir_;
  const std::string root_; // the folder as the companion sees it, links resolved
};

TEST_F(CliTest, SortsEachSecurityIntoItsFileAndLogsTheRun) {
  const CliResult result = RunCli({"--output-dir", "out/", "a.qif"}, root_);

  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, ""); // not a terminal: no progress line either
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(ReadFile(dir_ / "out/AcmeFund.qif"), std::string("!Type:Invst\r\n") + kAcmeRecord);
  EXPECT_EQ(ReadFile(dir_ / "out/BetaCorp.qif"), std::string("!Type:Invst\r\n") + kBetaRecord);
  EXPECT_EQ(LogWithoutTimes(dir_ / "out/a.log"),
            LogOfFirstInput(root_ + "/a.qif", root_ + "/out"));
}

// The title line a log written at the moment `clock` reads gets: the clock
// prints its long date and its time a line each.
std::string TitleAt(const std::string& clock) {
  std::istringstream lines(clock);
  std::string longDate, time;
  std::getline(lines, longDate);
  std::getline(lines, time);
  return longDate + "   " + time + "     " + kVersionLine + " Processing Log\r\n";
}

// The companion starts no Qt application, as the window does, and still
// reads the clock as the window does for the same locale settings. The
// window's clock is read just before and after the run; the run's title
// line is checked once both read the same minute.
TEST_F(CliTest, TitleLineReadsWhatTheWindowsClockReads) {
  const std::vector<std::string> desktops[] = {
      {"LANG=de_DE.UTF-8"},
      {"LANG=en_US.UTF-8", "LC_TIME=fr_FR.UTF-8"},
      {"LANG=de_DE.UTF-8", "LC_ALL=ja_JP.UTF-8"},
      {},
  };
  for (const std::vector<std::string>& settings : desktops) {
    bool sameMinute = false;
    for (int attempt = 0; attempt < 3 && !sameMinute; ++attempt) {
      const std::string before = OutputOf(KX_SYSTEM_CLOCK_PROBE, settings);
      fs::remove(dir_ / "out/a.log");
      ASSERT_EQ(RunCli({"--output-dir", "out", "a.qif"}, root_, "", settings).status, 0);
      sameMinute = OutputOf(KX_SYSTEM_CLOCK_PROBE, settings) == before;
      if (!sameMinute)
        continue;
      const std::string log = ReadFile(dir_ / "out/a.log");
      ASSERT_TRUE(log.starts_with(kHeaderRule)) << log;
      EXPECT_EQ(log.substr(kHeaderRule.size(), TitleAt(before).size()), TitleAt(before));
    }
    EXPECT_TRUE(sameMinute);
  }
}

TEST_F(CliTest, AppendGathersSeveralInputsIntoOneSetOfFiles) {
  WriteFile(dir_ / "b.qif", kSecondInput);

  const CliResult result =
      RunCli({"--append", "--output-dir", root_ + "/out", "a.qif", "b.qif"}, root_);

  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(ReadFile(dir_ / "out/AcmeFund.qif"),
            std::string("!Type:Invst\r\n") + kAcmeRecord + kAcmeDividend);
  EXPECT_EQ(LogWithoutTimes(dir_ / "out/b.log"),
            Header(root_ + "/b.qif", root_ + "/out (Appending)") +
                "Lines: 6\tTrans: 1\tSec: 1\r\n" + kResultsHeading +
                "  1  AcmeFund               AcmeFund.qif            1\r\n" + kClosingBlock);
}

TEST_F(CliTest, OutputFolderIsTheFirstInputsFolderEvenWhenThatInputIsMissing) {
  fs::create_directory(dir_ / "in");
  WriteFile(dir_ / "in/a.qif", kInput);

  const CliResult result = RunCli({"in/missing.qif", "in/a.qif"}, root_);

  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, kMissingInput + NoteOfRun(root_ + "/in/missing.qif", root_ + "/in"));
  EXPECT_EQ(ReadFile(dir_ / "in/AcmeFund.qif"), std::string("!Type:Invst\r\n") + kAcmeRecord);
  EXPECT_EQ(LogWithoutTimes(dir_ / "in/a.log"),
            LogOfFirstInput(root_ + "/in/a.qif", root_ + "/in"));
}

TEST_F(CliTest, ExitStatusAndMessagesTellHowTheRunsWent) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
  };
  fs::create_directories(dir_ / "blocked/AcmeFund.qif");
  const std::string missingNote = NoteOfRun(root_ + "/missing.qif", root_);
  const std::string blockedNote = NoteOfRun(root_ + "/a.qif", root_ + "/blocked");
  const std::vector<Case> cases = {
      {"every run complete", {"a.qif"}, 0, "", ""},
      {"output folder given with '='", {"--output-dir=out", "a.qif"}, 0, "", ""},
      {"version", {"--version"}, 0, kVersionLine + "\n", ""},
      {"version, short", {"-V"}, 0, kVersionLine + "\n", ""},
      {"missing input", {"missing.qif"}, 2, "", kMissingInput + missingNote},
      {"no input chosen", {""}, 2, "",
       std::string(kMissingInput) + "kxcorvane-cli: an empty INPUT names no input file\n"},
      {"output folder missing", {"--output-dir", "nowhere", "a.qif"}, 2, "",
       "KXCorvane: Error 76 Path not found\nin OpenFiles module.\n" +
           NoteOfRun(root_ + "/a.qif", root_ + "/nowhere")},
      // A folder stands where the Acme file would go.
      {"a security file fails", {"--output-dir", "blocked", "a.qif"}, 1, "",
       kBlockedAcme + blockedNote},
      {"a failed opening outranks a message and later runs still run",
       {"--output-dir", "blocked", "missing.qif", "a.qif"}, 2, "",
       kMissingInput + missingNote + kBlockedAcme + blockedNote},
      {"standard input", {"-"}, 2, "", std::string(kNoStandardInput) + kTryHelp},
      {"standard input after the end of options", {"a.qif", "--", "-"}, 2, "",
       std::string(kNoStandardInput) + kTryHelp},
      {"unknown option", {"--frobnicate", "a.qif"}, 2, "",
       std::string("kxcorvane-cli: unknown option '--frobnicate'\n") + kTryHelp},
      {"output folder option without a value", {"a.qif", "--output-dir"}, 2, "",
       std::string("kxcorvane-cli: option '--output-dir' needs a folder\n") + kTryHelp},
      {"output folder option with an empty value", {"--output-dir=", "a.qif"}, 2, "",
       std::string("kxcorvane-cli: option '--output-dir' needs a folder\n") + kTryHelp},
      {"no input at all", {"--append"}, 2, "",
       std::string("kxcorvane-cli: no INPUT given\n") + kTryHelp},
      // Written anew, the files would lose what they gathered.
      {"leaving out what files hold, without appending", {"--skip-duplicates", "a.qif"}, 2, "",
       std::string("kxcorvane-cli: option '--skip-duplicates' needs '--append'\n") + kTryHelp},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CliResult result = RunCli(c.args, root_);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
  }
}

// The input is a named pipe. Opening it for writing succeeds once the
// companion holds it open as its input.
int OpenPipeForWriting(const std::string& path) {
  int pipe = -1;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while ((pipe = ::open(path.c_str(), O_WRONLY | O_NONBLOCK)) < 0 &&
         std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return pipe;
}

// Waits until `path` holds `text`: the log's header tells that a run has
// opened its files and reads, the results heading that it starts writing
// security files.
bool WaitForText(const std::string& path, const std::string& text) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (ReadFile(path).find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > giveUp)
      return false;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return true;
}

// Waits until the companion sleeps in poll(), which it only calls while it
// waits for its input: it has dealt with every line it was sent.
bool WaitUntilWaitingForInput(pid_t pid) {
  const std::string wchan = "/proc/" + std::to_string(pid) + "/wchan";
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (ReadFile(wchan).find("poll") == std::string::npos) {
    if (std::chrono::steady_clock::now() > giveUp)
      return false;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return true;
}

constexpr std::chrono::seconds kHangLimit{20};

// Ctrl-C stops a run that waits for its input, a named pipe: nobody ever
// writes to it, or its writer sends the whole input and then stalls with
// the pipe open. The run ends as any stopped run does, and the next input
// is not started.
TEST_F(CliTest, InterruptStopsARunWaitingForItsInputAndStartsNoOther) {
  struct Case {
    const char* name;
    bool writer;
    const char* counters;
  };
  const Case cases[] = {
      {"silent", false, "Lines: 0\tTrans: 0\tSec: 0\r\n"},
      {"slow", true, "Lines: 18\tTrans: 2\tSec: 2\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string input = std::string(c.name) + ".qif";
    const std::string log = dir_ / ("out/" + std::string(c.name) + ".log");
    ASSERT_EQ(::mkfifo((dir_ / input).c_str(), 0600), 0);
    CliProcess cli({"--output-dir", "out", input, "a.qif"}, root_);
    int pipe = -1;
    if (c.writer) {
      pipe = OpenPipeForWriting(dir_ / input);
      ASSERT_GE(pipe, 0) << "the companion never opened its input";
      const std::string lines = kInput;
      ASSERT_EQ(::write(pipe, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
      int unread = 1;
      while (::ioctl(pipe, FIONREAD, &unread) == 0 && unread > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      ASSERT_TRUE(WaitUntilWaitingForInput(cli.pid()));
    } else {
      ASSERT_TRUE(WaitForText(log, "OutFilePath="));
    }
    ::kill(cli.pid(), SIGINT);
    const CliResult result = cli.WaitAtMost(kHangLimit);
    if (pipe >= 0)
      ::close(pipe);

    EXPECT_EQ(result.status, 130);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(LogWithoutTimes(log),
              Header(root_ + "/" + input, root_ + "/out") + c.counters + kClosingBlock);
    EXPECT_FALSE(fs::exists(dir_ / "out/AcmeFund.qif"));
    EXPECT_FALSE(fs::exists(dir_ / "out/a.log"));
  }
}

TEST_F(CliTest, ShortHelpIsTheHelp) {
  const CliResult longForm = RunCli({"--help"}, root_);
  const CliResult shortForm = RunCli({"-h", "a.qif"}, root_);

  EXPECT_EQ(longForm.status, 0);
  EXPECT_NE(longForm.out.find("Usage: kxcorvane-cli"), std::string::npos);
  EXPECT_EQ(shortForm.status, 0);
  EXPECT_EQ(shortForm.out, longForm.out);
  EXPECT_EQ(shortForm.err, "");
  EXPECT_FALSE(fs::exists(dir_ / "AcmeFund.qif")) << "help runs nothing";
}

// A script that keeps the help or the version must learn that it got none.
TEST_F(CliTest, HelpOrVersionThatCannotBeWrittenIsAFailure) {
  if (!fs::exists("/dev/full"))
    GTEST_SKIP() << "no /dev/full on this system";
  for (const char* option : {"--help", "-h", "--version", "-V"}) {
    SCOPED_TRACE(option);
    const CliResult result = RunCli({option}, root_, "/dev/full");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err,
              "kxcorvane-cli: cannot write to standard output: No space left on device\n");
  }
}

// Every way an opening can fail, with the note that says which file or
// folder it is about, since the box's own line names neither: the words
// the engine's report of the same failure makes (their sentences are the
// words' own tests).
TEST_F(CliTest, AFailedOpeningIsNamedInPlainWords) {
  struct Case {
    const char* what;
    std::string input;  // below the test's folder
    std::string output; // below it too; "" for none named, the input's own
    std::string box;
  };
  const std::string notFound = "KXCorvane: Error 53 File not found\nin OpenFiles module.\n";
  const std::string pathNotFound = "KXCorvane: Error 76 Path not found\nin OpenFiles module.\n";
  const std::vector<Case> cases = {
      {"input is a folder", "folder.qif", "out", notFound},
      {"input's folder missing", "nowhere/a.qif", "out", pathNotFound},
      {"input under a file", "a.qif/b.qif", "out", pathNotFound},
      {"output folder and the one above it missing", "a.qif", "nowhere/deeper", pathNotFound},
      {"output folder is a file", "a.qif", "a.qif", pathNotFound},
      {"output folder under a file", "a.qif", "a.qif/out", pathNotFound},
      {"a folder where the log goes", "a.qif", "logfolder", notFound},
      {"read-only log", "a.qif", "readonly",
       "KXCorvane: Error 70 Access denied\nin OpenFiles module.\n"},
      // The input x.log in the output folder would be its own log.
      {"log is the input", "x.log", "", "KXCorvane: Error 55 File already open\nin OpenFiles module.\n"},
  };
  fs::create_directory(dir_ / "folder.qif");
  fs::create_directories(dir_ / "logfolder/a.log");
  fs::create_directory(dir_ / "readonly");
  WriteFile(dir_ / "readonly/a.log", "earlier runs\r\n");
  fs::permissions(dir_ / "readonly/a.log", fs::perms::owner_read | fs::perms::group_read);
  WriteFile(dir_ / "x.log", kInput);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string output = c.output.empty() ? root_ : root_ + "/" + c.output;
    const auto [report, request] = FirstMessageOfRun(root_ + "/" + c.input, output);
    std::vector<std::string> args = {c.input};
    if (!c.output.empty())
      args.insert(args.begin(), {"--output-dir", c.output});
    const CliResult result = RunCli(args, root_);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, c.box + locale::PlainWords::CompanionNote(report, request) + "\n");
  }
  EXPECT_EQ(ReadFile(dir_ / "readonly/a.log"), "earlier runs\r\n");
  EXPECT_EQ(ReadFile(dir_ / "x.log"), kInput);
}

const std::vector<std::string> kGermanDesktop = {"LANG=de_DE.UTF-8"};
const std::string kGermanInputMoved =
    "Die Datei wurde vielleicht verschoben, umbenannt oder gelöscht. Geben Sie die zu sortierende "
    "QIF-Datei als INPUT an.";

// The notes after a message follow the desktop's language; the message's own
// line, the log and the security files stay as they are in every language.
TEST_F(CliTest, UnderGermanTheNotesAreGermanAndTheFilesAreAsUnderEnglish) {
  const CliResult missing = RunCli({"missing.qif"}, root_, "", kGermanDesktop);
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, kMissingInput + Note("missing.qif", "die Eingabedatei " + root_ +
                                                                 "/missing.qif existiert nicht",
                                                  kGermanInputMoved));

  // A field before the first date is an error of the reading, which the
  // log records.
  WriteFile(dir_ / "bad.qif", "!Type:Invst\r\nNBuy\r\n^\r\n");
  const auto filesOfRun = [&](const std::vector<std::string>& desktop) {
    RunCli({"--output-dir", "out", "a.qif", "bad.qif"}, root_, "", desktop);
    std::vector<std::string> files;
    for (const char* name : {"a.log", "bad.log", "AcmeFund.qif", "BetaCorp.qif"}) {
      std::string file = ReadFile(dir_ / "out/" + name);
      fs::remove(dir_ / "out/" + name);
      // The title line, after the first rule, holds the date in the
      // desktop's language.
      if (file.starts_with(kHeaderRule))
        file.erase(kHeaderRule.size(), file.find("\r\n", kHeaderRule.size()) - kHeaderRule.size());
      files.push_back(file);
    }
    return files;
  };
  const std::vector<std::string> english = filesOfRun(kUsEnglishDesktop);
  EXPECT_NE(english[1].find(" in ReadInputFile."), std::string::npos) << english[1];
  EXPECT_EQ(filesOfRun(kGermanDesktop), english);
}

// A script or a person reaches the file by the bytes the note shows, in any
// language, whatever the screen would make of them.
TEST_F(CliTest, APathThatIsNotUtf8IsNamedByItsOwnBytes) {
  const std::string folder = root_ + "/caf\xE9";
  fs::create_directory(folder);
  const std::string input = folder + "/r\xE9sum\xE9.qif";
  const std::tuple<std::vector<std::string>, std::string, std::string> cases[] = {
      {kUsEnglishDesktop, "the input " + input + " does not exist", kInputMoved},
      {kGermanDesktop, "die Eingabedatei " + input + " existiert nicht", kGermanInputMoved},
  };
  for (const auto& [desktop, fact, advice] : cases) {
    const CliResult result = RunCli({"caf\xE9/r\xE9sum\xE9.qif"}, root_, "", desktop);
    EXPECT_EQ(result.err, kMissingInput + Note("r\xE9sum\xE9.qif", fact, advice)) << desktop[0];
  }
}

TEST_F(CliTest, AnOutputFolderThatCannotBeWrittenIsNamed) {
  ReadOnlyFolder folder(dir_ / "locked");
  if (!folder.ready())
    GTEST_SKIP() << "cannot make a read-only folder here";

  const CliResult result = RunCli({"--output-dir", "locked", "a.qif"}, root_);

  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "KXCorvane: Error 70 Access denied\nin OpenFiles module.\n" +
                            NoteOfRun(root_ + "/a.qif", root_ + "/locked"));
}

TEST_F(CliTest, ASecurityFileThatCannotBeWrittenIsNamed) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string box;
    std::string input;  // as the engine is asked for it
    std::string folder;
  };
  const std::vector<Case> cases = {
      {"read-only security file", {"--output-dir", "readonly", "a.qif"},
       "KXCorvane: Error 70 Access denied\nin WriteQIF module.\n", "a.qif", "readonly"},
      // An input named as its first security's file, in the output folder.
      {"security file is the input", {"self/AcmeFund.qif"},
       "KXCorvane: Error 55 File already open\nin WriteQIF module.\n", "self/AcmeFund.qif",
       "self"},
      // A link in the output folder leads from the Acme file to the log.
      {"security file is the log", {"--output-dir", "linked", "a.qif"},
       "KXCorvane: Error 55 File already open\nin WriteQIF module.\n", "a.qif", "linked"},
  };
  fs::create_directory(dir_ / "readonly");
  WriteFile(dir_ / "readonly/AcmeFund.qif", "kept\r\n");
  fs::permissions(dir_ / "readonly/AcmeFund.qif", fs::perms::owner_read);
  fs::create_directory(dir_ / "self");
  WriteFile(dir_ / "self/AcmeFund.qif", kInput);
  fs::create_directory(dir_ / "linked");
  fs::create_symlink("a.log", dir_ / "linked/AcmeFund.qif");

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CliResult result = RunCli(c.args, root_);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, c.box + NoteOfRun(root_ + "/" + c.input, root_ + "/" + c.folder));
  }
  EXPECT_EQ(ReadFile(dir_ / "readonly/AcmeFund.qif"), "kept\r\n");
  EXPECT_EQ(ReadFile(dir_ / "self/AcmeFund.qif"), kInput);
  EXPECT_EQ(ReadFile(dir_ / "readonly/BetaCorp.qif"),
            std::string("!Type:Invst\r\n") + kBetaRecord)
      << "the other securities are still written";
}

TEST_F(CliTest, AnInputBeyondTheLimitsIsNamedWithTheLimitAndSortsWithoutThem) {
  struct Case {
    const char* what;
    std::string input;
    std::string box;
    bool sortsWithoutLimits = true;
  };
  const std::string overflow = "KX Corvane ReadInputFile: Error 6 Overflow in ReadInputFile.\n";
  const std::string outOfRange =
      "KX Corvane ReadInputFile: Error 9 Out of range in ReadInputFile.\n";
  const std::string input = root_ + "/big.qif";
  const std::vector<Case> cases = {
      {"lines", Lines("", "x", 32768), overflow},
      {"transactions", Lines("!Type:Invst\r\n", "D1/2'99", 5001), outOfRange},
      {"securities", NumberedSecurities(5001), outOfRange},
      {"filings of one security", Lines("!Type:Invst\r\nD1/2'99\r\n", "YAcme", 5001),
       outOfRange},
      {"a field before the first date", "!Type:Bank\r\n!Type:Invst\r\nYAcme\r\nD1/2'99\r\n",
       outOfRange, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(dir_ / "big.qif", c.input);
    const CliResult result = RunCli({"--output-dir", "out", "big.qif"}, root_);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, c.box + NoteOfRun(input, root_ + "/out"));

    fs::create_directory(dir_ / "unlimited");
    const CliResult unlimited = RunCli({"--no-limits", "--output-dir", "unlimited", "big.qif"}, root_);
    if (c.sortsWithoutLimits) {
      EXPECT_EQ(unlimited.status, 0) << unlimited.err;
      EXPECT_EQ(ReadFile(dir_ / "unlimited/big.log").find("Error"), std::string::npos);
    } else {
      EXPECT_EQ(unlimited.err, result.err) << "a fault in the data stays one";
    }
    fs::remove_all(dir_ / "unlimited");
  }
  EXPECT_EQ(FilesIn(dir_ / "out"), std::set<std::string>{"big.log"});
}

// Appending, the command the advice gives leaves out what the files already
// hold, as the window does: run as written, again and again, it keeps each
// transaction once.
TEST_F(CliTest, TheAdviceForAnAppendingRunLeavesOutWhatIsAlreadyThere) {
  WriteFile(dir_ / "big.qif", Lines("!Type:Invst\r\n" + std::string(kAcmeRecord), "x", 32768));
  const CliResult result = RunCli({"--append", "--output-dir", "out", "big.qif"}, root_);
  const std::vector<std::string> advised = {"--no-limits", "--append", "--skip-duplicates",
                                            "--output-dir", root_ + "/out", root_ + "/big.qif"};
  EXPECT_NE(result.err.find("run: kxcorvane-cli --no-limits --append --skip-duplicates "
                            "--output-dir " + root_ + "/out " + root_ + "/big.qif"),
            std::string::npos)
      << result.err;
  for (int run = 0; run < 2; ++run)
    EXPECT_EQ(RunCli(advised, root_).status, 0);
  EXPECT_EQ(ReadFile(dir_ / "out/AcmeFund.qif"), "!Type:Invst\r\n" + std::string(kAcmeRecord));
}

TEST_F(CliTest, AnOutputStageThatStopsEarlySaysWhere) {
  WriteFile(dir_ / "huge.qif", "!Type:Invst\r\nD1\r\nYAcme\r\nD2\r\nY" +
                                   std::string(32767, 'x') + "\r\nD3\r\nYLast\r\n^\r\n");

  const CliResult result = RunCli({"--output-dir", "out", "huge.qif"}, root_);

  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "KX Corvane WriteOutput: Error 6 Overflowin WriteOutput.\n" +
                            NoteOfRun(root_ + "/huge.qif", root_ + "/out"));
}

TEST_F(CliTest, AFullDiskIsNamedForTheLogAndForASecurityFile) {
  constexpr rlim_t kRoom = 16 * 1024; // for each file, the companions' too
  std::string input = "!Type:Invst\r\n";
  for (int n = 1; n <= 600; ++n)
    input += "D" + std::to_string(n) + "\r\nYBig Fund\r\nMA memo long enough to fill pages\r\n^\r\n";
  WriteFile(dir_ / "big.qif", input);
  WriteFile(dir_ / "out/a.log", std::string(kRoom, 'x'));
  CliResult logResult;
  CliResult fileResult;
  std::string logNote;
  std::string fileNote;
  {
    FileSizeLimit full(kRoom);
    // The log has no room left.
    logNote = NoteOfRun(root_ + "/a.qif", root_ + "/out");
    logResult = RunCli({"--output-dir", "out", "a.qif"}, root_);
    // Only the security file outgrows the room.
    fileNote = NoteOfRun(root_ + "/big.qif", root_ + "/out");
    fileResult = RunCli({"--output-dir", "out", "big.qif"}, root_);
  }

  EXPECT_EQ(logResult.status, 1);
  EXPECT_EQ(logResult.err, "KX Corvane cmdRun: Error 61 Disk full in cmdRun.\n" + logNote);
  EXPECT_EQ(fileResult.status, 1);
  EXPECT_EQ(fileResult.err, "KXCorvane: Error 61 Disk full\nin WriteQIF module.\n" + fileNote);
  EXPECT_FALSE(fs::exists(dir_ / "out/BigFund.qif"));
}

// Bank exports, files that are not QIF at all and a whole file without a
// line end all read to their end without finding anything to sort.
TEST_F(CliTest, ARunThatFindsNoInvestmentTransactionWarnsButSucceeds) {
  struct Case {
    const char* what;
    std::string input;
  };
  const std::vector<Case> cases = {
      {"bank records only", "!Type:Bank\r\nD1/1'99\r\nT100.00\r\n^\r\n"},
      {"not QIF", "Dear reader,\nthis is a letter.\n"},
      {"no line end", std::string(1 << 20, 'x')},
      {"an empty investment section", "!Type:Invst\r\n^\r\n!Type:Bank\r\nD1/1'99\r\n^\r\n"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(dir_ / "bank.qif", c.input);
    const CliResult result = RunCli({"--output-dir", "out", "bank.qif"}, root_);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, NoInvestmentWarning("bank.qif", root_ + "/bank.qif"));
  }
  EXPECT_EQ(FilesIn(dir_ / "out"), std::set<std::string>{"bank.log"});
}

// What a terminal shows of the companion's runs: the last line each run's
// progress line became, one per run.
std::vector<std::string> LastLinesOnATerminal(const std::vector<std::string>& args,
                                              const std::string& workDir) {
  int terminal = -1;
  const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  if (pid == 0) {
    std::vector<char*> argv = {const_cast<char*>(KXCORVANE_CLI)};
    for (const std::string& arg : args)
      argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    if (::chdir(workDir.c_str()) == 0 && ::setenv("LC_ALL", "en_US.UTF-8", 1) == 0)
      ::execv(KXCORVANE_CLI, argv.data());
    ::_exit(127);
  }
  std::string shown;
  char buffer[4096];
  for (ssize_t got; (got = ::read(terminal, buffer, sizeof buffer)) > 0;)
    shown.append(buffer, static_cast<std::size_t>(got));
  ::close(terminal);
  ::waitpid(pid, nullptr, 0);
  // Each redraw starts by going back to the line's start and erasing it;
  // a line that ends there is the one that stays on the screen, unless it
  // is a message's own line, which follows an erased progress line.
  const std::string redraw = "\r\x1b[K";
  std::vector<std::string> lines;
  for (std::size_t at = shown.find(redraw); at != std::string::npos; at = shown.find(redraw, at + 1)) {
    const std::size_t from = at + redraw.size();
    const std::size_t end = shown.find("\r\n", from);
    if (end == std::string::npos || shown.find(redraw, from) < end)
      continue;
    const std::string line = shown.substr(from, end - from);
    if (!line.starts_with("KX"))
      lines.push_back(line);
  }
  return lines;
}

// On a terminal, each run ends with a line that says what it did, made from
// the run's account: which files were written, and which were not.
TEST_F(CliTest, OnATerminalEachRunEndsWithWhatItDid) {
  WriteFile(dir_ / "bank.qif", "!Type:Bank\r\nD1/1'99\r\nT100.00\r\n^\r\n");
  fs::create_directories(dir_ / "out/BetaCorp.qif");
  const std::vector<std::string> lines =
      LastLinesOnATerminal({"--output-dir", "out", "bank.qif", "a.qif"}, root_);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "nothing to sort in bank.qif",
                       "a.qif: 1 of 2 security files written into " + root_ +
                           "/out; 1 not written: BetaCorp.qif"}));
  fs::remove(dir_ / "out/BetaCorp.qif");
  EXPECT_EQ(LastLinesOnATerminal({"--output-dir", "out", "a.qif"}, root_),
            std::vector<std::string>{"a.qif: 2 security files written into " + root_ + "/out"});
  EXPECT_EQ(LastLinesOnATerminal({"--append", "--skip-duplicates", "--output-dir", "out", "a.qif"},
                                 root_),
            std::vector<std::string>{"a.qif: 0 security files written into " + root_ +
                                     "/out; files that already held every transaction and did "
                                     "not change: 2; 2 transactions already there left out"});
  WriteFile(dir_ / "cash.qif", std::string("!Type:Invst\r\nD1/2'99\r\nNXIn\r\nT500\r\n^\r\n") + kAcmeRecord);
  EXPECT_EQ(LastLinesOnATerminal({"--output-dir", "out", "cash.qif"}, root_),
            std::vector<std::string>{"cash.qif: 1 security file written into " + root_ +
                                     "/out; investment transactions that name no security and "
                                     "so are in no security file (no Y line: cash moved in or "
                                     "out, interest, fees): 1"});
}

// An export that ends inside a transaction is sorted as it stands, with a
// warning that names its last line: the file may have been cut short.
TEST_F(CliTest, AnExportCutShortIsSortedWithAWarningNamingItsLastLine) {
  WriteFile(dir_ / "cut.qif", "!Type:Invst\r\nD1/2'99\r\nNBuy\r\nYAcme Fund\r\nQ5\r\nT1,2");
  const CliResult result = RunCli({"--output-dir", "out", "cut.qif"}, root_);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "kxcorvane-cli: cut.qif: warning: the input " + root_ +
                            "/cut.qif may have been cut short: its last transaction has no "
                            "\"^\" line to end it, and the file ends at line 6, \"T1,2\"\n");
  EXPECT_EQ(ReadFile(dir_ / "out/AcmeFund.qif"),
            "!Type:Invst\r\nD1/2'99\r\nNBuy\r\nYAcme Fund\r\nQ5\r\nT1,2\r\n^\r\n");
}

// Appending an export a second time: by default every record is appended
// again, with a warning that names the files; --skip-duplicates leaves the
// records already there out, and the log says so.
TEST_F(CliTest, RecordsAlreadyThereAreWarnedOfOrLeftOut) {
  const std::vector<std::string> append = {"--append", "--output-dir", "out", "a.qif"};
  ASSERT_EQ(RunCli(append, root_).err, "");
  const std::string acme = ReadFile(dir_ / "out/AcmeFund.qif");

  std::vector<std::string> skipping = append;
  skipping.insert(skipping.begin(), "--skip-duplicates");
  const CliResult skipped = RunCli(skipping, root_);
  EXPECT_EQ(skipped.status, 0);
  EXPECT_EQ(skipped.err, "");
  EXPECT_EQ(ReadFile(dir_ / "out/AcmeFund.qif"), acme);
  EXPECT_NE(ReadFile(dir_ / "out/a.log").find("     Left out 1 transaction already in "
                                               "AcmeFund.qif\r\n"),
            std::string::npos);

  const CliResult warned = RunCli(append, root_);
  EXPECT_EQ(warned.status, 0);
  EXPECT_EQ(warned.err, "kxcorvane-cli: a.qif: warning: 2 transactions are already in the "
                        "security files they are appended to (AcmeFund.qif: 1 of 1, "
                        "BetaCorp.qif: 1 of 1), and are appended again; --skip-duplicates "
                        "leaves them out\n");
  EXPECT_EQ(ReadFile(dir_ / "out/AcmeFund.qif"), acme + kAcmeRecord);
}

// Everything in `folder`, hidden entries too, and what each file holds.
std::map<std::string, std::string> EverythingIn(const fs::path& folder) {
  std::map<std::string, std::string> everything;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    everything[entry.path().string()] =
        entry.is_regular_file() ? ReadFile(entry.path().string()) : "(folder)";
  return everything;
}

// A run writing anew over gathered files replaces them as asked, warning
// with the counts and the way back; --undo takes it back, byte for byte,
// once, and names a file changed since.
TEST_F(CliTest, UndoTakesTheLastRunBack) {
  ASSERT_EQ(RunCli({"--append", "--output-dir", "out", "a.qif"}, root_).status, 0);
  WriteFile(dir_ / "c.qif", "!Type:Invst\r\nD2/2'99\r\nNBuy\r\nYAcme Fund\r\nQ1\r\n^\r\n");
  const std::string acme = ReadFile(dir_ / "out/AcmeFund.qif");

  const CliResult replaced = RunCli({"--output-dir", "out", "c.qif"}, root_);
  EXPECT_EQ(replaced.status, 0);
  EXPECT_EQ(replaced.err, "kxcorvane-cli: c.qif: warning: 1 security file in " + root_ +
                              "/out holds transactions that this export does not have "
                              "(AcmeFund.qif: 1), and is replaced; 'kxcorvane-cli --undo "
                              "--output-dir " +
                              root_ + "/out' takes this run back\n");
  ASSERT_NE(ReadFile(dir_ / "out/AcmeFund.qif"), acme);
  const std::string log = ReadFile(dir_ / "out/c.log");

  const CliResult undone = RunCli({"--undo", "--output-dir", "out"}, root_);
  EXPECT_EQ(undone.status, 0);
  EXPECT_EQ(undone.err, "") << "not a terminal: nothing to say";
  EXPECT_EQ(ReadFile(dir_ / "out/AcmeFund.qif"), acme);
  const std::string logAfter = ReadFile(dir_ / "out/c.log");
  ASSERT_TRUE(logAfter.starts_with(log));
  EXPECT_NE(logAfter.find(", 1 of 1 files as before it\r\n", log.size()), std::string::npos);

  const CliResult again = RunCli({"--undo", "--output-dir", "out"}, root_);
  EXPECT_EQ(again.status, 2);
  EXPECT_EQ(again.err, "kxcorvane-cli: " + root_ + "/out: nothing to take back\n");

  ASSERT_EQ(RunCli({"--output-dir", "out", "c.qif"}, root_).status, 0);
  const std::vector<std::string> onTerminal =
      LastLinesOnATerminal({"--undo", "--output-dir", "out"}, root_);
  ASSERT_EQ(onTerminal.size(), 1u);
  EXPECT_TRUE(onTerminal[0].starts_with(root_ + "/out: the run of ")) << onTerminal[0];
  EXPECT_TRUE(onTerminal[0].ends_with(" taken back, 1 file as before it")) << onTerminal[0];

  ASSERT_EQ(RunCli({"--output-dir", "out", "c.qif"}, root_).status, 0);
  WriteFile(dir_ / "out/AcmeFund.qif", "edited by hand");
  const CliResult leftAlone = RunCli({"--undo", "--output-dir=out"}, root_);
  EXPECT_EQ(leftAlone.status, 1);
  EXPECT_EQ(ReadFile(dir_ / "out/AcmeFund.qif"), "edited by hand");
  EXPECT_NE(leftAlone.err.find("kxcorvane-cli: " + root_ +
                               "/out/AcmeFund.qif: changed since the run, left alone\n"),
            std::string::npos)
      << leftAlone.err;

  for (const std::vector<std::string>& wrong :
       {std::vector<std::string>{"--undo"}, {"--undo", "--output-dir", "out", "a.qif"},
        {"--undo", "--append", "--output-dir", "out"}}) {
    const CliResult usage = RunCli(wrong, root_);
    EXPECT_EQ(usage.status, 2);
    EXPECT_TRUE(usage.err.starts_with("kxcorvane-cli: option '--undo' ")) << usage.err;
  }
}

// A dry run says, file by file, what the run would do, and writes nothing:
// not a file, not the log, not the way back.
TEST_F(CliTest, ADryRunWritesNothing) {
  ASSERT_EQ(RunCli({"--append", "--output-dir", "out", "a.qif"}, root_).status, 0);
  WriteFile(dir_ / "c.qif", "!Type:Invst\r\nD2/2'99\r\nNBuy\r\nYAcme Fund\r\nQ1\r\n^\r\n" +
                                std::string("D2/3'99\r\nNBuy\r\nYGamma\r\n^\r\n"));
  const auto before = EverythingIn(dir_.path());
  struct Case {
    std::vector<std::string> options;
    std::string out;
  };
  const std::vector<Case> cases = {
      {{"c.qif"},
       "kxcorvane-cli: c.qif: AcmeFund.qif: replaced, holding 1 transaction this export does "
       "not have\nkxcorvane-cli: c.qif: Gamma.qif: written anew, 1 transaction\n"},
      {{"--append", "c.qif"},
       "kxcorvane-cli: c.qif: AcmeFund.qif: appended, 1 transaction\n"
       "kxcorvane-cli: c.qif: Gamma.qif: written anew, 1 transaction\n"},
      {{"--append", "--skip-duplicates", "c.qif", "a.qif"},
       "kxcorvane-cli: c.qif: AcmeFund.qif: appended, 1 transaction\n"
       "kxcorvane-cli: c.qif: Gamma.qif: written anew, 1 transaction\n"
       "kxcorvane-cli: a.qif: AcmeFund.qif: appended, 0 transactions, 1 left out as already "
       "there\nkxcorvane-cli: a.qif: BetaCorp.qif: appended, 0 transactions, 1 left out as "
       "already there\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--dry-run", "--output-dir", "out"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliResult result = RunCli(args, root_);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(EverythingIn(dir_.path()), before);
  }
}

// While one companion reads a pipe nobody writes to, with its files open,
// a second one into the same folder waits, saying so; once the first ends,
// it runs, and their log blocks follow each other whole. A killed run holds
// no folder.
TEST_F(CliTest, OneRunAtATimeWritesIntoAFolder) {
  fs::create_directories(dir_ / "one");
  fs::create_directories(dir_ / "two");
  ASSERT_EQ(::mkfifo((dir_ / "one/x.qif").c_str(), 0600), 0);
  WriteFile(dir_ / "two/x.qif", kInput);
  CliProcess first({"--append", "--output-dir", "out", "one/x.qif"}, root_);
  const pid_t firstProcess = first.pid();
  ASSERT_TRUE(WaitForText(dir_ / "out/x.log", "OutFilePath="));
  CliProcess second({"--append", "--output-dir", "out", "two/x.qif"}, root_);
  ASSERT_TRUE(WaitForText(second.ErrorPath(), "waiting"));
  {
    CliProcess interrupted({"--output-dir", "out", "a.qif"}, root_);
    ASSERT_TRUE(WaitForText(interrupted.ErrorPath(), "waiting"));
    ::kill(interrupted.pid(), SIGINT);
    EXPECT_EQ(interrupted.WaitAtMost(kHangLimit).status, 130) << "Ctrl-C ends the wait";
    EXPECT_FALSE(fs::exists(dir_ / "out/a.log"));
  }
  const int pipe = OpenPipeForWriting(dir_ / "one/x.qif");
  ::close(pipe);
  EXPECT_EQ(first.WaitAtMost(kHangLimit).status, 0);
  const CliResult waited = second.WaitAtMost(kHangLimit);

  EXPECT_EQ(waited.status, 0);
  EXPECT_EQ(waited.err, "kxcorvane-cli: x.qif: waiting for another run, kxcorvane-cli (process " +
                            std::to_string(firstProcess) + "), to finish writing into " + root_ +
                            "/out\n");
  EXPECT_EQ(LogWithoutTimes(dir_ / "out/x.log"),
            Header(root_ + "/one/x.qif", root_ + "/out (Appending)") +
                "Lines: 0\tTrans: 0\tSec: 0\r\n" + kResultsHeading + kClosingBlock +
                Header(root_ + "/two/x.qif", root_ + "/out (Appending)") +
                "Lines: 18\tTrans: 2\tSec: 2\r\n" + kResultsHeading +
                "  1  AcmeFund               AcmeFund.qif            1\r\n"
                "  2  BetaCorp               BetaCorp.qif            1\r\n" +
                kClosingBlock);

  CliProcess killed({"--output-dir", "out", "one/x.qif"}, root_);
  ASSERT_TRUE(WaitForText(dir_ / "out/x.log", "one/x.qif\r\nOutFilePath= " + root_ + "/out\r\n"));
  ::kill(killed.pid(), SIGKILL);
  killed.Wait();
  const CliResult after = RunCli({"--output-dir", "out", "a.qif"}, root_);
  EXPECT_EQ(after.status, 0);
  EXPECT_EQ(after.err, "");
}

// A sparse file of 4 GiB of zero bytes: one line without an end.
TEST_F(CliTest, AHugeFileWithoutLineEndsIsRefusedInBoundedMemory) {
  const std::string huge = dir_ / "huge.qif";
  WriteFile(huge, "");
  ASSERT_EQ(::truncate(huge.c_str(), 4LL << 30), 0);

  const CliResult result = RunCli({"--output-dir", "out", "huge.qif"}, root_);

  const std::string text = "Error 59 Line too long in ReadInputFile.";
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "KX Corvane ReadInputFile: " + text + "\n" +
                            "kxcorvane-cli: huge.qif: line 1 of the input " + huge +
                            " is longer than 16,777,216 bytes; no security file was written. A "
                            "QIF file's lines are a few dozen characters long: this file is not "
                            "a QIF export. Name the export itself as INPUT.\n");
  EXPECT_EQ(LogWithoutTimes(dir_ / "out/huge.log"),
            Header(root_ + "/huge.qif", root_ + "/out") + text +
                "\r\nLines: 0\tTrans: 0\tSec: 0\r\n" + kClosingBlock);
  EXPECT_LT(result.peakKiB, 128 * 1024) << "memory grows with the line up to its maximum only";
}

// 1,000 transactions of 100 securities "Fund 0" to "Fund 99", whose files
// are Fund0.qif to Fund99.qif.
std::string ManySecurities() {
  std::string text = "!Type:Invst\r\n";
  for (int t = 0; t < 1000; ++t)
    text += "D1/" + std::to_string(t % 28 + 1) + "'24\r\nNBuy\r\nYFund " +
            std::to_string(t % 100) + "\r\nQ" + std::to_string(t) + "\r\nT" +
            std::to_string(t * 3) + ".50\r\n^\r\n";
  return text;
}

bool WholeLines(const std::string& text) {
  for (std::size_t at = 0; at < text.size(); ++at)
    if ((text[at] == '\n') != (at > 0 && text[at - 1] == '\r'))
      return false;
  return text.empty() || text.ends_with("\r\n");
}

// A security file made of whole records: its header, CR LF lines, and "^"
// last.
bool WholeRecords(const std::string& text) {
  return text.starts_with("!Type:Invst\r\n") && text.ends_with("\r\n^\r\n") && WholeLines(text);
}

bool IsReplacementName(const std::string& name) {
  return std::regex_match(name, std::regex(".+\\.qif\\.kxcorvane-[0-9]+\\.tmp"));
}

// How far a companion killed in its output stage had come: no security
// file touched yet, old and new side by side (or a replacement not yet in
// its file's place), or every file done. Fund<even>.qif were there before
// the run, holding `old`.
enum class Reached { NotBegun, Inside, Over };

Reached ReachedWhenKilled(const fs::path& folder, const std::string& old) {
  int touched = 0;
  int untouched = 0;
  for (int s = 0; s < 100; ++s) {
    const fs::path file = folder / ("Fund" + std::to_string(s) + ".qif");
    const bool same = s % 2 == 0 ? ReadFile(file) == old : !fs::exists(file);
    ++(same ? untouched : touched);
  }
  for (const auto& entry : fs::directory_iterator(folder))
    if (IsReplacementName(entry.path().filename().string()))
      return Reached::Inside;
  if (touched > 0 && untouched > 0)
    return Reached::Inside;
  return touched == 0 ? Reached::NotBegun : Reached::Over;
}

// Killed at moments spread over its output stage, over and over, the
// companion leaves every security file as it was, complete, or (appending)
// with whole records added, the log with whole lines only, and at most
// replacements, which the next complete run removes. Where no kill lands
// inside the stage, the moment moves towards it until one does.
TEST_F(CliTest, AKillLeavesWholeRecordsAndLinesOnly) {
  WriteFile(dir_ / "many.qif", ManySecurities());
  const std::string log = dir_ / "out/many.log";
  const std::string heading = std::string(53, '-') + "\r\n";
  using Seconds = std::chrono::duration<double>;
  Seconds outputStage;
  {
    CliProcess cli({"--output-dir", "out", "many.qif"}, root_);
    ASSERT_TRUE(WaitForText(log, heading));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(cli.Wait().status, 0);
    outputStage = std::chrono::steady_clock::now() - start;
  }
  std::map<std::string, std::string> complete; // each file as a whole run writes it
  for (const auto& entry : fs::directory_iterator(dir_ / "out"))
    if (entry.is_regular_file())
      complete[entry.path().filename().string()] = ReadFile(entry.path());
  ASSERT_EQ(complete.size(), 101u);
  const std::size_t header = std::string("!Type:Invst\r\n").size();
  const std::string old = "!Type:Invst\r\nD0\r\nYFund 1\r\n^\r\n";
  const int kills = 6;
  const int kMostKills = 40;

  for (bool append : {false, true}) {
    Seconds tooEarly{0};            // the latest kill that found nothing begun
    std::optional<Seconds> tooLate; // the earliest that found everything done
    int inside = 0;
    for (int kill = 0; kill < kills || (inside == 0 && kill < kMostKills); ++kill) {
      SCOPED_TRACE((append ? "appending, kill " : "anew, kill ") + std::to_string(kill));
      // The stage as timed includes the companion's exit, which is slower.
      const Seconds delay = kill < kills ? outputStage * (kill + 0.5) / kills * 0.6
                            : tooLate    ? (tooEarly + *tooLate) / 2
                                         : tooEarly * 2 + outputStage / kills;
      fs::remove_all(dir_ / "out");
      fs::create_directory(dir_ / "out");
      for (int s = 0; s < 100; s += 2)
        WriteFile(dir_ / ("out/Fund" + std::to_string(s) + ".qif"), old);
      std::vector<std::string> args = {"--output-dir", "out", "many.qif"};
      if (append)
        args.insert(args.begin(), "--append");

      CliProcess cli(args, root_);
      ASSERT_TRUE(WaitForText(log, heading));
      std::this_thread::sleep_for(delay);
      ::kill(cli.pid(), SIGKILL);
      cli.Wait();

      switch (ReachedWhenKilled(dir_ / "out", old)) {
      case Reached::NotBegun:
        tooEarly = std::max(tooEarly, delay);
        break;
      case Reached::Inside:
        ++inside;
        break;
      case Reached::Over:
        tooLate = std::min(tooLate.value_or(delay), delay);
        break;
      }
      EXPECT_TRUE(WholeLines(ReadFile(log)));
      for (const auto& entry : fs::directory_iterator(dir_ / "out")) {
        const std::string name = entry.path().filename().string();
        const std::string bytes = ReadFile(entry.path());
        if (name == "many.log" || IsReplacementName(name) || !entry.is_regular_file())
          continue;
        EXPECT_TRUE(WholeRecords(bytes)) << name;
        const bool hadOld = std::stoi(name.substr(4)) % 2 == 0;
        if (!append || !hadOld) {
          EXPECT_TRUE(bytes == complete[name] || (hadOld && bytes == old)) << name;
          continue;
        }
        // Appended to: the old lines, then the first of the run's records.
        EXPECT_EQ(bytes.substr(0, old.size()), old) << name;
        EXPECT_TRUE(complete[name].substr(header).starts_with(bytes.substr(old.size()))) << name;
      }
      // Wherever the kill landed, the run is taken back whole, also by a
      // take-back that is itself killed and then taken again.
      {
        CliProcess undo({"--undo", "--output-dir", "out"}, root_);
        std::this_thread::sleep_for(std::chrono::microseconds(500 * kill));
        ::kill(undo.pid(), SIGKILL);
        undo.Wait();
      }
      EXPECT_NE(RunCli({"--undo", "--output-dir", "out"}, root_).status, 1);
      for (int s = 0; s < 100; ++s) {
        const std::string file = dir_ / ("out/Fund" + std::to_string(s) + ".qif");
        if (s % 2 == 0)
          EXPECT_EQ(ReadFile(file), old) << file;
        else
          EXPECT_FALSE(fs::exists(file)) << file;
      }
    }
    EXPECT_GT(inside, 0) << (append ? "appending: " : "anew: ") << "no kill of " << kMostKills
                         << " landed inside the output stage";
  }

  ASSERT_EQ(RunCli({"--output-dir", "out", "many.qif"}, root_).status, 0);
  for (const auto& entry : fs::directory_iterator(dir_ / "out"))
    EXPECT_FALSE(IsReplacementName(entry.path().filename().string())) << entry.path();
}

} // namespace
} // namespace corvane::testing
