/*
 * Tests FileTable, which holds files under small numbers opened for Input, Output or Append. It
 * reads lines ended by CR LF, CR or LF, writes lines ended by CR LF, and throws a RunError with a
 * kind for each failure. A file opened for Output is written into a replacement beside it, named
 * from the file's path, ".kxcorvane-", the process number and ".tmp", which takes the file's place
 * only at Close. Abandon drops that replacement, and a failed append is cut back to what was
 * written before. Full disks come from FileSizeLimit or a small ScratchMount, and tests without
 * the rights they need skip.
 */
#include "file_size_limit.h"
#include "file_table.h"
#include "run_error.h"
#include "scratch_mount.h"
#include "temp_dir.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {
namespace {

using testing::FilesIn;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// Returns the kind that Open throws. An Open that succeeds is reported as a test failure and
// returns InvalidArgument, a kind none of the callers expect.
ErrorKind KindOfOpen(FileTable& files, int number, const std::string& path,
                     OpenMode mode) {
  try {
    files.Open(number, path, mode);
  } catch (const RunError& error) {
    return error.Kind();
  }
  ADD_FAILURE() << path << " opened";
  return ErrorKind::InvalidArgument;
}

// Checks AtEnd before each ReadLine, so an empty file gives no lines and a last line with no
// terminator is still read.
std::vector<std::string> ReadAllLines(const std::string& path) {
  FileTable files;
  files.Open(1, path, OpenMode::Input);
  std::vector<std::string> lines;
  std::string line;
  while (!files.AtEnd(1)) {
    files.ReadLine(1, line);
    lines.push_back(line);
  }
  return lines;
}

struct LineEndCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> lines;
};

TEST(FileTableTest, LinesEndAtCrLfCrOrLf) {
  const std::string longLine(64 * 1024 - 1, 'x'); // its CR is a chunk's last byte
  // Only a CR followed by an LF is one terminator: "a\n\rb" gives "a", an empty line, then "b". A
  // terminator at the very end starts no further line, so "\r\n" alone is one empty line.
  const std::vector<LineEndCase> cases = {
      {"empty file", "", {}},
      {"CR LF", "D1\r\nYA\r\n", {"D1", "YA"}},
      {"CR alone", "D1\rYA\r", {"D1", "YA"}},
      {"LF alone", "D1\nYA\n", {"D1", "YA"}},
      {"no final terminator", "D1\r\nYA", {"D1", "YA"}},
      {"empty lines kept", "a\r\n\r\n\n\rb", {"a", "", "", "", "b"}},
      {"LF then CR is two ends", "a\n\rb", {"a", "", "b"}},
      {"a lone terminator", "\r\n", {""}},
      {"CR LF split over two reads", longLine + "\r\nnext", {longLine, "next"}},
  };
  TempDir dir;
  for (const LineEndCase& c : cases) {
    WriteFile(dir / "in.qif", c.bytes);
    EXPECT_EQ(ReadAllLines(dir / "in.qif"), c.lines) << c.what;
  }
}

// A number can be opened again once it is closed. Output empties an existing file even when
// nothing is written, and Append keeps what is there.
TEST(FileTableTest, WritesLinesWithCrLfAndAppendsOrEmpties) {
  TempDir dir;
  const std::string path = dir / "out.qif";
  FileTable files;
  files.Open(3, path, OpenMode::Output);
  files.WriteLine(3, "!Type:Invst");
  files.WriteLine(3, "^");
  files.Close(3);
  EXPECT_EQ(ReadFile(path), "!Type:Invst\r\n^\r\n");

  files.Open(3, path, OpenMode::Append);
  files.WriteLine(3, "D1");
  files.Close(3);
  EXPECT_EQ(ReadFile(path), "!Type:Invst\r\n^\r\nD1\r\n");

  files.Open(3, path, OpenMode::Output);
  files.Close(3);
  EXPECT_EQ(ReadFile(path), "");
}

// The held file is known by what it is, not by its name: opens through the symlink and the hard
// link are refused too. A refused Open leaves numbers 2 and 3 free.
TEST(FileTableTest, AFileHeldOpenCannotBeOpenedAgainByAnyName) {
  TempDir dir;
  const std::string input = dir / "Acme.qif";
  WriteFile(input, "D1\r\n");
  std::filesystem::create_symlink(input, dir / "link.qif");
  std::filesystem::create_hard_link(input, dir / "hard.qif");

  FileTable files;
  files.Open(1, input, OpenMode::Input);
  EXPECT_EQ(KindOfOpen(files, 1, dir / "other.qif", OpenMode::Output),
            ErrorKind::FileAlreadyOpen) << "number in use";
  for (const std::string name : {"Acme.qif", "link.qif", "hard.qif"}) {
    EXPECT_EQ(KindOfOpen(files, 3, dir / name, OpenMode::Output),
              ErrorKind::FileAlreadyOpen) << name;
    EXPECT_EQ(KindOfOpen(files, 2, dir / name, OpenMode::Append),
              ErrorKind::FileAlreadyOpen) << name;
  }
  EXPECT_FALSE(files.IsOpen(2));
  EXPECT_FALSE(files.IsOpen(3));
  files.CloseAll();
  EXPECT_EQ(ReadFile(input), "D1\r\n") << "the input is never emptied or extended";
}

