// Twips, the unit (1/1440 inch) the windows' layouts are given in, as screen pixels.
#pragma once

#include <QRect>
#include <QWidget>
#include <cmath>

namespace corvane::ui {

/// The window's places and sizes are given in twips, 1/1440 inch; the screen
/// counts in pixels at its logical DPI (15 twips a pixel at 96 DPI). A
/// layout grown by `scale` keeps its proportions, as at a higher DPI.
class Twips {
public:
  explicit Twips(double dotsPerInch, double scale = 1.0) : dotsPerInch_(dotsPerInch * scale) {}

  int ToPixels(int twips) const {
    return int(std::lround(twips * dotsPerInch_ / 1440.0));
  }
  float ToTwips(int pixels) const { return float(pixels * 1440.0 / dotsPerInch_); }
  QRect ToPixels(int left, int top, int width, int height) const {
    return QRect(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
  }
  /// Puts `control` at its place in its window, given in twips.
  void Place(QWidget* control, int left, int top, int width, int height) const {
    control->setGeometry(ToPixels(left, top, width, height));
  }

private:
  double dotsPerInch_;
};

} // namespace corvane::ui
