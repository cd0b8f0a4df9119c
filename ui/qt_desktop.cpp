#include "qt_desktop.h"

#include "frm_about.h"
#include "desktop_registry.h"
#include "whole_quotes_label.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>
#include <algorithm>
#include <vector>

namespace corvane::ui {
namespace {

// What a window manager's title bar holds besides the title: the window's
// icon and menu, its buttons and the gaps between them, in text heights.
constexpr int kTitleBarExtras = 8;

QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
  case MessageIcon::Critical:
    return QMessageBox::Critical;
  case MessageIcon::Information:
    return QMessageBox::Information;
  case MessageIcon::None:
    break;
  }
  return QMessageBox::NoIcon;
}

// The width a title bar needs to show `title` whole, in the bold face most
// window managers write titles in.
int TitleBarWidth(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(title) + kTitleBarExtras * metrics.height();
}

// The label of `box` that shows `text`: the first to hold it, or the last
// when `last`. The box makes the label of its informative text after the
// label of its main text, so a box whose two texts are the same still has
// one of each.
QLabel* LabelShowing(const QMessageBox& box, const QString& text, bool last) {
  const QList<QLabel*> labels = box.findChildren<QLabel*>();
  const auto shows = [&text](const QLabel* label) { return label->text() == text; };
  if (last) {
    const auto found = std::find_if(labels.rbegin(), labels.rend(), shows);
    return found == labels.rend() ? nullptr : *found;
  }
  const auto found = std::find_if(labels.begin(), labels.end(), shows);
  return found == labels.end() ? nullptr : *found;
}

// Puts a label that keeps quoted texts whole, and never takes a path for
// markup, in the place of the box's own `label`. That one leaves the box
// unshown, so that a screen reader meets the text once; the box still
// keeps its text there and sizes itself through it.
void KeepQuotesWhole(QMessageBox& box, QGridLayout* grid, QLabel* label) {
  if (label == nullptr)
    return;
  auto* whole = new WholeQuotesLabel(label->text());
  whole->setAlignment(label->alignment());
  whole->setContentsMargins(label->contentsMargins());
  delete grid->replaceWidget(label, whole);
  // Where screen readers read it, among the box's other parts.
  whole->stackUnder(label);
  label->setParent(nullptr);
  QObject::connect(&box, &QObject::destroyed, [label] { delete label; });
}

// Keeps `grid` at least `width` wide, below its rows.
void HoldWidth(QGridLayout* grid, int width) {
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

// A message box sizes itself to its texts' longest words, and allows for
// the title only as much as a title bar without icon and buttons would
// need; a desktop's title bar then cuts a long title short. A spacer below
// the texts keeps the box as wide as the title bar needs. The texts are
// shown by labels that keep quoted texts whole and ask for the width of
// their longest line, up to a reading width. All this goes in last:
// setting a text lays the box out anew.
std::unique_ptr<QMessageBox> NewMessageBox(QWidget* owner, const BoxMessage& message) {
  auto box = std::make_unique<QMessageBox>(IconOf(message.icon), message.title, message.text,
                                           QMessageBox::Ok, owner);
  box->setTextFormat(Qt::PlainText);
  if (!message.explanation.isEmpty())
    box->setInformativeText(message.explanation);
  auto* grid = qobject_cast<QGridLayout*>(box->layout());
  if (grid == nullptr)
    return box;
  HoldWidth(grid, TitleBarWidth(message.title));
  QLabel* text = LabelShowing(*box, message.text, false);
  QLabel* explanation =
      message.explanation.isEmpty() ? nullptr : LabelShowing(*box, message.explanation, true);
  KeepQuotesWhole(*box, grid, text);
  KeepQuotesWhole(*box, grid, explanation);
  return box;
}

std::optional<QString> QtDesktop::ChooseOpenFile(QWidget* owner, const QString& title,
                                                 const QStringList& filters,
                                                 const QString& offered) {
  QString selectedFilter = filters.value(0);
  const QString file = QFileDialog::getOpenFileName(owner, title, offered,
                                                    filters.join(QStringLiteral(";;")),
                                                    &selectedFilter);
  if (file.isEmpty())
    return std::nullopt;
  return file;
}

void QtDesktop::ShowMessage(QWidget* owner, const BoxMessage& message) {
  NewMessageBox(owner, message)->exec();
}

// The answers as buttons, in the order given, each taking its own access
// key from its caption.
int QtDesktop::Ask(QWidget* owner, const BoxQuestion& question) {
  const auto box = NewMessageBox(owner, question.message);
  box->removeButton(box->button(QMessageBox::Ok));
  std::vector<QPushButton*> buttons;
  for (const QString& answer : question.answers)
    buttons.push_back(box->addButton(answer, QMessageBox::ActionRole));
  box->setDefaultButton(buttons.at(std::size_t(question.preferred)));
  box->setEscapeButton(buttons.at(std::size_t(question.cancel)));
  box->exec();
  const auto chosen = std::find(buttons.begin(), buttons.end(), box->clickedButton());
  return chosen == buttons.end() ? question.cancel : int(chosen - buttons.begin());
}

void QtDesktop::ShowAboutBox(QWidget* owner) {
  MemoryRegistry registry = DesktopRegistry();
  frmAbout box(owner, *this, registry);
  box.exec();
}

bool QtDesktop::StartProgram(const QString& path) {
  return QProcess::startDetached(path, {});
}

// A URL built from the path, never a command line: a log path with blanks,
// quotes or "$" opens as it is.
bool QtDesktop::OpenInTextEditor(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtDesktop::OpenFolder(const QString& folder) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

// A desktop without a clipboard takes the text and keeps nothing.
bool QtDesktop::CopyText(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(text);
  return clipboard->text() == text;
}

} // namespace corvane::ui
