// MemoryRegistry, the registry stand-in held in memory.
#include "memory_registry.h"

#include <cstring>

namespace corvane::ui {

void MemoryRegistry::SetValue(HKEY root, const std::string& subKey, const std::string& name,
                              std::uint32_t type, std::string bytes) {
  // Creates the key if needed, and replaces any value of the same name.
  keys_[{root, subKey}][name] = {type, std::move(bytes)};
}

long MemoryRegistry::RegOpenKeyEx(HKEY root, const std::string& subKey, std::uint32_t access,
                                  HKEY& key) {
  // Any access bit outside kKeyRead is refused.
  if ((access & ~kKeyRead) != 0)
    return kErrorAccessDenied;
  const Key wanted{root, subKey};
  if (keys_.count(wanted) == 0)
    return kErrorFileNotFound;
  // Every open gets a fresh handle, even for a key that is already open, so each handle must be
  // closed on its own.
  key = nextHandle_++;
  open_[key] = wanted;
  return kErrorSuccess;
}

long MemoryRegistry::RegQueryValueEx(HKEY key, const std::string& name, std::uint32_t& type,
                                     unsigned char* data, std::uint32_t& size) {
  const auto open = open_.find(key);
  if (open == open_.end())
    return kErrorInvalidHandle;
  const auto& values = keys_.at(open->second);
  const auto value = values.find(name);
  if (value == values.end())
    return kErrorFileNotFound;
  const std::string& bytes = value->second.bytes;
  // If the buffer is too small, the call returns kErrorMoreData and leaves data, type and size
  // unchanged.
  if (bytes.size() > size)
    return kErrorMoreData;
  std::memcpy(data, bytes.data(), bytes.size());
  type = value->second.type;
  size = std::uint32_t(bytes.size());
  return kErrorSuccess;
}

long MemoryRegistry::RegCloseKey(HKEY key) {
  // An unknown handle, or one already closed, gives kErrorInvalidHandle.
  return open_.erase(key) == 1 ? kErrorSuccess : kErrorInvalidHandle;
}

} // namespace corvane::ui
