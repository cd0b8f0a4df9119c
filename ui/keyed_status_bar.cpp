#include "keyed_status_bar.h"

#include <QLabel>

namespace corvane::ui {

// The bar's layout leaves two pixels before the first panel; as many after
// the last keep its frame inside the window's edge.
constexpr int kRightMargin = 2;
// The largest count a panel of the window shows.
constexpr Count kFullestCount = 32767;

KeyedStatusBar::KeyedStatusBar(Wording wording, QWidget* parent)
    : QStatusBar(parent), wording_(std::move(wording)) {
  setSizeGripEnabled(false);
  setContentsMargins(0, 0, kRightMargin, 0);
  for (const Panel panel : kPanels) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(PanelKey(panel)));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setIndent(3);
    // A panel keeps room for its fullest count from the start, so a run
    // never grows the bar nor cuts a count short.
    label->setText(wording_(panel, kFullestCount));
    label->setMinimumSize(label->sizeHint());
    label->clear();
    addWidget(label, 1);
    SlotOf(panel).label = label;
  }
}

void KeyedStatusBar::SetPanel(Panel panel, std::optional<Count> count) {
  Slot& slot = SlotOf(panel);
  slot.count = count;
  slot.changed = true;
  changed_ = true;
}

void KeyedStatusBar::Refresh() {
  if (!changed_)
    return;
  for (const Panel panel : kPanels) {
    Slot& slot = SlotOf(panel);
    if (slot.changed) {
      slot.label->setText(wording_(panel, slot.count));
      slot.label->setAccessibleDescription(slot.label->text());
    }
    slot.changed = false;
  }
  changed_ = false;
}

QString KeyedStatusBar::PanelText(Panel panel) const { return SlotOf(panel).label->text(); }

void KeyedStatusBar::SetPanelName(Panel panel, const QString& name) {
  SlotOf(panel).label->setAccessibleName(name);
}

void KeyedStatusBar::SetPanelToolTip(Panel panel, const QString& tip) {
  SlotOf(panel).label->setToolTip(tip);
}

} // namespace corvane::ui
