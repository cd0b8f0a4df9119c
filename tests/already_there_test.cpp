// A run that appends learns which of its records each security file
// already holds, and leaves them out when asked: gathering the same or
// overlapping exports over several runs keeps each transaction once.

#include "run_fixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::Qif;
using testing::RunFixture;
using testing::WriteFile;

std::string Trade(const std::string& date, const std::string& security) {
  return Qif({"D" + date, "NBuy", "Y" + security, "Q10", "^"});
}

class AlreadyThereTest : public RunFixture {
protected:
  AlreadyThereTest() {
    host.append = true;
    host.alreadyThereAnswer = AlreadyThereAnswer::LeaveOut;
  }

  // Runs `input` as the run's export, appending.
  RunAccount Append(const std::string& input) {
    UseInput("!Type:Invst\r\n" + input);
    return Run();
  }
};

TEST_F(AlreadyThereTest, EachRecordIsGatheredOnce) {
  struct Case {
    const char* what;
    std::string before;   // Acme.qif before the run; "" for no file
    std::string input;    // the run's investment records
    std::string after;    // Acme.qif after it
    Count leftOut;
  };
  const std::string header = "!Type:Invst\r\n";
  const std::string jan = Trade("1/5'24", "Acme"), apr = Trade("4/5'24", "Acme"),
                    dec = Trade("12/5'24", "Acme");
  const std::vector<Case> cases = {
      {"the same export again", header + jan + apr, jan + apr, header + jan + apr, 2},
      {"an overlapping export", header + jan + apr, apr + dec, header + jan + apr + dec, 1},
      {"two identical trades, the first time", "", jan + jan, header + jan + jan, 0},
      {"two identical trades, again", header + jan + jan, jan + jan, header + jan + jan, 2},
      {"held once, met twice", header + jan, jan + jan, header + jan + jan, 1},
      {"a record edited by hand, with other line ends",
       "!Type:Invst\nD1/5'24\nNBuy\nYAcme\nQ10\n^\n", jan,
       "!Type:Invst\nD1/5'24\nNBuy\nYAcme\nQ10\n^\n" + jan, 0},
      {"a record without its header", jan, jan, jan, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dir / "Acme.qif");
    if (!c.before.empty())
      WriteFile(dir / "Acme.qif", c.before);
    host.alreadyThere.clear();
    const RunAccount account = Append(c.input);
    EXPECT_EQ(Output("Acme.qif"), c.after);
    EXPECT_EQ(account.RecordsLeftOut(), c.leftOut);
    EXPECT_EQ(host.alreadyThere.size(), c.leftOut > 0 ? 1u : 0u) << "asked only when some are";
  }
}

// The question names the run's records already there, file by file, before
// any file is written; the log says, below a file's row, what was left out.
TEST_F(AlreadyThereTest, TheQuestionAndTheLogSayWhatIsAlreadyThere) {
  const std::string first = Trade("1/5'24", "Acme") + Trade("1/6'24", "Beta") +
                            Trade("1/7'24", "Acme");
  Append(first);
  host.alreadyThere.clear();
  const RunAccount again = Append(first + Trade("2/1'24", "Acme"));

  ASSERT_EQ(host.alreadyThere.size(), 1u);
  const AlreadyThereReport& report = host.alreadyThere[0];
  EXPECT_EQ(report.records, 3);
  ASSERT_EQ(report.files.size(), 2u);
  EXPECT_EQ(report.files[0].fileName, "Acme.qif");
  EXPECT_EQ(report.files[0].there, 2);
  EXPECT_EQ(report.files[0].ofRun, 3);
  EXPECT_EQ(report.files[1].fileName, "Beta.qif");
  EXPECT_EQ(again.files[0].leftOut, 2);
  EXPECT_EQ(again.files[1].leftOut, 1);
  const std::string log = Output("in.log");
  EXPECT_NE(log.find("  1  Acme                   Acme.qif                3\r\n"
                     "     Left out 2 transactions already in Acme.qif\r\n"
                     "  2  Beta                   Beta.qif                1\r\n"
                     "     Left out 1 transaction already in Beta.qif\r\n"),
            std::string::npos)
      << log;
}

