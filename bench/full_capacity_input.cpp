/*
 * Builds a QIF text that comes out the same on every call for a given count, because its seed is
 * fixed. Each of ten rounds is a bank section of filler lines followed by an investment section of
 * six-line transactions, each naming a security picked at random. The total line count is checked
 * against kMaxLines.
 */
#include "full_capacity_input.h"

#include <cstdio>

namespace corvane::bench {
namespace {

constexpr int kLinesPerTransaction = 6;
constexpr int kSections = 10;

} // namespace

std::string FullCapacityInput(int securities) {
  std::string text;
  int lines = 0;
  auto line = [&](const std::string& s) {
    text += s;
    text += "\r\n";
    ++lines;
  };
  // 32767 − 5000 × 6 = 2767 lines, which also pay for each section's two header lines.
  const int bankLines = kMaxLines - kTransactions * kLinesPerTransaction;
  const int perSection = kTransactions / kSections;
  unsigned seed = 12345;
  // A linear congruential step; the result keeps 15 bits, 0 to 32767.
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
  for (int section = 0; section < kSections; ++section) {
    line("!Type:Bank");
    // 2767 / 10 = 276, less 2 headers gives 274; the first 2767 % 10 = 7 sections get 275. With
    // headers that is 7 × 277 + 3 × 276 = 2767.
    const int bankHere = bankLines / kSections - 2 + (section < bankLines % kSections ? 1 : 0);
    for (int i = 0; i < bankHere; ++i)
      line(i % 3 == 0 ? "D1/" + std::to_string(i % 28 + 1) + "'24"
                      : i % 3 == 1 ? "T-" + std::to_string(next() % 500) + ".00" : "^");
    line("!Type:Invst");
    for (int t = 0; t < perSection; ++t) {
      const int security = static_cast<int>(next() % unsigned(securities));
      line("D" + std::to_string(t % 12 + 1) + "/" + std::to_string(t % 28 + 1) + "'24");
      line(t % 2 ? "NBuy" : "NDiv");
      line("YFund Number " + std::to_string(security) + " Growth & Income");
      line("Q" + std::to_string(next() % 1000) + ".125");
      line("T" + std::to_string(next() % 100000) + ".50");
      line("^");
    }
  }
  // Two header lines per section come out of the bank lines' share.
  if (lines != kMaxLines)
    std::fprintf(stderr, "generated %d lines instead of %d\n", lines, kMaxLines);
  return text;
}

} // namespace corvane::bench
