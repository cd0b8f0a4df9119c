#include "whole_quotes_label.h"

#include "broken_quote.h"
#include "qt_text.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::BrokenQuote;

// How wide the label's text is at `width`: its widest line.
int WidestLine(const ui::WholeQuotesLabel& label, int width) {
  const QFontMetrics metrics(label.font());
  int widest = 0;
  for (const QString& line : label.Lines(width))
    widest = std::max(widest, metrics.horizontalAdvance(line.trimmed()));
  return widest;
}

// At every width from a narrow box to a wide one, a quote that fits on a
// line is on one line, in each language's own marks, and the lines together
// are the text, not a character more or less.
TEST(WholeQuotesLabelTest, AQuoteThatFitsOnALineIsNeverBrokenAndNothingIsAdded) {
  const QString texts[] = {
      QStringLiteral("The program sorts the sections of a QIF export that begin with the line "
                     "\"!Type:Invst\".\n\nIf line 3 was meant to begin one, change it to "
                     "\"!Type:Invst\" exactly, then press Run again."),
      QStringLiteral("Das Programm sortiert die Abschnitte, die mit der Zeile „!Type:Invst“ "
                     "beginnen, und die Datei „Tellow Creek Energy.qif“ bleibt, wie sie war."),
      QStringLiteral("Le programme trie les sections qui commencent par la ligne "
                     "« !Type:Invst » et par «\u00A0!Type:Invst\u00A0» aussi."),
  };
  ui::WholeQuotesLabel label(QString{});
  const int column = QFontMetrics(label.font()).averageCharWidth();
  for (const QString& text : texts) {
    label.setText(text);
    for (int width = 30 * column; width <= 90 * column; ++width) {
      const QStringList lines = label.Lines(width);
      ASSERT_EQ(BrokenQuote(lines), QString()) << "at " << width << ": " << lines.join('|').toStdString();
      ASSERT_EQ(lines.join(QString()), text);
    }
  }
}

// A quote wider than the line cannot be kept whole: it breaks as any text
// does, and every line still has something on it.
TEST(WholeQuotesLabelTest, AQuoteWiderThanTheLineBreaksAsTextDoes) {
  const QString quote = QStringLiteral("\"a quoted text far wider than the narrow line it is on\"");
  ui::WholeQuotesLabel label(QStringLiteral("Before ") + quote + QStringLiteral(" after."));
  const int width = QFontMetrics(label.font()).horizontalAdvance(quote) / 3;
  const QStringList lines = label.Lines(width);
  EXPECT_GT(lines.size(), 3);
  for (const QString& line : lines)
    EXPECT_FALSE(line.trimmed().isEmpty()) << lines.join('|').toStdString();
  EXPECT_EQ(lines.join(QString()), label.text());
}

// A path breaks after one of its "/", and a name too long for a line of its
// own breaks where it must: nothing runs past the label's edge.
TEST(WholeQuotesLabelTest, PathsWrapAtTheirSlashesAndNoLineRunsPastTheEdge) {
  ui::WholeQuotesLabel label(
      QStringLiteral("The input /home/someone/Documents/Finance/Exports/2024/history.qif was not "
                     "found."));
  const int width = 25 * QFontMetrics(label.font()).averageCharWidth();
  const QStringList lines = label.Lines(width);
  ASSERT_GT(lines.size(), 2);
  for (const QString& line : lines.mid(0, lines.size() - 1))
    EXPECT_TRUE(line.endsWith(QLatin1Char('/')) || line.endsWith(QLatin1Char(' ')))
        << lines.join('|').toStdString();
  EXPECT_LE(WidestLine(label, width), width);

  label.setText(QStringLiteral("The folder /home/") + QString(120, QLatin1Char('x')) +
                QStringLiteral("/out does not exist."));
  EXPECT_LE(WidestLine(label, width), width) << label.Lines(width).join('|').toStdString();
  EXPECT_EQ(label.Lines(width).join(QString()), label.text());
}

// The label asks for its longest line's width, so that a command on a line
// of its own stays whole, but no more than a reading width, and is as
// tall as its lines at any width.
TEST(WholeQuotesLabelTest, AsksForItsLongestLineUpToAReadingWidth) {
  const QString command =
      QStringLiteral("kxcorvane-cli --no-limits /home/someone/exports/history.qif");
  ui::WholeQuotesLabel label(QStringLiteral("To sort it, run:\n") + command);
  const QFontMetrics metrics(label.font());
  EXPECT_EQ(label.Lines(label.sizeHint().width()).size(), 2);
  EXPECT_GE(label.sizeHint().width(), metrics.horizontalAdvance(command));

  label.setText(QString(300, QLatin1Char('w')).replace(QLatin1Char('w'), QStringLiteral("word ")));
  EXPECT_LE(label.sizeHint().width(), 81 * metrics.averageCharWidth());
  const int narrow = 30 * metrics.averageCharWidth();
  EXPECT_GE(label.heightForWidth(narrow), label.Lines(narrow).size() * metrics.height());
  EXPECT_GT(label.heightForWidth(narrow), label.heightForWidth(label.sizeHint().width()));
}

// A command or a path in a box can be selected with the mouse and copied:
// dragged over, double-clicked word by word, or all of it.
TEST(WholeQuotesLabelTest, WhatTheMouseSelectsIsCopied) {
  const QString command = QStringLiteral("kxcorvane-cli --no-limits /home/someone/history.qif");
  ui::WholeQuotesLabel label(QStringLiteral("To sort it, run:\n") + command);
  label.resize(label.sizeHint());
  label.show();
  const int line = QFontMetrics(label.font()).height();
  QClipboard* clipboard = QGuiApplication::clipboard();

  QTest::mousePress(&label, Qt::LeftButton, {}, {0, line * 3 / 2});
  QTest::mouseMove(&label, {label.width() - 1, line * 3 / 2});
  QTest::mouseRelease(&label, Qt::LeftButton, {}, {label.width() - 1, line * 3 / 2});
  EXPECT_EQ(label.SelectedText(), command);
  QTest::keyClick(&label, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), command);

  QTest::mouseDClick(&label, Qt::LeftButton, {}, {QFontMetrics(label.font()).horizontalAdvance(QStringLiteral("To s")), line / 2});
  EXPECT_EQ(label.SelectedText(), QStringLiteral("sort"));

  QTest::keyClick(&label, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&label, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), label.text());
}

} // namespace
} // namespace corvane
