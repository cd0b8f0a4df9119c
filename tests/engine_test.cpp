/*
 * Tests the run engine end to end. Each test sets the input text, output folder and answers on
 * RunFixture's host, calls Run(), then checks the log block, the security files beside it, the
 * host's messages, captions and recorded calls, and the engine's store. The onPump and onWaiting
 * hooks let a test click Run while a run is going, which stops it. Storage is expected to be
 * cleared only when a run follows one that read data, so several tests count "storage cleared"
 * calls. A file that cannot be opened gives one numbered error message, and a failed log write
 * ends the run in its handler with a Critical one.
 */
#include "file_size_limit.h"
#include "run_fixture.h"
#include "scratch_mount.h"
#include "stop_flag.h"
#include "version.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {
namespace {

using testing::ClosingBlock;
using testing::Messages;
using testing::Qif;
using testing::ReadFile;
using testing::RunFixture;

class EngineTest : public RunFixture {
protected:
  // Expected first four log lines of a run: an 80-character rule, the date and time line naming
  // the version, then the input file and the output folder exactly as the host holds them.
  std::string Header() const {
    return Qif({std::string(80, '='),
                "Tuesday, March 16, 1999   10:42 AM     KX Corvane V" + VersionText() + " Processing Log",
                "InputFile= " + host.inputFile, "OutFilePath= " + host.outputPath});
  }
  // A failed opening shows exactly one message, with no icon and the caption "KXCorvane", puts the
  // buttons back to "Run" and "View Log", and leaves View Log disabled, since no log was written.
  void ExpectFailedOpening(const std::string& text) {
    EXPECT_EQ(host.messages, Messages({{text, MessageIcon::None, "KXCorvane"}}));
    EXPECT_EQ(host.runCaption, "Run");
    EXPECT_EQ(host.viewLogCaption, "View Log");
    EXPECT_FALSE(host.viewLogEnabled);
  }
};

// Only a run that read its whole input and found no investment transaction
// says so, once its files are closed and the button reads "Run" again.
TEST_F(EngineTest, OnlyARunThatReadItsWholeInputAndFoundNothingSaysSo) {
  struct Case {
    const char* what;
    std::string input; // "" for a missing one
    bool stop;
    bool foundNothing;
  };
  // Reading to the end matters: a stopped run, a reading error and a missing input all report
  // nothing, even when, as with "stopped", the input holds no transaction.
  const std::vector<Case> cases = {
      {"bank records only", Qif({"!Type:Bank", "D1", "^"}), false, true},
      {"an investment section without transactions", Qif({"!Type:Invst", "^"}), false, true},
      {"a transaction without a security", Qif({"!Type:Invst", "D1", "^"}), false, false},
      {"a transaction", Qif({"!Type:Invst", "D1", "YAcme"}), false, false},
      {"stopped", Qif({"!Type:Invst", "^", "!Type:Bank"}), true, false},
      {"a reading error", Qif({"!Type:Invst", "YAcme"}), false, false},
      {"a missing input", "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing the calls makes calls.back() the last call of this case's run, not of an earlier
    // one.
    host.calls.clear();
    if (c.input.empty())
      host.inputFile = dir / "missing.qif";
    else
      UseInput(c.input);
    // A click during a run stops it. Waiting for LineCount > 0 makes the stop land after at least
    // one line has been read.
    host.onPump = [this, &c] {
      if (c.stop && engine.store().LineCount > 0)
        engine.RunClicked(host.Request());
    };
    const std::optional<NothingFoundReport> found = Run().nothingFound;
    EXPECT_EQ(found.has_value(), c.foundNothing);
    if (!c.foundNothing)
      continue;
    // The report's count must match what the store counted, so it is taken from the finished run.
    EXPECT_EQ(found->lineCount, engine.store().LineCount);
    EXPECT_EQ(host.calls.back(), "run caption Run");
    EXPECT_FALSE(engine.files().IsOpen(Engine::kInputFile));
    EXPECT_FALSE(engine.files().IsOpen(Engine::kLogFile));
  }
}

TEST_F(EngineTest, TheLogIsNamedAfterTheInputUpToItsFirstDot) {
  const std::vector<std::pair<std::string, std::string>> names = {
      {"x.qif", "x.log"}, {"a.b.qif", "a.log"}, {"DATA.QIF", "DATA.log"},
      {"data", "data.log"}, {".qif", ".log"}};
  // For example, "a.b.qif" is cut at its first dot, giving "a.log". A name without a dot gets
  // ".log" added, and ".qif" leaves only ".log". The case of the name is kept.
  for (const auto& [input, log] : names) {
    UseInput("", input);
    Run();
    EXPECT_EQ(engine.store().LogFileName, dir / log) << input;
    EXPECT_TRUE(std::filesystem::exists(dir / log)) << input;
  }
}

TEST_F(EngineTest, TheOutputFolderIsJoinedToItsFilesWithOneSlash) {
  UseInput(Qif({"!Type:Invst", "D1", "YAcme"}));
  // With or without a trailing slash, the folder gives the same paths, so no doubled separator
  // reaches the file names.
  for (const std::string& folder : {host.outputPath, host.outputPath + "/"}) {
    host.outputPath = folder;
    const RunAccount account = Run();
    EXPECT_EQ(engine.store().LogFileName, dir / "in.log") << folder;
    EXPECT_EQ(account.files.at(0).path, dir / "Acme.qif") << folder;
  }
}

TEST_F(EngineTest, ACompleteRunWritesTheWholeBlockAndEnablesViewLog) {
  UseInput(Qif({"!Type:Bank", "D1", "!Type:Invst", "D1/15'99", "NBuy", "YAcme Corp",
                "I12.5", "Q100", "T1,250.00", "^"}));
  Run();
  EXPECT_TRUE(host.messages.empty());
  // Ten input lines, bank lines included, give "Lines: 10". The security "Acme Corp" loses its
  // space, giving "AcmeCorp" and "AcmeCorp.qif", and the Qty column counts its one transaction.
  EXPECT_EQ(Output("in.log"),
            Header() + Qif({"Lines: 10\tTrans: 1\tSec: 1",
                            "Num  Security               Output Filename       Qty",
                            std::string(53, '-'),
                            "  1  AcmeCorp               AcmeCorp.qif            1"}) +
                ClosingBlock());
  // The security file gets only the investment section: the bank lines are left out, and a fresh
  // "!Type:Invst" header comes first.
  EXPECT_EQ(Output("AcmeCorp.qif"), Qif({"!Type:Invst", "D1/15'99", "NBuy", "YAcme Corp",
                                         "I12.5", "Q100", "T1,250.00", "^"}));
  EXPECT_EQ(host.runCaption, "Run");
  EXPECT_EQ(host.viewLogCaption, "View Log");
  EXPECT_TRUE(host.viewLogEnabled);
  // The grid shows the security name as read, space and all, unlike the file name.
  EXPECT_EQ(host.Cell(0, 0), "Acme Corp");
  EXPECT_EQ(host.Cell(0, 1), "AcmeCorp.qif");
  EXPECT_EQ(host.panels["Sorted"], "QIF files: 1");
}

TEST_F(EngineTest, RunsWithoutInvestmentsStillWriteAnEmptyResultsTable) {
  UseInput(Qif({"!Type:Bank", "D1", "T5.00", "^"}));
  // In append mode the log's output-folder line gets " (Appending)". With no transaction, the
  // table keeps its heading and rule but has no rows.
  host.append = true;
  Run();
  EXPECT_EQ(Output("in.log"),
            Qif({std::string(80, '='),
                 "Tuesday, March 16, 1999   10:42 AM     KX Corvane V" + VersionText() + " Processing Log",
                 "InputFile= " + host.inputFile, "OutFilePath= " + host.outputPath + " (Appending)",
                 "Lines: 4\tTrans: 0\tSec: 0",
                 "Num  Security               Output Filename       Qty", std::string(53, '-')}) +
                ClosingBlock());
}

TEST_F(EngineTest, AnEmptyInputCountsNothingAndStillListsNoSecurities) {
  UseInput("");
  Run();
  EXPECT_EQ(Output("in.log"),
            Header() + Qif({"Lines: 0\tTrans: 0\tSec: 0",
                            "Num  Security               Output Filename       Qty",
                            std::string(53, '-')}) +
                ClosingBlock());
}

TEST_F(EngineTest, ARunAfterAFailedOpeningStartsWithoutAReset) {
  UseInput(Qif({"!Type:Invst", "D1", "YAcme"}));
  Run();
  const std::string input = host.inputFile;
  host.inputFile = dir / "missing.qif";
  // This failed opening still clears the data the complete run left.
  Run();
  EXPECT_EQ(host.CountOf("storage cleared"), 1) << "the data of the complete run goes";
  host.inputFile = input;
  // The run after the failed opening finds nothing to clear, so the count stays at 1. One security
  // afterwards shows that nothing carried over.
  Run();
  EXPECT_EQ(host.CountOf("storage cleared"), 1);
  EXPECT_EQ(engine.store().SecPayCount, 1);
}

TEST_F(EngineTest, TwoRunsLeaveTwoBlocksInOneLogAndTheSecondResets) {
  UseInput(Qif({"!Type:Invst", "D1", "YAcme"}));
  Run();
  EXPECT_EQ(host.CountOf("storage cleared"), 0) << "the first run starts without a reset";
  const std::string first = Output("in.log");
  // The changed time lets the second block be found after the first.
  host.clock.time = "11:05 AM";
  Run();
  EXPECT_EQ(host.CountOf("storage cleared"), 1);
  const std::string both = Output("in.log");
  // The second run appends: the first block must still open the log byte for byte.
  ASSERT_EQ(both.substr(0, first.size()), first);
  EXPECT_NE(both.find("11:05 AM", first.size()), std::string::npos);
  EXPECT_EQ(engine.store().SecPayCount, 1);
}

TEST_F(EngineTest, AMissingOrUnchosenInputIsReportedAndNothingIsWritten) {
  // An empty string stands for no input chosen, and it fails just as a missing file does, with
  // error 53.
  for (const std::string& input : {dir / "missing.qif", std::string()}) {
    host.messages.clear();
    host.inputFile = input;
    Run();
    ExpectFailedOpening("Error 53 File not found\r\nin OpenFiles module.");
  }
  // Nothing at all is created, not even the log, and no storage is cleared.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  EXPECT_EQ(engine.store().LogFileName, "");
  EXPECT_EQ(host.CountOf("storage cleared"), 0);
}

TEST_F(EngineTest, AnUnwritableOutputFolderIsReportedThenAnotherFolderWorks) {
  UseInput(Qif({"!Type:Invst", "D1", "YAcme"}));
  testing::ReadOnlyFolder readOnly(dir / "ro");
  if (!readOnly.ready())
    GTEST_SKIP() << "cannot make a read-only folder here";
  host.outputPath = dir / "ro";
  Run();
  // The read-only folder gives 70, a folder that does not exist gives 76, and neither leaves a
  // file behind.
  ExpectFailedOpening("Error 70 Access denied\r\nin OpenFiles module.");
  EXPECT_TRUE(std::filesystem::is_empty(dir / "ro"));

  host.outputPath = dir / "missing";
  host.messages.clear();
  Run();
  ExpectFailedOpening("Error 76 Path not found\r\nin OpenFiles module.");

  host.messages.clear();
  host.outputPath = dir.path().string();
  Run();
  EXPECT_TRUE(host.messages.empty());
  // Failed openings read nothing, so the run that works has no earlier data to clear.
  EXPECT_EQ(host.CountOf("storage cleared"), 0) << "failed openings read nothing";
  EXPECT_TRUE(host.viewLogEnabled);
  // The input ended without "^", yet the written transaction is closed with one.
  EXPECT_EQ(Output("Acme.qif"), Qif({"!Type:Invst", "D1", "YAcme", "^"}));
}

TEST_F(EngineTest, AnInputNamedLikeItsOwnLogIsNotAppendedTo) {
  const std::string input = Qif({"!Type:Invst", "D1", "YAcme"});
  // The input's own name, "in.log", is the log name it would produce. The run refuses with error
  // 55 instead of appending the log to its input, which stays as it was.
  UseInput(input, "in.log");
  Run();
  ExpectFailedOpening("Error 55 File already open\r\nin OpenFiles module.");
  EXPECT_EQ(Output("in.log"), input);
}

TEST_F(EngineTest, ClicksThatWouldStartARunInsideARunAreIgnored) {
  UseInput(Qif({"!Type:Invst", "D1", "YAcme"}));
  Run();
  // The reset's pump delivers a double click: the first half stops, the
  // second would start a run inside this one.
  host.onPump = [this] {
    // Fires only in the pump of the reset, the one moment when the last call is "pump" and the
    // store has been emptied but no line read yet. The first click stops the run, and the second
    // would start a new one inside it.
    if (host.calls.size() > 0 && host.calls.back() == "pump" && engine.store().LineCount == 0) {
      engine.RunClicked(host.Request());
      engine.RunClicked(host.Request());
    }
  };
  const std::size_t logBefore = Output("in.log").size();
  Run();
  EXPECT_TRUE(host.messages.empty());
  // The stop from the first click was cleared when the run began, so all 3 lines were read.
  EXPECT_EQ(engine.store().LineCount, 3) << "the run read on: its start cleared the stop";
  const std::string second = Output("in.log").substr(logBefore);
  // Searching from position 1 skips this block's own rule, so a second 80-character rule would
  // mean a nested run wrote its own header.
  EXPECT_EQ(second.find(std::string(80, '='), 1), std::string::npos) << "one header only";
  EXPECT_EQ(host.runCaption, "Run");
  EXPECT_FALSE(engine.running());
}

TEST_F(EngineTest, ALogThatCannotBeWrittenEndsTheRunInItsHandler) {
  UseInput(Qif({"!Type:Invst", "D1", "YAcme"}));
  std::filesystem::create_directory(dir / "full");
  host.outputPath = dir / "full";
  {
    // A size limit of 0 lets no file grow. The limit is lifted when this scope ends, before the
    // checks and the next run.
    testing::FileSizeLimit full(0); // not one byte more
    Run();
  }
  EXPECT_EQ(host.messages, Messages({{"Error 61 Disk full in cmdRun.", MessageIcon::Critical,
                                      "KX Corvane cmdRun"}}));
  EXPECT_EQ(host.runCaption, "Run");
  EXPECT_FALSE(host.viewLogEnabled);
  // The run ended at its first log write, before any security file was made.
  EXPECT_FALSE(std::filesystem::exists(dir / "full/Acme.qif"));

  host.messages.clear();
  host.outputPath = dir.path().string();
  Run();
  // A file the failed run left open would make this run report an error.
  EXPECT_TRUE(host.messages.empty()) << "the failed run left no file open";
  EXPECT_TRUE(host.viewLogEnabled);
}

TEST_F(EngineTest, AFullDiskNeverLeavesHalfALogLine) {
  UseInput(Qif({"!Type:Invst", "D1", "YAcme"}));
  // Room for the header's first line, and for 10 bytes of its second.
  const std::string old = Qif({std::string(8192 - 82 - 10 - 2, 'o')});
  testing::WriteFile(dir / "in.log", old);
  {
    testing::FileSizeLimit full(8192);
    Run();
  }
  EXPECT_EQ(host.messages, Messages({{"Error 61 Disk full in cmdRun.", MessageIcon::Critical,
                                      "KX Corvane cmdRun"}}));
  // Only whole lines reach the log: the rule is there, and the 10 bytes of the date line that
  // would fit are not.
  EXPECT_EQ(ReadFile(dir / "in.log"), old + Qif({std::string(80, '=')}));
}

// The input is a named pipe: with no writer at all, or with one that wrote
// three lines and then stalls. A click on Stop taken while the run waits
// ends the run as any Stop does.
TEST_F(EngineTest, StopEndsAWaitForInputThatDoesNotCome) {
  const std::string fifo = dir / "in.qif";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  host.inputFile = fifo;
  for (bool writer : {false, true}) {
    SCOPED_TRACE(writer ? "a stalled writer" : "no writer");
    // Reading and writing, the test holds the pipe open as its writer and
    // can fill it before the run opens it.
    const int fd = writer ? ::open(fifo.c_str(), O_RDWR) : -1;
    const std::string lines = Qif({"!Type:Invst", "D1", "YAcme"});
    if (writer) {
      ASSERT_EQ(::write(fd, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    }
    host.calls.clear();
    // Clearing the calls above makes this count the waits of this run only. The third wait brings
    // the Stop click.
    host.onWaiting = [this] {
      if (host.CountOf("waiting on input") == 3)
        engine.RunClicked(host.Request());
    };
    const std::size_t logBefore = Output("in.log").size();
    Run();
    if (fd >= 0)
      ::close(fd);
    EXPECT_EQ(host.CountOf("waiting on input"), 3);
    // With no writer, no line is read, and no reset happens because no earlier run read data.
    EXPECT_EQ(host.CountOf("pump"), writer ? 4 : 0)
        << "the reset after the stopped run, then one per line read";
    // The stop stays set after the run ends.
    EXPECT_TRUE(Main::StopFlag);
    EXPECT_EQ(host.runCaption, "Run");
    EXPECT_TRUE(host.viewLogEnabled);
    EXPECT_TRUE(host.messages.empty());
    const std::string counters = writer ? "Lines: 3\tTrans: 1\tSec: 1" : "Lines: 0\tTrans: 0\tSec: 0";
    // A stopped run writes its counters and the closing block but no results table. With a writer,
    // the three lines read give one transaction and one security.
    EXPECT_EQ(Output("in.log").substr(logBefore), Header() + Qif({counters}) + ClosingBlock());
    // Even a stopped run that read a transaction writes no security file.
    EXPECT_FALSE(std::filesystem::exists(dir / "Acme.qif"));
  }
}

// Exports as they come, damaged or reconciled, over files gathered by
// earlier runs: what the run did to Acme.qif, and what its account says.
TEST_F(EngineTest, OddExportsNeverHarmWhatIsGathered) {
  struct Case {
    const char* what;
    std::string before; // Acme.qif before the run; "" for none
    std::string input;
    std::string after; // Acme.qif after it; "" for none
    ReadingEnd reading;
    Count cutShortLine; // 0: the input ends after a "^"
    Count withoutSecurity;
    std::vector<FileOutcome> outcomes;
  };
  const std::string header = "!Type:Invst\r\n";
  const std::string buy = Qif({"D1/2/24", "NBuy", "YAcme", "Q10", "T100.00", "^"});
  const std::string reconciled = Qif({"D1/2/24", "NBuy", "YAcme", "Q10", "T100.00", "CR", "^"});
  const std::string cleared = Qif({"D1/2/24", "NBuy", "YAcme", "Q10", "T100.00", "C*", "^"});
  const std::string sell = Qif({"D3/4/24", "NSell", "YAcme", "Q3", "T30.00", "^"});
  // A failed reading writes nothing, not even transactions read before the failure. A missing
  // final line end is added before appending, and an export cut short gets its "^". A reconciled
  // re-export matches the transaction already held, so only new ones are added. Transactions
  // naming no security are counted and not written.
  const std::vector<Case> cases = {
      {"a transaction without its date line", header + buy, header + buy +
       Qif({"NSell", "YBeta", "Q3", "T30.00", "^"}), header + buy, ReadingEnd::Failed, 0, 0, {}},
      {"a section whose first fields come before its date line, after a transaction's end", "",
       header + buy + Qif({"!Type:Bank", "D1/3/24", "T5", "^", "!Type:Invst", "NSell", "D3/4/24",
                           "YAcme", "^"}),
       "", ReadingEnd::Failed, 0, 0, {}},
      {"a file whose last line has no line end", header + "D1/5/23\r\nYAcme\r\n^",
       header + sell, header + "D1/5/23\r\nYAcme\r\n^\r\n" + sell, ReadingEnd::ToTheEnd, 0, 0,
       {FileOutcome::Appended}},
      {"a re-export reconciled since", header + buy, header + reconciled + sell,
       header + buy + sell, ReadingEnd::ToTheEnd, 0, 0, {FileOutcome::Appended}},
      {"a re-export whose cleared mark changed", header + cleared, header + reconciled,
       header + cleared, ReadingEnd::ToTheEnd, 0, 0, {FileOutcome::AlreadyHeld}},
      {"an export cut short", header + buy, header + sell + "D4/5/24\r\nNBuy\r\nYAcme\r\nQ5\r\nT1,2",
       header + buy + sell + Qif({"D4/5/24", "NBuy", "YAcme", "Q5", "T1,2", "^"}),
       ReadingEnd::ToTheEnd, 12, 0, {FileOutcome::Appended}},
      {"cash moved and interest, naming no security", "",
       header + Qif({"D1/2/24", "NXIn", "T500", "^", "D1/3/24", "NIntInc", "T2", "^"}) + buy,
       header + buy, ReadingEnd::ToTheEnd, 0, 2, {FileOutcome::WrittenAnew}},
  };
  host.append = true;
  // With append on and held transactions left out, each case's outcome shows what was new to
  // Acme.qif.
  host.alreadyThereAnswer = AlreadyThereAnswer::LeaveOut;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from its own "before" file, so no case sees what an earlier one wrote.
    std::filesystem::remove(dir / "Acme.qif");
    if (!c.before.empty())
      testing::WriteFile(dir / "Acme.qif", c.before);
    UseInput(c.input);
    const RunAccount account = Run();
    // A file that does not exist reads as "", so the cases that expect no file compare equal.
    EXPECT_EQ(std::filesystem::exists(dir / "Acme.qif") ? Output("Acme.qif") : "", c.after);
    EXPECT_FALSE(std::filesystem::exists(dir / "Beta.qif"));
    EXPECT_EQ(account.reading, c.reading);
    EXPECT_EQ(account.cutShort ? account.cutShort->line : 0, c.cutShortLine);
    EXPECT_EQ(account.withoutSecurity, c.withoutSecurity);
    std::vector<FileOutcome> outcomes;
    for (const SecurityFileAccount& file : account.files)
      outcomes.push_back(file.outcome);
    EXPECT_EQ(outcomes, c.outcomes);
  }
}

// A file that already held every transaction of the run did not change:
// it is not counted among the files written.
TEST_F(EngineTest, AFileThatHeldEveryTransactionIsNotCountedAsWritten) {
  host.append = true;
  host.alreadyThereAnswer = AlreadyThereAnswer::LeaveOut;
  UseInput(Qif({"!Type:Invst", "D1/2/24", "YAcme", "^", "D1/3/24", "YBeta", "^"}));
  Run();
  // The second input repeats both earlier transactions and adds one for Beta. Acme's file holds
  // all of it already, while Beta's gains one.
  UseInput(Qif({"!Type:Invst", "D1/2/24", "YAcme", "^", "D1/3/24", "YBeta", "^", "D1/4/24",
                "YBeta", "^"}));
  const RunAccount again = Run();
  EXPECT_EQ(again.files[0].outcome, FileOutcome::AlreadyHeld);
  EXPECT_EQ(again.files[1].outcome, FileOutcome::Appended);
  EXPECT_EQ(again.FilesWritten(), 1);
  EXPECT_EQ(again.FilesAlreadyHeld(), 1);
  // The Sorted panel counts only the file written, Beta's.
  EXPECT_EQ(host.panels["Sorted"], "QIF files: 1");
}

} // namespace
} // namespace corvane
