#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace corvane::cli {

/// The status bar on a terminal: one line on standard error with the four
/// panel texts, redrawn in place at most four times a second, and replaced by
/// each run's outcome at its end. When disabled it prints nothing at all.
class ProgressLine {
public:
  explicit ProgressLine(bool enabled) : enabled_(enabled) {}

  /// Sets the panel "Lines", "Trans", "SecPay" or "Sorted".
  void SetPanel(std::string_view key, std::string_view text);
  /// Takes the line off the screen, so that a message stands on its own.
  void Clear();
  /// Replaces the line by `outcome`, followed by the panels when asked, and
  /// ends it.
  void Finish(std::string_view outcome, bool withPanels);

private:
  std::string PanelsText() const;
  void Draw();

  bool enabled_;
  std::array<std::string, 4> panels_;
  bool shown_ = false;
  std::chrono::steady_clock::time_point drawnAt_;
};

} // namespace corvane::cli
