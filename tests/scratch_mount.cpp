/*
 * Gives tests folders that fill up or refuse writes. ScratchMount puts a tmpfs of a given size on
 * a folder and detaches it when destroyed. ReadOnlyFolder writes files into a folder and then
 * locks it, either by permissions or, for root, by a read-only remount.
 */
#include "scratch_mount.h"

#include "temp_dir.h"

#include <filesystem>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::testing {

ScratchMount::ScratchMount(const std::string& folder, std::size_t bytes)
    : folder_(folder) {
  std::filesystem::create_directories(folder_);
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

ScratchMount::~ScratchMount() {
  if (mounted_)
    ::umount2(folder_.c_str(), MNT_DETACH);
}

bool ScratchMount::MakeReadOnly() {
  return mounted_ && ::mount("tmpfs", folder_.c_str(), "tmpfs",
                             MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

ReadOnlyFolder::ReadOnlyFolder(const std::string& folder,
                               const std::map<std::string, std::string>& files,
                               const std::set<std::string>& writable) {
  // Root ignores permission bits, so only a read-only mount stops it; the scratch disk here is 1
  // << 20 bytes.
  if (::geteuid() == 0) {
    mount_ = std::make_unique<ScratchMount>(folder, 1 << 20);
    // A refused mount returns with ready_ still false.
    if (!mount_->mounted())
      return;
  } else {
    std::filesystem::create_directories(folder);
  }
  for (const auto& [name, bytes] : files) {
    WriteFile(folder + "/" + name, bytes);
    ::chmod((folder + "/" + name).c_str(), writable.contains(name) ? 0644 : 0444);
  }
  if (!mount_) {
    // Mode 0555 forbids new names in the folder, while files left at 0644 stay writable.
    ready_ = ::chmod(folder.c_str(), 0555) == 0;
    return;
  }
  ready_ = mount_->MakeReadOnly();
  // Each writable file is bound over from a copy beside the mount; ready_ stays true only if the
  // remount and every bind succeed.
  for (const std::string& name : writable) {
    const std::string outside = folder + ".writable-" + name;
    WriteFile(outside, files.at(name));
    ready_ = ready_ && ::mount(outside.c_str(), (folder + "/" + name).c_str(), nullptr, MS_BIND,
                               nullptr) == 0;
  }
}

} // namespace corvane::testing
