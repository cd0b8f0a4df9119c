// frmAbout, the About box: its layout in twips, Form_Load's texts, System Info.
#include "frm_about.h"

#include "desktop.h"
#include "fitting_font.h"
#include "paths.h"
#include "program_icon.h"
#include "run_error.h"
#include "version.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <array>
#include <cmath>
#include <cstdio>

namespace corvane::ui {
namespace {

// The client area as drawn, in twips; PlaceControls turns it into a fixed pixel size through
// whichever Twips it is given, so the box follows the screen's dots per inch and the fitting
// scale.
constexpr int kClientWidth = 5730;
constexpr int kClientHeight = 3555;
// Capacity of GetKeyValue's value buffer, handed to the query as the size; afterwards the same
// variable is read as the value's length in bytes.
constexpr std::uint32_t kValueBufferSize = 1024;

// CustomizeWindowHint drops the default decorations, so only the title and the close button are
// shown; together with setFixedSize, the box cannot be resized.
constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The text is only marked for translation here; Form_Load passes it through tr at each showing, so
// the current language applies.
const char* const kDescription = QT_TRANSLATE_NOOP(
    "frmAbout",
    "KXCorvane reads any QIF file that is selected for input. KXCorvane records all "
    "transactions from the !Type:Invst sections for all accounts within the QIF file. "
    "KXCorvane then writes one QIF for each security. Each of these output QIF files contain "
    "all of the transactions found for the one particular security, and are named using that "
    "securities name. KXCorvane can append transactions from multiple input QIF files into the "
    "same set of output files.");

// Shown untranslated, with no icon, whenever StartSysInfo cannot start the tool.
const char* const kUnavailable = "System Information Is Unavailable At This Time";

// The etched separator above the buttons: a grey line with a white one
// below it, in twips; each line's width in pixels grows downwards.
struct Line {
  QColor color;
  // x1, y1 and x2 are in twips; width is the strip's height in pixels and is not scaled.
  int width, x1, y1, x2;
};
// paintEvent fills these in this order, grey first and white second.
const Line kLine1[] = {
    {QColor(128, 128, 128), 1, 90, 2445, 5654},
    {Qt::white, 2, 105, 2460, 5654},
};

// A 32-bit number's bytes from the last to the first, two hexadecimal
// digits each, so the text reads as the number does.
std::string HexFromLastByte(const std::string& bytes) {
  std::string text = "&h";
  // Reading from the last byte turns the stored bytes 78 56 34 12 into "&h12345678". Each byte
  // gives exactly two digits, so 01 00 00 00 becomes "&h00000001".
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
    std::array<char, 3> digits{};
    // The unsigned char cast keeps a byte above 0x7F at two digits, such as "FF", with no sign
    // extension. Three chars hold the two digits and the terminator.
    std::snprintf(digits.data(), digits.size(), "%02X", unsigned(static_cast<unsigned char>(*byte)));
    text += digits.data();
  }
  return text;
}

} // namespace

QPoint CentredOver(const QRect& main, const QSize& box, const Twips& twips) {
  // Example: a window 12000 twips high at top 1500 and a box 4500 high give (12000 - 4500) / 2 +
  // 1500 = 5250.
  const float top = (twips.ToTwips(main.height()) - twips.ToTwips(box.height())) / 2.0f +
                    twips.ToTwips(main.top());
  const float left = (twips.ToTwips(main.width()) - twips.ToTwips(box.width())) / 2.0f +
                     twips.ToTwips(main.left());
  // Halves are rounded away from zero before the twips go back to pixels. The point is x first,
  // then y.
  return {twips.ToPixels(int(std::lround(left))), twips.ToPixels(int(std::lround(top)))};
}

// twips_ starts at the primary screen's dots per inch with no scale. FitLayoutToCaptions later
// replaces it with a scaled one through PlaceControls.
frmAbout::frmAbout(QWidget* owner, Desktop& desktop, Registry& registry)
    : QDialog(owner, kFixedDialog), desktop_(desktop), registry_(registry),
      twips_(QGuiApplication::primaryScreen()->logicalDotsPerInch()) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("About KXCorvane"));
  setWindowIcon(ProgramIcon());
  setModal(true);
  CreateControls();
  NameControls();
}

