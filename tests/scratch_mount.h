#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace corvane::testing {

/// A small memory file system mounted on an empty folder, for tests that
/// need a disk that fills up or turns read-only. Mounting needs root; where
/// the system refuses, mounted() is false and the test should skip.
class ScratchMount {
public:
  ScratchMount(const std::string& folder, std::size_t bytes);
  ~ScratchMount();
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;

  bool mounted() const { return mounted_; }
  /// Makes everything on it read-only, also for root.
  bool MakeReadOnly();

private:
  std::string folder_;
  bool mounted_ = false;
};

/// A folder this process cannot write to, holding the given files (name to
/// bytes), which are read-only too unless named in `writable`: a folder
/// that takes no new names but lets its files be written. An ordinary user
/// is stopped by its permissions; root, whom permissions do not stop, by a
/// read-only mount, over whose writable files a file of a writable folder
/// beside it is bound. ready() is false where neither works.
class ReadOnlyFolder {
public:
  explicit ReadOnlyFolder(const std::string& folder,
                          const std::map<std::string, std::string>& files = {},
                          const std::set<std::string>& writable = {});
  bool ready() const { return ready_; }

private:
  std::unique_ptr<ScratchMount> mount_;
  bool ready_ = false;
};

} // namespace corvane::testing
