// Whole runs over the project's own small QIF files in tests/samples/, over
// QIF files that other programs wrote where the shared samples lie beside the
// project, and over the newcomers' example in examples/. Every expected value
// below was worked out by reading the input, not taken from a run.

#include "engine.h"
#include "scripted_host.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::FilesIn;
using testing::ReadFile;
using testing::ScriptedHost;
using testing::TempDir;

// The repository, found from this file's place in it; the shared samples
// lie beside it.
const fs::path kRepository = fs::path(__FILE__).parent_path().parent_path();
const fs::path kOwnSamples = kRepository / "tests" / "samples";
const fs::path kSharedSamples = kRepository / ".." / "shared" / "samples";
const fs::path kExamples = kRepository / "examples";

const std::string kResultsHeading =
    "Num  Security               Output Filename       Qty\r\n" + std::string(53, '-') +
    "\r\n";
const std::string kClosingRule =
    "=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-\r\n";

// Expected texts are written with "\n"; files and logs end their lines in CR LF.
std::string Crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += '\r';
    out += c;
  }
  return out;
}

struct Security {
  std::string text;     // as the input names it
  std::string fileName; // its output file
  int qty;              // filings
};

// One run over one input, as worked out by hand.
struct RunCase {
  std::string input; // its file name; In() puts its folder before it
  std::string logName;
  int lines;
  int transactions;
  std::vector<Security> securities;
  std::string counters;    // the log's counters line
  std::string resultsRows; // the results table's rows, "\n" a line end
  std::string wholeFile;   // the security file compared in full
  std::string wholeText;   // its expected content, "\n" a line end
};

// Names the case by its input in test output.
void PrintTo(const RunCase& c, std::ostream* out) { *out << c.input; }

// The cases with their inputs in `folder`.
std::vector<RunCase> In(const fs::path& folder, std::vector<RunCase> cases) {
  for (RunCase& c : cases)
    c.input = (folder / c.input).string();
  return cases;
}

// Runs the engine over the case's input into a fresh folder and checks
// everything the case states.
void RunAndCheck(const fs::path& input, const RunCase& c) {
  ASSERT_TRUE(fs::is_regular_file(input)) << input << " is missing";
  TempDir out;
  ScriptedHost host;
  host.inputFile = input.string();
  host.outputPath = out.path().string();
  Engine engine(host);
  engine.RunClicked(host.Request());

  EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
  Store& store = engine.store();
  EXPECT_EQ(store.LineCount, c.lines);
  EXPECT_EQ(store.TransCount, c.transactions);
  ASSERT_EQ(store.SecPayCount, static_cast<int>(c.securities.size()));

  std::set<std::string> expectedFiles = {c.logName};
  for (std::size_t i = 0; i < c.securities.size(); ++i) {
    const Security& security = c.securities[i];
    const int row = static_cast<int>(i);
    EXPECT_EQ(host.Cell(row, 0), security.text) << "security " << i + 1;
    EXPECT_EQ(host.Cell(row, 1), security.fileName) << "security " << i + 1;
    EXPECT_EQ(store.Securities(row + 1).Qty, security.qty) << security.text;
    expectedFiles.insert(security.fileName);
  }
  EXPECT_EQ(FilesIn(out.path()), expectedFiles);

  // The counters line, then the whole results table up to the closing block:
  // only a read that reached the end of the input writes the table.
  const std::string log = ReadFile(out / c.logName);
  EXPECT_NE(log.find("\r\n" + c.counters + "\r\n" + kResultsHeading +
                     Crlf(c.resultsRows) + kClosingRule),
            std::string::npos)
      << log;

  if (!c.wholeFile.empty()) {
    EXPECT_EQ(ReadFile(out / c.wholeFile), Crlf(c.wholeText));
  }
}

class SampleRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(SampleRunTest, FindsTheSecuritiesAndWritesTheirFiles) {
  RunAndCheck(GetParam().input, GetParam());
}

// The test name of a case: its file name up to the first dot, letters and
// digits only.
std::string SampleName(const ::testing::TestParamInfo<RunCase>& info) {
  const std::string file = fs::path(info.param.input).filename().string();
  std::string name;
  for (char c : file.substr(0, file.find('.')))
    if (std::isalnum(static_cast<unsigned char>(c)))
      name += c;
  return name;
}

