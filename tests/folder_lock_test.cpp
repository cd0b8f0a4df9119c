#include "folder_lock.h"
#include "run_fixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace corvane {
namespace {

using testing::Qif;
using testing::RunFixture;

// Another run holding the output folder is played by a lock of the test's
// own on it.
class FolderLockTest : public RunFixture {
protected:
  FolderLockTest() {
    UseInput(Qif({"!Type:Invst", "D1", "YAcme"}));
    EXPECT_EQ(otherRun.TryLock(host.outputPath), FolderLock::Outcome::Held);
  }

  FolderLock otherRun;
};

// What a run does when another run writes into its folder: the window gives
// up at once, the companion waits until the folder is free or a Stop ends
// the wait. Either way nothing is written while the other run holds it.
TEST_F(FolderLockTest, ARunIntoAFolderAnotherRunHoldsFailsWaitsOrStops) {
  enum class Host { GivesUp, WaitsForIt, StopsWaiting };
  struct Case {
    const char* what;
    Host answer;
    bool opened;
    ReadingEnd reading;
  };
  const Case cases[] = {
      {"the host does not wait", Host::GivesUp, false, ReadingEnd::NotRead},
      {"the host waits until the other run ends", Host::WaitsForIt, true, ReadingEnd::ToTheEnd},
      {"a Stop ends the wait", Host::StopsWaiting, false, ReadingEnd::Stopped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dir / "Acme.qif");
    std::filesystem::remove(dir / "in.log");
    ASSERT_NE(otherRun.TryLock(host.outputPath), FolderLock::Outcome::Unavailable);
    host.messages.clear();
    int waits = 0;
    std::optional<LockHolder> told;
    host.onWaitForFolder = [&](const LockHolder& holder, bool first) {
      if (first)
        told = holder;
      EXPECT_EQ(first, waits == 0);
      if (++waits == 3 && c.answer == Host::WaitsForIt)
        otherRun.Release();
      if (waits == 3 && c.answer == Host::StopsWaiting)
        engine.RunClicked(host.Request());
      return c.answer != Host::GivesUp;
    };

    const RunAccount account = Run();
    EXPECT_EQ(account.opened, c.opened);
    EXPECT_EQ(account.reading, c.reading);
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(told->process, ::getpid()) << "who holds the folder is told when the wait begins";
    EXPECT_EQ(waits, c.answer == Host::GivesUp ? 1 : 3);
    EXPECT_EQ(std::filesystem::exists(dir / "Acme.qif"), c.opened);
    EXPECT_EQ(std::filesystem::exists(dir / "in.log"), c.opened);
    if (c.answer != Host::GivesUp) {
      EXPECT_TRUE(host.messages.empty());
      continue;
    }
    ASSERT_EQ(host.reports.size(), 1u);
    EXPECT_EQ(host.messages.at(0).text, "Error 75 Folder in use\r\nin OpenFiles module.");
    EXPECT_EQ(host.reports.back().kind, ErrorKind::FolderInUse);
    EXPECT_EQ(host.reports.back().cause.process, ::getpid());
  }
}

} // namespace
} // namespace corvane