// A missing file and an empty path give FileNotFound, a missing folder on the way gives
// PathNotFound, and a folder opened as a file gives FileNotFound in every mode.
TEST(FileTableTest, OpeningFailuresNameWhatIsWrong) {
  TempDir dir;
  std::filesystem::create_directory(dir / "folder");
  FileTable files;
  EXPECT_EQ(KindOfOpen(files, 1, dir / "missing.qif", OpenMode::Input),
            ErrorKind::FileNotFound);
  EXPECT_EQ(KindOfOpen(files, 1, "", OpenMode::Input), ErrorKind::FileNotFound);
  EXPECT_EQ(KindOfOpen(files, 1, dir / "nowhere/in.qif", OpenMode::Input),
            ErrorKind::PathNotFound);
  EXPECT_EQ(KindOfOpen(files, 2, dir / "nowhere/in.log", OpenMode::Append),
            ErrorKind::PathNotFound);
  for (OpenMode mode : {OpenMode::Input, OpenMode::Output, OpenMode::Append})
    EXPECT_EQ(KindOfOpen(files, 1, dir / "folder", mode), ErrorKind::FileNotFound);
  EXPECT_EQ(RunError(ErrorKind::FileNotFound).MessageStart(), "Error 53 File not found");
}

// Skips where ReadOnlyFolder could not be set up. Otherwise neither a new file in the folder nor a
// rewrite of the file in it may be made, and the old file keeps "x".
TEST(FileTableTest, ReadOnlyPlaceIsAccessDenied) {
  TempDir dir;
  testing::ReadOnlyFolder folder(dir / "ro", {{"old.qif", "x"}});
  if (!folder.ready())
    GTEST_SKIP() << "cannot make a read-only folder here";
  FileTable files;
  EXPECT_EQ(KindOfOpen(files, 2, dir / "ro/new.log", OpenMode::Append),
            ErrorKind::AccessDenied);
  EXPECT_EQ(KindOfOpen(files, 3, dir / "ro/old.qif", OpenMode::Output),
            ErrorKind::AccessDenied);
  EXPECT_EQ(ReadFile(dir / "ro/old.qif"), "x");
}

TEST(FileTableTest, AFileWithoutWritePermissionIsNeverWritten) {
  TempDir dir;
  const std::string path = dir / "Locked.qif";
  WriteFile(path, "old");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read);
  FileTable files;
  EXPECT_EQ(KindOfOpen(files, 3, path, OpenMode::Output), ErrorKind::AccessDenied);
  EXPECT_EQ(KindOfOpen(files, 2, path, OpenMode::Append), ErrorKind::AccessDenied);
  EXPECT_EQ(ReadFile(path), "old") << "also when running as root";
  // Reading is still allowed; only writing needs the write permission.
  files.Open(1, path, OpenMode::Input);
}

// Opening a FIFO for writing with no reader would block, so the expected result in both modes is
// an InputOutput failure.
TEST(FileTableTest, APipeNobodyReadsFailsInsteadOfWaiting) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "Acme.qif").c_str(), 0600), 0);
  FileTable files;
  EXPECT_EQ(KindOfOpen(files, 3, dir / "Acme.qif", OpenMode::Output), ErrorKind::InputOutput);
  EXPECT_EQ(KindOfOpen(files, 2, dir / "Acme.qif", OpenMode::Append), ErrorKind::InputOutput);
}

// Every file other than `keep` in `folder`: a replacement left behind shows.
std::vector<std::string> OtherFiles(const std::string& folder, const std::string& keep) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename() != keep)
      names.push_back(entry.path().filename().string());
  return names;
}

