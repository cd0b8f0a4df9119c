#include "engine.h"
#include "scripted_host.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <new>
#include <string>
#include <vector>

namespace corvane::testing {
namespace {

namespace fs = std::filesystem;

using Messages = std::vector<ScriptedHost::Message>;
using Contents = std::map<std::string, std::string>;

std::string Repeat(int count, const std::string& line) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += line + "\r\n";
  return text;
}

// Every file in `folder` with its bytes; logs left out when asked.
Contents ContentsOf(const fs::path& folder, bool withLogs = true) {
  Contents contents;
  for (const std::string& name : FilesIn(folder))
    if (withLogs || !name.ends_with(".log"))
      contents[name] = ReadFile((folder / name).string());
  return contents;
}

void Empty(const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directory(folder);
}

class NoLimitsTest : public ::testing::Test {
protected:
  NoLimitsTest() { fs::create_directory(out_); }

  // One click on Run over `bytes`, kept as the input `name` beside the
  // output folder, by a window whose engine runs within `limits`.
  Messages Run(const std::string& bytes, Limits limits, bool append = false,
               const std::string& name = "in.qif") {
    WriteFile(dir_ / name, bytes);
    ScriptedHost host;
    host.inputFile = dir_ / name;
    host.outputPath = out_.string();
    host.append = append;
    Engine engine(host, limits);
    engine.RunClicked();
    return host.messages;
  }

  TempDir dir_;
  const fs::path out_ = dir_.path() / "out";
};

struct LimitCase {
  const char* what;
  /// An input right at the limit.
  std::string head;
  /// An input within the limits that takes `head` past the limit.
  std::string tail;
  /// What the described limits say of head and tail together.
  std::string error;
  /// The counters line of head and tail together, run without limits.
  std::string counters;
};

std::vector<LimitCase> LimitCases() {
  const std::string overflow = "Error 6 Overflow in ReadInputFile.";
  const std::string outOfRange = "Error 9 Out of range in ReadInputFile.";
  std::string transactions = "!Type:Invst\r\n";
  std::string securities = "!Type:Invst\r\nD1/2'99\r\n";
  for (int i = 1; i <= 5000; ++i) {
    transactions += "D1/2'99\r\nYFund " + std::to_string(i % 7) + "\r\n";
    securities += "YFund " + std::to_string(i) + "\r\n";
  }
  return {
      {"32,767 lines", "!Type:Invst\r\nD1/2'99\r\nYAcme\r\n^\r\n!Type:Bank\r\n" + Repeat(32762, "^"),
       "!Type:Invst\r\nD1/3'99\r\nYAcme\r\n^\r\n", overflow,
       "Lines: 32771\tTrans: 2\tSec: 1"},
      {"5,000 transactions", transactions, "!Type:Invst\r\nD1/3'99\r\nYFund 0\r\n",
       outOfRange, "Lines: 10004\tTrans: 5001\tSec: 7"},
      {"5,000 securities", securities, "!Type:Invst\r\nD1/3'99\r\nYFund 5001\r\n",
       outOfRange, "Lines: 5005\tTrans: 2\tSec: 5001"},
      {"5,000 filings of one security", "!Type:Invst\r\nD1/2'99\r\n" + Repeat(5000, "YAcme"),
       "!Type:Invst\r\nD1/3'99\r\nYAcme\r\n", outOfRange, "Lines: 5005\tTrans: 2\tSec: 1"},
  };
}

TEST_F(NoLimitsTest, AtEachLimitBothModesWriteTheSameBytes) {
  for (const LimitCase& c : LimitCases()) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Run(c.head, kDescribedLimits), Messages{});
    const Contents described = ContentsOf(out_);
    Empty(out_);
    EXPECT_EQ(Run(c.head, kNoLimits), Messages{});
    EXPECT_EQ(ContentsOf(out_), described) << "security files and log alike";
    EXPECT_GT(described.size(), 1u);
    Empty(out_);
  }
}

