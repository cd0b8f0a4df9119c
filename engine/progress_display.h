#pragma once

#include "run_limits.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

/// The status bar's four panels, in their order on screen.
enum class Panel {
  Lines,  ///< input lines read
  Trans,  ///< transactions read
  SecPay, ///< distinct securities
  Sorted, ///< security files written
};

inline constexpr std::array<Panel, 4> kPanels = {Panel::Lines, Panel::Trans, Panel::SecPay,
                                                 Panel::Sorted};

/// The panel's key, as the window names it: "Lines", "Trans", "SecPay" or
/// "Sorted".
std::string_view PanelKey(Panel panel);

/// The panel's text: "Lines: " and the count, or after a reset (no count)
/// "Lines:" alone.
std::string PanelText(Panel panel, std::optional<Count> count);

/// What the Run/Stop button offers: "Run" starts a run, "Stop" asks the
/// running one to end.
enum class RunButton { Run, Stop };

} // namespace corvane