// Writes far more than the disk takes into the file at `path`, anew and then
// appending: the disk is a small file system, or, where `limit` is given, a
// file may grow to that many bytes only.
void ExpectAFullDiskToLeaveTheFileAsItWas(const std::string& path,
                                          std::optional<rlim_t> limit) {
  // Each mode starts over from the same 20 bytes of old content. The loop writes at least 2000 ×
  // 101 = 202,000 bytes, over three times the 64 KiB either disk takes.
  const std::string old = "!Type:Invst\r\nD0\r\n^\r\n";
  const std::string line(99, 'x');
  for (OpenMode mode : {OpenMode::Output, OpenMode::Append}) {
    WriteFile(path, old);
    FileTable files;
    files.Open(3, path, mode);
    ErrorKind kind = ErrorKind::InvalidArgument;
    {
      // The limit holds only inside this block, so the WriteFile of the next round is not limited.
      // FileSizeLimit restores the earlier limit when it goes.
      std::optional<testing::FileSizeLimit> full;
      if (limit)
        full.emplace(*limit);
      try {
        for (int i = 0; i < 2000; ++i) {
          files.WriteLine(3, line);
          files.EndRecord(3);
        }
        files.Close(3);
      } catch (const RunError& error) {
        kind = error.Kind();
        // After a failure, Abandon must leave the file as it was before the Open and the number
        // closed, which the checks below expect.
        files.Abandon(3);
      }
    }
    EXPECT_EQ(kind, ErrorKind::DiskFull);
    EXPECT_FALSE(files.IsOpen(3));
    EXPECT_EQ(ReadFile(path), old) << "byte for byte as before";
    const std::filesystem::path file(path);
    EXPECT_EQ(OtherFiles(file.parent_path(), file.filename()), std::vector<std::string>{});
  }
}

TEST(FileTableTest, AFullDiskLeavesAFileWrittenAnewOrAppendedToAsItWas) {
  TempDir dir;
  ExpectAFullDiskToLeaveTheFileAsItWas(dir / "big.qif", 64 * 1024);
}

// The same where the system itself runs out of room. The one test that
// needs the right to mount.
TEST(FileTableTest, AFullFileSystemLeavesAFileWrittenAnewOrAppendedToAsItWas) {
  TempDir dir;
  testing::ScratchMount disk(dir / "disk", 64 * 1024);
  if (!disk.mounted())
    GTEST_SKIP() << "cannot mount a small file system here (needs root)";
  ExpectAFullDiskToLeaveTheFileAsItWas(dir / "disk/big.qif", std::nullopt);
}

TEST(FileTableTest, ALineThatDoesNotFitIsCutBackAndEarlierLinesStay) {
  TempDir dir;
  const std::string path = dir / "in.log";
  // old is 8090 bytes plus CR LF, 8092 in all. The "a" line adds 62 for 8154, which leaves 38 of
  // the 8192 allowed bytes for the 62-byte "b" line.
  const std::string old = std::string(8192 - 102, 'o') + "\r\n";
  WriteFile(path, old);
  FileTable files;
  files.Open(2, path, OpenMode::Append);
  {
    testing::FileSizeLimit full(8192);
    files.WriteLine(2, std::string(60, 'a')); // fits
    files.Flush(2);
    files.WriteLine(2, std::string(60, 'b')); // only its first 38 bytes would
    // The failed flush is expected to remove the 38 bytes that did fit.
    EXPECT_THROW(files.Flush(2), RunError);
  }
  EXPECT_EQ(ReadFile(path), old + std::string(60, 'a') + "\r\n");
  EXPECT_NO_THROW(files.Close(2)) << "nothing is left to write";
  EXPECT_EQ(ReadFile(path), old + std::string(60, 'a') + "\r\n");
}

TEST(FileTableTest, ANewContentTakesTheFilesPlaceOnlyAtTheClose) {
  TempDir dir;
  const std::string path = dir / "Acme.qif";
  WriteFile(path, "old");
  const std::string replacement = path + ".kxcorvane-" + std::to_string(::getpid()) + ".tmp";
  FileTable files;
  files.Open(3, path, OpenMode::Output);
  files.WriteLine(3, std::string(100 * 1024, 'n'));
  files.EndRecord(3);
  EXPECT_EQ(ReadFile(path), "old");
  // After EndRecord, the 100 KiB line and its CR LF are already in the replacement while the file
  // itself still reads "old".
  EXPECT_EQ(ReadFile(replacement).size(), 100 * 1024 + 2u);
  files.Abandon(3);
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_FALSE(std::filesystem::exists(replacement));

  files.Open(3, path, OpenMode::Output);
  files.WriteLine(3, "new");
  files.Close(3);
  EXPECT_EQ(ReadFile(path), "new\r\n");
  EXPECT_FALSE(std::filesystem::exists(replacement));
}

