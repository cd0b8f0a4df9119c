// Measures whole-history exports, far past the described limits, sorted by
// kxcorvane-cli --no-limits: time against the awk floor on the same file,
// peak memory against the input's size, and how both grow with the input.
// Then the largest appended a second time into the folder of its first run,
// where every record is already there, beside appending it into an empty
// folder: what finding the records already there costs. Last, what keeping
// each run's way back costs: the largest written anew into an empty folder,
// written anew over the folder of its first run and appended to it, each
// beside a companion built without the way back when one is named, and the
// take-back of the run written anew over the folder.
// Prints figures; asserts nothing.
//
//   kxcorvane-history-bench [--cli PATH] [--runs N] [--baseline-cli PATH]

#include "awk_floor.h"
#include "measure.h"
#include "whole_history_input.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace corvane::bench;

namespace {

constexpr int kSizes[] = {100'000, 250'000, 500'000};

struct Figures {
  double cliMs, awkMs, peakMB;
};

Figures Measure(const Options& options, const fs::path& work, const std::string& input) {
  const AwkFloor awk(work);
  std::vector<double> cliTimes, awkTimes;
  long peakKiB = 0;
  for (int run = 0; run < options.runs; ++run) {
    const fs::path cliOut = work / ("cli-" + std::to_string(run));
    const fs::path awkOut = work / ("awk-" + std::to_string(run));
    fs::create_directories(cliOut);
    const ChildResult c =
        RunChild({options.cli, "--no-limits", "--output-dir", cliOut.string(), input});
    if (c.status != 0)
      std::fprintf(stderr, "kxcorvane-cli exited with status %d\n", c.status);
    cliTimes.push_back(c.seconds * 1000);
    peakKiB = std::max(peakKiB, c.peakKiB);
    awkTimes.push_back(awk.Milliseconds(input, awkOut));
    fs::remove_all(cliOut);
    fs::remove_all(awkOut);
  }
  return {Median(cliTimes), Median(awkTimes), peakKiB / 1024.0};
}

struct AppendFigures {
  double ms, peakMB;
};

// Appends `input` with `flags` into a copy of `before` (an empty folder when
// it is ""), made anew for each run.
AppendFigures MeasureAppend(const Options& options, const fs::path& work, const std::string& input,
                            const fs::path& before, const std::vector<std::string>& flags) {
  std::vector<double> times;
  long peakKiB = 0;
  for (int run = 0; run < options.runs; ++run) {
    const fs::path out = work / "append";
    fs::remove_all(out);
    if (before.empty())
      fs::create_directories(out);
    else
      fs::copy(before, out);
    std::vector<std::string> argv = {options.cli, "--no-limits", "--append"};
    argv.insert(argv.end(), flags.begin(), flags.end());
    argv.insert(argv.end(), {"--output-dir", out.string(), input});
    const ChildResult c = RunChild(argv);
    if (c.status != 0)
      std::fprintf(stderr, "kxcorvane-cli exited with status %d\n", c.status);
    times.push_back(c.seconds * 1000);
    peakKiB = std::max(peakKiB, c.peakKiB);
  }
  fs::remove_all(work / "append");
  return {Median(times), peakKiB / 1024.0};
}

void AppendAgain(const Options& options, const fs::path& work) {
  const WholeHistory history = WholeHistoryInput(kSizes[std::size(kSizes) - 1]);
  const std::string input = (work / "history.qif").string();
  std::ofstream(input, std::ios::binary) << history.text;
  const fs::path earlier = work / "earlier";
  fs::create_directories(earlier);
  RunChild({options.cli, "--no-limits", "--output-dir", earlier.string(), input});
  const double inputMB = double(history.text.size()) / (1024 * 1024);

  const AppendFigures empty = MeasureAppend(options, work, input, "", {});
  const AppendFigures skipped = MeasureAppend(options, work, input, earlier, {"--skip-duplicates"});
  const AppendFigures again = MeasureAppend(options, work, input, earlier, {});
  std::printf("\nThe %d-line export appended (median of %d runs)\n", history.lines, options.runs);
  std::printf("  %-44s %9s %8s %7s\n", "", "cli ms", "peak MB", "/plain");
  std::printf("  %-44s %9.1f %8.1f %7.2f\n", "into an empty folder", empty.ms, empty.peakMB, 1.0);
  std::printf("  %-44s %9.1f %8.1f %7.2f\n", "again, every record already there, left out",
              skipped.ms, skipped.peakMB, skipped.ms / empty.ms);
  std::printf("  %-44s %9.1f %8.1f %7.2f\n", "again, every record appended a second time",
              again.ms, again.peakMB, again.ms / empty.ms);
  std::printf("  targets: left out <= 1.5 x plain; peak <= 3 x input + 8 MB = %.1f MB\n",
              3 * inputMB + 8);
  fs::remove_all(earlier);
}

// The companion named by `--baseline-cli PATH`, or "".
std::string BaselineCli(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--baseline-cli")
      return argv[i + 1];
  return {};
}

// Puts the files of `folder` on disk, as those of a folder gathered long
// since are; only these, so that other programs' writing is not waited for.
void PutOnDisk(const fs::path& folder) {
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file())
      continue;
    const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      ::fsync(fd);
      ::close(fd);
    }
  }
}

// A run of `cli` with `args` into a copy of `before` (an empty folder when
// it is ""), made anew; then, when `undo`, its take-back.
struct OneRun {
  double ms = 0, undoMs = 0;
  long peakKiB = 0;
};

