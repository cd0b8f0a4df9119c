/*
 * Keeps each message as title and text, and answers every clock query identically.
 */
#include "quiet_host.h"

namespace corvane {

void QuietHost::ShowMessage(const MessageReport& report, const RunRequest&) {
  messages.push_back(report.title + ": " + report.text);
}

ClockReading QuietHost::Now() { return {"Monday, January 1, 2024", "9:00 AM"}; }

} // namespace corvane
