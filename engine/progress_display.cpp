/*
 * Maps each status-bar panel to the key the window knows it by and to its shown text: the label,
 * followed by the count when one is given.
 */
#include "progress_display.h"

namespace corvane {
namespace {

std::string_view Label(Panel panel) {
  switch (panel) {
  case Panel::Lines:
    return "Lines:";
  case Panel::Trans:
    return "Trans:";
  case Panel::SecPay:
    return "Sec:";
  case Panel::Sorted:
    return "QIF files:";
  }
  // Reached only for a value outside the enum, and gives an empty label.
  return {};
}

} // namespace

std::string_view PanelKey(Panel panel) {
  switch (panel) {
  case Panel::Lines:
    return "Lines";
  case Panel::Trans:
    return "Trans";
  case Panel::SecPay:
    return "SecPay";
  case Panel::Sorted:
    return "Sorted";
  }
  return {};
}

std::string PanelText(Panel panel, std::optional<Count> count) {
  std::string text(Label(panel));
  if (count)
    text += " " + std::to_string(*count);
  return text;
}

} // namespace corvane
