/*
 * Builds CR LF-ended QIF texts for tests and runs the engine against a scripted host. The text
 * helpers only append lines. FirstMessageOfRun makes its own host and engine for a single run.
 * RunFixture keeps a temporary folder, a host and an engine together, sets its output folder at
 * construction, and expects the input to be chosen through UseInput before Run.
 */
#include "run_fixture.h"

namespace corvane::testing {

std::string Qif(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\r\n";
  return text;
}

std::string Lines(const std::string& head, const std::string& line, int count) {
  std::string text = head;
  for (int i = 0; i < count; ++i)
    text += line + "\r\n";
  return text;
}

std::string NumberedSecurities(int count) {
  // No "^" is written, so count 2 gives the header, "D1/2'99", "YFund 1" and "YFund 2" with no
  // record end between them.
  std::string text = "!Type:Invst\r\nD1/2'99\r\n";
  for (int i = 1; i <= count; ++i)
    text += "YFund " + std::to_string(i) + "\r\n";
  return text;
}

std::string InvestmentInput(int count) {
  std::string text = Qif({"!Type:Invst"});
  for (int i = 1; i <= count; ++i)
    text += Qif({"D1/" + std::to_string(i) + "'24", "NBuy", "YFund " + std::to_string(i), "Q10", "^"});
  return text;
}

std::string ClosingBlock() {
  const std::string rule =
      "=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-";
  return Qif({rule,
              "KXCorvane is written and maintained by the KXCorvane developers, "
              "mail to kxcorvane@example.org",
              "KXCorvane project, https://kxcorvane.example.org", rule});
}

ShownMessage FirstMessageOfRun(const std::string& input, const std::string& folder) {
  ScriptedHost host;
  Engine engine(host);
  host.inputFile = input;
  host.outputPath = folder;
  const RunAccount account = *engine.RunClicked(host.Request());
  EXPECT_FALSE(account.messages.empty()) << "a run over " << input << " into " << folder;
  // EXPECT_FALSE lets the test go on, so an empty report is returned here instead of calling
  // front() on an empty list.
  if (account.messages.empty())
    return {{}, account.request};
  return {account.messages.front(), account.request};
}

RunFixture::RunFixture() { host.outputPath = dir.path().string(); }

void RunFixture::UseInput(const std::string& bytes, const std::string& name) {
  WriteFile(dir / name, bytes);
  host.inputFile = dir / name;
}

} // namespace corvane::testing