// Appending them all is what a run always did; ending the run writes no
// security file and no results table.
TEST_F(AlreadyThereTest, TheOtherAnswersAppendAllOrWriteNothing) {
  const std::string trade = Trade("1/5'24", "Acme");
  Append(trade);
  const std::string once = Output("Acme.qif");

  host.alreadyThereAnswer = AlreadyThereAnswer::EndRun;
  const RunAccount ended = Append(trade);
  EXPECT_EQ(Output("Acme.qif"), once);
  EXPECT_TRUE(ended.files.empty());
  EXPECT_EQ(ended.answer, AlreadyThereAnswer::EndRun);
  const std::string log = Output("in.log");
  EXPECT_EQ(log.rfind("Num  Security"), log.find("Num  Security")) << "one results table";

  host.alreadyThereAnswer = AlreadyThereAnswer::AppendAll;
  const RunAccount all = Append(trade);
  EXPECT_EQ(Output("Acme.qif"), once + trade);
  EXPECT_EQ(all.RecordsLeftOut(), 0);

  host.append = false;
  host.alreadyThere.clear();
  Append(trade);
  EXPECT_TRUE(host.alreadyThere.empty()) << "written anew, nothing is asked";
}

using ReplacingTest = RunFixture;

// A run writing anew asks, before it writes any file, about the files that
// hold transactions it would not write again; not about files it would
// write the same, as a re-run of the same export does.
TEST_F(ReplacingTest, WritingAnewAsksBeforeReplacingWhatTheRunDoesNotHave) {
  const std::string header = "!Type:Invst\r\n";
  const std::string jan = Trade("1/5'24", "Acme"), apr = Trade("4/5'24", "Acme"),
                    beta = Trade("2/2'24", "Beta");
  const std::string gathered = header + jan + apr;
  struct Case {
    const char* what;
    ReplacingAnswer answer;
    std::string acme; // Acme.qif after the run
    bool resultsTable;
  };
  const std::vector<Case> cases = {
      {"append instead", ReplacingAnswer::AppendInstead, gathered, true},
      {"replace them", ReplacingAnswer::Replace, header + apr, true},
      {"end the run", ReplacingAnswer::EndRun, gathered, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dir / "in.log");
    WriteFile(dir / "Acme.qif", gathered);
    WriteFile(dir / "Beta.qif", header + beta);
    host.replacing.clear();
    host.replacingAnswer = c.answer;
    host.alreadyThereAnswer = AlreadyThereAnswer::LeaveOut;
    UseInput(header + apr + beta);
    const RunAccount account = Run();

    ASSERT_EQ(host.replacing.size(), 1u);
    const ReplacingReport& report = host.replacing[0];
    EXPECT_EQ(report.folder, dir.path().string());
    EXPECT_EQ(report.records, 1);
    ASSERT_EQ(report.files.size(), 1u) << "Beta.qif holds nothing the run would not write";
    EXPECT_EQ(report.files[0].fileName, "Acme.qif");
    EXPECT_EQ(report.files[0].notInRun, 1);
    EXPECT_EQ(account.replacing, c.answer);
    EXPECT_EQ(Output("Acme.qif"), c.acme);
    const std::string log = Output("in.log");
    EXPECT_EQ(log.find("Num  Security") != std::string::npos, c.resultsTable);
    EXPECT_EQ(log.find("Appending instead of writing anew") != std::string::npos,
              c.answer == ReplacingAnswer::AppendInstead);
  }

  host.replacingAnswer = ReplacingAnswer::Replace;
  Run();
  host.replacing.clear();
  Run();
  EXPECT_TRUE(host.replacing.empty()) << "the same export again replaces nothing unasked";
}

} // namespace
} // namespace corvane
