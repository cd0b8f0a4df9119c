#pragma once

#include <QStatusBar>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

class QLabel;

namespace corvane::ui {

/// A status bar of sunken text panels side by side, each addressed by a key.
///
/// Texts set during a run are kept until `Refresh` puts them on screen: a
/// run sets a panel at every line it reads, and the window refreshes only
/// when it lets events through, so a long run does not pay for a repaint
/// per line.
class KeyedStatusBar : public QStatusBar {
public:
  KeyedStatusBar(const QStringList& keys, QWidget* parent);

  /// Replaces the whole text of the panel `key`; unknown keys are ignored.
  void SetPanelText(std::string_view key, std::string_view text);
  /// Shows every text set since the last refresh.
  void Refresh();
  /// The text on screen in the panel `key`.
  QString PanelText(const QString& key) const;
  /// Names the panel `key` for screen readers by what it counts; they read
  /// its text as its description.
  void SetPanelName(const QString& key, const QString& name);

private:
  QLabel* PanelLabel(const QString& key) const;

  struct Panel {
    std::string key;
    QLabel* label;
    std::string text;
    bool changed = false;
  };

  std::vector<Panel> panels_;
  bool changed_ = false;
};

} // namespace corvane::ui
