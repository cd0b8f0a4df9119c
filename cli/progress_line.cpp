/*
 * Keeps one line of panel texts on standard error, rewritten in place with a return and erase
 * sequence. SetPanel stores a panel's text and redraws at most every 250 ms, while Clear and
 * Finish take the line off. shown_ records whether a line is on screen, so Clear writes nothing
 * otherwise and the first SetPanel draws at once.
 */
#include "progress_line.h"

#include "run_words.h"

#include <cstdio>

namespace corvane::cli {
namespace {

constexpr std::chrono::milliseconds kRedrawInterval{250};
// Back to the start of the line and erase it.
constexpr std::string_view kClearLine = "\r\x1b[K";

void PutError(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

} // namespace

void ProgressLine::SetPanel(Panel panel, Count count) {
  if (!enabled_)
    return;
  panels_[static_cast<std::size_t>(panel)] = PanelText(panel, count);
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

// Blanks the texts only; what is on screen stays until the next draw.
void ProgressLine::Reset() { panels_.fill({}); }

void ProgressLine::Finish(const RunAccount& account) {
  Finish(locale::RunWords::CompanionSummary(account));
}

void ProgressLine::Finish(std::string_view text) {
  if (!enabled_)
    return;
  std::string line(kClearLine);
  line += text;
  line += '\n';
  PutError(line);
  shown_ = false;
}

std::string ProgressLine::PanelsText() const {
  std::string text;
  // Empty panels are skipped, so no double gap stands where a blank one would be.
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
