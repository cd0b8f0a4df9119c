#pragma once

#include "growing_table.h"
#include "run_limits.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace corvane {

class Host;

/// One investment transaction: the value texts of its QIF lines, as read.
/// An empty text means the transaction had no such line.
struct TransRec {
  std::string Date;
  std::string Action;
  std::string Security;
  std::string Price;
  std::string Quantity;
  std::string Amount;
  std::string Cleared;
  std::string Payee;
  std::string Memo;
  std::string Commission;
  std::string Account;
  std::string TransferAmount;
};

/// A QIF field code and the transaction field it fills.
struct QifField {
  char code;
  std::string TransRec::*field;
};

/// The investment fields in the order security files list them; the reader
/// takes its codes from here too.
inline constexpr std::array<QifField, 12> kQifFields = {{
    {'D', &TransRec::Date},
    {'N', &TransRec::Action},
    {'Y', &TransRec::Security},
    {'I', &TransRec::Price},
    {'Q', &TransRec::Quantity},
    {'T', &TransRec::Amount},
    {'C', &TransRec::Cleared},
    {'P', &TransRec::Payee},
    {'M', &TransRec::Memo},
    {'O', &TransRec::Commission},
    {'L', &TransRec::Account},
    {'$', &TransRec::TransferAmount},
}};

/// One security: its text as first filed, and how many filings it received.
struct SecPayRec {
  std::string Name;
  Count Qty = 0;
};

/// Rows the securities grid shows before any are appended.
inline constexpr int kGridRows = 14;

/// Everything a run reads, in tables that live as long as the engine, plus
/// the run's counters and what a run keeps for the next. Table indexes start
/// at 1 and are checked against the run's limits on every access; within
/// them, an entry nothing was stored in reads as empty.
class Store {
public:
  explicit Store(Host& host, Limits limits = kDescribedLimits);
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  TransRec& Transactions(long long n);
  SecPayRec& Securities(long long s);
  /// The transaction number of the k-th filing under security s.
  std::int32_t& SecTrans(long long s, long long k);

  /// Files transaction TransCount under the security named `SecPayVal`,
  /// adding the security (and its grid row) when it is new.
  void AddSecPay(const std::string& SecPayVal);

  /// Empties the tables, the counters, the grid and the panels before a run.
  void ReInitializeStorage();

  const Limits& limits() const { return limits_; }

  Count LineCount = 0;
  Count TransCount = 0;
  Count SecPayCount = 0;
  /// Output folder of the latest run, always ending in "/".
  std::string OutPath;
  /// Full path of the log of the latest run that opened its log.
  std::string LogFileName;

private:
  Host& host_;
  Limits limits_;
  GrowingTable<TransRec> transactions_;
  GrowingTable<SecPayRec> securities_;
  /// Each security's filings in order: a list per security rather than a
  /// square table, so a run holds only what it filed.
  GrowingTable<std::vector<std::int32_t>> secTrans_;
  /// Each security's number by its text as filed. The output stage rewrites
  /// the names but not these keys; nothing is filed after the output stage
  /// before the next reset.
  std::unordered_map<std::string, Count> numbers_;
};

} // namespace corvane
