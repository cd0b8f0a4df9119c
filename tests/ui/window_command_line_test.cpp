#include "cli_process.h"
#include "temp_dir.h"
#include "window_command_line.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using app::ParseWindowCommandLine;
using app::WindowRequest;

TEST(WindowCommandLineTest, ReadsHelpVersionAFileAndUsageErrors) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    bool qtOptionsLeft;
    WindowRequest request;
    std::string file;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"nothing", {}, false, WindowRequest::Start, "", ""},
      {"a file", {"in.qif"}, false, WindowRequest::Start, "in.qif", ""},
      {"a file after the end of options", {"--", "-in.qif"}, false, WindowRequest::Start,
       "-in.qif", ""},
      {"help", {"in.qif", "--help"}, false, WindowRequest::Help, "", ""},
      {"help, short, before Qt", {"-h"}, true, WindowRequest::Help, "", ""},
      {"version", {"--version"}, true, WindowRequest::Version, "", ""},
      {"version, short", {"-V", "in.qif"}, false, WindowRequest::Version, "", ""},
      {"the first request wins", {"-V", "--help"}, true, WindowRequest::Version, "", ""},
      {"an unknown long option before Qt", {"--frobnicate"}, true, WindowRequest::UsageError, "",
       "unknown option '--frobnicate'"},
      // Qt's own, such as "-platform offscreen", are Qt's to take.
      {"a single-dash option before Qt", {"-platform", "offscreen", "in.qif"}, true,
       WindowRequest::Start, "", ""},
      {"a single-dash option Qt did not take", {"-x", "in.qif"}, false,
       WindowRequest::UsageError, "", "unknown option '-x'"},
      {"two files", {"a.qif", "b.qif"}, false, WindowRequest::UsageError, "",
       "more than one FILE given"},
      {"standard input", {"-"}, true, WindowRequest::UsageError, "",
       "reading standard input is not supported: FILE must name a file ('./-' for a file named "
       "'-')"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const app::WindowCommandLine line = ParseWindowCommandLine(c.args, c.qtOptionsLeft);
    EXPECT_EQ(line.request, c.request);
    EXPECT_EQ(line.file, c.file);
    EXPECT_EQ(line.error, c.error);
  }
}

// As the companion answers them, on standard output and without a display;
// an unknown option is a usage error on standard error.
TEST(WindowCommandLineTest, TheProgramAnswersHelpVersionAndUnknownOptions) {
  testing::TempDir dir;
  const std::string tryHelp = "Try 'kxcorvane --help' for more information.\n";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"--help"}, 0, app::WindowUsageText(), ""},
      {{"-h"}, 0, app::WindowUsageText(), ""},
      {{"--version"}, 0, "KX Corvane V1.0.1\n", ""},
      {{"-V"}, 0, "KX Corvane V1.0.1\n", ""},
      {{"--frobnicate"}, 2, "", "kxcorvane: unknown option '--frobnicate'\n" + tryHelp},
      {{"-x", "in.qif"}, 2, "", "kxcorvane: unknown option '-x'\n" + tryHelp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    const testing::CliResult result = testing::RunProgram(KXCORVANE, c.args, dir.path());
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, c.out);
    EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
  }
  EXPECT_TRUE(testing::FilesIn(dir.path()).empty());
}

// Without a display Qt is never started: usage errors, help and version
// are answered as with one, and a start says what it misses.
TEST(WindowCommandLineTest, WithoutADisplayOnlyAStartNeedsOne) {
  testing::TempDir dir;
  const std::vector<std::string> noDisplay = {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u",
                                              "QT_QPA_PLATFORM", KXCORVANE};
  const std::string tryHelp = "Try 'kxcorvane --help' for more information.\n";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"a", "b"}, 2, "", "kxcorvane: more than one FILE given\n" + tryHelp},
      {{"-x", "in.qif"}, 2, "", "kxcorvane: unknown option '-x'\n" + tryHelp},
      {{"--help"}, 0, app::WindowUsageText(), ""},
      {{"-V"}, 0, "KX Corvane V1.0.1\n", ""},
      {{"in.qif"}, 1, "", "kxcorvane: no display was found"},
      {{}, 1, "", "kxcorvane: no display was found"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = noDisplay;
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(c.args.empty() ? "nothing" : c.args.front());
    const testing::CliResult result = testing::RunProgram("/usr/bin/env", args, dir.path());
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, c.out);
    EXPECT_TRUE(result.err.starts_with(c.err)) << result.err;
  }
}

} // namespace
} // namespace corvane
