#include "progress_line.h"

#include <cstdio>

namespace corvane::cli {
namespace {

constexpr std::array<std::string_view, 4> kPanelKeys = {"Lines", "Trans", "SecPay",
                                                        "Sorted"};
constexpr std::chrono::milliseconds kRedrawInterval{250};
// Back to the start of the line and erase it.
constexpr std::string_view kClearLine = "\r\x1b[K";

void PutError(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

} // namespace

void ProgressLine::SetPanel(std::string_view key, std::string_view text) {
  if (!enabled_)
    return;
  for (std::size_t i = 0; i < kPanelKeys.size(); ++i)
    if (kPanelKeys[i] == key)
      panels_[i] = text;
  // The reader sets a panel for every line; the terminal needs far fewer.
  const auto now = std::chrono::steady_clock::now();
  if (shown_ && now - drawnAt_ < kRedrawInterval)
    return;
  drawnAt_ = now;
  Draw();
}

void ProgressLine::Clear() {
  if (!shown_)
    return;
  PutError(kClearLine);
  shown_ = false;
}

void ProgressLine::Finish(std::string_view outcome, bool withPanels) {
  if (!enabled_)
    return;
  std::string line(kClearLine);
  line += outcome;
  if (withPanels)
    line += ": " + PanelsText();
  line += '\n';
  PutError(line);
  shown_ = false;
}

std::string ProgressLine::PanelsText() const {
  std::string text;
  for (const std::string& panel : panels_) {
    if (panel.empty())
      continue;
    if (!text.empty())
      text += "  ";
    text += panel;
  }
  return text;
}

void ProgressLine::Draw() {
  PutError(std::string(kClearLine) + PanelsText());
  shown_ = true;
}

} // namespace corvane::cli
