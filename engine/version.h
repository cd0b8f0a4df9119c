#pragma once

#include <string>

namespace corvane {

inline constexpr const char* kAppTitle = "KXCorvane";
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 1;

/// The project's own addresses, as the log's closing block and the About
/// box give them.
inline constexpr const char* kMailAddress = "kxcorvane@example.org";
inline constexpr const char* kWebAddress = "https://kxcorvane.example.org";

/// "1.0.1": the version as the caption, the log and the About box show it.
inline std::string VersionText() {
  return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
         "." + std::to_string(kVersionRevision);
}

} // namespace corvane
