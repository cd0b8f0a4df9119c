// frmAbout, the About box; GetKeyValue reads the registry stand-in for it.
#pragma once

#include "registry.h"
#include "twips.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPoint>
#include <QRect>
#include <string>

class QLabel;
class QPushButton;

namespace corvane::ui {

class Desktop;

/// Where a box of outer size `box` stands centred over a window whose outer
/// geometry is `main`: half the difference of their sizes from the window's
/// top left, worked out in twips with single-precision numbers. It is not
/// moved back onto the screen.
QPoint CentredOver(const QRect& main, const QSize& box, const Twips& twips);

/// The About box: the program's title, version and description, the
/// project's contact lines, and a button that starts the system's
/// information tool found through the registry. Modal; OK, Enter, Esc and
/// the close box close it. Its texts and place are set anew at each showing.
class frmAbout : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(frmAbout)

public:
  frmAbout(QWidget* owner, Desktop& desktop, Registry& registry);

  /// Reads the value `SubKeyRef` of the key `KeyName` below `KeyRoot` into
  /// `KeyVal`: a string as it is, a 32-bit number as "&h" and hexadecimal
  /// digits. False, with `KeyVal` empty, when it cannot be read; a value of
  /// no bytes raises RunError. The key is closed on every way out.
  bool GetKeyValue(HKEY KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                   std::string& KeyVal);
  /// Starts the system information tool, or tells the user it is not there.
  void StartSysInfo();
  /// How much the layout grew, at the last showing, for its captions to
  /// fit at the desktop's font: 1 where they fit the layout as drawn.
  double LayoutScale() const { return layoutScale_; }

protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  void CreateControls();
  void PlaceControls(const Twips& twips);
  void FitLayoutToCaptions();
  QLabel* NewLabel(const QString& name);
  void NameControls();
  void Form_Load();

  Desktop& desktop_;
  Registry& registry_;
  Twips twips_;
  double layoutScale_ = 1.0;

  QPushButton* cmdOK = nullptr;
  QLabel* picIcon = nullptr;
  QPushButton* cmdSysInfo = nullptr;
  QLabel* lblDescription = nullptr;
  QLabel* lblDisclaimer = nullptr;
  QLabel* lblTitle = nullptr;
  QLabel* lblVersion = nullptr;
};

} // namespace corvane::ui
