#pragma once

#include "progress_display.h"

#include <QStatusBar>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QLabel;

namespace corvane::ui {

/// A status bar of sunken text panels side by side, one for each of the
/// run's panels; each panel's label is named after its key ("Lines", ...).
///
/// Counts set during a run are kept until `Refresh` puts them on screen: a
/// run sets a panel at every line it reads, and the window refreshes only
/// when it lets events through, so a long run does not pay for a repaint
/// per line.
class KeyedStatusBar : public QStatusBar {
public:
  /// How a panel shows its count, or its bare label when it has none.
  using Wording = std::function<QString(Panel, std::optional<Count>)>;

  KeyedStatusBar(Wording wording, QWidget* parent);

  void SetPanel(Panel panel, std::optional<Count> count);
  /// Shows every count set since the last refresh.
  void Refresh();
  /// The text on screen in `panel`.
  QString PanelText(Panel panel) const;
  /// Names `panel` for screen readers by what it counts; they read its
  /// text as its description.
  void SetPanelName(Panel panel, const QString& name);
  /// What pointing at `panel` tells beyond its count; "" for nothing.
  void SetPanelToolTip(Panel panel, const QString& tip);

private:
  struct Slot {
    QLabel* label = nullptr;
    std::optional<Count> count;
    bool changed = false;
  };

  Slot& SlotOf(Panel panel) { return slots_[static_cast<std::size_t>(panel)]; }
  const Slot& SlotOf(Panel panel) const { return slots_[static_cast<std::size_t>(panel)]; }

  Wording wording_;
  std::array<Slot, kPanels.size()> slots_;
  bool changed_ = false;
};

} // namespace corvane::ui
