#pragma once

#include "engine.h"
#include "scripted_host.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace corvane::testing {

using Messages = std::vector<ScriptedHost::Message>;

/// QIF text from lines, each ended by CR LF as finance programs write them.
std::string Qif(std::initializer_list<std::string> lines);

/// `count` copies of `line` after `head`, CR LF each: an input of many
/// lines.
std::string Lines(const std::string& head, const std::string& line, int count);

/// One investment transaction filed under `count` securities, "Fund 1"
/// up: an input with many securities.
std::string NumberedSecurities(int count);

/// An investment section with one purchase of each of `count` securities,
/// "Fund 1" up, each on a day of its own.
std::string InvestmentInput(int count);

/// The closing block every run that opened its files ends its log with.
std::string ClosingBlock();

/// A message of a run, and the run it was shown in: what a host's words are
/// made from.
struct ShownMessage {
  MessageReport report;
  RunRequest request;
};

/// The first message of a run over `input` into `folder`, as the engine
/// reports it to the window; fails the test when the run shows none.
ShownMessage FirstMessageOfRun(const std::string& input, const std::string& folder);

/// An engine with a scripted window whose output folder is a fresh
/// temporary folder.
class RunFixture : public ::testing::Test {
protected:
  RunFixture();

  /// Writes `bytes` as the input file `name` in the folder and chooses it.
  void UseInput(const std::string& bytes, const std::string& name = "in.qif");
  /// One click on Run, as the user makes it; what the run did.
  RunAccount Run() { return *engine.RunClicked(host.Request()); }
  /// The whole content of a file in the output folder.
  std::string Output(const std::string& name) const { return ReadFile(dir / name); }

  TempDir dir;
  ScriptedHost host;
  Engine engine{host};
};

} // namespace corvane::testing
