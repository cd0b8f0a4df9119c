/*
 * Exercises DriveList, which keeps one of a fixed set of volume roots as the current drive. It
 * picks the root holding a given path, emits Changed only when that choice moves, and remembers
 * the folder last opened on each volume. The fixture passes "/" and a temporary vol folder as the
 * volumes, and the temporary folder as the folder first current on "/".
 */
#include "drive_list.h"
#include "qt_text.h"
#include "temp_dir.h"

#include <QSignalSpy>
#include <filesystem>
#include <gtest/gtest.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::Q;
using testing::TempDir;

// A folder of the temporary folder stands in for a second mounted volume.
class DriveListTest : public ::testing::Test {
protected:
  DriveListTest() { fs::create_directories(dir.path() / "vol/data/q"); }

  TempDir dir;
  const QString volume = Q(dir / "vol");
  ui::DriveList drives{{QStringLiteral("/"), volume}, Q(dir.path().string()), nullptr};
  // The spy counts Changed emissions from construction on, so the counts below include every
  // SetDriveFrom call.
  QSignalSpy changes{&drives, &ui::DriveList::Changed};
};

TEST_F(DriveListTest, SelectsTheVolumeHoldingAPathAndReportsEachChange) {
  EXPECT_EQ(drives.Drive(), QStringLiteral("/"));

  drives.SetDriveFrom(Q(dir / "vol/data/q"));
  EXPECT_EQ(drives.Drive(), volume);
  EXPECT_EQ(changes.count(), 1);

  drives.SetDriveFrom(volume); // the same volume: no change
  EXPECT_EQ(changes.count(), 1);
  // "volume-not" begins with the volume's text but lies outside it, so the match must respect
  // folder boundaries; no volume but "/" holds it, and leaving vol is a change.
  drives.SetDriveFrom(Q(dir / "volume-not")); // only a prefix of the text
  EXPECT_EQ(drives.Drive(), QStringLiteral("/"));
  EXPECT_EQ(changes.count(), 2);
}

TEST_F(DriveListTest, EachVolumeKeepsTheFolderLastOpenedOnIt) {
  drives.SetDriveFrom(volume);
  EXPECT_EQ(drives.CurrentFolder(), volume); // its root at first

  drives.RememberFolder(Q(dir / "vol/data"));
  drives.SetDriveFrom(QStringLiteral("/"));
  EXPECT_EQ(drives.CurrentFolder(), Q(dir.path().string()));
  drives.SetDriveFrom(volume);
  EXPECT_EQ(drives.CurrentFolder(), Q(dir / "vol/data"));
}

TEST(UserVolumeRootsTest, OffersTheRootButNoPseudoFileSystems) {
  // The roots come from the running system, so only the presence of "/" and the absence of pseudo
  // file system prefixes can be checked.
  const QStringList roots = ui::UserVolumeRoots();
  EXPECT_TRUE(roots.contains(QStringLiteral("/")));
  for (const QString& root : roots) {
    EXPECT_FALSE(root.startsWith(QStringLiteral("/proc")) || root.startsWith(QStringLiteral("/sys")) ||
                 root.startsWith(QStringLiteral("/dev")) || root.startsWith(QStringLiteral("/run")))
        << root.toStdString();
  }
}

} // namespace
} // namespace corvane
