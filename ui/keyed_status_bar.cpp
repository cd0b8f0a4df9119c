#include "keyed_status_bar.h"

#include "display_text.h"

#include <QLabel>

namespace corvane::ui {

// The bar's layout leaves two pixels before the first panel; as many after
// the last keep its frame inside the window's edge.
constexpr int kRightMargin = 2;

KeyedStatusBar::KeyedStatusBar(const QStringList& keys, QWidget* parent)
    : QStatusBar(parent) {
  setSizeGripEnabled(false);
  setContentsMargins(0, 0, kRightMargin, 0);
  for (const QString& key : keys) {
    auto* label = new QLabel(this);
    label->setObjectName(key);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setIndent(3);
    addWidget(label, 1);
    panels_.push_back({key.toStdString(), label, {}});
  }
}

void KeyedStatusBar::SetPanelText(std::string_view key, std::string_view text) {
  for (Panel& panel : panels_) {
    if (panel.key != key)
      continue;
    panel.text.assign(text);
    panel.changed = true;
    changed_ = true;
    return;
  }
}

void KeyedStatusBar::Refresh() {
  if (!changed_)
    return;
  for (Panel& panel : panels_) {
    if (panel.changed) {
      panel.label->setText(locale::DisplayText(panel.text));
      panel.label->setAccessibleDescription(panel.label->text());
    }
    panel.changed = false;
  }
  changed_ = false;
}

QString KeyedStatusBar::PanelText(const QString& key) const {
  const QLabel* label = PanelLabel(key);
  return label ? label->text() : QString();
}

void KeyedStatusBar::SetPanelName(const QString& key, const QString& name) {
  if (QLabel* label = PanelLabel(key))
    label->setAccessibleName(name);
}

QLabel* KeyedStatusBar::PanelLabel(const QString& key) const {
  for (const Panel& panel : panels_) {
    if (panel.label->objectName() == key)
      return panel.label;
  }
  return nullptr;
}

} // namespace corvane::ui
