/*
 * Drives the QIF reader through RunFixture's engine and checks what it collects from a file. It
 * covers which lines open or close an investment section, how field lines are trimmed and given to
 * transactions, and how fields are counted toward securities. It also checks where reading stops
 * with an error: too many lines, transactions or securities, an over-long line, or a field without
 * its date line. Failure cases check the single critical message, the counters line in the log and
 * that no security file is written. Two tests click Run mid-read to stop it, and one checks that
 * bytes above ASCII pass through unchanged.
 */
#include "run_fixture.h"
#include "file_table.h"
#include "stop_flag.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::Messages;
using testing::Qif;
using testing::RunFixture;

// The securities a run found, each as "name:qty".
std::vector<std::string> SecuritiesOf(Store& store) {
  std::vector<std::string> found;
  // Securities are numbered from 1 through SecPayCount inclusive, so the list keeps the store's
  // order.
  for (int s = 1; s <= store.SecPayCount; ++s)
    found.push_back(store.Securities(s).Name + ":" + std::to_string(store.Securities(s).Qty));
  return found;
}

// The one message a failed reading shows.
Messages ReaderError(const std::string& text) {
  // Every reader failure shows exactly this one message, with the critical icon and this caption.
  return {{text, MessageIcon::Critical, "KX Corvane ReadInputFile"}};
}

class QifReaderTest : public RunFixture {
protected:
  std::vector<std::string> Securities() { return SecuritiesOf(engine.store()); }
  TransRec& Transaction(int n) { return engine.store().Transactions(n); }
  std::string LogTail() {
    const std::string log = Output("in.log");
    const std::size_t counters = log.find("Lines:");
    // With no counters line the whole log is returned, so a failed comparison shows all of it.
    return counters == std::string::npos ? log : log.substr(counters);
  }
};

struct SectionCase {
  const char* what;
  std::string input;
  int transactions;
  std::vector<std::string> securities;
};

// The cases show the rules. Only the exact header "!Type:Invst" opens a section; outer blanks are
// trimmed, but case and a tab are not. Any other "!" line, even a lone "!", closes the section.
// Field codes are matched in either case. Every Y line adds one to its security's count, even a
// second one in the same transaction. A transaction with no Y line still counts. Lines may end in
// CR, LF or both, and a byte-order mark is skipped only at the start of the file.
TEST_F(QifReaderTest, OnlyInvestmentSectionsAreCollected) {
  const std::vector<SectionCase> cases = {
      {"bank only", Qif({"!Type:Bank", "D1/1'99", "YAcme", "^"}), 0, {}},
      {"blanks around the header", Qif({"  !Type:Invst  ", "D1", "YAcme"}), 1, {"Acme:1"}},
      {"header in capitals", Qif({"!TYPE:INVST", "D1", "YAcme"}), 0, {}},
      {"header in small letters", Qif({"!type:invst", "D1", "YAcme"}), 0, {}},
      {"tab after the header", Qif({"!Type:Invst\t", "D1", "YAcme"}), 0, {}},
      {"other header ends it",
       Qif({"!Type:Invst", "D1", "YAcme", "!Account", "D2", "YNot", "!Type:Invst", "D3", "YBeta"}),
       2, {"Acme:1", "Beta:1"}},
      {"a lone ! ends it", Qif({"!Type:Invst", "D1", "!", "YNot"}), 1, {}},
      {"header again changes nothing",
       Qif({"!Type:Invst", "D1", "!Type:Invst", "YAcme"}), 1, {"Acme:1"}},
      {"small-letter codes", Qif({"!Type:Invst", "d1", "yAcme", "d2", "yAcme"}), 2, {"Acme:2"}},
      {"two Y lines", Qif({"!Type:Invst", "D1", "YAcme", "YBeta", "D2", "YAcme", "YAcme"}),
       2, {"Acme:3", "Beta:1"}},
      {"no Y line", Qif({"!Type:Invst", "D1", "NBuy", "^"}), 1, {}},
      {"LF line ends", "!Type:Invst\nD1\nYAcme\n", 1, {"Acme:1"}},
      {"CR line ends", "!Type:Invst\rD1\rYAcme\r", 1, {"Acme:1"}},
      {"empty file", "", 0, {}},
      // Some programs start a UTF-8 file with it; only there is it no text.
      {"byte-order mark before the header", "\xEF\xBB\xBF" + Qif({"!Type:Invst", "D1", "YAcme"}),
       1, {"Acme:1"}},
      {"byte-order mark on a line of its own", "\xEF\xBB\xBF" + Qif({"", "!Type:Invst", "D1", "YAcme"}),
       1, {"Acme:1"}},
      {"byte-order mark on a later line",
       Qif({"!Type:Bank"}) + "\xEF\xBB\xBF" + Qif({"!Type:Invst", "D1", "YAcme"}), 0, {}},
  };
  for (const SectionCase& c : cases) {
    // Each case gets its own host and engine, so counts from one case never carry into the next.
    // The fixture's engine is left alone.
    testing::ScriptedHost caseHost;
    Engine caseEngine(caseHost);
    caseHost.outputPath = dir.path().string();
    testing::WriteFile(dir / "case.qif", c.input);
    caseHost.inputFile = dir / "case.qif";
    // The request is built from the host here, after its fields are set, so setting them after the
    // engine was built is enough.
    caseEngine.RunClicked(caseHost.Request());
    EXPECT_TRUE(caseHost.messages.empty()) << c.what;
    EXPECT_EQ(caseEngine.store().TransCount, c.transactions) << c.what;
    EXPECT_EQ(SecuritiesOf(caseEngine.store()), c.securities) << c.what;
  }
}

