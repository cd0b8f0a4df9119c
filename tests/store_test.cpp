/*
 * Tests Store, the tables the reader fills: transactions, securities, and for each security the
 * list of transaction numbers filed under it, all indexed from 1 to 5000. AddSecPay files the
 * current TransCount under a security text, matched exactly, and returns true only when the text
 * is new. Going past 5000 raises a RunError of kind OutOfRange, and ReInitializeStorage empties
 * everything except LogFileName.
 */
#include "run_error.h"
#include "store.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Returns the kind of the RunError thrown by filing; when nothing is thrown it records a failure
// and returns InvalidArgument, which the tests' expected OutOfRange does not match.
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
    // AddSecPay files whatever TransCount holds, so it is set first.
    store.TransCount = number;
    store.Transactions(number).Set(TransField::Security, security);
    store.AddSecPay(security);
  }

  Store store;
};

TEST_F(StoreTest, TextsThatDifferAtAllAreDifferentSecurities) {
  File(1, "Acme Corp");
  File(2, "ACME CORP");
  File(3, "Acme Corp ");
  File(4, "");
  File(5, "Acme Corp");
  // Case, a trailing space and the empty text each make a new security: five filings give four
  // securities.
  ASSERT_EQ(store.SecPayCount, 4);
  EXPECT_EQ(store.Securities(1).Qty, 2);
  EXPECT_EQ(store.SecTrans(1, 1), 1);
  EXPECT_EQ(store.SecTrans(1, 2), 5);
  // An unused slot of a security's list reads 0.
  EXPECT_EQ(store.SecTrans(1, 3), 0);
  for (int s = 2; s <= 4; ++s)
    EXPECT_EQ(store.Securities(s).Qty, 1) << s;
  EXPECT_EQ(store.Securities(2).Name, "ACME CORP");
  EXPECT_EQ(store.Securities(3).Name, "Acme Corp ");
  EXPECT_EQ(store.Securities(4).Name, "") << "the empty text is a security of its own";
}

TEST_F(StoreTest, ATransactionFiledTwiceUnderOneSecurityStandsTwice) {
  store.TransCount = 1;
  EXPECT_TRUE(store.AddSecPay("Acme")) << "a new security";
  EXPECT_FALSE(store.AddSecPay("Acme")) << "a known one";
  EXPECT_EQ(store.Securities(1).Qty, 2);
  EXPECT_EQ(store.SecTrans(1, 1), 1);
  EXPECT_EQ(store.SecTrans(1, 2), 1);
}

TEST_F(StoreTest, TheFiveThousandAndFirstSecurityIsOutOfRange) {
  for (Count n = 1; n <= 5000; ++n)
    File(n, std::to_string(n));
  store.TransCount = 5000;
  EXPECT_EQ(KindOfFiling(store, "one too many"), ErrorKind::OutOfRange);
  // The count already reads 5001 when the throw comes, so it is raised before the failing store.
  EXPECT_EQ(store.SecPayCount, 5001);
}

TEST_F(StoreTest, TheFiveThousandAndFirstFilingOfOneSecurityIsOutOfRange) {
  File(1, "Acme");
  // TransCount stays 1, so each of these filings lists transaction 1 again.
  for (int k = 2; k <= 5000; ++k)
    store.AddSecPay("Acme");
  EXPECT_EQ(store.SecTrans(1, 5000), 1);
  EXPECT_EQ(KindOfFiling(store, "Acme"), ErrorKind::OutOfRange);
  EXPECT_EQ(store.Securities(1).Qty, 5001);
}

TEST_F(StoreTest, ResetEmptiesTablesAndCountersButKeepsTheLogsPath) {
  for (Count n = 1; n <= 20; ++n) {
    // n % 17 gives S1 to S16 and S0, so 20 transactions make 17 securities, which the checks below
    // go through.
    File(n, "S" + std::to_string(n % 17));
    store.Transactions(n).Set(TransField::Memo, "memo");
  }
  store.LineCount = 99;
  store.LogFileName = "/out/in.log";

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
  EXPECT_EQ(store.LogFileName, "/out/in.log");
}

TEST_F(StoreTest, TableIndexesOutsideOneToFiveThousandAreOutOfRange) {
  for (long long bad : {0LL, -1LL, 5001LL}) {
    EXPECT_THROW(store.Transactions(bad), RunError) << bad;
    EXPECT_THROW(store.Securities(bad), RunError) << bad;
    EXPECT_THROW(store.SecTrans(1, bad), RunError) << bad;
    EXPECT_THROW(store.SecTrans(bad, 1), RunError) << bad;
  }
  // 5000 is the last valid index in both positions of SecTrans.
  EXPECT_NO_THROW(store.SecTrans(5000, 5000));
}

} // namespace
} // namespace corvane
