// Measures a full-capacity run: the whole command-line run against a minimal
// awk script that does the same grouping, the same grouping by the plainest
// compiled program (what any compiled sorter pays here), the engine's stages
// one by one, and the run's peak memory. Prints figures; asserts nothing.
//
//   kxcorvane-bench [--cli PATH] [--runs N]

#include "awk_floor.h"
#include "engine.h"
#include "file_table.h"
#include "full_capacity_input.h"
#include "measure.h"
#include "process_log.h"
#include "qif_reader.h"
#include "quiet_host.h"
#include "security_writer.h"
#include "store.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace corvane::bench;

namespace {

// 250 securities share the 5000 transactions, about 20 each, and give 250 output files.
constexpr int kSecurities = 250;

double Milliseconds(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

struct StageTimes {
  double reading, output, reset;
};

// Runs the reader and writer in this process on one input, timing reading, output and the store's
// reset apart. Any message the host holds afterwards is printed as unexpected.
StageTimes TimeStages(const std::string& input, const fs::path& out) {
  fs::create_directories(out);
  corvane::QuietHost host;
  corvane::Store store;
  corvane::FileTable files;
  corvane::ProcessLog log(host, store, files);
  corvane::RunAccount account;
  account.request.InputPath = input;
  account.request.OutPath = out.string();
  corvane::QifReader reader(host, store, files, log, account);
  corvane::SecurityWriter writer(host, store, files, log, account);
  // Both files are opened under their fixed numbers in the shared table before reading starts; the
  // log goes to stages.log inside the run's folder.
  files.Open(corvane::QifReader::kFileNumber, input, corvane::OpenMode::Input);
  files.Open(corvane::ProcessLog::kFileNumber, (out / "stages.log").string(),
             corvane::OpenMode::Append);

  StageTimes times{};
  auto start = Clock::now();
  reader.ReadInputFile();
  times.reading = Milliseconds(start);
  start = Clock::now();
  writer.WriteOutput();
  times.output = Milliseconds(start);
  // CloseAll sits between the timed spans, so its cost counts in neither the output nor the reset
  // figure.
  files.CloseAll();
  start = Clock::now();
  store.ReInitializeStorage();
  times.reset = Milliseconds(start);
  for (const std::string& message : host.messages)
    std::fprintf(stderr, "unexpected message: %s\n", message.c_str());
  return times;
}

double BareSorterMilliseconds(const char* mode, const std::string& input, const fs::path& out) {
  fs::create_directories(out);
  const ChildResult c = RunChild({KX_BARE_SORTER_PATH, mode, out.string(), input});
  // A failed run is reported but its time still goes into the median.
  if (c.status != 0)
    std::fprintf(stderr, "kxcorvane-bare-sorter exited with status %d\n", c.status);
  return c.seconds * 1000;
}

} // namespace

int main(int argc, char** argv) {
  // Runs default to 7 when --runs is not given.
  const auto [cli, runs] = ParseOptions(argc, argv, KX_CLI_PATH);

  // The process id in the name keeps benchmarks run at once from sharing a folder.
  const fs::path work = fs::temp_directory_path() / ("kxcorvane-bench-" + std::to_string(::getpid()));
  fs::create_directories(work);
  const std::string input = (work / "full.qif").string();
  // Binary mode keeps the CR LF line endings as generated.
  std::ofstream(input, std::ios::binary) << FullCapacityInput(kSecurities);
  const AwkFloor awk(work);

  std::vector<double> cliTimes, awkTimes, bareInPlace, bareReplace, reading, output, reset;
  long peakKiB = 0;
  // Each tool writes into a folder of its own, new for each run, so none finds files left by
  // another.
  for (int run = 0; run < runs; ++run) {
    const fs::path cliOut = work / ("cli-" + std::to_string(run));
    fs::create_directories(cliOut);
    const ChildResult c = RunChild({cli, "--output-dir", cliOut.string(), input});
    if (c.status != 0)
      std::fprintf(stderr, "kxcorvane-cli exited with status %d\n", c.status);
    cliTimes.push_back(c.seconds * 1000);
    // Peak memory is the largest seen over all runs, not a median.
    peakKiB = std::max(peakKiB, c.peakKiB);
    awkTimes.push_back(awk.Milliseconds(input, work / ("awk-" + std::to_string(run))));
    bareInPlace.push_back(BareSorterMilliseconds("in-place", input, work / ("bare-" + std::to_string(run))));
    bareReplace.push_back(BareSorterMilliseconds("replace", input, work / ("safe-" + std::to_string(run))));
    const StageTimes s = TimeStages(input, work / ("stages-" + std::to_string(run)));
    reading.push_back(s.reading);
    output.push_back(s.output);
    reset.push_back(s.reset);
  }
  // The folders are removed only after every run, so all outputs stay on disk while the runs go
  // on.
  fs::remove_all(work);

  const double cliMs = Median(cliTimes), awkMs = Median(awkTimes);
  const double inPlaceMs = Median(bareInPlace), replaceMs = Median(bareReplace);
  std::printf("Full-capacity input: %d lines, %d investment transactions, %d securities (median of %d runs)\n",
              kMaxLines, kTransactions, kSecurities, runs);
  std::printf("  kxcorvane-cli whole run        %8.2f ms\n", cliMs);
  std::printf("  awk floor (read, group, write) %8.2f ms\n", awkMs);
  // A ratio above 1 means the whole cli run took longer than the awk script.
  std::printf("  ratio cli / awk                %8.2f\n", cliMs / awkMs);
  std::printf("  bare C++ sorter, files in place %7.2f ms   (ratio %.2f)\n", inPlaceMs,
              inPlaceMs / awkMs);
  std::printf("  bare C++ sorter, files replaced %7.2f ms   (ratio %.2f)\n", replaceMs,
              replaceMs / awkMs);
  std::printf("  engine reading stage           %8.2f ms\n", Median(reading));
  std::printf("  engine output stage            %8.2f ms\n", Median(output));
  // Three decimals are shown because the figure is compared with a 5 ms target.
  std::printf("  ReInitializeStorage after run  %8.3f ms   (target < 5 ms)\n", Median(reset));
  // peakKiB / 1024 gives MB: 8192 KiB prints as 8.0.
  std::printf("  kxcorvane-cli peak resident    %8.1f MB   (target < 16 MB)\n", peakKiB / 1024.0);
  return 0;
}
