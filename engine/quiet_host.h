#pragma once

#include "host.h"

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

/// A Host that shows nothing, for programs that run the engine without a
/// window (the fuzz targets, the benchmarks): it holds the window's values
/// as the program sets them, keeps every message, and
/// reads one fixed moment off its clock.
class QuietHost : public Host {
public:
  QuietHost(std::string inputFile, std::string outputPath);

  std::string InputFileText() override { return inputFile; }
  std::string OutputPathText() override { return outputPath; }
  bool AppendTicked() override { return append; }

  void SetRunButton(RunButton) override {}
  void SetViewLogCaption(std::string_view) override {}
  void SetViewLogEnabled(bool) override {}

  void SetPanel(Panel, std::optional<Count>) override {}
  void SetCell(int, int, std::string_view) override {}
  void AppendRow() override {}
  void ResetGrid() override {}
  void PumpEvents() override {}

  /// Keeps the message as "title: text" in `messages`.
  void ShowMessage(const MessageReport& report) override;
  /// Monday, January 1, 2024, 9:00 AM, whenever asked.
  ClockReading Now() override;

  std::string inputFile;
  std::string outputPath;
  bool append = false;
  /// Every message the engine showed, oldest first.
  std::vector<std::string> messages;
};

} // namespace corvane
