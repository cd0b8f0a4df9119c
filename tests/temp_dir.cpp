/*
 * Test helpers for files on disk. TempDir makes a fresh folder with mkdtemp. When it goes, it
 * gives the owner full rights on every folder inside, then removes the whole tree. ReadFile and
 * WriteFile copy bytes in binary mode. FilesIn lists a folder's names, leaving out the take-back
 * entry. DeepFolder nests folders through descriptors until the path reaches a requested length.
 */
#include "temp_dir.h"

#include "take_back_journal.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::testing {

TempDir::TempDir() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "kxcorvane-test-XXXXXX").string();
  // mkdtemp rewrites the six X's in place, so the buffer must be writable; afterwards it holds the
  // new folder's path.
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  // Every call here takes this error_code, so failures are ignored and the destructor never
  // throws.
  std::error_code ignored;
  // Tests may leave read-only folders behind; make them removable again.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
    if (it->is_directory(ignored))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
  // The iterator does not visit the top folder itself, so its rights are restored here.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::operator/(const std::string& name) const {
  return (path_ / name).string();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::set<std::string> FilesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const std::filesystem::directory_entry& entry :
       std::filesystem::directory_iterator(folder))
    if (entry.path().filename() != kTakeBackEntry)
      names.insert(entry.path().filename().string());
  return names;
}

std::string DeepFolder(const std::filesystem::path& base, std::size_t length) {
  constexpr std::size_t kLongestName = 200;
  std::string path = base.string();
  // Each step opens the folder only as an anchor for mkdirat and openat, so no step needs the full
  // long path.
  int folder = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  while (folder >= 0 && path.size() < length) {
    // "/" and a name; never leaves room for a "/" alone.
    const std::size_t room = length - path.size() - 1;
    std::size_t size = std::min(room, kLongestName);
    // For example, a 10-byte base and a length of 212 give room 201 and size 200. That would leave
    // room 0 and an empty name next time. Size 199 gives 210 bytes, then a 1-byte name reaches
    // 212.
    if (room - size == 1)
      --size;
    const std::string name(size, 'd');
    ::mkdirat(folder, name.c_str(), 0700);
    const int inner = ::openat(folder, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ::close(folder);
    folder = inner;
    path += "/" + name;
  }
  if (folder < 0)
    throw std::runtime_error("cannot make a folder of " + std::to_string(length) + " bytes");
  ::close(folder);
  return path;
}

} // namespace corvane::testing
