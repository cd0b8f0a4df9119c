#pragma once

#include "growing_table.h"
#include "run_limits.h"
#include "trans_rec.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corvane {

/// One security: its text as first filed, and how many filings it received.
struct SecPayRec {
  std::string Name;
  Count Qty = 0;
};

/// Lets a table keyed by texts be searched with a view of one.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

/// Everything a run reads, in tables that live as long as the engine, plus
/// the run's counters and what a run keeps for the next: plain data, shown
/// by nobody. Table indexes start at 1 and are checked against the run's
/// limits on every access; within them, an entry nothing was stored in
/// reads as empty.
class Store {
public:
  explicit Store(Limits limits = kDescribedLimits);
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  TransRec& Transactions(long long n);
  SecPayRec& Securities(long long s);
  /// The transaction number of the k-th filing under security s.
  std::int32_t& SecTrans(long long s, long long k);

  /// Files transaction TransCount under the security named `SecPayVal`,
  /// adding the security when it is new: true then, and SecPayCount is its
  /// number.
  bool AddSecPay(std::string_view SecPayVal);

  /// Empties the tables and the counters before a run.
  void ReInitializeStorage();

  const Limits& limits() const { return limits_; }

  Count LineCount = 0;
  Count TransCount = 0;
  Count SecPayCount = 0;
  /// Full path of the log of the latest run that opened its log.
  std::string LogFileName;

private:
  Limits limits_;
  GrowingTable<TransRec> transactions_;
  GrowingTable<SecPayRec> securities_;
  /// Each security's filings in order: a list per security rather than a
  /// square table, so a run holds only what it filed.
  GrowingTable<std::vector<std::int32_t>> secTrans_;
  /// Each security's number by its text as filed. The output stage rewrites
  /// the names but not these keys; nothing is filed after the output stage
  /// before the next reset.
  std::unordered_map<std::string, Count, TextHash, std::equal_to<>> numbers_;
};

} // namespace corvane
