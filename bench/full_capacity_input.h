#pragma once

#include <string>

namespace corvane::bench {

inline constexpr int kTransactions = 5000;
inline constexpr int kMaxLines = 32767;

/// The largest input a run accepts: exactly kMaxLines lines, with
/// kTransactions investment transactions spread over `securities`
/// securities in ten investment sections, and bank sections between them.
std::string FullCapacityInput(int securities);

} // namespace corvane::bench