OneRun RunOnce(const std::string& cli, const fs::path& work, const fs::path& before,
               const std::vector<std::string>& args, bool undo) {
  const fs::path out = work / "wayback";
  fs::remove_all(out);
  if (before.empty())
    fs::create_directories(out);
  else
    fs::copy(before, out);
  // A gathered folder's files are on disk long since; a copy just made is
  // not, and replacing a file by renaming makes the file system write the
  // new one first, which would be timed as the run's.
  PutOnDisk(out);
  std::vector<std::string> argv = {cli, "--no-limits"};
  argv.insert(argv.end(), args.begin(), args.end());
  argv.insert(argv.end(), {"--output-dir", out.string(), (work / "history.qif").string()});
  const ChildResult c = RunChild(argv);
  if (c.status != 0)
    std::fprintf(stderr, "kxcorvane-cli exited with status %d\n", c.status);
  OneRun result{c.seconds * 1000, 0, c.peakKiB};
  if (undo) {
    PutOnDisk(out); // taken back later, as a person does
    const ChildResult u = RunChild({cli, "--undo", "--output-dir", out.string()});
    if (u.status != 0)
      std::fprintf(stderr, "kxcorvane-cli --undo exited with status %d\n", u.status);
    result.undoMs = u.seconds * 1000;
  }
  fs::remove_all(out);
  return result;
}

struct WayBackFigures {
  double ms = 0, peakMB = 0, undoMs = 0;
};

// The runs with the way back and without it take turns, so that the
// shared machine's changing speed weighs on both alike.
std::pair<WayBackFigures, WayBackFigures> MeasureBoth(const Options& options,
                                                      const std::string& baselineCli,
                                                      const fs::path& work,
                                                      const fs::path& before,
                                                      const std::vector<std::string>& args) {
  std::vector<double> with, withUndo, without;
  long withPeak = 0, withoutPeak = 0;
  for (int run = 0; run < options.runs; ++run) {
    const OneRun w = RunOnce(options.cli, work, before, args, true);
    with.push_back(w.ms);
    withUndo.push_back(w.undoMs);
    withPeak = std::max(withPeak, w.peakKiB);
    if (baselineCli.empty())
      continue;
    const OneRun o = RunOnce(baselineCli, work, before, args, false);
    without.push_back(o.ms);
    withoutPeak = std::max(withoutPeak, o.peakKiB);
  }
  return {{Median(with), withPeak / 1024.0, Median(withUndo)},
          {without.empty() ? 0 : Median(without), withoutPeak / 1024.0, 0}};
}

// `baselineCli`: a companion built without the way back, or "".
void WayBack(const Options& options, const std::string& baselineCli, const fs::path& work) {
  const WholeHistory history = WholeHistoryInput(kSizes[std::size(kSizes) - 1]);
  std::ofstream(work / "history.qif", std::ios::binary) << history.text;
  const fs::path earlier = work / "earlier";
  fs::create_directories(earlier);
  RunChild({options.cli, "--no-limits", "--output-dir", earlier.string(),
            (work / "history.qif").string()});
  fs::remove_all(earlier / ".kxcorvane-takeback");

  struct Row {
    const char* what;
    fs::path before;
    std::vector<std::string> args;
  };
  const Row rows[] = {{"anew into an empty folder", "", {}},
                      {"anew over the folder of its first run", earlier, {}},
                      {"appended to the folder of its first run", earlier, {"--append"}}};
  std::printf("\nThe %d-line export with its way back kept (median of %d runs)\n", history.lines,
              options.runs);
  std::printf("  %-40s %9s %8s %9s %8s %6s %8s %9s\n", "", "with ms", "peak MB", "without",
              "peak MB", "ratio", "+MB", "undo ms");
  for (const Row& row : rows) {
    const auto [with, without] = MeasureBoth(options, baselineCli, work, row.before, row.args);
    if (baselineCli.empty()) {
      std::printf("  %-40s %9.1f %8.1f %9s %8s %6s %8s %9.1f\n", row.what, with.ms, with.peakMB,
                  "-", "-", "-", "-", with.undoMs);
      continue;
    }
    std::printf("  %-40s %9.1f %8.1f %9.1f %8.1f %6.2f %8.1f %9.1f\n", row.what, with.ms,
                with.peakMB, without.ms, without.peakMB, with.ms / without.ms,
                with.peakMB - without.peakMB, with.undoMs);
  }
  std::printf("  targets: ratio <= 1.1, +MB <= 4\n");
  fs::remove_all(earlier);
}

} // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv, KX_CLI_PATH);
  const fs::path work =
      fs::temp_directory_path() / ("kxcorvane-history-bench-" + std::to_string(::getpid()));
  fs::create_directories(work);

  std::printf("Whole-history exports sorted with --no-limits (median of %d runs)\n",
              options.runs);
  std::printf("  %8s %9s %10s %10s %9s %9s %6s %8s %7s %9s\n", "lines", "input MB",
              "inv trans", "securities", "cli ms", "awk ms", "ratio", "peak MB",
              "/input", "ms/100k");
  for (const int size : kSizes) {
    const WholeHistory history = WholeHistoryInput(size);
    const std::string input = (work / "history.qif").string();
    std::ofstream(input, std::ios::binary) << history.text;
    const Figures f = Measure(options, work, input);
    const double inputMB = double(history.text.size()) / (1024 * 1024);
    std::printf("  %8d %9.1f %10d %10d %9.1f %9.1f %6.2f %8.1f %7.2f %9.1f\n",
                history.lines, inputMB, history.investmentTransactions, history.securities,
                f.cliMs, f.awkMs, f.cliMs / f.awkMs, f.peakMB, f.peakMB / inputMB,
                f.cliMs * 100'000 / history.lines);
  }
  std::printf("  targets: ratio <= 0.5, peak <= 3 x input, ms/100k about constant\n");
  AppendAgain(options, work);
  WayBack(options, BaselineCli(argc, argv), work);
  fs::remove_all(work);
  return 0;
}