void frmAbout::CreateControls() {
  cmdOK = new QPushButton(tr("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true); // Enter; Esc closes the box as any dialog's does
  picIcon = NewLabel(QStringLiteral("picIcon"));
  picIcon->setPixmap(ProgramIcon().pixmap(32, 32));
  cmdSysInfo = new QPushButton(tr("&System Info..."), this);
  cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
  // With auto-default off, Enter pressed while this button has the focus still presses OK, the
  // default button.
  cmdSysInfo->setAutoDefault(false);
  lblDescription = NewLabel(QStringLiteral("lblDescription"));
  lblDescription->setWordWrap(true);
  lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblDisclaimer = NewLabel(QStringLiteral("lblDisclaimer"));
  lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblTitle = NewLabel(QStringLiteral("lblTitle"));
  lblVersion = NewLabel(QStringLiteral("lblVersion"));

  // The controls are placed here unscaled; Form_Load re-places them once their texts are known.
  PlaceControls(twips_);
  setTabOrder(cmdOK, cmdSysInfo);

  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
}

void frmAbout::PlaceControls(const Twips& twips) {
  // Kept so that paintEvent and CentredOver work at the same scale the controls were placed at.
  twips_ = twips;
  setFixedSize(twips_.ToPixels(kClientWidth), twips_.ToPixels(kClientHeight));
  twips_.Place(cmdOK, 4245, 2625, 1260, 345);
  twips_.Place(picIcon, 240, 120, 480, 480);
  twips_.Place(cmdSysInfo, 4260, 3075, 1245, 345);
  twips_.Place(lblDescription, 420, 780, 4845, 1590);
  twips_.Place(lblDisclaimer, 255, 2625, 3870, 825);
  twips_.Place(lblTitle, 900, 120, 4185, 240);
  twips_.Place(lblVersion, 900, 420, 4185, 225);
}

// What a screen reader says for the controls whose captions do not say it.
void frmAbout::NameControls() {
  cmdOK->setAccessibleDescription(tr("Closes the About box."));
  picIcon->setAccessibleName(tr("Program icon"));
  cmdSysInfo->setAccessibleDescription(tr("Starts the desktop's system information program."));
}

QLabel* frmAbout::NewLabel(const QString& name) {
  auto* label = new QLabel(this);
  label->setObjectName(name);
  // With plain text, a '<' in a title, version or address is never read as markup.
  label->setTextFormat(Qt::PlainText);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  return label;
}

// Form_Load runs before the base class handles the event, so the box first appears already filled,
// sized and moved.
void frmAbout::showEvent(QShowEvent* event) {
  Form_Load();
  QDialog::showEvent(event);
}

void frmAbout::Form_Load() {
  const QString title = QString::fromLatin1(kAppTitle);
  setWindowTitle(tr("About %1").arg(title));
  lblVersion->setText(tr("Version %1").arg(QString::fromStdString(VersionText())));
  lblTitle->setText(title);

  lblDisclaimer->setText(tr("Copyright (C) 2026 the KXCorvane developers") + QLatin1Char('\n') +
                         QString::fromLatin1(kWebAddress) + QLatin1Char('\n') +
                         tr("Mail to %1").arg(QString::fromLatin1(kMailAddress)));
  lblDescription->setText(tr("Operational Description:") + QLatin1Char('\n') + tr(kDescription));
  // This must follow the texts, because the fitting measures the captions just set.
  FitLayoutToCaptions();

  // Without an owner window, the box keeps whatever place the window system gives it.
  if (const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr) {
    // The owner's frame thickness is added to the box's inner size, so both are compared as outer
    // sizes. This takes the box's frame to be as thick as the owner's.
    const QSize frame = main->frameGeometry().size() - main->size();
    move(CentredOver(main->frameGeometry(), size() + frame, twips_));
  }
}

// As the main window does, the box keeps the desktop's font and grows in
// proportion until its captions fit. The description alone may take a
// smaller size of it: it is a paragraph, and the box grows for its
// captions only.
void frmAbout::FitLayoutToCaptions() {
  const double dotsPerInch = QGuiApplication::primaryScreen()->logicalDotsPerInch();
  setFont(QGuiApplication::font());
  // The callback re-places every control at each scale tried. The description is left out, so its
  // length never enlarges the box.
  layoutScale_ = FittingScale(font(), {cmdOK, cmdSysInfo, lblDisclaimer, lblTitle, lblVersion}, {},
               [this, dotsPerInch](double scale) { PlaceControls(Twips(dotsPerInch, scale)); });
  lblDescription->setFont(FittingFont(font(), {lblDescription}));
}

void frmAbout::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  for (const Line& line : kLine1) {
    const int left = twips_.ToPixels(line.x1);
    // The +1 fills both end pixels; the strip is line.width pixels high.
    painter.fillRect(left, twips_.ToPixels(line.y1), twips_.ToPixels(line.x2) - left + 1,
                     line.width, line.color);
  }
}

bool frmAbout::GetKeyValue(HKEY KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                           std::string& KeyVal) {
  HKEY key = 0;
  if (registry_.RegOpenKeyEx(KeyRoot, KeyName, kKeyRead, key) != kErrorSuccess) {
    KeyVal.clear();
    return false;
  }
  std::array<unsigned char, kValueBufferSize> buffer{};
  std::uint32_t type = 0;
  // Goes in as the buffer's capacity and is read back as the byte count the query reports.
  std::uint32_t size = kValueBufferSize;
  if (registry_.RegQueryValueEx(key, SubKeyRef, type, buffer.data(), size) != kErrorSuccess) {
    KeyVal.clear();
    registry_.RegCloseKey(key);
    return false;
  }
  // An empty value throws instead of returning false; the key is closed first, and StartSysInfo
  // catches the error.
  if (size == 0) {
    registry_.RegCloseKey(key);
    throw RunError(ErrorKind::InvalidArgument);
  }
  // The length comes from size, so the text does not stop at the first null byte.
  std::string text(reinterpret_cast<const char*>(buffer.data()), size);
  // Only one trailing null is dropped: a 5-byte string ending in a null gives 4 characters.
  if (text.back() == '\0')
    text.pop_back();
  // A value of any other type returns true and leaves KeyVal as it was.
  if (type == kRegSz)
    KeyVal = text;
  else if (type == kRegDword)
    KeyVal = HexFromLastByte(text);
  registry_.RegCloseKey(key);
  return true;
}

// Every failure, of the lookups, of the file test or of the start, ends in
// the one message; the box stays open.
void frmAbout::StartSysInfo() {
  try {
    std::string SysInfoPath;
    // The second lookup, which gives a folder to search, is tried only when this one fails. If
    // this path is found but cannot be started, the message follows at once.
    if (GetKeyValue(kHkeyLocalMachine, kSysInfoKey, kSysInfoValue, SysInfoPath)) {
      if (desktop_.StartProgram(QFile::decodeName(QByteArray::fromStdString(SysInfoPath))))
        return;
    } else if (GetKeyValue(kHkeyLocalMachine, kSysInfoLocationKey, kSysInfoLocationValue,
                           SysInfoPath) &&
               Main::FileExists(SysInfoPath + "/MSINFO32.EXE")) {
      const std::string program = SysInfoPath + "/MSINFO32.EXE";
      if (desktop_.StartProgram(QFile::decodeName(QByteArray::fromStdString(program))))
        return;
    }
  } catch (const RunError&) {
    // Told below, as every other failure is.
  }
  // Reached after every path that did not start the tool, and after a caught RunError.
  desktop_.ShowMessage(
      this, {QString::fromLatin1(kUnavailable), MessageIcon::None, QString::fromLatin1(kAppTitle)});
}

} // namespace corvane::ui
