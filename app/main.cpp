#include "desktop_language.h"
#include "drive_list.h"
#include "frm_corvane.h"
#include "qt_desktop.h"
#include "version.h"
#include "window_command_line.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using corvane::app::WindowCommandLine;
using corvane::app::WindowRequest;

constexpr int kExitUsage = 2;
constexpr int kExitNoDisplay = 1;

// Help or version text that did not reach standard output (a full disk, a
// closed descriptor) must not look like success to a script.
int PrintAndEnd(const std::string& text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (written && std::fclose(stdout) == 0)
    return 0;
  std::fprintf(stderr, "kxcorvane: cannot write to standard output: %s\n",
               std::strerror(errno));
  return kExitUsage;
}

// Everything but a start of the window.
int Answer(const WindowCommandLine& line) {
  switch (line.request) {
  case WindowRequest::Help:
    return PrintAndEnd(corvane::app::WindowUsageText());
  case WindowRequest::Version:
    return PrintAndEnd("KX Corvane V" + corvane::VersionText() + "\n");
  case WindowRequest::UsageError:
  case WindowRequest::Start:
    break;
  }
  std::fprintf(stderr, "kxcorvane: %s\nTry 'kxcorvane --help' for more information.\n",
               line.error.c_str());
  return kExitUsage;
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// Qt ends the whole process when it finds no display to open a window on;
// without one, and with no platform named, Qt is never started, so every
// option on the line is the program's own or an unknown one.
bool DisplayFound(const std::vector<std::string>& args) {
  if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM"))
    return true;
  return std::find(args.begin(), args.end(), "-platform") != args.end();
}

int NoDisplay() {
  std::fputs("kxcorvane: no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
             "kxcorvane-cli sorts without one\n",
             stderr);
  return kExitNoDisplay;
}

} // namespace

// The desktop opens a QIF file with the program by naming it as the only
// argument: it starts as the input file, as if chosen in the dialog. Help
// and version are answered before Qt starts, and without a display every
// usage error too, so none of them needs a display.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const bool display = DisplayFound(args);
  const WindowCommandLine early = corvane::app::ParseWindowCommandLine(args, display);
  if (early.request != WindowRequest::Start)
    return Answer(early);
  if (!display)
    return NoDisplay();

  QApplication application(argc, argv);
  const WindowCommandLine line =
      corvane::app::ParseWindowCommandLine({argv + 1, argv + argc}, false);
  if (line.request != WindowRequest::Start)
    return Answer(line);

  const corvane::DesktopLanguage language(QLocale::system());
  corvane::ui::QtDesktop desktop;
  corvane::ui::frmCorvane window(desktop, QDir::currentPath(), corvane::ui::UserVolumeRoots());
  window.show();
  if (!line.file.empty())
    window.TakeStartFile(QFileInfo(QFile::decodeName(QByteArray::fromStdString(line.file)))
                             .absoluteFilePath());
  return QApplication::exec();
}
