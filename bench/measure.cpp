/*
 * Helpers shared by the benchmarks. RunChild forks and executes a program, then waits for it with
 * wait4 to take its wall time, peak resident size and raw wait status. ParseOptions reads option
 * and value pairs, and Median picks a middle value.
 */
#include "measure.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvane::bench {

ChildResult RunChild(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv)
    args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  // A child whose exec fails ends with 127, so its wait status is not 0.
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  ::wait4(pid, &status, 0, &usage);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return {seconds, usage.ru_maxrss, status};
}

Options ParseOptions(int argc, char** argv, std::string defaultCli) {
  Options options{std::move(defaultCli)};
  // Arguments are read two at a time; an unknown option is skipped with its value, and a lone last
  // argument is ignored. "--runs 0" or a non-number gives 1.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--cli")
      options.cli = argv[i + 1];
    else if (option == "--runs")
      options.runs = std::max(1, std::atoi(argv[i + 1]));
  }
  return options;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  // With an even count the upper middle is taken: for four values, index 2.
  return values[values.size() / 2];
}

} // namespace corvane::bench
