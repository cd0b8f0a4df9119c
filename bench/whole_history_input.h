#pragma once

#include <string>

namespace corvane::bench {

/// What a generated whole-history export holds.
struct WholeHistory {
  std::string text;
  int lines = 0;
  int investmentTransactions = 0;
  int securities = 0;
};

/// A household's whole export over many years, about `lines` lines long:
/// accounts one after another, each an account block followed by its
/// section, with bank and card sections between investment ones. One line
/// in 12.5 starts an investment transaction; there is one security for
/// every 250 lines.
WholeHistory WholeHistoryInput(int lines);

} // namespace corvane::bench
