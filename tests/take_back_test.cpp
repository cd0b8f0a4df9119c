// Every run into a folder can be taken back: each security file it touched
// goes back, whole, to how it was before, unless it was changed since.

#include "file_size_limit.h"
#include "run_fixture.h"
#include "take_back.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace corvane {
namespace {

using testing::Qif;
using testing::RunFixture;
using testing::WriteFile;

using Folder = std::map<std::string, std::string>;

std::string Buy(const std::string& date, const std::string& security) {
  return Qif({"D" + date, "NBuy", "Y" + security, "Q10", "^"});
}

const std::string kHeader = "!Type:Invst\r\n";
const ClockReading kLater{"Wednesday, March 17, 1999", "9:05 AM"};

int FailingLink(const char*, const char*) {
  errno = EPERM;
  return -1;
}

class TakeBackTest : public RunFixture {
protected:
  ~TakeBackTest() override { TakeBackJournal::UseLinkCall(nullptr); }

  // The security files of the folder and what they hold: the run's input,
  // its log and the hidden take-back entry are no security files.
  Folder SecurityFiles() const {
    Folder files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".qif") && name != "in.qif" && !name.starts_with('.'))
        files[name] = Output(name);
    }
    return files;
  }

  void Gather(const Folder& files) {
    for (const auto& [name, bytes] : files)
      WriteFile(dir / name, bytes);
  }

  RunAccount RunOver(const std::string& records, bool append) {
    UseInput(kHeader + records);
    host.append = append;
    return Run();
  }

  TakeBackAccount TakeBack() { return TakeBackLastRun(dir.path().string(), kLater); }
};

const std::string jan = Buy("1/5'24", "Acme"), apr = Buy("4/5'24", "Acme"),
                  dec = Buy("12/5'24", "Acme"), beta = Buy("2/2'24", "Beta"),
                  beta2 = Buy("3/3'24", "Beta");

