#include "qt_desktop.h"

#include "frm_about.h"
#include "desktop_registry.h"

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
// Lines of an explanation up to this many characters stay whole; longer
// ones wrap.
constexpr int kReadingColumns = 80;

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

// As wide as the explanation's widest line, up to a comfortable reading
// width: a command given there stays on one line.
int ExplanationWidth(const QString& explanation) {
  const QFontMetrics metrics(QApplication::font());
  int widest = 0;
  for (const QString& line : explanation.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return std::min(widest, kReadingColumns * metrics.averageCharWidth());
}

// The label that shows the box's informative text, found by what it shows
// rather than by a name the box gives it inside. The box makes it after the
// label of its main text, so it is the last to hold that text.
QLabel* InformativeLabel(const QMessageBox& box) {
  const QList<QLabel*> labels = box.findChildren<QLabel*>();
  const auto found = std::find_if(labels.rbegin(), labels.rend(), [&box](const QLabel* label) {
    return label->text() == box.informativeText();
  });
  return found == labels.rend() ? nullptr : *found;
}

// Keeps `grid` at least `width` wide from `column` on, below its rows.
void HoldWidth(QGridLayout* grid, int column, int width) {
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                grid->rowCount(), column, 1, grid->columnCount() - column);
}

} // namespace

// A message box sizes itself to its texts' longest words, and allows for
// the title only as much as a title bar without icon and buttons would
// need; a desktop's title bar then cuts a long title short. Spacers below
// the texts keep the box as wide as the title bar needs, and the
// explanation's column as wide as its lines. They go in last: setting a
// text lays the box out anew.
std::unique_ptr<QMessageBox> NewMessageBox(QWidget* owner, const BoxMessage& message) {
  auto box = std::make_unique<QMessageBox>(IconOf(message.icon), message.title, message.text,
                                           QMessageBox::Ok, owner);
  box->setTextFormat(Qt::PlainText);
  if (!message.explanation.isEmpty())
    box->setInformativeText(message.explanation);
  auto* grid = qobject_cast<QGridLayout*>(box->layout());
  if (grid == nullptr)
    return box;
  HoldWidth(grid, 0, TitleBarWidth(message.title));
  if (message.explanation.isEmpty())
    return box;
  QLabel* label = InformativeLabel(*box);
  if (label == nullptr)
    return box;
  // Paths may hold anything, "<b>" too: never taken for markup.
  label->setTextFormat(Qt::PlainText);
  int row = 0, column = 0, rows = 0, columns = 0;
  grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
  HoldWidth(grid, column, ExplanationWidth(message.explanation));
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
