#pragma once

#include "progress_display.h"
#include "run_account.h"

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace corvane::cli {

/// The status bar on a terminal: one line on standard error with the four
/// panel texts, redrawn in place at most four times a second, and replaced by
/// each run's account at its end. Each run starts from blank panels. When
/// disabled it prints nothing at all.
class ProgressLine {
public:
  explicit ProgressLine(bool enabled) : enabled_(enabled) {}

  void SetPanel(Panel panel, Count count);
  /// Blanks every panel, for a new run.
  void Reset();
  /// Takes the line off the screen, so that a message stands on its own.
  void Clear();
  /// Replaces the line by what the run of `account` did, and ends it.
  void Finish(const RunAccount& account);
  /// Replaces the line by `line`, and ends it: what a take-back did.
  void Finish(std::string_view line);

private:
  std::string PanelsText() const;
  void Draw();

  bool enabled_;
  std::array<std::string, kPanels.size()> panels_;
  bool shown_ = false;
  std::chrono::steady_clock::time_point drawnAt_;
};

} // namespace corvane::cli
