// The registry stand-in: where the About box looks up the system information program.
#pragma once

#include <cstdint>
#include <string>

namespace corvane::ui {

/// A key handle, as the registry hands it out.
using HKEY = std::uintptr_t;

inline constexpr HKEY kHkeyLocalMachine = 0x80000002;

inline constexpr long kErrorSuccess = 0;
inline constexpr long kErrorFileNotFound = 2;
inline constexpr long kErrorAccessDenied = 5;
inline constexpr long kErrorInvalidHandle = 6;
inline constexpr long kErrorMoreData = 234;

inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegDword = 4;

/// Access rights of an opened key: query value 0x1, set value 0x2, create
/// subkey 0x4, enumerate subkeys 0x8, notify 0x10, create link 0x20, read
/// control 0x20000. A lookup needs only the reading ones.
inline constexpr std::uint32_t kKeyRead = 0x20019;

/// Where the system information tool is registered: its full command path,
/// or else the folder that holds "MSINFO32.EXE".
inline constexpr const char* kSysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* kSysInfoValue = "PATH";
inline constexpr const char* kSysInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* kSysInfoLocationValue = "MSINFO";

/// A registry of keys below root keys, each holding named values that have
/// a type and bytes. The About box looks up the system information tool in
/// one.
class Registry {
public:
  virtual ~Registry() = default;

  /// Opens `subKey` below `root` with the rights `access`; on success
  /// returns kErrorSuccess and the key's handle in `key`.
  virtual long RegOpenKeyEx(HKEY root, const std::string& subKey, std::uint32_t access,
                            HKEY& key) = 0;
  /// Copies the value `name` of an open key into `data`, which has room for
  /// `size` bytes, and sets `type` and `size` to its type and the bytes
  /// copied. Fails when there is no such value or it needs more room.
  virtual long RegQueryValueEx(HKEY key, const std::string& name, std::uint32_t& type,
                               unsigned char* data, std::uint32_t& size) = 0;
  virtual long RegCloseKey(HKEY key) = 0;
};

} // namespace corvane::ui
