/*
 * Tests the About box frmAbout and the MemoryRegistry it reads: captions, size and layout in
 * twips, the keys that close it, and CentredOver, which places a box over the main window. The
 * System Info button reads a PATH value under one key and starts that program through
 * ScriptedDesktop. When that value cannot be read, it reads a folder from a second key and starts
 * a fixed file there only if the file exists; otherwise it shows one "unavailable" message.
 * GetKeyValue is checked on its own for value types, its size limit and missing keys, and every
 * path must leave no key open.
 */
#include "frm_about.h"
#include "memory_registry.h"
#include "qt_text.h"
#include "run_error.h"
#include "scripted_desktop.h"
#include "temp_dir.h"
#include "version.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::ScriptedDesktop;
using testing::TempDir;
using testing::WriteFile;
using ui::kHkeyLocalMachine;
using ui::kRegDword;
using ui::kRegSz;

constexpr const char* kKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

class AboutBoxTest : public ::testing::Test {
protected:
  QString Text(const char* name) {
    return box.findChild<QLabel*>(QString::fromLatin1(name))->text();
  }
  void ClickSysInfo() {
    QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("cmdSysInfo")), Qt::LeftButton);
  }
  // True only when exactly one message was shown, with this text, no icon and the program's title.
  bool Unavailable() const {
    return desktop.messages ==
           std::vector<ScriptedDesktop::Message>{{"System Information Is Unavailable At This Time",
                                                  MessageIcon::None, "KXCorvane"}};
  }

  ScriptedDesktop desktop;
  ui::MemoryRegistry registry;
  // Declared after desktop and registry, so both exist before the box that refers to them is
  // built.
  ui::frmAbout box{nullptr, desktop, registry};
};

TEST_F(AboutBoxTest, ShowsTheProgramsTitleVersionDescriptionAndContacts) {
  box.show();
  EXPECT_EQ(box.windowTitle(), QStringLiteral("About KXCorvane"));
  EXPECT_EQ(Text("lblTitle"), QStringLiteral("KXCorvane"));
  EXPECT_EQ(Text("lblVersion"), QString::fromStdString("Version " + VersionText()));
  EXPECT_EQ(Text("lblDisclaimer"),
            QStringLiteral("Copyright (C) 2026 the KXCorvane developers\n"
                           "https://kxcorvane.example.org\n"
                           "Mail to kxcorvane@example.org"));
  EXPECT_EQ(Text("lblDescription"),
            QStringLiteral("Operational Description:\nKXCorvane reads any QIF file that is selected for input. "
                           "KXCorvane records all transactions from the !Type:Invst sections for all accounts "
                           "within the QIF file. KXCorvane then writes one QIF for each security. Each of these "
                           "output QIF files contain all of the transactions found for the one particular "
                           "security, and are named using that securities name. KXCorvane can append "
                           "transactions from multiple input QIF files into the same set of output files."));
  // Sizes in the form are given in twips; this converts them to pixels at 96 dots per inch and the
  // box's own layout scale, so the checks hold at any scale.
  const ui::Twips twips(96, box.LayoutScale());
  EXPECT_EQ(box.size(), QSize(twips.ToPixels(5730), twips.ToPixels(3555)));
  EXPECT_TRUE(box.isModal());
  EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(box.findChild<QPushButton*>(QStringLiteral("cmdOK"))->geometry(),
            twips.ToPixels(4245, 2625, 1260, 345));
  EXPECT_EQ(box.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->text(),
            QStringLiteral("&System Info..."));

  // The description fits its label, however small a font that takes.
  QLabel* description = box.findChild<QLabel*>(QStringLiteral("lblDescription"));
  // heightForWidth is the height the wrapped text needs at the label's present width; it must not
  // exceed the height the label was given.
  EXPECT_LE(description->heightForWidth(description->width()), description->height());
}