// The line count and what the run found are those of the same file without
// the mark.
TEST_F(QifReaderTest, AByteOrderMarkCountsNoLineOfItsOwn) {
  // The mark and four lines give LineCount 4. Date "1" shows the mark was not joined to the
  // header, which then still opened the section.
  UseInput("\xEF\xBB\xBF" + Qif({"!Type:Invst", "D1", "YAcme", "^"}));
  Run();
  EXPECT_EQ(engine.store().LineCount, 4);
  EXPECT_EQ(engine.store().Transactions(1).Get(TransField::Date), "1");
}

// A header meant as the investment header but not exactly it starts no
// section; the run that then finds nothing names the first such header.
TEST_F(QifReaderTest, AHeaderThatMissesTheInvestmentHeaderNarrowlyIsNamed) {
  struct Case {
    const char* what;
    std::string input;
    std::string header;
    int line;
  };
  const std::vector<Case> cases = {
      {"small letters", Qif({"!Type:Bank", "!type:invst", "D1", "YAcme"}), "!type:invst", 2},
      {"capitals", Qif({"!TYPE:INVST", "D1"}), "!TYPE:INVST", 1},
      {"blanks inside", Qif({"  ! Type : Invst  ", "D1"}), "! Type : Invst", 1},
      {"tabs", Qif({"!Type:\tInvst\t", "D1"}), "!Type:\tInvst\t", 1},
      {"the first of two", Qif({"!type:invst", "D1", "!TYPE:INVST", "D2"}), "!type:invst", 1},
      {"another account type", Qif({"!Type:Bank", "D1"}), "", 0},
      {"more after it", Qif({"!Type:Invst2", "D1"}), "", 0},
      {"the header itself, with nothing in its section", Qif({"!Type:Invst", "^"}), "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseInput(c.input);
    const RunAccount account = Run();
    const std::optional<NothingFoundReport>& found = account.nothingFound;
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(account.request.InputPath, host.inputFile);
    EXPECT_EQ(found->nearMissHeader, c.header);
    EXPECT_EQ(found->nearMissLine, c.line);
  }
}

TEST_F(QifReaderTest, FieldValuesAreTheTrimmedLineAfterItsCode) {
  // A line is trimmed of blanks before its code is taken, so "  NBuy  " gives "Buy" but "P  two
  // blanks" keeps the blanks after P. A later field of the same code replaces the earlier one. A
  // "$" line fills TransferAmount.
  UseInput(Qif({"!Type:Invst", "D", "  NBuy  ", "NSell", "P  two blanks", "M\ttab\t",
                "$1.00", "^", "X unknown", "", "YAcme"}));
  Run();
  ASSERT_EQ(engine.store().TransCount, 1);
  EXPECT_EQ(Transaction(1).Get(TransField::Date), "");
  EXPECT_EQ(Transaction(1).Get(TransField::Action), "Sell") << "the later value stays";
  EXPECT_EQ(Transaction(1).Get(TransField::Payee), "  two blanks");
  EXPECT_EQ(Transaction(1).Get(TransField::Memo), "\ttab\t") << "only blanks are trimmed";
  EXPECT_EQ(Transaction(1).Get(TransField::TransferAmount), "1.00");
  // Eleven shows every line was read and counted, the blank one and the unknown code included.
  EXPECT_EQ(engine.store().LineCount, 11);
}

TEST_F(QifReaderTest, ASecondSectionsFieldsBeforeItsDateFillTheLastTransaction) {
  // MSecond comes before the later section's first D line, so it replaces MFirst on transaction 1.
  // D2 and MBank, inside the bank section, neither start a transaction nor change the memo.
  UseInput(Qif({"!Type:Invst", "D1", "YAcme", "MFirst", "!Type:Bank", "D2", "MBank",
                "!Type:Invst", "MSecond", "D3", "YBeta"}));
  Run();
  EXPECT_EQ(Transaction(1).Get(TransField::Memo), "Second");
  EXPECT_EQ(Securities(), (std::vector<std::string>{"Acme:1", "Beta:1"}));
}

// A field after a transaction's "^" and before the next D line belongs to a
// transaction whose date line is missing: taken for the one before, it
// would change a transaction already ended.
TEST_F(QifReaderTest, AFieldAfterATransactionsEndIsReportedAndEndsTheRun) {
  struct Case {
    const char* what;
    std::string input;
    Count line; // the field line without its date line
  };
  const std::vector<Case> cases = {
      {"in the same section",
       Qif({"!Type:Invst", "D1/2/24", "NBuy", "YAcme", "^", "NSell", "YBeta", "^"}), 6},
      {"at the start of a later section",
       Qif({"!Type:Invst", "D1/2/24", "NBuy", "YAcme", "^", "!Type:Invst", "NSell", "D2", "^"}),
       7},
  };
  for (const auto& [what, input, line] : cases) {
    SCOPED_TRACE(what);
    // The fixture's host is shared by both cases, so its messages and reports are cleared between
    // them.
    host.messages.clear();
    host.reports.clear();
    UseInput(input);
    Run();
    EXPECT_EQ(host.messages, ReaderError("Error 9 Out of range in ReadInputFile."));
    ASSERT_EQ(host.reports.size(), 1u);
    EXPECT_TRUE(host.reports[0].fieldWithoutDate);
    EXPECT_EQ(host.reports[0].line, line);
    EXPECT_EQ(Transaction(1).Get(TransField::Action), "Buy") << "the transaction before stays";
    EXPECT_FALSE(std::filesystem::exists(dir / "Acme.qif"));
  }
}

TEST_F(QifReaderTest, AFieldBeforeTheFirstDateIsReportedAndEndsTheRun) {
  UseInput(Qif({"!Type:Invst", "YAcme", "D1", "YAcme"}));
  Run();
  const std::string text = "Error 9 Out of range in ReadInputFile.";
  EXPECT_EQ(host.messages, ReaderError(text));
  EXPECT_EQ(LogTail(), "Lines: 2\tTrans: 0\tSec: 0\r\n" + testing::ClosingBlock());
  EXPECT_NE(Output("in.log").find(text + "\r\nLines: 2"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "Acme.qif"));
}

TEST_F(QifReaderTest, FiveThousandTransactionsFitAndTheNextIsOutOfRange) {
  std::string input = Qif({"!Type:Invst"});
  for (int n = 1; n <= 5000; ++n)
    input += Qif({"D" + std::to_string(n), "YS" + std::to_string(n % 7)});
  UseInput(input);
  Run();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(engine.store().TransCount, 5000);
  EXPECT_EQ(engine.store().LineCount, 10001);

  UseInput(input + Qif({"D5001", "YS0"}));
  Run();
  EXPECT_EQ(host.messages, ReaderError("Error 9 Out of range in ReadInputFile."));
  EXPECT_EQ(host.panels["Trans"], "Trans: 5001");
  EXPECT_NE(LogTail().find("Lines: 10002\tTrans: 5001\tSec: 7\r\n"), std::string::npos);
}

TEST_F(QifReaderTest, TheLineAfterLine32767Overflows) {
  const std::string line = "x\r\n";
  std::string input;
  for (int n = 0; n < 32767; ++n)
    input += line;
  UseInput(input);
  Run();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(engine.store().LineCount, 32767);

  // The line after 32767 is refused before it is counted: LineCount stays 32767 and the header it
  // carries never opens a section.
  UseInput(input + "!Type:Invst\r\n");
  Run();
  EXPECT_EQ(host.messages, ReaderError("Error 6 Overflow in ReadInputFile."));
  EXPECT_EQ(engine.store().LineCount, 32767);
  EXPECT_NE(LogTail().find("Lines: 32767\tTrans: 0\tSec: 0\r\n"), std::string::npos);
}

TEST_F(QifReaderTest, ALineLongerThanTheMaximumEndsTheReading) {
  // With the "M" code in front, this line is exactly kMaxLineLength long and is read. The last
  // line is one longer, so the log counts only the six lines before it.
  const std::string longest(FileTable::kMaxLineLength - 1, 'm');
  UseInput(Qif({"!Type:Invst", "D1", "YAcme", "M" + longest, "D2", "YAcme", "M" + longest + "m"}));
  Run();
  const std::string text = "Error 59 Line too long in ReadInputFile.";
  EXPECT_EQ(host.messages, ReaderError(text));
  EXPECT_EQ(Transaction(1).Get(TransField::Memo).size(), longest.size()) << "a line of the maximum length is read";
  EXPECT_NE(Output("in.log").find(text + "\r\nLines: 6\tTrans: 2\tSec: 1\r\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "Acme.qif"));
}

TEST_F(QifReaderTest, StopEndsTheReadingBeforeTheNextLine) {
  UseInput(Qif({"!Type:Invst", "D1", "YAcme", "D2", "YBeta", "D3", "YGamma"}));
  host.onPump = [this] {
    if (host.panels["Lines"] == "Lines: 3")
      engine.RunClicked(host.Request()); // the button reads "Stop"
  };
  Run();
  EXPECT_EQ(engine.store().LineCount, 3);
  EXPECT_EQ(Securities(), (std::vector<std::string>{"Acme:1"}));
  EXPECT_EQ(host.Cell(0, 0), "Acme") << "the grid keeps what was reached";
  EXPECT_EQ(host.panels["Lines"], "Lines: 3");
  EXPECT_TRUE(Main::StopFlag);
  EXPECT_EQ(host.runCaption, "Run");
  EXPECT_TRUE(host.viewLogEnabled);
  EXPECT_EQ(LogTail(), "Lines: 3\tTrans: 1\tSec: 1\r\n" + testing::ClosingBlock());
  EXPECT_FALSE(std::filesystem::exists(dir / "Acme.qif"));

  host.onPump = nullptr;
  // Clearing the calls makes CountOf see only the second run. That run must clear storage once and
  // then find all three securities.
  host.calls.clear();
  Run();
  EXPECT_EQ(host.CountOf("storage cleared"), 1) << "a stopped run is followed by a reset";
  EXPECT_EQ(Securities(), (std::vector<std::string>{"Acme:1", "Beta:1", "Gamma:1"}));
}

TEST_F(QifReaderTest, AStopAfterTheLastLineStillEndsWithoutOutput) {
  UseInput(Qif({"!Type:Invst", "D1", "YAcme"}));
  host.onPump = [this] {
    // Stopping at the last line still skips the results table and the security files, even though
    // nothing was left to read.
    if (host.panels["Lines"] == "Lines: 3")
      engine.RunClicked(host.Request());
  };
  Run();
  EXPECT_EQ(engine.store().LineCount, 3);
  EXPECT_EQ(Output("in.log").find("Num  Security"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "Acme.qif"));
}

TEST_F(QifReaderTest, TheFiveThousandAndFirstSecurityEndsTheReading) {
  std::string input = Qif({"!Type:Invst"});
  for (int n = 1; n <= 2501; ++n)
    input += Qif({"D" + std::to_string(n), "YA" + std::to_string(n), "YB" + std::to_string(n)});
  UseInput(input);
  Run();
  EXPECT_EQ(host.messages, ReaderError("Error 9 Out of range in ReadInputFile."));
  EXPECT_EQ(engine.store().SecPayCount, 5001);
  EXPECT_EQ(host.panels["SecPay"], "Sec: 5000");
  EXPECT_NE(LogTail().find("Lines: 7503\tTrans: 2501\tSec: 5001\r\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "A1.qif"));
}

TEST_F(QifReaderTest, ThePumpRunsOnlyForLinesOfInvestmentSections) {
  UseInput(Qif({"!Type:Bank", "D1", "!Type:Invst", "D1", "YAcme", "^", "!Type:Cat", "NFood"}));
  Run();
  EXPECT_EQ(host.CountOf("pump"), 4) << "the header that opens a section counts, the one that closes it not";
}

TEST_F(QifReaderTest, BytesAboveAsciiComeOutUnchanged) {
  const std::string latin1 = "Caf\xE9 Cr\xE8me \xA3\xFF";
  const std::string utf8 = "Fonds \xC3\xA9thique \xE2\x82\xAC";
  UseInput(Qif({"!Type:Invst", "D1", "Y" + latin1, "M" + utf8}));
  Run();
  EXPECT_EQ(engine.store().Transactions(1).Get(TransField::Security), latin1);
  // The file name keeps only the security's ASCII letters, which gives "CafCrme.qif". The file's
  // text repeats the transaction's bytes as read, closed by "^".
  EXPECT_EQ(Output("CafCrme.qif"),
            Qif({"!Type:Invst", "D1", "Y" + latin1, "M" + utf8, "^"}));
}

} // namespace
} // namespace corvane
