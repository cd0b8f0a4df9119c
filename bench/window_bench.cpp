// Measures a full-capacity run through the window, from the click on Run to
// the end of the run, on Qt's offscreen platform, against the command-line
// companion's whole run over the same file. Prints figures; asserts nothing.
//
//   kxcorvane-window-bench [--cli PATH] [--runs N]

#include "desktop.h"
#include "folder_list.h"
#include "frm_corvane.h"
#include "full_capacity_input.h"
#include "measure.h"

#include <QApplication>
#include <QSettings>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace corvane::bench;

namespace {

constexpr int kSecurities = 400;

// Answers the open-file dialog with the benchmark's input.
class BenchDesktop : public corvane::ui::Desktop {
public:
  // Every open-file request gets the bench's input whatever its title or filters, so the Browse
  // click fills the input box without a dialog.
  explicit BenchDesktop(QString input) : input_(std::move(input)) {}
  std::optional<QString> ChooseOpenFile(QWidget*, const QString&, const QStringList&,
                                        const QString&) override {
    return input_;
  }
  void ShowMessage(QWidget*, const corvane::ui::BoxMessage& message) override {
    std::fprintf(stderr, "unexpected message: %s: %s\n", qPrintable(message.title),
                 qPrintable(message.text));
  }
  // Answers with the question's preferred choice so a run is never held up, after noting on
  // standard error that it was asked.
  int Ask(QWidget*, const corvane::ui::BoxQuestion& question) override {
    std::fprintf(stderr, "unexpected question: %s\n", qPrintable(question.message.text));
    return question.preferred;
  }
  void ShowAboutBox(QWidget*) override {}
  bool OpenInTextEditor(const QString&) override { return true; }
  bool OpenFolder(const QString&) override { return true; }
  bool CopyText(const QString&) override { return true; }
  bool StartProgram(const QString&) override { return true; }

private:
  QString input_;
};

// Builds a fresh window per run, fills input and output through the window's own controls, then
// times only the click on Run, from just before it until it returns.
double WindowRunMs(const std::string& input, const fs::path& out) {
  fs::create_directories(out);
  BenchDesktop desktop(QString::fromStdString(input));
  corvane::ui::frmCorvane window(desktop, QString::fromStdString(out.string()), {QStringLiteral("/")});
  window.show();
  window.findChild<QPushButton*>(QStringLiteral("cmdBrowseInput"))->click();
  // Set after the Browse click, so this run's folder is what stays in place whatever that click
  // chose.
  window.findChild<corvane::ui::FolderList*>(QStringLiteral("Dir1"))
      ->SetPath(QString::fromStdString(out.string()));
  // Lets events queued by showing, browsing and setting the folder run now, so they are not
  // counted in the timed click.
  QCoreApplication::processEvents();

  QPushButton* run = window.findChild<QPushButton*>(QStringLiteral("cmdRun"));
  const auto start = std::chrono::steady_clock::now();
  run->click();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
  // Set before QApplication is built, which is when the platform is chosen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const auto [cli, runs] = ParseOptions(argc, argv, KX_CLI_PATH);

  // The process id keeps concurrent benches from sharing a work folder.
  const fs::path work =
      fs::temp_directory_path() / ("kxcorvane-window-bench-" + std::to_string(::getpid()));
  fs::create_directories(work);
  // The folder the window remembers for its dialog stays in the bench's own.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(work.string()));
  const std::string input = (work / "full.qif").string();
  // Written once, in binary so line endings stay as generated; the temporary stream closes at the
  // end of the statement, before any run reads the file.
  std::ofstream(input, std::ios::binary) << FullCapacityInput(kSecurities);

  std::vector<double> windowTimes, cliTimes;
  // Each run gives the window and the companion a new output folder of their own, so neither finds
  // security files from an earlier run.
  for (int run = 0; run < runs; ++run) {
    windowTimes.push_back(WindowRunMs(input, work / ("window-" + std::to_string(run))));
    const fs::path cliOut = work / ("cli-" + std::to_string(run));
    fs::create_directories(cliOut);
    cliTimes.push_back(RunChild({cli, "--output-dir", cliOut.string(), input}).seconds * 1000);
  }
  fs::remove_all(work);

  const double windowMs = Median(windowTimes), cliMs = Median(cliTimes);
  std::printf("Full-capacity input: %d lines, %d investment transactions, %d securities (median of %d runs)\n",
              kMaxLines, kTransactions, kSecurities, runs);
  std::printf("  window run, Run click to end   %8.2f ms\n", windowMs);
  std::printf("  kxcorvane-cli whole run        %8.2f ms\n", cliMs);
  // Above 1 means the window is slower: 150 ms against 100 ms prints 1.50. Nothing checks the
  // target, and the exit status is always 0.
  std::printf("  ratio window / cli             %8.2f   (target <= 1.5)\n", windowMs / cliMs);
  return 0;
}
