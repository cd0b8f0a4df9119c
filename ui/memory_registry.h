// MemoryRegistry, the registry stand-in held in memory, as DesktopRegistry and tests fill it.
#pragma once

#include "registry.h"

#include <map>
#include <set>
#include <string>
#include <utility>

namespace corvane::ui {

/// A read-only registry held in memory: the values put in it, reachable
/// through keys opened with reading rights only. It counts the keys that
/// are open, so a caller that forgets to close one shows.
class MemoryRegistry : public Registry {
public:
  /// Puts the value `name` of type `type` holding `bytes` under `subKey`.
  void SetValue(HKEY root, const std::string& subKey, const std::string& name,
                std::uint32_t type, std::string bytes);

  long RegOpenKeyEx(HKEY root, const std::string& subKey, std::uint32_t access,
                    HKEY& key) override;
  long RegQueryValueEx(HKEY key, const std::string& name, std::uint32_t& type,
                       unsigned char* data, std::uint32_t& size) override;
  long RegCloseKey(HKEY key) override;

  /// How many keys are open now.
  std::size_t OpenKeyCount() const { return open_.size(); }

private:
  struct Value {
    std::uint32_t type;
    std::string bytes;
  };
  using Key = std::pair<HKEY, std::string>;

  std::map<Key, std::map<std::string, Value>> keys_;
  std::map<HKEY, Key> open_;
  HKEY nextHandle_ = 1;
};

} // namespace corvane::ui