TEST_F(AboutBoxTest, OkEnterAndEscCloseIt) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    // The box is shown again for each key, since the key before has hidden it.
    box.show();
    QTest::keyClick(&box, key);
    EXPECT_FALSE(box.isVisible()) << key;
  }
  box.show();
  QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
  EXPECT_FALSE(box.isVisible());
}

// A box of outer size (w, h) goes half the difference of the two sizes from
// the main window's corner, off the screen too.
TEST(CentredOverTest, CentresByHalfTheDifferenceWithoutKeepingToTheScreen) {
  const ui::Twips twips(96);
  // x is 100 + (580 − 382) / 2 = 199; nothing moves the box back on screen, so the second case
  // keeps its negative corner.
  EXPECT_EQ(ui::CentredOver(QRect(100, 50, 580, 360), QSize(382, 265), twips), QPoint(199, 98));
  EXPECT_EQ(ui::CentredOver(QRect(-500, -300, 580, 360), QSize(382, 265), twips), QPoint(-401, -253));
  // The box wider than the window: to the window's left.
  EXPECT_EQ(ui::CentredOver(QRect(10, 10, 200, 100), QSize(400, 300), twips), QPoint(-90, -90));
}

TEST_F(AboutBoxTest, ReadsStringsWithOrWithoutTheirNulAndNumbersAsHex) {
  // The explicit length 14 keeps the NUL inside the value; with and without it, the text read is
  // the same.
  registry.SetValue(kHkeyLocalMachine, kKey, "with", kRegSz, std::string("/usr/bin/tool\0", 14));
  registry.SetValue(kHkeyLocalMachine, kKey, "without", kRegSz, "/usr/bin/tool");
  // The four bytes are read lowest first and printed in hex, highest digit first, after "&h".
  registry.SetValue(kHkeyLocalMachine, kKey, "number", kRegDword, std::string("\x01\x0a\x00\x20", 4));
  // Type 3 is neither kRegSz nor kRegDword; GetKeyValue still returns true but leaves the text
  // untouched.
  registry.SetValue(kHkeyLocalMachine, kKey, "other", 3, "xyz");
  const std::pair<const char*, const char*> cases[] = {
      {"with", "/usr/bin/tool"}, {"without", "/usr/bin/tool"}, {"number", "&h20000A01"},
      {"other", "unchanged"}, // a type the box does not read leaves the text as it was
  };
  for (const auto& [name, expected] : cases) {
    std::string value = "unchanged";
    EXPECT_TRUE(box.GetKeyValue(kHkeyLocalMachine, kKey, name, value)) << name;
    EXPECT_EQ(value, expected) << name;
    EXPECT_EQ(registry.OpenKeyCount(), 0u) << name;
  }
}

TEST_F(AboutBoxTest, AValueThatCannotBeReadGivesFalseAndEmptyText) {
  registry.SetValue(kHkeyLocalMachine, kKey, "long", kRegSz, std::string(1025, 'x'));
  // 1,024 bytes is the largest value read: "full" succeeds and "long", one byte more, fails.
  registry.SetValue(kHkeyLocalMachine, kKey, "full", kRegSz, std::string(1024, 'x'));
  const std::pair<const char*, const char*> missing[] = {
      {kKey, "long"},         // over the 1,024-byte buffer
      {kKey, "absent"},       // no such value
      {"SOFTWARE\\None", "PATH"}, // no such key
  };
  for (const auto& [key, name] : missing) {
    std::string value = "old";
    EXPECT_FALSE(box.GetKeyValue(kHkeyLocalMachine, key, name, value)) << name;
    // On any failure the output text is cleared, not left as "old".
    EXPECT_EQ(value, "") << name;
    EXPECT_EQ(registry.OpenKeyCount(), 0u) << name;
  }
  std::string value;
  EXPECT_TRUE(box.GetKeyValue(kHkeyLocalMachine, kKey, "full", value));
  EXPECT_EQ(value.size(), 1024u);
}

