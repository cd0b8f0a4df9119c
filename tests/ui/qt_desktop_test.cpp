#include "qt_desktop.h"

#include "qt_text.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace corvane {
namespace {

// The one label shown in `box` that shows `text`; none when there is none
// or more.
const QLabel* LabelShowing(const QMessageBox& box, const QString& text) {
  const QLabel* found = nullptr;
  for (const QLabel* label : box.findChildren<QLabel*>()) {
    if (label->text() != text || !label->isVisible())
      continue;
    if (found != nullptr)
      return nullptr;
    found = label;
  }
  return found;
}

// The box is built as the program shows it, and looked at without ever
// waiting for a person: shown, measured, closed. Its texts are shorter
// than its title, which alone decides its width.
TEST(MessageBoxTest, ShowsTheTextsAsGivenAndIsWideEnoughForItsTitle) {
  const ui::BoxMessage message{QStringLiteral("Error 6"), MessageIcon::Critical,
                               QStringLiteral("KX Corvane ReadInputFile"),
                               QStringLiteral("<b>x</b>.qif")};
  const std::unique_ptr<QMessageBox> box = ui::NewMessageBox(nullptr, message);
  box->show();

  EXPECT_EQ(box->text(), message.text);
  EXPECT_EQ(box->windowTitle(), message.title);
  EXPECT_EQ(box->icon(), QMessageBox::Critical);
  EXPECT_EQ(box->informativeText(), message.explanation);
  const QLabel* explanation = LabelShowing(*box, message.explanation);
  ASSERT_NE(explanation, nullptr);
  EXPECT_EQ(explanation->textFormat(), Qt::PlainText) << "a path is never taken for markup";

  // A title bar writes its title in bold, beside the window's icon and
  // menu and three buttons, each about a text line's height wide.
  QFont bold = QApplication::font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  EXPECT_GE(box->width(), metrics.horizontalAdvance(message.title) + 5 * metrics.height());
  box->close();
}

// A command given in the explanation can be read, and copied, whole.
TEST(MessageBoxTest, AnExplanationsLineOfUpToEightyCharactersStaysWhole) {
  const QString command =
      QStringLiteral("kxcorvane-cli --no-limits /home/someone/exports/history.qif");
  const std::unique_ptr<QMessageBox> box = ui::NewMessageBox(
      nullptr, {QStringLiteral("Error 6"), MessageIcon::Critical, QStringLiteral("KXCorvane"),
                QStringLiteral("To sort it, run:\n") + command});
  box->show();
  const QLabel* explanation = LabelShowing(*box, QStringLiteral("To sort it, run:\n") + command);
  ASSERT_NE(explanation, nullptr);
  EXPECT_GE(explanation->width(), QFontMetrics(explanation->font()).horizontalAdvance(command));
  box->close();
}

// Each text is in the box once, as given, for a screen reader to read in
// its order.
TEST(MessageBoxTest, HoldsEachTextOnceInItsOrder) {
  const ui::BoxMessage message{QStringLiteral("Nothing found in \"!Type:Invst\"."),
                               MessageIcon::Information, QStringLiteral("KXCorvane"),
                               QStringLiteral("Export your investment accounts as QIF.")};
  const std::unique_ptr<QMessageBox> box = ui::NewMessageBox(nullptr, message);
  box->show();
  QStringList texts;
  for (const QLabel* label : box->findChildren<QLabel*>())
    if (!label->text().isEmpty())
      texts << label->text();
  EXPECT_EQ(texts, (QStringList{message.text, message.explanation}));
  box->close();
}

TEST(MessageBoxTest, AnInformationBoxHasItsIconAndABoxWithoutExplanationNone) {
  const std::unique_ptr<QMessageBox> information =
      ui::NewMessageBox(nullptr, {QStringLiteral("Nothing found."), MessageIcon::Information,
                                  QStringLiteral("KXCorvane")});
  EXPECT_EQ(information->icon(), QMessageBox::Information);
  EXPECT_EQ(information->informativeText(), QString());
  const std::unique_ptr<QMessageBox> plain =
      ui::NewMessageBox(nullptr, {QStringLiteral("Error 53 File not found\nin OpenFiles module."),
                                  MessageIcon::None, QStringLiteral("KXCorvane")});
  EXPECT_EQ(plain->icon(), QMessageBox::NoIcon);
}

} // namespace
} // namespace corvane
