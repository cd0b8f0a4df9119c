#pragma once

#include "host.h"

#include <string>
#include <vector>

namespace corvane {

/// A Host that shows nothing, for programs that run the engine without a
/// window (the fuzz targets, the benchmarks): it keeps every message, and
/// reads one fixed moment off its clock.
class QuietHost : public Host {
public:
  /// Keeps the message as "title: text" in `messages`.
  void ShowMessage(const MessageReport& report, const RunRequest& request) override;
  /// Monday, January 1, 2024, 9:00 AM, whenever asked.
  ClockReading Now() override;

  /// Every message the engine showed, oldest first.
  std::vector<std::string> messages;
};

} // namespace corvane
