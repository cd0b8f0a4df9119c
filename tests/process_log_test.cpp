/*
 * Checks the two line builders of ProcessLog. ResultsRow lays out one results row in fixed
 * columns, and WriteFailureLine names a security in the error line. The cases cover a name cut to
 * its width, an empty name, a file name that fills or overflows its column, and numbers wider than
 * their columns.
 */
#include "process_log.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct RowCase {
  const char* what;
  Count number;
  std::string name;
  std::string fileName;
  Count qty;
  std::string row;
};

TEST(ProcessLogTest, ResultsRowsStandInTheirColumns) {
  const std::vector<RowCase> cases = {
      {"example 1", 1, "AcmeGrowthFund", "AcmeGrowthFund.qif", 12,
       "  1  AcmeGrowthFund         AcmeGrowthFund.qif     12"},
      {"example 2", 2, "NorthwindTradersInc", "NrthwndTrdrsInc.qif", 9,
       "  2  NorthwindTradersInc    NrthwndTrdrsInc.qif     9"},
      {"name cut to 20", 3, "InternationalWidgetHoldings", "ntrntnlWdgtHldngs.qif", 10,
       "  3  InternationalWidgetH   ntrntnlWdgtHldngs.qif  10"},
      {"empty name", 4, "", ".qif", 1,
       "  4                         .qif                    1"},
      {"file name of 22 touches the quantity", 5, "A", "ABCDEFGHIJKLMNOPQR.qif", 100,
       "  5  A                      ABCDEFGHIJKLMNOPQR.qif100"},
      {"longer file name stands whole", 6, "KestrelStrengthTrust", "KstrlStrngthTrstGrwth.qif", 7,
       "  6  KestrelStrengthTrust   KstrlStrngthTrstGrwth.qif  7"},
      {"four-digit numbers grow the row", 1234, "B", "B.qif", 5000,
       "1234  B                      B.qif                 5000"},
      {"numbers past the limits stand whole", 1234567, "B", "B.qif", 40000,
       "1234567  B                      B.qif                 40000"},
  };
  // The widths from the cases are a number right-aligned in 3, two blanks, a name padded and cut
  // to 20, three blanks, a file name padded to 22, and a quantity right-aligned in 3. That makes
  // 3+2+20+3+22+3 = 53. Only the name is cut. A wider number, file name or quantity pushes the row
  // longer instead.
  for (const RowCase& c : cases)
    EXPECT_EQ(ProcessLog::ResultsRow(c.number, c.name, c.fileName, c.qty), c.row) << c.what;
  EXPECT_EQ(ProcessLog::ResultsRow(1, "A", "A.qif", 1).size(), 53u);
  // A four-digit number takes one column more than its 3, so the row grows to 54, and a four-digit
  // quantity too makes 55.
  EXPECT_EQ(ProcessLog::ResultsRow(1000, "A", "A.qif", 1).size(), 54u);
  EXPECT_EQ(ProcessLog::ResultsRow(1000, "A", "A.qif", 1000).size(), 55u);
}

TEST(ProcessLogTest, WriteFailureLineNamesTheCleanedSecurity) {
  EXPECT_EQ(ProcessLog::WriteFailureLine("AcmeCorp"), "Error processing AcmeCorp data.");
  // An empty name leaves its two surrounding blanks side by side.
  EXPECT_EQ(ProcessLog::WriteFailureLine(""), "Error processing  data.");
}

} // namespace
} // namespace corvane
