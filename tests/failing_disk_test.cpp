// A disk that fails one call at a time, at the calls that decide what
// becomes of a gathered security file: whatever fails, the file is left as
// it was or as a run without the failure makes it, and where it is not the
// latter, the run names it as not written, with the cause the call met.

#include "failing_call.h"
#include "run_fixture.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::Call;
using testing::FailingCall;
using testing::Qif;
using testing::RunFixture;
using testing::WriteFile;

const std::string kAcme = "AcmeCorp.qif";
const std::string kBefore = Qif({"!Type:Invst", "D1/5'23", "NBuy", "YAcme Corp", "Q10", "^",
                                 "D2/5'23", "NBuy", "YAcme Corp", "Q5", "^"});
const std::string kRecord = Qif({"D1/2'24", "NBuy", "YAcme Corp", "Q3", "^"});

class FailingDiskTest : public RunFixture {
protected:
  FailingDiskTest() {
    host.append = true;
    host.alreadyThereAnswer = AlreadyThereAnswer::LeaveOut;
  }

  // A run that appends one new Acme Corp purchase, and a Beta one, to a
  // folder that holds Acme Corp's two earlier purchases.
  RunAccount AppendOverGathered() {
    WriteFile(dir / kAcme, kBefore);
    std::filesystem::remove(dir / "Beta.qif");
    std::filesystem::remove(dir / "in.log");
    UseInput("!Type:Invst\r\n" + kRecord + Qif({"D1/3'24", "NBuy", "YBeta", "Q1", "^"}));
    return Run();
  }

  std::string Path(const std::string& name) const { return dir / name; }

  // The file is as it was before the run, and the account says so, naming
  // the cause the failing call met.
  void ExpectUntouchedAndNamed(const RunAccount& account, ErrorKind kind) {
    EXPECT_EQ(Output(kAcme), kBefore);
    ASSERT_FALSE(account.files.empty());
    const SecurityFileAccount& acme = account.files[0];
    EXPECT_EQ(acme.outcome, FileOutcome::NotWritten);
    ASSERT_TRUE(acme.failure.has_value());
    EXPECT_EQ(acme.failure->kind, kind);
    EXPECT_EQ(acme.failure->path, Path(kAcme));
    EXPECT_EQ(acme.failure->cause.path, Path(kAcme));
    EXPECT_NE(Output("in.log").find("Error processing AcmeCorp data."), std::string::npos);
    EXPECT_EQ(account.files[1].outcome, FileOutcome::WrittenAnew) << "the next file is written";
  }
};

// A file whose presence or records the run cannot learn is never written
// anew, nor appended to blind.
TEST_F(FailingDiskTest, AFileThatCannotBeLookedAtOrReadIsLeftAsItWas) {
  struct Case {
    const char* what;
    Call call;
    int nth;
    int error;
    ErrorKind kind;
  };
  const std::vector<Case> cases = {
      {"its presence, asked before any file is written", Call::Stat, 1, EIO,
       ErrorKind::InputOutput},
      {"its presence, refused before any file is written", Call::Stat, 1, EACCES,
       ErrorKind::AccessDenied},
      {"its presence, asked again when it is written", Call::Stat, 2, EIO, ErrorKind::InputOutput},
      {"its opening for the records it holds", Call::Open, 1, EIO, ErrorKind::InputOutput},
      {"its opening for the records it holds, refused", Call::Open, 1, EACCES,
       ErrorKind::AccessDenied},
      {"its opening for the records it holds, interrupted", Call::Open, 1, EINTR,
       ErrorKind::InputOutput},
      {"reading the records it holds", Call::Read, 1, EIO, ErrorKind::InputOutput},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FailingCall failing(c.call, kAcme, c.nth, c.error);
    const RunAccount account = AppendOverGathered();
    EXPECT_TRUE(failing.Met());
    ExpectUntouchedAndNamed(account, c.kind);
  }
}

