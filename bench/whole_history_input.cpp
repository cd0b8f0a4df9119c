/*
 * Builds a synthetic QIF export of at least `lines` lines by appending account pairs, a bank or
 * card account then an investment account, until the count is reached. Writer ends each line with
 * CR LF and counts it, and its fixed-seed generator picks amounts, payees, actions and securities.
 * One day counter, shared by both account writers, advances once per transaction, and the security
 * count is set from `lines` before anything is written.
 */
#include "whole_history_input.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace corvane::bench {
namespace {

// With 10,000 lines this gives 40 securities; below 250 lines WholeHistoryInput still uses 1.
constexpr int kLinesPerSecurity = 250;
// Per account pair: a bank or card account with 90 transactions of 5 lines,
// an investment account with 100 transactions of 8 lines, and their blocks.
constexpr int kBankTransactions = 90;
// A pair thus writes 5 + 450 + 5 + 800 = 1,260 lines, 100 of them starting investment
// transactions.
constexpr int kInvestmentTransactions = 100;

constexpr std::array<std::string_view, 8> kIssuers = {
    "Vanguard", "Fidelity", "Schwab", "American Funds", "T. Rowe Price",
    "BlackRock", "State Street", "Dodge & Cox"};
constexpr std::array<std::string_view, 8> kKinds = {
    "Total Stock Market Index", "Growth & Income", "Intl. Value",
    "Short-Term Bond", "Small-Cap Value", "Dividend Growth", "Real Estate",
    "Target Retirement 2045"};
constexpr std::array<std::string_view, 6> kActions = {"Buy", "Sell", "Div", "ReinvDiv",
                                                      "ShrsIn", "CGLong"};
constexpr std::array<std::string_view, 6> kPayees = {
    "Corner Grocery", "City Water & Power", "Shell Station #4471", "Pharmacy",
    "Paycheck ACME Corp", "Mortgage Payment"};

class Writer {
public:
  explicit Writer(WholeHistory& history) : history_(history) {}

  template <typename... Parts> void Line(const Parts&... parts) {
    ((history_.text += parts), ...);
    history_.text += "\r\n";
    ++history_.lines;
  }
  // Linear congruential step; the result is bits 16 to 30 of the new seed, so 0 to 32,767.
  unsigned Next() { return seed_ = seed_ * 1103515245u + 12345u, (seed_ >> 16) & 0x7fff; }
  // Day-of-month stays at 28 or below, so every date exists; day 400 gives "5/9'6".
  std::string Date(int day) {
    const int year = 2005 + day / 365;
    return std::to_string(day % 12 + 1) + "/" + std::to_string(day % 28 + 1) + "'" +
           std::to_string(year % 100 < 10 ? year % 10 : year % 100);
  }
  std::string Money() { return std::to_string(Next() % 5000) + "." + std::to_string(Next() % 90 + 10); }

private:
  WholeHistory& history_;
  unsigned seed_ = 20261216u;
};

// Issuer from number mod 8, kind from (number / 8) mod 8, and the number itself keeps names
// distinct: 9 gives "Fidelity Growth & Income Fund 9".
std::string SecurityName(int number) {
  return std::string(kIssuers[std::size_t(number) % kIssuers.size()]) + " " +
         std::string(kKinds[std::size_t(number / 8) % kKinds.size()]) + " Fund " +
         std::to_string(number);
}

void BankAccount(Writer& out, int account, int& day) {
  out.Line("!Account");
  out.Line("NChecking ", std::to_string(account));
  out.Line(account % 2 ? "TCCard" : "TBank");
  out.Line("^");
  out.Line(account % 2 ? "!Type:CCard" : "!Type:Bank");
  for (int t = 0; t < kBankTransactions; ++t, ++day) {
    out.Line("D", out.Date(day));
    out.Line("T-", out.Money());
    out.Line("P", kPayees[out.Next() % kPayees.size()]);
    out.Line("LHousehold:Expenses");
    out.Line("^");
  }
}

void InvestmentAccount(Writer& out, WholeHistory& history, int account, int& day) {
  out.Line("!Account");
  out.Line("NBrokerage ", std::to_string(account));
  out.Line("TInvst");
  out.Line("^");
  out.Line("!Type:Invst");
  for (int t = 0; t < kInvestmentTransactions; ++t, ++day) {
    // history.securities is at least 1 here, set by WholeHistoryInput, so the modulus never
    // divides by zero.
    const int security = static_cast<int>(out.Next() % unsigned(history.securities));
    out.Line("D", out.Date(day));
    out.Line("N", kActions[out.Next() % kActions.size()]);
    out.Line("Y", SecurityName(security));
    out.Line("I", std::to_string(out.Next() % 400), ".", std::to_string(out.Next() % 1000));
    out.Line("Q", std::to_string(out.Next() % 1000), ".125");
    out.Line("T", out.Money());
    out.Line(t % 3 ? "MAutomatic investment" : "O7.95");
    out.Line("^");
    ++history.investmentTransactions;
  }
}

} // namespace

WholeHistory WholeHistoryInput(int lines) {
  WholeHistory history;
  history.securities = std::max(1, lines / kLinesPerSecurity);
  Writer out(history);
  int day = 0;
  // The count is checked only between pairs, so the text overshoots `lines` by up to 1,259 lines,
  // and zero or negative `lines` writes nothing. Bank sections get odd account numbers, investment
  // sections even ones.
  for (int account = 1; history.lines < lines; account += 2) {
    BankAccount(out, account, day);
    InvestmentAccount(out, history, account + 1, day);
  }
  return history;
}

} // namespace corvane::bench