// The project's own samples, one trait of real exports each.
std::vector<RunCase> OwnSamples() {
  return In(kOwnSamples, {
    // A card account alone, its lines ended by CR alone: counted, nothing kept.
    RunCase{"card-only.qif", "card-only.log", 13, 0, {}, "Lines: 13\tTrans: 0\tSec: 0", "", "", ""},
    // A UTF-8 byte-order mark before the investment header, which still
    // begins the section; CR LF line ends.
    RunCase{"bom-invest.qif", "bom-invest.log", 8, 1,
            {{"Meadowlark Growth Fund", "MdwlrkGrowthFnd.qif", 1}},
            "Lines: 8\tTrans: 1\tSec: 1",
            "  1  MeadowlarkGrowthFund   MdwlrkGrowthFnd.qif     1\n",
            "MdwlrkGrowthFnd.qif",
            "!Type:Invst\n"
            "D5/ 6'24\n"
            "NReinvDiv\n"
            "YMeadowlark Growth Fund\n"
            "I18.20\n"
            "Q1.5\n"
            "T27.30\n"
            "^\n"},
    // An account list under AutoSwitch, two investment sections with a bank
    // section between them, and cash moves without a security. One security
    // moves from one account to the other; LF line ends.
    RunCase{"two-brokerages.qif", "two-brokerages.log", 72, 6,
            {{"Riverbend Utilities", "Rvrbendtilities.qif", 3},
             {"Lantern Bay Bank", "LanternBayBank.qif", 1}},
            "Lines: 72\tTrans: 6\tSec: 2",
            "  1  RiverbendUtilities     Rvrbendtilities.qif     3\n"
            "  2  LanternBayBank         LanternBayBank.qif      1\n",
            "Rvrbendtilities.qif",
            "!Type:Invst\n"
            "D2/ 2'24\n"
            "NBuy\n"
            "YRiverbend Utilities\n"
            "I20.00\n"
            "Q40\n"
            "T800.00\n"
            "^\n"
            "D2/15'24\n"
            "NShrsOut\n"
            "YRiverbend Utilities\n"
            "Q15\n"
            "MXfr To: Brokerage B\n"
            "^\n"
            "D2/15'24\n"
            "NShrsIn\n"
            "YRiverbend Utilities\n"
            "I20.00\n"
            "Q15\n"
            "T300.00\n"
            "MXfr From: Brokerage A\n"
            "^\n"},
    // One section without an account header, "^^" record ends, blanks after
    // values (a security named once with them and once without is one
    // security), and ISO-8859-1 bytes, copied as they are.
    RunCase{"padded-latin1.qif", "padded-latin1.log", 27, 4,
            {{"Soci\xe9t\xe9 G\xe9n\xe9rale", "SocitGnrale.qif", 2},
             {"Harbor Tools", "HarborTools.qif", 1}},
            "Lines: 27\tTrans: 4\tSec: 2",
            "  1  SocitGnrale            SocitGnrale.qif         2\n"
            "  2  HarborTools            HarborTools.qif         1\n",
            "SocitGnrale.qif",
            "!Type:Invst\n"
            "D4/ 3'24\n"
            "NBuy\n"
            "YSoci\xe9t\xe9 G\xe9n\xe9rale\n"
            "I25.00\n"
            "Q10\n"
            "T250.00\n"
            "MOrdre n\xb0 17, pay\xe9 comptant\n"
            "^\n"
            "D4/20'24\n"
            "NSell\n"
            "YSoci\xe9t\xe9 G\xe9n\xe9rale\n"
            "I27.50\n"
            "Q4\n"
            "T110.00\n"
            "O5.00\n"
            "^\n"},
  });
}

INSTANTIATE_TEST_SUITE_P(OwnSamples, SampleRunTest, ::testing::ValuesIn(OwnSamples()),
                         SampleName);

