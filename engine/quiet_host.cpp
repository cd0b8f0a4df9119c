#include "quiet_host.h"

#include <utility>

namespace corvane {

QuietHost::QuietHost(std::string inputFile, std::string outputPath)
    : inputFile(std::move(inputFile)), outputPath(std::move(outputPath)) {}

void QuietHost::ShowMessage(const MessageReport& report) {
  messages.push_back(report.title + ": " + report.text);
}

ClockReading QuietHost::Now() { return {"Monday, January 1, 2024", "9:00 AM"}; }

} // namespace corvane
