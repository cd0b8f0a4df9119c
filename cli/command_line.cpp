/*
 * Turns the companion's arguments into a CommandLine: a run over one or more inputs, a take-back
 * of an output folder, help, version or a usage error. ParseCommandLine reads the arguments in one
 * pass, returning at once on the first usage error, help or version, so nothing after it is looked
 * at. After the pass a take-back is checked by TakeBackLine, while a run needs an input and
 * --skip-duplicates needs --append. Either way the output folder is made absolute against
 * currentFolder and loses trailing slashes, and RequestFor later turns the options into one
 * RunRequest per input.
 */
#include "command_line.h"

#include "paths.h"

#include <string_view>
#include <utility>

namespace corvane::cli {
namespace {

// Matched both whole and as the start of "--output-dir=DIR".
constexpr std::string_view kOutputDirOption = "--output-dir";

// The window only ever shows full paths, so a relative one is read from the
// folder the companion was started in. Nothing else about a path changes.
std::string MakeAbsolute(const std::string& path, const std::string& currentFolder) {
  if (path.starts_with('/') || currentFolder.empty())
    return path;
  if (currentFolder.ends_with('/'))
    return currentFolder + path;
  return currentFolder + "/" + path;
}

// The size check keeps the root: "///" becomes "/", "/a/b//" becomes "/a/b", and "" stays "".
std::string WithoutTrailingSlashes(std::string folder) {
  while (folder.size() > 1 && folder.ends_with('/'))
    folder.pop_back();
  return folder;
}

// Starts from a default CommandLine, so nothing parsed before the error is kept.
CommandLine UsageError(std::string error) {
  CommandLine line;
  line.request = Request::UsageError;
  line.error = std::move(error);
  return line;
}

CommandLine Only(Request request) {
  CommandLine line;
  line.request = request;
  return line;
}

// A lone "-" is not an option, while "--" is, and is then handled as the end of options.
bool IsOption(const std::string& arg) { return arg.size() > 1 && arg.starts_with('-'); }

// Taking back names its folder, and nothing of a run.
CommandLine TakeBackLine(CommandLine line, bool haveOutputDir, const std::string& currentFolder) {
  if (!haveOutputDir)
    return UsageError("option '--undo' needs '--output-dir DIR'");
  if (!line.inputs.empty() || line.append || line.skipDuplicates || line.noLimits || line.dryRun)
    return UsageError("option '--undo' takes only '--output-dir DIR'");
  line.OutPath = WithoutTrailingSlashes(MakeAbsolute(line.OutPath, currentFolder));
  return line;
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args,
                             const std::string& currentFolder) {
  CommandLine line;
  bool haveOutputDir = false;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Checked before the end of options, so "-" is refused even after "--".
    if (arg == "-")
      return UsageError("reading standard input is not supported: INPUT must name "
                        "a file ('./-' for a file named '-')");
    if (optionsEnded || !IsOption(arg)) {
      // An empty argument stays "" for no input chosen instead of being joined to the current
      // folder.
      line.inputs.push_back(arg.empty() ? arg : MakeAbsolute(arg, currentFolder));
      continue;
    }
    // A second "--" is then read as an input, since optionsEnded sends it to the branch above.
    if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--append") {
      line.append = true;
    } else if (arg == "--skip-duplicates") {
      line.skipDuplicates = true;
    } else if (arg == "--no-limits") {
      line.noLimits = true;
    } else if (arg == "--dry-run") {
      line.dryRun = true;
    } else if (arg == "--undo") {
      // Only marks the request; whether the rest of the line fits is checked after the pass, so
      // "--undo" may stand anywhere.
      line.request = Request::TakeBack;
    } else if (arg == kOutputDirOption) {
      // The next argument is taken as the folder even if it starts with '-': "--output-dir
      // --append" names a folder "--append". A repeated option keeps the last folder.
      if (i + 1 == args.size() || args[i + 1].empty())
        return UsageError("option '--output-dir' needs a folder");
      line.OutPath = args[++i];
      haveOutputDir = true;
    } else if (arg.starts_with(std::string(kOutputDirOption) + "=")) {
      line.OutPath = arg.substr(kOutputDirOption.size() + 1);
      if (line.OutPath.empty())
        return UsageError("option '--output-dir' needs a folder");
      haveOutputDir = true;
    } else if (arg == "--help" || arg == "-h") {
      return Only(Request::Help);
    } else if (arg == "--version" || arg == "-V") {
      return Only(Request::Version);
    } else {
      return UsageError("unknown option '" + arg + "'");
    }
  }
  // Before the input check, so a take-back needs no INPUT.
  if (line.request == Request::TakeBack)
    return TakeBackLine(std::move(line), haveOutputDir, currentFolder);
  if (line.inputs.empty())
    return UsageError("no INPUT given");
  // Without --append every file is written anew, replacing what it gathered.
  if (line.skipDuplicates && !line.append)
    return UsageError("option '--skip-duplicates' needs '--append'");