// An append that fails is cut back; where the cut-back fails too, the run
// says the file may now end in part of a record, and where it began.
TEST_F(FailingDiskTest, AFailedCutBackIsToldWithTheLengthBeforeTheRun) {
  FailingCall full(Call::Write, kAcme, 1, ENOSPC);
  FailingCall stuck(Call::Ftruncate, kAcme, 1, EIO);
  const RunAccount account = AppendOverGathered();
  ASSERT_TRUE(full.Met() && stuck.Met());
  const SecurityFileAccount& acme = account.files[0];
  EXPECT_EQ(acme.outcome, FileOutcome::NotWritten);
  ASSERT_TRUE(acme.failure.has_value());
  EXPECT_EQ(acme.failure->kind, ErrorKind::DiskFull);
  EXPECT_EQ(acme.failure->path, Path(kAcme));
  EXPECT_EQ(acme.failure->cause.lengthBefore, static_cast<std::int64_t>(kBefore.size()));
}

// Two securities whose names give one file: a run writing anew gathers the
// second after the first, and a failure to learn that the first's file is
// there must not have the second replace it. (The first look, before the
// run writes, is whether the file holds transactions it would replace.)
TEST_F(FailingDiskTest, ASecondSecurityOfOneFileNeverReplacesTheFirstsRecords) {
  host.append = false;
  UseInput(Qif({"!Type:Invst", "D1/2'24", "YAcme Corp", "^", "D1/3'24", "YAcme-Corp", "^"}));
  FailingCall failing(Call::Stat, kAcme, 2, EIO);
  const RunAccount account = Run();
  ASSERT_TRUE(failing.Met());
  EXPECT_EQ(Output(kAcme), Qif({"!Type:Invst", "D1/2'24", "YAcme Corp", "^"}));
  ASSERT_EQ(account.files.size(), 2u);
  EXPECT_EQ(account.files[0].outcome, FileOutcome::WrittenAnew);
  EXPECT_EQ(account.files[1].outcome, FileOutcome::NotWritten);
  ASSERT_TRUE(account.files[1].failure.has_value());
  EXPECT_EQ(account.files[1].failure->cause.path, Path(kAcme));
}

// A log that fails while the output stage writes its rows: the message is
// the log's, so that nobody is told its rows say how far the stage got.
TEST_F(FailingDiskTest, ALogThatFailsInTheOutputStageIsToldAsTheLogs) {
  bool met = false;
  for (int nth = 1; nth <= 20 && !met; ++nth) {
    FailingCall full(Call::Write, "in.log", nth, ENOSPC);
    const RunAccount account = AppendOverGathered();
    for (const MessageReport& report : account.messages) {
      if (report.stage != RunStage::OutputStage)
        continue;
      met = true;
      EXPECT_EQ(report.file, FileRole::Log);
      EXPECT_EQ(report.path, Path("in.log"));
    }
  }
  EXPECT_TRUE(met) << "no write of the log failed within the output stage";
}

// Every single failing call of the kinds a security file meets, at each of
// its first few occurrences: the file is as it was or as a clean run makes
// it, and named as not written where it is not the latter.
TEST_F(FailingDiskTest, EachSingleFailingCallLeavesTheFileAsItWasOrWhole) {
  const std::string clean = kBefore + kRecord;
  for (const Call call : {Call::Stat, Call::Open, Call::Read, Call::Write, Call::Ftruncate}) {
    for (int nth = 1; nth <= 4; ++nth) {
      for (const int error : {EIO, EACCES, ENOSPC}) {
        SCOPED_TRACE(::testing::Message() << "call " << static_cast<int>(call) << ", occurrence "
                                          << nth << ", error " << error);
        FailingCall failing(call, kAcme, nth, error);
        const RunAccount account = AppendOverGathered();
        const std::string after = Output(kAcme);
        EXPECT_TRUE(after == kBefore || after == clean) << after;
        if (after == clean)
          continue;
        ASSERT_FALSE(account.files.empty());
        EXPECT_TRUE(account.files[0].Failed());
        ASSERT_TRUE(account.files[0].failure.has_value());
        EXPECT_EQ(account.files[0].failure->path, Path(kAcme));
        EXPECT_FALSE(account.messages.empty());
      }
    }
  }
}

} // namespace
} // namespace corvane
