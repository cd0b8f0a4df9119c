#pragma once

#include <string>
#include <vector>

namespace corvane::bench {

struct ChildResult {
  double seconds;
  long peakKiB;
  int status;
};

/// Runs a program to its end: its wall time, peak resident memory and
/// wait status.
ChildResult RunChild(const std::vector<std::string>& argv);

/// The options both benchmarks take: --cli PATH and --runs N.
struct Options {
  std::string cli;
  int runs = 7;
};
Options ParseOptions(int argc, char** argv, std::string defaultCli);

/// The middle of `values`.
double Median(std::vector<double> values);

} // namespace corvane::bench