  // Like the window, whose output folder follows the first input chosen,
  // whether or not that input can be opened; "" reads as the start folder.
  if (!haveOutputDir)
    line.OutPath = Main::FolderOf(MakeAbsolute(line.inputs.front(), currentFolder));
  // Applies to a given folder and a derived one alike: "--output-dir out/" from "/home/u" becomes
  // "/home/u/out".
  line.OutPath = WithoutTrailingSlashes(MakeAbsolute(line.OutPath, currentFolder));
  return line;
}

// The text is fixed; every option it lists is one that ParseCommandLine matches.
std::string UsageText() {
  return "Usage: kxcorvane-cli [--append [--skip-duplicates]] [--no-limits]\n"
         "                     [--dry-run] [--output-dir DIR] INPUT...\n"
         "       kxcorvane-cli --undo --output-dir DIR\n"
         "Sorts the investment transactions of each QIF file INPUT by security:\n"
         "one QIF file per security in DIR, and a processing log named after\n"
         "the input. Each INPUT is one run, in the order given. INPUT must name\n"
         "a file: reading standard input ('-') is not supported.\n"
         "\n"
         "  --append              add to existing security files instead of\n"
         "                        writing them anew\n"
         "  --skip-duplicates     with --append, which it needs, leave out each\n"
         "                        transaction a security file already holds, such\n"
         "                        as those an earlier run of the same export\n"
         "                        appended; without it they are appended again,\n"
         "                        with a warning\n"
         "  --no-limits           sort inputs of any size: no ceiling on lines\n"
         "                        (32,767), investment transactions (5,000),\n"
         "                        securities (5,000) or transactions of one\n"
         "                        security (5,000); only memory bounds a run\n"
         "  --dry-run             say on standard output what each run would do to\n"
         "                        each security file (written anew, replaced and\n"
         "                        what it holds that the input does not have,\n"
         "                        appended, left out) and write nothing, not even\n"
         "                        the log\n"
         "  --undo                take back the last run into DIR: each security\n"
         "                        file it wrote goes back to how it was before it,\n"
         "                        unless changed since, which is left alone and\n"
         "                        named; the log gets a line saying so\n"
         "  --output-dir DIR, --output-dir=DIR\n"
         "                        the output folder, which must exist; by default\n"
         "                        the folder of the first INPUT\n"
         "  -h, --help            print this help and end\n"
         "  -V, --version         print the version and end\n"
         "\n"
         "Each message is printed on standard error as \"title: text\", followed\n"
         "by a line starting with \"kxcorvane-cli:\" that names the input and the\n"
         "file or folder it is about. A run that finds no investment transaction\n"
         "says so in the same way, as a warning.\n"
         "\n"
         "One run at a time writes into a folder: a run waits, saying so, while\n"
         "another run writes into its output folder.\n"
         "\n"
         "Every run keeps what takes it back in the hidden folder\n"
         "DIR/.kxcorvane-takeback, for the last run into DIR only. A run without\n"
         "--append that replaces security files holding transactions its input\n"
         "does not have says so as a warning.\n"
         "\n"
         "Ctrl-C stops the current run before its next line and starts no\n"
         "further runs; once a run has read its whole input it still writes\n"
         "its files. A second Ctrl-C ends at once.\n"
         "\n"
         "Exit status: 0 every run read its input to the end and showed no\n"
         "message; 1 a run showed a message; 2 a usage error, a run could\n"
         "not open its files, or this help or the version could not be\n"
         "written; 130 stopped by Ctrl-C. With --undo: 0 taken back; 1 some\n"
         "files were left alone, or another run holds DIR; 2 nothing to take\n"
         "back, or a usage error.\n";
}

// Only the output folder, append, dry run and skip-duplicates reach the request; without
// skip-duplicates, AlreadyThere keeps RunRequest's default.
RunRequest CommandLine::RequestFor(const std::string& input) const {
  RunRequest request;
  request.InputPath = input;
  request.OutPath = OutPath;
  request.Appending = append;
  request.DryRun = dryRun;
  if (skipDuplicates)
    request.AlreadyThere = AlreadyThereAnswer::LeaveOut;
  return request;
}

} // namespace corvane::cli