TEST_F(NoLimitsTest, PastEachLimitOnlyTheDescribedModeStops) {
  for (const LimitCase& c : LimitCases()) {
    SCOPED_TRACE(c.what);
    const std::string whole = c.head + c.tail;
    const ScriptedHost::Message error{c.error, MessageIcon::Critical,
                                      "KX Corvane ReadInputFile"};
    EXPECT_EQ(Run(whole, kDescribedLimits), Messages{error});
    EXPECT_EQ(ContentsOf(out_, false), Contents{}) << "no security file";
    Empty(out_);

    // Without limits the whole input sorts as its two parts do, each
    // within the limits, the second appended to the first.
    EXPECT_EQ(Run(whole, kNoLimits), Messages{});
    const Contents unlimited = ContentsOf(out_, false);
    EXPECT_NE(ReadFile(out_ / "in.log").find("\r\n" + c.counters + "\r\n"), std::string::npos);
    Empty(out_);
    EXPECT_EQ(Run(c.head, kDescribedLimits, false, "head.qif"), Messages{});
    EXPECT_EQ(Run(c.tail, kDescribedLimits, true, "tail.qif"), Messages{});
    EXPECT_EQ(unlimited, ContentsOf(out_, false));
    Empty(out_);
  }
}

TEST_F(NoLimitsTest, RunningOutOfMemoryWhileReadingIsReportedAsAnError) {
  WriteFile(dir_ / "in.qif", "!Type:Invst\r\nD1/2'99\r\nYAcme\r\n^\r\n");
  ScriptedHost host;
  host.inputFile = dir_ / "in.qif";
  host.outputPath = out_.string();
  // Memory runs out at the third line's pump, after the security was filed.
  int pumps = 0;
  host.onPump = [&pumps] {
    if (++pumps == 3)
      throw std::bad_alloc();
  };
  Engine engine(host, kNoLimits);
  engine.RunClicked();

  const std::string text = "Error 7 Out of memory in ReadInputFile.";
  const ScriptedHost::Message error{text, MessageIcon::Critical, "KX Corvane ReadInputFile"};
  EXPECT_EQ(host.messages, Messages{error});
  const std::string log = ReadFile(out_ / "in.log");
  EXPECT_NE(log.find(text + "\r\nLines: 3\tTrans: 1\tSec: 1\r\n"), std::string::npos) << log;
  EXPECT_EQ(ContentsOf(out_, false), Contents{}) << "no security file";
}

// A household's whole history: bank and card sections between investment
// ones, far past every limit at once. Returns how many records each
// security file must hold.
std::map<std::string, int> WriteWholeHistory(std::string& text, int accounts) {
  std::map<std::string, int> records;
  unsigned seed = 7;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
  for (int account = 0; account < accounts; ++account) {
    text += "!Account\r\nNSavings\r\nTBank\r\n^\r\n!Type:Bank\r\n";
    for (int t = 0; t < 100; ++t)
      text += "D3/4'05\r\nT-12.50\r\nPCorner Grocery\r\n^\r\n";
    text += "!Account\r\nNBrokerage\r\nTInvst\r\n^\r\n!Type:Invst\r\n";
    for (int t = 0; t < 100; ++t) {
      const std::string number = std::to_string(next() % 1500);
      text += "D3/4'05\r\nNBuy\r\nYHolding " + number + "\r\nQ10\r\nT100.00\r\n^\r\n";
      ++records["Holding" + number + ".qif"];
    }
  }
  return records;
}

TEST_F(NoLimitsTest, AWholeHistoryFarPastTheLimitsSortsEveryTransaction) {
  std::string text;
  const std::map<std::string, int> expected = WriteWholeHistory(text, 300);
  ASSERT_EQ(Run(text, kNoLimits), Messages{});

  const std::string log = ReadFile(out_ / "in.log");
  EXPECT_NE(log.find("\r\nLines: 303000\tTrans: 30000\tSec: " +
                     std::to_string(expected.size()) + "\r\n"),
            std::string::npos);
  std::map<std::string, int> found;
  for (const auto& [name, bytes] : ContentsOf(out_, false)) {
    int count = 0;
    for (std::size_t at = bytes.find("\r\n^\r\n"); at != std::string::npos;
         at = bytes.find("\r\n^\r\n", at + 1))
      ++count;
    found[name] = count;
  }
  EXPECT_EQ(found, expected);
}

} // namespace
} // namespace corvane::testing
