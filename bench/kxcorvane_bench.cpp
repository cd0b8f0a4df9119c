// Measures a full-capacity run: the whole command-line run against a minimal
// awk script that does the same grouping, the engine's stages one by one,
// and the run's peak memory. Prints figures; asserts nothing.
//
//   kxcorvane-bench [--cli PATH] [--runs N]

#include "engine.h"
#include "file_table.h"
#include "host.h"
#include "process_log.h"
#include "qif_reader.h"
#include "security_writer.h"
#include "store.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kTransactions = 5000;
constexpr int kSecurities = 250;
constexpr int kLinesPerTransaction = 6;
constexpr int kMaxLines = 32767;

// Investment transactions spread over kSecurities securities, with bank
// sections in between, up to exactly the largest input a run accepts.
std::string FullCapacityInput() {
  std::string text;
  int lines = 0;
  auto line = [&](const std::string& s) {
    text += s;
    text += "\r\n";
    ++lines;
  };
  const int bankLines = kMaxLines - kTransactions * kLinesPerTransaction;
  const int sections = 10;
  const int perSection = kTransactions / sections;
  unsigned seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
  for (int section = 0; section < sections; ++section) {
    line("!Type:Bank");
    const int bankHere = bankLines / sections - 2 + (section < bankLines % sections ? 1 : 0);
    for (int i = 0; i < bankHere; ++i)
      line(i % 3 == 0 ? "D1/" + std::to_string(i % 28 + 1) + "'24"
                      : i % 3 == 1 ? "T-" + std::to_string(next() % 500) + ".00" : "^");
    line("!Type:Invst");
    for (int t = 0; t < perSection; ++t) {
      const int security = static_cast<int>(next() % kSecurities);
      line("D" + std::to_string(t % 12 + 1) + "/" + std::to_string(t % 28 + 1) + "'24");
      line(t % 2 ? "NBuy" : "NDiv");
      line("YFund Number " + std::to_string(security) + " Growth & Income");
      line("Q" + std::to_string(next() % 1000) + ".125");
      line("T" + std::to_string(next() % 100000) + ".50");
      line("^");
    }
  }
  // Two header lines per section come out of the bank lines' share.
  if (lines != kMaxLines)
    std::fprintf(stderr, "generated %d lines instead of %d\n", lines, kMaxLines);
  return text;
}

struct ChildResult {
  double seconds;
  long peakKiB;
  int status;
};

ChildResult RunChild(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv)
    args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const auto start = Clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  ::wait4(pid, &status, 0, &usage);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return {seconds, usage.ru_maxrss, status};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// What any tool must at least do: read the file once and write each
// security's records to its own file.
constexpr const char* kAwkFloor = R"AWK(
BEGIN { RS = "\r\n" }
function flush() {
  if (security != "") { name = security; gsub(/[^A-Za-z0-9]/, "", name); printf "%s", record > (out "/" name ".qif") }
  record = ""; security = ""
}
/^!/ { flush(); invst = ($0 == "!Type:Invst"); next }
!invst { next }
/^D/ { flush() }
/^Y/ { security = substr($0, 2) }
{ record = record $0 "\r\n" }
END { flush() }
)AWK";

class SilentHost : public corvane::Host {
public:
  explicit SilentHost(std::string input, std::string output)
      : input_(std::move(input)), output_(std::move(output)) {}
  std::string InputFileText() override { return input_; }
  std::string OutputPathText() override { return output_; }
  bool AppendTicked() override { return false; }
  std::string RunCaption() override { return caption_; }
  void SetRunCaption(std::string_view caption) override { caption_ = caption; }
  void SetViewLogCaption(std::string_view) override {}
  void SetViewLogEnabled(bool) override {}
  void SetPanelText(std::string_view, std::string_view) override {}
  void SetCell(int, int, std::string_view) override {}
  void AppendRow() override {}
  void ResetGrid() override {}
  void PumpEvents() override {}
  void ShowMessage(std::string_view text, corvane::MessageIcon, std::string_view title) override {
    std::fprintf(stderr, "unexpected message: %.*s: %.*s\n", int(title.size()), title.data(),
                 int(text.size()), text.data());
  }
  corvane::ClockReading Now() override { return {"Monday, January 1, 2024", "9:00 AM"}; }

private:
  std::string input_, output_, caption_ = "Run";
};

double Milliseconds(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

struct StageTimes {
  double reading, output, reset;
};

StageTimes TimeStages(const std::string& input, const fs::path& out) {
  fs::create_directories(out);
  SilentHost host(input, out.string());
  corvane::Store store(host);
  corvane::FileTable files;
  corvane::ProcessLog log(host, store, files);
  corvane::QifReader reader(host, store, files, log);
  corvane::SecurityWriter writer(host, store, files, log);
  store.OutPath = out.string() + "/";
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
  files.CloseAll();
  start = Clock::now();
  store.ReInitializeStorage();
  times.reset = Milliseconds(start);
  return times;
}

} // namespace

int main(int argc, char** argv) {
  std::string cli = KX_CLI_PATH;
  int runs = 7;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--cli")
      cli = argv[i + 1];
    else if (option == "--runs")
      runs = std::max(1, std::atoi(argv[i + 1]));
  }

  const fs::path work = fs::temp_directory_path() / ("kxcorvane-bench-" + std::to_string(::getpid()));
  fs::create_directories(work);
  const std::string input = (work / "full.qif").string();
  std::ofstream(input, std::ios::binary) << FullCapacityInput();
  const fs::path awkScript = work / "floor.awk";
  std::ofstream(awkScript) << kAwkFloor;

  std::vector<double> cliTimes, awkTimes, reading, output, reset;
  long peakKiB = 0;
  for (int run = 0; run < runs; ++run) {
    const fs::path cliOut = work / ("cli-" + std::to_string(run));
    const fs::path awkOut = work / ("awk-" + std::to_string(run));
    fs::create_directories(cliOut);
    fs::create_directories(awkOut);
    const ChildResult c = RunChild({cli, "--output-dir", cliOut.string(), input});
    if (c.status != 0)
      std::fprintf(stderr, "kxcorvane-cli exited with status %d\n", c.status);
    cliTimes.push_back(c.seconds * 1000);
    peakKiB = std::max(peakKiB, c.peakKiB);
    awkTimes.push_back(
        RunChild({"awk", "-v", "out=" + awkOut.string(), "-f", awkScript.string(), input}).seconds * 1000);
    const StageTimes s = TimeStages(input, work / ("stages-" + std::to_string(run)));
    reading.push_back(s.reading);
    output.push_back(s.output);
    reset.push_back(s.reset);
  }
  fs::remove_all(work);

  const double cliMs = Median(cliTimes), awkMs = Median(awkTimes);
  std::printf("Full-capacity input: %d lines, %d investment transactions, %d securities (median of %d runs)\n",
              kMaxLines, kTransactions, kSecurities, runs);
  std::printf("  kxcorvane-cli whole run        %8.2f ms\n", cliMs);
  std::printf("  awk floor (read, group, write) %8.2f ms\n", awkMs);
  std::printf("  ratio cli / awk                %8.2f   (target <= 1.0)\n", cliMs / awkMs);
  std::printf("  engine reading stage           %8.2f ms\n", Median(reading));
  std::printf("  engine output stage            %8.2f ms\n", Median(output));
  std::printf("  ReInitializeStorage after run  %8.3f ms   (target < 5 ms)\n", Median(reset));
  std::printf("  kxcorvane-cli peak resident    %8.1f MB   (target < 16 MB)\n", peakKiB / 1024.0);
  return 0;
}
