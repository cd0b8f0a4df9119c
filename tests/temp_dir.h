#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace corvane::testing {

/// A fresh folder under the system's temporary folder, removed with
/// everything in it when the object goes.
class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  /// The full path of `name` inside the folder, as text.
  std::string operator/(const std::string& name) const;

private:
  std::filesystem::path path_;
};

/// The whole content of a file, byte for byte; "" when it cannot be read.
std::string ReadFile(const std::string& path);
/// Writes `bytes` to `path` exactly, replacing any file there.
void WriteFile(const std::string& path, const std::string& bytes);
/// The names of everything in `folder` but the hidden entry where a run
/// keeps its way back.
std::set<std::string> FilesIn(const std::filesystem::path& folder);
/// Makes a chain of nested folders in `base` and gives the innermost's
/// path, `length` bytes long. Each folder is made through its parent's
/// descriptor, so the path may be longer than the system takes at once.
std::string DeepFolder(const std::filesystem::path& base, std::size_t length);

} // namespace corvane::testing