TEST(FileTableTest, AFileWrittenAnewKeepsItsPermissionsAndItsLinks) {
  TempDir dir;
  namespace fs = std::filesystem;
  WriteFile(dir / "Acme.qif", "old");
  fs::permissions(dir / "Acme.qif", fs::perms::owner_read | fs::perms::owner_write |
                                        fs::perms::group_read);
  fs::create_directory(dir / "keep");
  WriteFile(dir / "keep/Beta.qif", "old");
  fs::create_symlink("keep/Beta.qif", dir / "Beta.qif");
  fs::create_symlink(dir / "keep/Gamma.qif", dir / "Gamma.qif"); // points nowhere yet
  fs::create_symlink("Beta.qif", dir / "Chain.qif");

  FileTable files;
  for (const std::string name : {"Acme.qif", "Beta.qif", "Gamma.qif", "Chain.qif"}) {
    files.Open(3, dir / name, OpenMode::Output);
    files.WriteLine(3, name);
    files.Close(3);
  }
  EXPECT_EQ(ReadFile(dir / "Acme.qif"), "Acme.qif\r\n");
  EXPECT_EQ(fs::status(dir / "Acme.qif").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  for (const std::string name : {"Beta.qif", "Gamma.qif", "Chain.qif"})
    EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
  EXPECT_EQ(ReadFile(dir / "keep/Beta.qif"), "Chain.qif\r\n");
  EXPECT_EQ(ReadFile(dir / "keep/Gamma.qif"), "Gamma.qif\r\n");
  // keep holds just these two files, so no replacement is left there.
  EXPECT_EQ(OtherFiles(dir / "keep", "Beta.qif"), std::vector<std::string>{"Gamma.qif"});
}

// A name counts as a replacement only when it is a file name, ".kxcorvane-", digits and ".tmp". It
// is removed when no process has that number or when the number is this process's own. A file held
// open as input and a directory are kept even when their names fit.
TEST(FileTableTest, OnlyReplacementsOfEndedProcessesAreRemoved) {
  TempDir dir;
  const std::string mine = std::to_string(::getpid());
  const std::vector<std::string> gone = {
      "Acme.qif.kxcorvane-999999999.tmp", // no such process
      "Beta.qif.kxcorvane-" + mine + ".tmp", // an earlier process with this number
  };
  const std::vector<std::string> kept = {
      "Gamma.qif.kxcorvane-1.tmp", // its process still runs
      "notes.tmp", "Acme.qif", ".kxcorvane-999999999.tmp", "x.kxcorvane-.tmp",
      "x.kxcorvane-12a.tmp", "input.kxcorvane-999999999.tmp",
  };
  for (const std::string& name : gone)
    WriteFile(dir / name, "x");
  for (const std::string& name : kept)
    WriteFile(dir / name, "x");
  std::filesystem::create_directory(dir / "Dir.qif.kxcorvane-999999999.tmp");

  FileTable files;
  files.Open(1, dir / "input.kxcorvane-999999999.tmp", OpenMode::Input);
  files.RemoveStrayReplacements(dir.path().string());
  for (const std::string& name : gone)
    EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
  for (const std::string& name : kept)
    EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
  EXPECT_TRUE(std::filesystem::exists(dir / "Dir.qif.kxcorvane-999999999.tmp"));
}

// The folder leaves room for "/Acme.qif" up to the longest path the system
// takes, and none for the longer names of replacements beside the files.
TEST(FileTableTest, AFolderNearThePathLimitTakesEveryFileItsPathAllows) {
  TempDir dir;
  // The folder's length leaves "/Acme.qif" exactly enough room for a path of PATH_MAX - 1
  // characters, the longest that fits in PATH_MAX with its terminating NUL.
  const std::string folder =
      testing::DeepFolder(dir.path(), PATH_MAX - 1 - std::string("/Acme.qif").size());
  const std::string path = folder + "/Acme.qif";
  FileTable files;
  // Writing anew, abandoning, then writing anew again are expected to work here even though a
  // replacement's longer name would not fit beside the file. The last text is what stays.
  for (const std::string text : {"new", "abandoned", "newer"}) {
    files.Open(3, path, OpenMode::Output);
    files.WriteLine(3, text);
    if (text == "abandoned")
      files.Abandon(3);
    else
      files.Close(3);
  }
  EXPECT_EQ(ReadFile(path), "newer\r\n");

  const std::string log = folder + "/in.log";
  WriteFile(log, "old\r\n");
  files.Open(2, log, OpenMode::Append);
  files.WriteLine(2, "kept");
  files.Flush(2);
  files.WriteLine(2, std::string(100, 'x'));
  {
    // 64 bytes hold "old\r\nkept\r\n" (11 bytes) but not the 102-byte line after it, so the flush
    // fails and the log is cut back to 11 bytes.
    testing::FileSizeLimit full(64);
    EXPECT_THROW(files.Flush(2), RunError);
  }
  files.Close(2);
  EXPECT_EQ(ReadFile(log), "old\r\nkept\r\n") << "cut back";

  // The stray replacement's full path would go past PATH_MAX, so it is made with openat, relative
  // to a descriptor for the folder.
  const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  ::close(::openat(fd, "Beta.qif.kxcorvane-999999999.tmp", O_WRONLY | O_CREAT, 0600));
  ::close(fd);
  EXPECT_EQ(FilesIn(folder).size(), 3u);
  files.RemoveStrayReplacements(folder);
  EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"Acme.qif", "in.log"}));
}