// One run, then its take-back: the folder is as before the run, every file
// the run touched back, and the log says so in one more line.
TEST_F(TakeBackTest, EachRunGoesBackWhole) {
  struct Case {
    const char* what;
    Folder before;
    std::string records;
    bool append;
    AlreadyThereAnswer answer;
    FileFate acme; // what the take-back did to Acme.qif
  };
  const std::vector<Case> cases = {
      {"anew into an empty folder", {}, jan + beta, false, AlreadyThereAnswer::AppendAll,
       FileFate::Removed},
      {"anew over gathered files",
       {{"Acme.qif", kHeader + jan + apr}, {"Beta.qif", kHeader + beta}, {"Other.qif", kHeader}},
       dec + beta2, false, AlreadyThereAnswer::AppendAll, FileFate::Restored},
      {"append", {{"Acme.qif", kHeader + jan}}, apr + beta, true, AlreadyThereAnswer::AppendAll,
       FileFate::Restored},
      {"append with records left out", {{"Acme.qif", kHeader + jan + apr}}, jan + apr + dec + beta,
       true, AlreadyThereAnswer::LeaveOut, FileFate::Restored},
      {"append, every record left out", {{"Acme.qif", kHeader + jan}}, jan + beta, true,
       AlreadyThereAnswer::LeaveOut, FileFate::AsBefore},
      {"two securities gathered in one new file", {}, jan + Buy("1/6'24", "Ac me"), false,
       AlreadyThereAnswer::AppendAll, FileFate::Removed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directory(dir.path());
    Gather(c.before);
    host.alreadyThereAnswer = c.answer;
    const RunAccount run = RunOver(c.records, c.append);
    ASSERT_TRUE(run.messages.empty());
    ASSERT_NE(SecurityFiles(), c.before);
    const std::string logAfterRun = Output("in.log");
    const Folder afterRun = SecurityFiles();
    const TakeBackAccount foreseen = ForeseeTakeBack(dir.path().string());
    EXPECT_EQ(SecurityFiles(), afterRun) << "foreseeing changes nothing";

    const TakeBackAccount back = TakeBack();
    EXPECT_EQ(back.outcome, TakeBackAccount::Outcome::Done);
    ASSERT_EQ(foreseen.files.size(), back.files.size());
    for (std::size_t at = 0; at < back.files.size(); ++at)
      EXPECT_EQ(foreseen.files[at].fate, back.files[at].fate) << back.files[at].path;
    EXPECT_EQ(SecurityFiles(), c.before);
    ASSERT_FALSE(back.files.empty());
    EXPECT_EQ(back.files[0].path, dir / "Acme.qif");
    EXPECT_EQ(back.files[0].fate, c.acme);
    EXPECT_EQ(back.Back(), static_cast<Count>(back.files.size()));
    EXPECT_EQ(back.run.input, dir / "in.qif");
    EXPECT_EQ(back.run.when.time, host.clock.time);
    const std::string log = Output("in.log");
    ASSERT_TRUE(log.starts_with(logAfterRun)) << "the log is never shortened";
    EXPECT_EQ(log.substr(logAfterRun.size()),
              "Taken back Wednesday, March 17, 1999   9:05 AM: the run of Tuesday, March 16, "
              "1999   10:42 AM, " +
                  std::to_string(back.files.size()) + " of " +
                  std::to_string(back.files.size()) + " files as before it\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir / ".kxcorvane-takeback"));
  }
}

// A run that fails on one file has not touched it: the files it wrote go
// back, and the failed one, never changed, is none of the run's files.
TEST_F(TakeBackTest, ARunThatFailedHalfWayGoesBackAsFarAsItWent) {
  std::string big;
  for (int day = 1; day <= 800; ++day)
    big += Buy("1/" + std::to_string(day) + "'24", "BigFund");
  const Folder before = {{"Acme.qif", kHeader + jan}, {"BigFund.qif", kHeader + big.substr(0, 40)}};
  Gather(before);
  UseInput(kHeader + apr + big + beta);
  {
    testing::FileSizeLimit full(16 * 1024); // less than BigFund's records
    const RunAccount run = Run();
    ASSERT_EQ(run.files[1].outcome, FileOutcome::NotWritten);
  }
  ASSERT_NE(Output("Acme.qif"), before.at("Acme.qif"));

  const TakeBackAccount back = TakeBack();
  EXPECT_EQ(SecurityFiles(), before);
  ASSERT_EQ(back.files.size(), 2u);
  EXPECT_EQ(back.files[0].fate, FileFate::Restored);
  EXPECT_EQ(back.files[1].fate, FileFate::Removed);
}

// A file changed after the run is the user's now: it is left alone and
// named, and the others go back.
TEST_F(TakeBackTest, AFileChangedSinceTheRunIsLeftAloneAndNamed) {
  const std::vector<std::pair<const char*, bool>> cases = {{"written anew", false},
                                                           {"appended to", true}};
  for (const auto& [what, append] : cases) {
    SCOPED_TRACE(what);
    const Folder before = {{"Acme.qif", kHeader + jan}, {"Beta.qif", kHeader + beta}};
    Gather(before);
    RunOver(apr + beta2, append);
    const std::string edited = Output("Acme.qif") + "D1/1'25\r\n^\r\n";
    WriteFile(dir / "Acme.qif", edited);

    EXPECT_EQ(ForeseeTakeBack(dir.path().string()).files[0].fate, FileFate::ChangedSince);
    const TakeBackAccount back = TakeBack();
    EXPECT_EQ(Output("Acme.qif"), edited);
    EXPECT_EQ(Output("Beta.qif"), before.at("Beta.qif"));
    EXPECT_EQ(back.files[0].fate, FileFate::ChangedSince);
    EXPECT_EQ(back.CountOf(FileFate::ChangedSince), 1);
    const std::string log = Output("in.log");
    EXPECT_TRUE(log.ends_with("1 of 2 files as before it; left alone, changed since or not "
                              "restorable: Acme.qif\r\n"))
        << log;
  }
}

// Each file goes back in one step: a take-back killed between two files
// leaves one back and one as the run left it, and taking back again
// finishes the job. Once done, there is nothing left to take back.
TEST_F(TakeBackTest, AKilledTakeBackIsFinishedByTheNextAndNoneIsRepeated) {
  const Folder before = {{"Acme.qif", kHeader + jan}, {"Beta.qif", kHeader + beta}};
  Gather(before);
  RunOver(apr + beta2, false);
  // What the killed take-back got to: Beta.qif, the last the run wrote, back.
  std::filesystem::rename(dir / ".kxcorvane-takeback/2", dir / "Beta.qif");
  ASSERT_EQ(Output("Beta.qif"), before.at("Beta.qif"));

  const TakeBackAccount back = TakeBack();
  EXPECT_EQ(SecurityFiles(), before);
  EXPECT_EQ(back.files[0].fate, FileFate::Restored);
  EXPECT_EQ(back.files[1].fate, FileFate::AsBefore);

  const std::string log = Output("in.log");
  const TakeBackAccount again = TakeBack();
  EXPECT_EQ(again.outcome, TakeBackAccount::Outcome::NothingToTakeBack);
  EXPECT_EQ(ForeseeTakeBack(dir.path().string()).outcome,
            TakeBackAccount::Outcome::NothingToTakeBack);
  EXPECT_EQ(SecurityFiles(), before);
  EXPECT_EQ(Output("in.log"), log) << "no second line";
}

// A run killed in the middle of a file it appends to leaves whole records
// of its own after the file's old end; they are cut off again.
TEST_F(TakeBackTest, AKilledRunsUnfinishedAppendIsCutBack) {
  const Folder before = {{"Acme.qif", kHeader + jan}};
  Gather(before);
  RunOver(apr, true);
  const std::string journal = dir / ".kxcorvane-takeback/journal";
  std::string text = testing::ReadFile(journal);
  text.erase(text.rfind("finished\t"));
  WriteFile(journal, text);

  const TakeBackAccount back = TakeBack();
  EXPECT_EQ(SecurityFiles(), before);
  EXPECT_EQ(back.files[0].fate, FileFate::Restored);
}

// Only the last run into a folder can be taken back; a run that writes no
// security file leaves the last one's way back as it was.
TEST_F(TakeBackTest, TheLastRunThatWroteIsTakenBack) {
  Gather({{"Acme.qif", kHeader + jan}});
  RunOver(apr, true);
  const Folder afterFirst = SecurityFiles();
  RunOver(dec, true);
  host.alreadyThereAnswer = AlreadyThereAnswer::EndRun;
  RunOver(dec, true);

  TakeBack();
  EXPECT_EQ(SecurityFiles(), afterFirst);
}

// Where the file system makes no second name for a file, the old content
// is kept as a copy, and goes back the same.
TEST_F(TakeBackTest, CopiesKeepTheOldContentWhereLinksFail) {
  TakeBackJournal::UseLinkCall(FailingLink);
  const Folder before = {{"Acme.qif", kHeader + jan + apr}, {"Beta.qif", kHeader + beta}};
  Gather(before);
  RunOver(dec + beta2, false);
  struct stat kept {};
  ASSERT_EQ(::stat((dir / ".kxcorvane-takeback/1").c_str(), &kept), 0);
  EXPECT_EQ(kept.st_nlink, 1u) << "a copy, not a second name";

  EXPECT_EQ(ForeseeTakeBack(dir.path().string()).files[0].fate, FileFate::Restored);
  const TakeBackAccount back = TakeBack();
  EXPECT_EQ(SecurityFiles(), before);
  EXPECT_EQ(back.files[0].fate, FileFate::Restored);
}

// Taking back holds the folder as a run does.
TEST_F(TakeBackTest, AFolderARunHoldsIsNotTakenBack) {
  Gather({{"Acme.qif", kHeader + jan}});
  RunOver(apr, true);
  const Folder after = SecurityFiles();
  FolderLock run;
  ASSERT_EQ(run.TryLock(dir.path().string()), FolderLock::Outcome::Held);

  EXPECT_EQ(TakeBack().outcome, TakeBackAccount::Outcome::FolderInUse);
  EXPECT_EQ(SecurityFiles(), after);
}

// A fingerprint is of the bytes alone: the run hashes them as it writes
// them, a take-back as it reads them, in pieces of other sizes.
TEST(FingerprintTest, TheBytesDecideNotThePiecesTheyCameIn) {
  std::string bytes;
  for (int i = 0; i < 100; ++i)
    bytes += static_cast<char>(i * 37);
  Fingerprint whole;
  whole.Add(bytes);
  for (const std::size_t piece : {1u, 3u, 7u, 8u, 9u, 64u}) {
    Fingerprint pieces;
    for (std::size_t at = 0; at < bytes.size(); at += piece)
      pieces.Add(std::string_view(bytes).substr(at, piece));
    EXPECT_EQ(pieces.Value(), whole.Value()) << piece;
  }
  for (const std::size_t at : {0u, 7u, 8u, 99u}) {
    std::string changed = bytes;
    changed[at] = static_cast<char>(changed[at] ^ 1);
    Fingerprint other;
    other.Add(changed);
    EXPECT_NE(other.Value(), whole.Value()) << at;
  }
  Fingerprint shorter;
  shorter.Add(std::string_view(bytes).substr(0, 99));
  EXPECT_NE(shorter.Value(), whole.Value());
}

// A way back that someone else could have written is not followed: it
// names files to remove and cut short, anywhere.
TEST_F(TakeBackTest, AWayBackOthersCanWriteIntoIsNotFollowed) {
  Gather({{"Acme.qif", kHeader + jan}});
  RunOver(apr, true);
  const Folder after = SecurityFiles();
  namespace fs = std::filesystem;
  const fs::path entry = dir / ".kxcorvane-takeback";
  for (const fs::path& written : {entry, entry / "journal"}) {
    SCOPED_TRACE(written.string());
    fs::permissions(written, fs::perms::group_write, fs::perm_options::add);
    const TakeBackAccount back = TakeBack();
    EXPECT_EQ(back.outcome, TakeBackAccount::Outcome::Failed);
    ASSERT_TRUE(back.failure.has_value());
    EXPECT_EQ(back.failure->Why().path, (entry / "journal").string());
    EXPECT_EQ(SecurityFiles(), after);
    fs::permissions(written, fs::perms::group_write, fs::perm_options::remove);
  }
  EXPECT_EQ(TakeBack().outcome, TakeBackAccount::Outcome::Done);
}

} // namespace
} // namespace corvane
