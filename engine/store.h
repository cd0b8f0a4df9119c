#pragma once

#include "growing_table.h"
#include "progress_display.h"
#include "run_limits.h"
#include "trans_rec.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corvane {

class Host;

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
  void AddSecPay(std::string_view SecPayVal);

  /// Empties the tables, the counters, the grid and the panels before a run.
  void ReInitializeStorage();

  const Limits& limits() const { return limits_; }

  Count LineCount = 0;
  Count TransCount = 0;
  Count SecPayCount = 0;
  /// Input of the latest run, as the input box held it when the run opened
  /// its files.
  std::string InputPath;
  /// Output folder of the latest run, always ending in "/".
  std::string OutPath;
  /// Whether the latest run appends to existing security files: the Append
  /// box as it stood when the run opened its files. The log's header and
  /// every security file of the run follow this one value.
  bool Appending = false;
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
  std::unordered_map<std::string, Count, TextHash, std::equal_to<>> numbers_;
};

} // namespace corvane