// The shared samples, where they lie beside the project: a clone of the
// project alone has none, and runs its own samples only.
std::vector<RunCase> SharedSamples() {
  if (!fs::is_directory(kSharedSamples))
    return {};
  return In(kSharedSamples, {
    // Bank records only (a credit card section): counted, nothing kept.
    RunCase{"moneyman-Simple1.qif", "moneyman-Simple1.log", 30, 0, {},
            "Lines: 30\tTrans: 0\tSec: 0", "", "", ""},
    // UTF-8 byte-order mark before "!Account", then an "Oth A" section.
    RunCase{"moneyman-RealWorldSamples.qif", "moneyman-RealWorldSamples.log", 18, 0,
            {}, "Lines: 18\tTrans: 0\tSec: 0", "", "", ""},
    // Two investment sections; four of the six transactions are cash
    // moves without a security. The security moves between the accounts.
    RunCase{"moneyman-Transfers.qif", "moneyman-Transfers.log", 82, 6,
            {{"Microsoft Corp", "MicrosoftCorp.qif", 3}},
            "Lines: 82\tTrans: 6\tSec: 1",
            "  1  MicrosoftCorp          MicrosoftCorp.qif       3\n",
            "MicrosoftCorp.qif",
            "!Type:Invst\n"
            "D7/22'23\n"
            "NBuy\n"
            "YMicrosoft Corp\n"
            "I30\n"
            "Q2\n"
            "T60.00\n"
            "^\n"
            "D7/23'23\n"
            "NShrsOut\n"
            "YMicrosoft Corp\n"
            "Q1\n"
            "MXfr To: Brokerage 2\n"
            "^\n"
            "D7/23'23\n"
            "NShrsIn\n"
            "YMicrosoft Corp\n"
            "I30\n"
            "Q1\n"
            "T30.00\n"
            "MXfr From: Brokerage 1\n"
            "^\n"},
    // Twenty transactions, six of them without a security; three of the
    // eight file names are too long for the results table's field.
    RunCase{"moneyman-BankAndInvestmentTransactions.qif",
            "moneyman-BankAndInvestmentTransactions.log",
            204,
            20,
            {{"Microsoft", "Microsoft.qif", 3},
             {"CALL (MSQ) MICROSOFT CORP JAN 30 (100 SHS)",
              "CLLMSQMCRSFTCRPJN30100SHS.qif", 2},
             {"Janus Contrarian Fund", "JnsCntraranFund.qif", 2},
             {"Fidelity International Real Estate", "FdltyntrntnlRlstt.qif", 1},
             {"SPARTAN 500 INDEX FD ADVANTAGE CLASS (FUSVX)",
              "SPRTN500NDXFDDVNTGCLSSFSVX.qif", 1},
             {"NH PORTFOLIO 2030 (FIDELITY FUNDS)", "NHPRTFL2030FDLTYFNDS.qif", 2},
             {"USD Coin (USDC)", "USDCoinUSDC.qif", 2},
             {"PIMCO INCOME FUND CL D", "PMCINCOMFUNDCLD.qif", 1}},
            "Lines: 204\tTrans: 20\tSec: 8",
            "  1  Microsoft              Microsoft.qif           3\n"
            "  2  CALLMSQMICROSOFTCORP   CLLMSQMCRSFTCRPJN30100SHS.qif  2\n"
            "  3  JanusContrarianFund    JnsCntraranFund.qif     2\n"
            "  4  FidelityInternationa   FdltyntrntnlRlstt.qif   1\n"
            "  5  SPARTAN500INDEXFDADV   SPRTN500NDXFDDVNTGCLSSFSVX.qif  1\n"
            "  6  NHPORTFOLIO2030FIDEL   NHPRTFL2030FDLTYFNDS.qif  2\n"
            "  7  USDCoinUSDC            USDCoinUSDC.qif         2\n"
            "  8  PIMCOINCOMEFUNDCLD     PMCINCOMFUNDCLD.qif     1\n",
            "Microsoft.qif",
            "!Type:Invst\n"
            "D10/ 5' 6\n"
            "NBuy\n"
            "YMicrosoft\n"
            "I115.09\n"
            "Q4\n"
            "T460.36\n"
            "CR\n"
            "MYOU BOUGHT           ESPP###\n"
            "^\n"
            "D10/ 6' 6\n"
            "NSell\n"
            "YMicrosoft\n"
            "I41.2655\n"
            "Q2\n"
            "T73.191\n"
            "CR\n"
            "MYOU SOLD\n"
            "O9.34\n"
            "^\n"
            "D5/ 9' 7\n"
            "NBuyX\n"
            "YMicrosoft\n"
            "I30.75\n"
            "Q20\n"
            "T615.00\n"
            "CR\n"
            "LMicrosoft Stock Awards (Cash)\n"
            "$615.00\n"
            "^\n"},
    // One section with no account header, "^^" record ends and blanks
    // after values; the opening XIn names no security.
    RunCase{"gnucash-swipe.qif", "gnucash-swipe.log", 78, 11,
            {{"HALCorp.", "HALCorp.qif", 7}, {"THJ Inc", "THJInc.qif", 3}},
            "Lines: 78\tTrans: 11\tSec: 2",
            "  1  HALCorp                HALCorp.qif             7\n"
            "  2  THJInc                 THJInc.qif              3\n",
            "HALCorp.qif",
            "!Type:Invst\n"
            "D10/16/97\n"
            "NBuy\n"
            "YHALCorp.\n"
            "I35\n"
            "Q100\n"
            "T3,500.00\n"
            "Mthis is the first stock purch\n"
            "^\n"
            "D10/16/97\n"
            "NDiv\n"
            "YHALCorp.\n"
            "T120.00\n"
            "^\n"
            "D11/11/97\n"
            "NCGLong\n"
            "YHALCorp.\n"
            "T33.45\n"
            "^\n"
            "D11/11/97\n"
            "NIntInc\n"
            "YHALCorp.\n"
            "T345.00\n"
            "Mincome\n"
            "^\n"
            "D11/11/97\n"
            "NCGShortX\n"
            "YHALCorp.\n"
            "T12.00\n"
            "Mincome\n"
            "L[ABC Bank]\n"
            "$12.00\n"
            "^\n"
            "D11/11/97\n"
            "NCGLongX\n"
            "YHALCorp.\n"
            "T11.00\n"
            "Mincome\n"
            "L[ABC Bank]\n"
            "$11.00\n"
            "^\n"
            "D11/12/97\n"
            "NSellX\n"
            "YHALCorp.\n"
            "I50\n"
            "Q10\n"
            "T500.00\n"
            "L[ABC Bank]\n"
            "$500.00\n"
            "^\n"},
    // A full export: only the two one-transaction investment sections
    // count; the security list, prices and memorized items after them do
    // not, nor do the Latin-1 category names.
    RunCase{"finance-qif-test.qif", "finance-qif-test.log", 2445, 2,
            {{"Mutual Fund", "MutualFund.qif", 1}, {"Intuit", "Intuit.qif", 1}},
            "Lines: 2445\tTrans: 2\tSec: 2",
            "  1  MutualFund             MutualFund.qif          1\n"
            "  2  Intuit                 Intuit.qif              1\n",
            "Intuit.qif",
            "!Type:Invst\n"
            "D1/10/06\n"
            "NShrsIn\n"
            "YIntuit\n"
            "Q50\n"
            "MInitial Move\n"
            "^\n"},
  });
}

