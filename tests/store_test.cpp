#include "run_error.h"
#include "scripted_host.h"
#include "store.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::ScriptedHost;

ErrorKind KindOfFiling(Store& store, const std::string& security) {
  try {
    store.AddSecPay(security);
  } catch (const RunError& error) {
    return error.Kind();
  }
  ADD_FAILURE() << "filed " << security;
  return ErrorKind::InvalidArgument;
}

class StoreTest : public ::testing::Test {
protected:
  // Files transaction `number` under `security`, as the reader does.
  void File(Count number, const std::string& security) {
    store.TransCount = number;
    store.Transactions(number).Set(TransField::Security, security);
    store.AddSecPay(security);
  }

  ScriptedHost host;
  Store store{host};
};

TEST_F(StoreTest, TextsThatDifferAtAllAreDifferentSecurities) {
  File(1, "Acme Corp");
  File(2, "ACME CORP");
  File(3, "Acme Corp ");
  File(4, "");
  File(5, "Acme Corp");
  ASSERT_EQ(store.SecPayCount, 4);
  EXPECT_EQ(store.Securities(1).Qty, 2);
  EXPECT_EQ(store.SecTrans(1, 1), 1);
  EXPECT_EQ(store.SecTrans(1, 2), 5);
  EXPECT_EQ(store.SecTrans(1, 3), 0);
  for (int s = 2; s <= 4; ++s)
    EXPECT_EQ(store.Securities(s).Qty, 1) << s;
  EXPECT_EQ(host.Cell(1, 0), "ACME CORP");
  EXPECT_EQ(host.Cell(2, 0), "Acme Corp ");
  EXPECT_EQ(host.Cell(3, 0), "") << "the empty text gets its own row";
  EXPECT_EQ(host.panels["SecPay"], "Sec: 4");
}

TEST_F(StoreTest, ATransactionFiledTwiceUnderOneSecurityStandsTwice) {
  File(1, "Acme");
  store.AddSecPay("Acme");
  EXPECT_EQ(store.Securities(1).Qty, 2);
  EXPECT_EQ(store.SecTrans(1, 1), 1);
  EXPECT_EQ(store.SecTrans(1, 2), 1);
}

TEST_F(StoreTest, TheFifteenthSecurityAppendsTheFirstGridRow) {
  for (Count n = 1; n <= 14; ++n)
    File(n, "S" + std::to_string(n));
  EXPECT_EQ(host.CountOf("append row"), 0);
  File(15, "S15");
  EXPECT_EQ(host.CountOf("append row"), 1);
  EXPECT_EQ(host.grid.size(), 15u);
  EXPECT_EQ(host.Cell(14, 0), "S15");
}

TEST_F(StoreTest, TheFiveThousandAndFirstSecurityIsOutOfRange) {
  for (Count n = 1; n <= 5000; ++n)
    File(n, std::to_string(n));
  store.TransCount = 5000;
  EXPECT_EQ(KindOfFiling(store, "one too many"), ErrorKind::OutOfRange);
  EXPECT_EQ(store.SecPayCount, 5001);
  EXPECT_EQ(host.panels["SecPay"], "Sec: 5000");
  EXPECT_EQ(host.grid.size(), 5000u);
}

TEST_F(StoreTest, TheFiveThousandAndFirstFilingOfOneSecurityIsOutOfRange) {
  File(1, "Acme");
  for (int k = 2; k <= 5000; ++k)
    store.AddSecPay("Acme");
  EXPECT_EQ(store.SecTrans(1, 5000), 1);
  EXPECT_EQ(KindOfFiling(store, "Acme"), ErrorKind::OutOfRange);
  EXPECT_EQ(store.Securities(1).Qty, 5001);
}

TEST_F(StoreTest, ResetEmptiesTablesGridAndPanelsButKeepsPaths) {
  for (Count n = 1; n <= 20; ++n) {
    File(n, "S" + std::to_string(n % 17));
    store.Transactions(n).Set(TransField::Memo, "memo");
  }
  store.LineCount = 99;
  store.OutPath = "/out/";
  store.LogFileName = "/out/in.log";
  host.calls.clear();

  store.ReInitializeStorage();

  EXPECT_EQ(store.LineCount, 0);
  EXPECT_EQ(store.TransCount, 0);
  EXPECT_EQ(store.SecPayCount, 0);
  for (int s = 1; s <= 17; ++s) {
    EXPECT_EQ(store.Securities(s).Name, "");
    EXPECT_EQ(store.Securities(s).Qty, 0);
    EXPECT_EQ(store.SecTrans(s, 1), 0);
    EXPECT_EQ(store.SecTrans(s, 2), 0);
  }
  for (int n = 1; n <= 20; ++n) {
    EXPECT_EQ(store.Transactions(n).Get(TransField::Security), "");
    EXPECT_EQ(store.Transactions(n).Get(TransField::Memo), "");
  }
  EXPECT_EQ(store.OutPath, "/out/");
  EXPECT_EQ(store.LogFileName, "/out/in.log");
  EXPECT_EQ(host.grid, ScriptedHost().grid) << "14 empty rows";
  EXPECT_EQ(host.panels["Lines"], "Lines:");
  EXPECT_EQ(host.panels["Trans"], "Trans:");
  EXPECT_EQ(host.panels["SecPay"], "Sec:");
  EXPECT_EQ(host.panels["Sorted"], "QIF files:");
  EXPECT_EQ(host.calls, (std::vector<std::string>{"reset grid", "view log disabled", "pump"}));
}

TEST_F(StoreTest, TableIndexesOutsideOneToFiveThousandAreOutOfRange) {
  for (long long bad : {0LL, -1LL, 5001LL}) {
    EXPECT_THROW(store.Transactions(bad), RunError) << bad;
    EXPECT_THROW(store.Securities(bad), RunError) << bad;
    EXPECT_THROW(store.SecTrans(1, bad), RunError) << bad;
    EXPECT_THROW(store.SecTrans(bad, 1), RunError) << bad;
  }
  EXPECT_NO_THROW(store.SecTrans(5000, 5000));
}

} // namespace
} // namespace corvane
