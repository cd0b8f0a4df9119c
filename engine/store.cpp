#include "store.h"

#include <algorithm>

namespace corvane {

Store::Store(Limits limits) : limits_(limits) {}

TransRec& Store::Transactions(long long n) {
  limits_.CheckTableIndex(n, Ceiling::Transactions);
  return transactions_.At(static_cast<std::size_t>(n - 1));
}

SecPayRec& Store::Securities(long long s) {
  limits_.CheckTableIndex(s, Ceiling::Securities);
  return securities_.At(static_cast<std::size_t>(s - 1));
}

std::int32_t& Store::SecTrans(long long s, long long k) {
  limits_.CheckTableIndex(s, Ceiling::Securities);
  limits_.CheckTableIndex(k, Ceiling::FilingsPerSecurity);
  std::vector<std::int32_t>& filings = secTrans_.At(static_cast<std::size_t>(s - 1));
  if (filings.size() < static_cast<std::size_t>(k))
    filings.resize(static_cast<std::size_t>(k));
  return filings[static_cast<std::size_t>(k - 1)];
}

// Transaction numbers are table indexes, which the limits keep within 31
// bits, so a filing holds one whole.
bool Store::AddSecPay(std::string_view SecPayVal) {
  const auto known = numbers_.find(SecPayVal);
  if (known != numbers_.end()) {
    SecPayRec& security = Securities(known->second);
    limits_.Increment(security.Qty, Ceiling::FilingsPerSecurity);
    SecTrans(known->second, security.Qty) = static_cast<std::int32_t>(TransCount);
    return false;
  }

  limits_.Increment(SecPayCount, Ceiling::Securities);
  const Count added = SecPayCount;
  SecPayRec& security = Securities(added);
  security.Qty = 1;
  security.Name = SecPayVal;
  numbers_.emplace(SecPayVal, added);
  SecTrans(added, 1) = static_cast<std::int32_t>(TransCount);
  return true;
}

void Store::ReInitializeStorage() {
  // Only entries at or below the counters can have been written (every
  // write goes through a checked index no higher), and the rest of every
  // table is still empty, so clearing these empties the whole store.
  const auto used = [this](Count count) {
    return static_cast<std::size_t>(std::clamp<Count>(count, 0, limits_.tableSize));
  };
  secTrans_.Reset(used(SecPayCount));
  securities_.Reset(used(SecPayCount));
  transactions_.Reset(used(TransCount));
  numbers_.clear();
  LineCount = 0;
  TransCount = 0;
  SecPayCount = 0;
}

} // namespace corvane