TEST_F(AboutBoxTest, AValueOfNoBytesIsAnErrorWithTheKeyClosed) {
  registry.SetValue(kHkeyLocalMachine, kKey, "PATH", kRegSz, "");
  std::string value;
  // An empty value throws RunError instead of returning false, and the key is still closed
  // afterwards.
  EXPECT_THROW(box.GetKeyValue(kHkeyLocalMachine, kKey, "PATH", value), RunError);
  EXPECT_EQ(registry.OpenKeyCount(), 0u);

  // The same empty PATH value makes the button show the unavailable message and start nothing.
  ClickSysInfo();
  EXPECT_TRUE(Unavailable());
  EXPECT_TRUE(desktop.startedPrograms.isEmpty());
  EXPECT_EQ(registry.OpenKeyCount(), 0u);
}

TEST_F(AboutBoxTest, StartsTheToolTheFirstLookupNames) {
  registry.SetValue(kHkeyLocalMachine, kKey, "PATH", kRegSz, std::string("/usr/bin/info tool\0", 19));
  // The second key is set but must not be used, because the first lookup already gave a program.
  registry.SetValue(kHkeyLocalMachine, kLocationKey, "MSINFO", kRegSz, "/elsewhere");
  ClickSysInfo();
  EXPECT_EQ(desktop.startedPrograms, QStringList({"/usr/bin/info tool"}));
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(AboutBoxTest, AToolThatFailsToStartIsReportedWithoutTheSecondLookup) {
  TempDir dir;
  WriteFile(dir / "MSINFO32.EXE", "");
  registry.SetValue(kHkeyLocalMachine, kKey, "PATH", kRegSz, "/usr/bin/gone");
  registry.SetValue(kHkeyLocalMachine, kLocationKey, "MSINFO", kRegSz, dir.path().string());
  // With programsStart false, ScriptedDesktop records the attempt but reports that the program did
  // not start.
  desktop.programsStart = false;
  ClickSysInfo();
  EXPECT_EQ(desktop.startedPrograms, QStringList({"/usr/bin/gone"}));
  // Although the file exists in the second folder, a failed start goes straight to the message,
  // with no second lookup.
  EXPECT_TRUE(Unavailable());
}

TEST_F(AboutBoxTest, TheSecondLookupStartsTheToolOnlyWhenItsFileIsThere) {
  TempDir dir;
  registry.SetValue(kHkeyLocalMachine, kLocationKey, "MSINFO", kRegSz, dir.path().string());
  ClickSysInfo();
  // With no first key, the second lookup finds the folder but not the file, so nothing starts.
  EXPECT_TRUE(desktop.startedPrograms.isEmpty());
  EXPECT_TRUE(Unavailable());

  desktop.messages.clear();
  WriteFile(dir / "MSINFO32.EXE", "");
  ClickSysInfo();
  // The started path is the folder from the second key joined with the fixed file name.
  EXPECT_EQ(desktop.startedPrograms, QStringList({QString::fromStdString(dir / "MSINFO32.EXE")}));
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(AboutBoxTest, ARegistryWithoutTheEntriesShowsTheMessageAndTheBoxStaysOpen) {
  box.show();
  ClickSysInfo();
  EXPECT_TRUE(Unavailable());
  // The message leaves the About box open.
  EXPECT_TRUE(box.isVisible());
}

TEST(MemoryRegistryTest, OpensKeysForReadingOnly) {
  ui::MemoryRegistry registry;
  registry.SetValue(kHkeyLocalMachine, kKey, "PATH", kRegSz, "x");
  ui::HKEY key = 0;
  // Any access mask other than kKeyRead is refused; only reading is allowed.
  EXPECT_EQ(registry.RegOpenKeyEx(kHkeyLocalMachine, kKey, 0x2003F, key), ui::kErrorAccessDenied);
  EXPECT_EQ(registry.RegOpenKeyEx(kHkeyLocalMachine, kKey, ui::kKeyRead, key), ui::kErrorSuccess);
  EXPECT_EQ(registry.RegCloseKey(key), ui::kErrorSuccess);
}

} // namespace
} // namespace corvane
