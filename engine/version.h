#pragma once

#include <string>

namespace corvane {

inline constexpr const char* kAppTitle = "KXCorvane";
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 1;

/// "1.0.1": the version as the caption, the log and the About box show it.
inline std::string VersionText() {
  return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
         "." + std::to_string(kVersionRevision);
}

} // namespace corvane