TEST(FileTableTest, LinesUpToTheMaximumAreReadAndALongerOneIsRefused) {
  TempDir dir;
  const std::string longest(FileTable::kMaxLineLength, 'x');
  // The file holds "a", a line of kMaxLineLength bytes and "b". It ends with that long line plus
  // one byte more and no terminator, which is refused.
  WriteFile(dir / "in.qif", "a\r\n" + longest + "\r\nb\r\n" + longest + "y");
  FileTable files;
  files.Open(1, dir / "in.qif", OpenMode::Input);
  std::string line;
  for (const std::string& expected : {std::string("a"), longest, std::string("b")}) {
    files.ReadLine(1, line);
    EXPECT_EQ(line.size(), expected.size());
    // Comparing as a bool keeps a mismatch report to true or false instead of printing lines of
    // kMaxLineLength bytes.
    EXPECT_EQ(line == expected, true);
  }
  try {
    files.ReadLine(1, line);
    FAIL() << "a line of " << line.size() << " bytes was read";
  } catch (const RunError& error) {
    EXPECT_EQ(error.MessageStart(), "Error 59 Line too long");
    // The error also carries which ceiling was hit and its greatest allowed value.
    EXPECT_EQ(error.Hit().ceiling, Ceiling::LineLength);
    EXPECT_EQ(error.Hit().most, static_cast<std::int64_t>(FileTable::kMaxLineLength));
  }
}

// A pipe whose writer is this test: nothing, then lines, then silence while
// the writer keeps it open. The wait handler sees each slice of waiting.
TEST(FileTableTest, AWaitForAPipeGoesInSlicesUntilTheHandlerGivesUp) {
  TempDir dir;
  const std::string fifo = dir / "in.qif";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  FileTable files;
  int slices = 0;
  // The handler runs once per slice and says whether to go on. It answers false on its third call,
  // so each wait lasts three slices.
  files.SetWaitHandler([&slices] { return ++slices < 3; });
  files.Open(1, fifo, OpenMode::Input); // no writer: does not block
  // With no writer the pipe shows no data, so AtEnd waits its three slices and then reports the
  // end.
  EXPECT_TRUE(files.AtEnd(1));
  EXPECT_EQ(slices, 3);

  // A nonblocking open for writing succeeds only while a reader has the FIFO open, and here that
  // reader is the FileTable.
  const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::write(writer, "D1\n", 3), 3);
  slices = 0;
  std::string line;
  ASSERT_FALSE(files.AtEnd(1));
  files.ReadLine(1, line);
  EXPECT_EQ(line, "D1");
  // Data that is already there needs no waiting.
  EXPECT_EQ(slices, 0);
  EXPECT_TRUE(files.AtEnd(1)) << "the writer stalls";
  EXPECT_EQ(slices, 3);

  ASSERT_EQ(::write(writer, "YA\n", 3), 3);
  ::close(writer);
  slices = 0;
  ASSERT_FALSE(files.AtEnd(1));
  files.ReadLine(1, line);
  EXPECT_EQ(line, "YA");
  EXPECT_TRUE(files.AtEnd(1)) << "the writer has gone: the end";
  EXPECT_EQ(slices, 0);
}

TEST(FileTableTest, DeviceThatIsFullFailsAtTheWrite) {
  FileTable files;
  // /dev/full accepts the open and fails each write with ENOSPC. The test expects the failure to
  // come at Close, after the WriteLine, and the number to be closed even so.
  files.Open(3, "/dev/full", OpenMode::Output);
  files.WriteLine(3, "^");
  try {
    files.Close(3);
    FAIL() << "no error";
  } catch (const RunError& error) {
    EXPECT_EQ(error.Kind(), ErrorKind::DiskFull);
  }
  EXPECT_FALSE(files.IsOpen(3));
}

} // namespace
} // namespace corvane
