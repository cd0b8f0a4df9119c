#include "keyed_status_bar.h"

#include "display_text.h"

#include <QLabel>

namespace corvane::ui {

KeyedStatusBar::KeyedStatusBar(const QStringList& keys, QWidget* parent)
    : QStatusBar(parent) {
  setSizeGripEnabled(false);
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
    if (panel.changed)
      panel.label->setText(DisplayText(panel.text));
    panel.changed = false;
  }
  changed_ = false;
}

QString KeyedStatusBar::PanelText(const QString& key) const {
  for (const Panel& panel : panels_) {
    if (panel.label->objectName() == key)
      return panel.label->text();
  }
  return {};
}

} // namespace corvane::ui
