/*
 * Checks the window's command line twice: first the parser, through a table of argument lists and
 * the request, file and error each should give, and then the built program itself, run with and
 * without a display, for its exit status and its output. Without a display the program is started
 * through /usr/bin/env with the display variables unset. Each case is labelled with SCOPED_TRACE
 * so that a failure names it. Every run starts in a fresh temporary directory, which must still be
 * empty at the end.
 */
#include "cli_process.h"
#include "temp_dir.h"
#include "version.h"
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
    // As the cases show, when true an unknown single-dash option is left alone rather than
    // reported, and no FILE is returned.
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
    // One parse per case; request, file and error are all compared, so a case with an error must
    // also expect an empty file.
    const app::WindowCommandLine line = ParseWindowCommandLine(c.args, c.qtOptionsLeft);
    EXPECT_EQ(line.request, c.request);
    EXPECT_EQ(line.file, c.file);
    EXPECT_EQ(line.error, c.error);
  }
}

// As the companion answers them, on standard output, and the same with a
// display or without one: an unknown option or a second FILE is a usage
// error on standard error. Without a display Qt is never started, and only
// a start says what it misses.
TEST(WindowCommandLineTest, TheProgramAnswersItsCommandLineWithADisplayOrWithout) {
  testing::TempDir dir;
  const std::vector<std::string> withoutDisplay = {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY",
                                                   "-u", "QT_QPA_PLATFORM", KXCORVANE};
  // Every usage error ends with this line, after the "kxcorvane: " message.
  const std::string tryHelp = "Try 'kxcorvane --help' for more information.\n";
  // Built from VersionText() so the expectation follows the build's version.
  const std::string version = "KX Corvane V" + VersionText() + "\n";
  struct Case {
    bool display;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
  };
  const std::vector<Case> cases = {
      {true, {"--help"}, 0, app::WindowUsageText(), ""},
      {true, {"-h"}, 0, app::WindowUsageText(), ""},
      {true, {"--version"}, 0, version, ""},
      {true, {"-V"}, 0, version, ""},
      {true, {"--frobnicate"}, 2, "", "kxcorvane: unknown option '--frobnicate'\n" + tryHelp},
      {true, {"-x", "in.qif"}, 2, "", "kxcorvane: unknown option '-x'\n" + tryHelp},
      {false, {"a", "b"}, 2, "", "kxcorvane: more than one FILE given\n" + tryHelp},
      {false, {"-x", "in.qif"}, 2, "", "kxcorvane: unknown option '-x'\n" + tryHelp},
      {false, {"--help"}, 0, app::WindowUsageText(), ""},
      {false, {"-V"}, 0, version, ""},
      {false, {"in.qif"}, 1, "", "kxcorvane: no display was found"},
      {false, {}, 1, "", "kxcorvane: no display was found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.display ? "with a display: " : "without one: ") +
                 (c.args.empty() ? std::string("nothing") : c.args.front()));
    // Without a display the arguments become "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
    // KXCORVANE" followed by the case's own, so env unsets the three variables and then starts the
    // program.
    std::vector<std::string> args = c.display ? std::vector<std::string>{} : withoutDisplay;
    args.insert(args.end(), c.args.begin(), c.args.end());
    const testing::CliResult result =
        testing::RunProgram(c.display ? KXCORVANE : "/usr/bin/env", args, dir.path());
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, c.out);
    // Standard error is matched as a substring, so other output around the expected text does not
    // fail the case; the "no display" texts carry no newline for the same reason.
    EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
  }
  // No run, whether it asked for help or gave a FILE, may leave a file behind in its working
  // directory.
  EXPECT_TRUE(testing::FilesIn(dir.path()).empty());
}

} // namespace
} // namespace corvane