INSTANTIATE_TEST_SUITE_P(SharedSamples, SampleRunTest, ::testing::ValuesIn(SharedSamples()),
                         SampleName);

// The newcomers' example: what examples/README.md promises.
TEST(HouseholdExampleTest, WritesOneFilePerSecurityAsTheReadmeSays) {
  const RunCase household{
      "household.qif",
      "household.log",
      253,
      22,
      {{"Acme Corp.", "AcmeCorp.qif", 5},
       {"Blue-Chip Index Fund", "BluChpIndexFund.qif", 2},
       {"Tallow Creek Energy (TCE)", "TllwCrknergyTCE.qif", 2},
       {"Meridian Rail Co.", "MeridianRailCo.qif", 2},
       {"Northgate Municipal Income Trust", "NrthgtMncplncmTrst.qif", 2},
       {"Silverfen Short-Term Treasury Fund", "SlvrfnShrtTrmTrsryFnd.qif", 2},
       {"Quillon & Brae Holdings, Inc.", "QllnBrHoldngsnc.qif", 1},
       {"O'Hara Biotech Ltd.", "OHaraBiotechLtd.qif", 2}},
      "Lines: 253\tTrans: 22\tSec: 8",
      "  1  AcmeCorp               AcmeCorp.qif            5\n"
      "  2  BlueChipIndexFund      BluChpIndexFund.qif     2\n"
      "  3  TallowCreekEnergyTCE   TllwCrknergyTCE.qif     2\n"
      "  4  MeridianRailCo         MeridianRailCo.qif      2\n"
      "  5  NorthgateMunicipalIn   NrthgtMncplncmTrst.qif  2\n"
      "  6  SilverfenShortTermTr   SlvrfnShrtTrmTrsryFnd.qif  2\n"
      "  7  QuillonBraeHoldingsI   QllnBrHoldngsnc.qif     1\n"
      "  8  OHaraBiotechLtd        OHaraBiotechLtd.qif     2\n",
      // Acme Corp. is held in both accounts: the brokerage's records first.
      "AcmeCorp.qif",
      "!Type:Invst\n"
      "D1/ 8'24\n"
      "NBuy\n"
      "YAcme Corp.\n"
      "I42.50\n"
      "Q50\n"
      "T2,134.95\n"
      "CX\n"
      "MOpening position\n"
      "O9.95\n"
      "^\n"
      "D1/22'24\n"
      "NDiv\n"
      "YAcme Corp.\n"
      "T21.00\n"
      "MQuarterly dividend\n"
      "^\n"
      "D1/ 3'24\n"
      "NShrsIn\n"
      "YAcme Corp.\n"
      "I41.80\n"
      "Q120\n"
      "MRollover from former employer plan\n"
      "^\n"
      "D1/19'24\n"
      "NBuy\n"
      "YAcme Corp.\n"
      "I43.10\n"
      "Q35\n"
      "T1,518.45\n"
      "MAdded to holding\n"
      "O9.95\n"
      "^\n"
      "D1/22'24\n"
      "NDiv\n"
      "YAcme Corp.\n"
      "T65.10\n"
      "MQuarterly dividend\n"
      "^\n"};
  RunAndCheck(kExamples / household.input, household);
}

} // namespace
} // namespace corvane
