/*
 * Runs a program under test as a child process with posix_spawn. Standard input comes from
 * /dev/null, standard output and error go to files in a temporary folder owned by the CliProcess,
 * and the working directory is workDir. The environment is the test's own, minus its locale
 * variables, plus the given settings. Wait reaps the child with wait4 to get its status and peak
 * memory, then reads the captured files. WaitAtMost only checks whether the child has ended and
 * leaves the reaping to Wait. The destructor waits for a child not yet reaped. RunCli, RunProgram
 * and OutputOf are one-shot wrappers.
 */
#include "cli_process.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string_view>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace corvane::testing {
namespace {

// The variables Qt and the C library take a locale from.
bool IsLocaleVariable(std::string_view variable) {
  // "LANG=" and "LANGUAGE=" carry the '=' so that each matches its own variable only. "LC_" covers
  // LC_ALL, LC_TIME and the rest.
  return variable.starts_with("LC_") || variable.starts_with("LANG=") ||
         variable.starts_with("LANGUAGE=");
}

std::vector<std::string> ChildEnvironment(const std::vector<std::string>& localeSettings) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (!IsLocaleVariable(*variable))
      variables.emplace_back(*variable);
  }
  // The given settings are the only locale variables the child sees, so an empty list leaves it
  // with none at all.
  variables.insert(variables.end(), localeSettings.begin(), localeSettings.end());
  return variables;
}

// The pointers point into `texts`, which must outlive them and not change size. The trailing null
// ends the argv or envp array.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts)
    pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Starts `argv` in the environment the companion gets with `localeSettings`;
// `actions` set up its descriptors and are used up.
pid_t Start(std::vector<std::string> argv, const std::vector<std::string>& localeSettings,
            posix_spawn_file_actions_t& actions) {
  std::vector<std::string> env = ChildEnvironment(localeSettings);
  pid_t pid = -1;
  // The temporary pointer vectors live to the end of this full expression, which covers the
  // posix_spawn call that reads them.
  const int failed = posix_spawn(&pid, argv.front().c_str(), &actions, nullptr,
                                 Pointers(argv).data(), Pointers(env).data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0)
    throw std::runtime_error("cannot start " + argv.front());
  return pid;
}

} // namespace

CliProcess::CliProcess(const std::vector<std::string>& args, const std::string& workDir,
                       const std::string& outputFile,
                       const std::vector<std::string>& localeSettings)
    : CliProcess(KXCORVANE_CLI, args, workDir, outputFile, localeSettings) {}

CliProcess::CliProcess(const std::string& program, const std::vector<std::string>& args,
                       const std::string& workDir, const std::string& outputFile,
                       const std::vector<std::string>& localeSettings) {
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), args.begin(), args.end());

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  const std::string output = outputFile.empty() ? captures_ / "out" : outputFile;
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (captures_ / "err").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // File actions run in order, so the opens above resolve a relative outputFile against the test's
  // working directory, not workDir.
  posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
  pid_ = Start(argv, localeSettings, actions);
}

CliProcess::~CliProcess() {
  if (pid_ > 0)
    Wait();
}

CliResult CliProcess::Wait() {
  CliResult result;
  int status = 0;
  struct rusage usage {};
  while (::wait4(pid_, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  // Marking the child as reaped stops the destructor from waiting a second time.
  pid_ = -1;
  // For example, a child killed with SIGKILL (9) reports 1009.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
  result.out = ReadFile(captures_ / "out");
  result.err = ReadFile(captures_ / "err");
  // On Linux, ru_maxrss is already in KiB.
  result.peakKiB = usage.ru_maxrss;
  return result;
}

CliResult CliProcess::WaitAtMost(std::chrono::milliseconds limit) {
  const auto giveUp = std::chrono::steady_clock::now() + limit;
  siginfo_t info{};
  while (std::chrono::steady_clock::now() < giveUp) {
    info.si_pid = 0;
    // WNOWAIT leaves the ended child waitable, so Wait still gets its status and usage. With
    // WNOHANG, si_pid stays 0 while the child runs.
    if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        info.si_pid == pid_)
      return Wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ::kill(pid_, SIGKILL);
  return Wait();
}

CliResult RunCli(const std::vector<std::string>& args, const std::string& workDir,
                 const std::string& outputFile,
                 const std::vector<std::string>& localeSettings) {
  return CliProcess(args, workDir, outputFile, localeSettings).Wait();
}

std::string OutputOf(const std::string& program, const std::vector<std::string>& localeSettings) {
  const TempDir captures;
  // Only standard output is redirected; standard input, standard error and the working directory
  // come from the test process.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (captures / "out").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const pid_t pid = Start({program}, localeSettings, actions);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return ReadFile(captures / "out");
}

CliResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& workDir, const std::string& outputFile) {
  return CliProcess(program, args, workDir, outputFile).Wait();
}

} // namespace corvane::testing
