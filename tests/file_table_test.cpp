#include "file_table.h"
#include "run_error.h"
#include "scratch_mount.h"
#include "temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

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
  files.Open(1, path, OpenMode::Input);
}

TEST(FileTableTest, APipeNobodyReadsFailsInsteadOfWaiting) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "Acme.qif").c_str(), 0600), 0);
  FileTable files;
  EXPECT_EQ(KindOfOpen(files, 3, dir / "Acme.qif", OpenMode::Output), ErrorKind::InputOutput);
  EXPECT_EQ(KindOfOpen(files, 2, dir / "Acme.qif", OpenMode::Append), ErrorKind::InputOutput);
}

TEST(FileTableTest, FullDiskIsReportedAndWhatFitStays) {
  TempDir dir;
  testing::ScratchMount disk(dir / "disk", 64 * 1024);
  if (!disk.mounted())
    GTEST_SKIP() << "cannot mount a small file system here (needs root)";
  FileTable files;
  files.Open(3, dir / "disk/big.qif", OpenMode::Output);
  const std::string line(99, 'x');
  ErrorKind kind = ErrorKind::InvalidArgument;
  try {
    for (int i = 0; i < 2000; ++i)
      files.WriteLine(3, line);
    files.Close(3);
  } catch (const RunError& error) {
    kind = error.Kind();
  }
  EXPECT_EQ(kind, ErrorKind::DiskFull);
  files.Close(3);
  EXPECT_FALSE(files.IsOpen(3));
  const std::string kept = ReadFile(dir / "disk/big.qif");
  EXPECT_GT(kept.size(), 0u);
  EXPECT_EQ(kept.substr(0, 101), line + "\r\n");
}

TEST(FileTableTest, DeviceThatIsFullFailsAtTheWrite) {
  FileTable files;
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
