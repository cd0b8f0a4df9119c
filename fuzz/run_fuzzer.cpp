// Whole runs over arbitrary input bytes: reader, store, naming, security
// files and log, written into a scratch folder. Besides the sanitizers, each
// run's files are checked for what the program promises about them: whole
// CR LF lines, security files of whole records, a log that ends with its
// closing block, and no temporary file left behind.
//
// The first byte chooses how the run goes (bit 0: Append ticked; bit 1: a
// second run over the same input with Append ticked; bit 2: the input lies
// in the output folder as "A.qif", where a security "A" would write; bit 3:
// the engine runs without limits); the other bytes are the input file.

#include "engine.h"
#include "quiet_host.h"
#include "stop_flag.h"
#include "store.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kClosingTail = "KXCorvane project, https://kxcorvane.example.org\r\n"
                                          "=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-"
                                          "=-=-=-=-=-=-=-=-=-=-=-=-=-=-\r\n";

[[noreturn]] void Fail(const std::string& what, const fs::path& file) {
  std::fprintf(stderr, "broken promise: %s: %s\n", what.c_str(), file.c_str());
  std::abort();
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool WholeCrLfLines(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
      return false;
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
      return false;
  }
  return text.empty() || text.ends_with("\r\n");
}

void CheckFolder(const fs::path& folder, const fs::path& input, const std::string& inputBytes) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const fs::path& path = entry.path();
    // The way back of the last run, the program's own hidden folder.
    if (path.filename() == ".kxcorvane-takeback" && entry.is_directory())
      continue;
    const std::string bytes = ReadAll(path);
    if (path == input) {
      if (bytes != inputBytes)
        Fail("the input changed", path);
      continue;
    }
    // ".qif" alone is a file name, not an extension, to std::filesystem.
    const std::string name = path.filename().string();
    if (name.ends_with(".log")) {
      if (!WholeCrLfLines(bytes) || !bytes.ends_with(kClosingTail))
        Fail("log not ended by its closing block", path);
      continue;
    }
    if (!name.ends_with(".qif"))
      Fail("stray file", path);
    if (!bytes.starts_with("!Type:Invst\r\n") || !bytes.ends_with("\r\n^\r\n") ||
        !WholeCrLfLines(bytes))
      Fail("security file not made of whole records", path);
  }
}

const fs::path& ScratchFolder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "kxcorvane-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
      std::abort();
    std::atexit([] { fs::remove_all(ScratchFolder()); });
    return fs::path(pattern);
  }();
  return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  const unsigned flags = data[0];
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);

  const fs::path& folder = ScratchFolder();
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    fs::remove_all(entry.path());
  const fs::path inputPath = folder / ((flags & 4) != 0 ? "A.qif" : "in.put");
  std::ofstream(inputPath, std::ios::binary) << input;

  corvane::QuietHost host;
  corvane::RunRequest request;
  request.InputPath = inputPath.string();
  request.OutPath = folder.string();
  request.Appending = (flags & 1) != 0;
  corvane::Engine engine(host,
                         (flags & 8) != 0 ? corvane::kNoLimits : corvane::kDescribedLimits);
  engine.RunClicked(request);
  if ((flags & 2) != 0) {
    request.Appending = true;
    engine.RunClicked(request);
  }
  CheckFolder(folder, inputPath, input);
  return 0;
}
