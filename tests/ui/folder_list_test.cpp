/*
 * Tests FolderList, a list widget showing the folders from the root down to the open folder,
 * followed by that folder's subfolders. It keeps the open path apart from the highlighted row and
 * follows the disk through file notifications. The fixture makes b, B2, b10, b9, c and .hidden
 * under a before the list is built, since members initialise in declaration order. The list is
 * shown so that key and mouse events reach it, and a spy on Changed counts each move of the open
 * folder.
 */
#include "folder_list.h"
#include "qt_text.h"
#include "temp_dir.h"

#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::Q;
using testing::TempDir;

class FolderListTest : public ::testing::Test {
protected:
  FolderListTest() {
    list.resize(200, 200);
    list.show();
  }

  static bool MakeFolders(const TempDir& dir) {
    for (const char* name : {"b", "B2", "b10", "b9", "c", ".hidden"})
      fs::create_directories(dir.path() / "a" / name);
    return true;
  }

  QStringList Entries() const {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
      texts.append(list.item(row)->text());
    return texts;
  }

  TempDir dir;
  bool made = MakeFolders(dir);
  ui::FolderList list{Q(dir / "a"), nullptr};
  QSignalSpy changes{&list, &ui::FolderList::Changed};
};

TEST_F(FolderListTest, ListsTheFoldersAboveThenTheSubfoldersAsAFileManagerSortsThem) {
  QStringList expected{QStringLiteral("/")};
  // Each path component below the root becomes one entry, so the open folder "a" is the last of
  // these rows.
  for (const auto& part : dir.path() / "a")
    if (part != "/")
      expected.append(Q(part.string()));
  const qsizetype openRow = expected.size() - 1;
  // Subfolders sort without regard to case and with numbers by value, b9 before b10; the dot
  // folder is not listed.
  expected << "b" << "B2" << "b9" << "b10" << "c";

  EXPECT_EQ(Entries(), expected);
  EXPECT_EQ(list.currentRow(), openRow);
  EXPECT_EQ(list.Path(), Q(dir / "a"));
  EXPECT_EQ(list.HighlightedPath(), Q(dir / "a"));
  // Row openRow + 1 is "b", so + 2 is "B2"; an entry's text is the bare name while UserRole holds
  // its full path.
  EXPECT_EQ(list.item(int(openRow) + 2)->data(Qt::UserRole).toString(), Q(dir / "a/B2"));
}

TEST_F(FolderListTest, ChangesOnlyWhenTheOpenFolderDoes) {
  list.SetPath(Q(dir / "a"));
  EXPECT_EQ(changes.count(), 0);

  list.SetPath(Q(dir / "a/c"));
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(list.Path(), Q(dir / "a/c"));
  EXPECT_EQ(list.HighlightedPath(), Q(dir / "a/c"));

  // An empty path opens the root and counts as a change.
  list.SetPath(QString()); // a file in the root folder has the empty folder text
  EXPECT_EQ(list.Path(), QStringLiteral("/"));
  EXPECT_EQ(changes.count(), 2);
}

TEST_F(FolderListTest, AFolderThatVanishedOpensTheNearestOneAboveIt) {
  list.SetPath(Q(dir / "a/b"));
  fs::remove_all(dir.path() / "a");
  // Once a is removed, the highlighted a/b is gone; SetPath falls back to the nearest existing
  // folder above it, dir, making the second change.
  list.SetPath(list.HighlightedPath());
  EXPECT_EQ(list.Path(), Q(dir.path().string()));
  EXPECT_EQ(changes.count(), 2);

  list.SetPath(Q(dir / "never/there"));
  EXPECT_EQ(list.Path(), Q(dir.path().string()));
}

TEST_F(FolderListTest, ReportsKeysAndMouseReleasesWithoutOpeningAnything) {
  QSignalSpy keys(&list, &ui::FolderList::KeyPressed);
  QSignalSpy releases(&list, &ui::FolderList::MouseReleased);
  const int openRow = list.currentRow();

  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(list.currentRow(), openRow + 1);
  QTest::keyClick(&list, Qt::Key_Return);
  ASSERT_EQ(keys.count(), 2);
  // The first keyPressed is the Down arrow; the Return press is reported with 13 as its argument.
  EXPECT_EQ(keys.at(1).at(0).toInt(), 13);

  const QRect lastEntry = list.visualItemRect(list.item(list.count() - 1));
  // A right click moves the current row to the last entry and is reported as a release, yet opens
  // nothing, as the checks after it show.
  QTest::mouseClick(list.viewport(), Qt::RightButton, {}, lastEntry.center());
  EXPECT_EQ(list.currentRow(), list.count() - 1);
  ASSERT_EQ(releases.count(), 1);
  EXPECT_EQ(releases.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);

  EXPECT_EQ(list.Path(), Q(dir / "a"));
  EXPECT_EQ(changes.count(), 0);
}

// The list hears of the disk from the system's file notifications; a test
// waits for the list to change, and fails only when it never does.
constexpr int kNotificationWaitMs = 10000;

TEST_F(FolderListTest, AFolderCreatedOrRenamedInTheOpenFolderAppearsAtOnce) {
  // The model resets each time the list is rebuilt from disk, so the spy's wait ends at the first
  // relist.
  QSignalSpy relisted{list.model(), &QAbstractItemModel::modelReset};
  list.setCurrentRow(list.count() - 1); // "c" highlighted
  fs::create_directory(dir.path() / "a/new");
  ASSERT_TRUE(relisted.wait(kNotificationWaitMs));
  EXPECT_TRUE(Entries().contains(QStringLiteral("new")));
  // The relist keeps the highlighted entry by path, not by row, though "new" is inserted among the
  // rows.
  EXPECT_EQ(list.HighlightedPath(), Q(dir / "a/c")) << "the highlight stays where the user put it";

  fs::rename(dir.path() / "a/b9", dir.path() / "a/b8");
  ASSERT_TRUE(relisted.wait(kNotificationWaitMs));
  EXPECT_TRUE(Entries().contains(QStringLiteral("b8")));
  EXPECT_FALSE(Entries().contains(QStringLiteral("b9")));
  EXPECT_EQ(changes.count(), 0) << "the open folder is the same";
}

// The move is the disk's, not the user's: it is told apart from a choice,
// and choosing the folder it moved to is still a choice.
TEST_F(FolderListTest, WhenTheOpenFolderGoesTheNearestFolderAboveOpensWithoutAChange) {
  // a/b/deep does not exist yet, so this opens a/b; deep/er is made next and opened, giving a
  // two-level path to lose.
  list.SetPath(Q(dir / "a/b/deep"));
  fs::create_directories(dir.path() / "a/b/deep/er");
  list.SetPath(Q(dir / "a/b/deep/er"));
  changes.clear();
  QSignalSpy gone{&list, &ui::FolderList::OpenFolderGone};
  fs::remove_all(dir.path() / "a/b");
  ASSERT_TRUE(gone.wait(kNotificationWaitMs));
  // OpenFolderGone carries the path that vanished, not the folder the list moved to.
  EXPECT_EQ(gone.at(0).at(0).toString(), Q(dir / "a/b/deep/er"));
  EXPECT_EQ(list.Path(), Q(dir / "a"));
  EXPECT_FALSE(Entries().contains(QStringLiteral("b")));
  EXPECT_EQ(changes.count(), 0);

  list.SetPath(Q(dir / "a"));
  EXPECT_EQ(changes.count(), 1) << "opening the folder the list moved to is a change";
}

} // namespace
} // namespace corvane
