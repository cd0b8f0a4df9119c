#include "store.h"

#include "host.h"
#include "run_error.h"

#include <algorithm>

namespace corvane {
namespace {

// SecTrans is stored in tiles of one memory page: 32 securities by 64
// filings. A run touches only the tiles it files into, so neither many
// securities with few filings nor one security with many costs more than a
// few hundred pages, where a plain row per security would cost one page per
// security.
constexpr std::size_t kTileSecurities = 32;
constexpr std::size_t kTileFilings = 64;
constexpr std::size_t kTileEntries = kTileSecurities * kTileFilings;
constexpr std::size_t kTilesAcross = (kTableSize + kTileFilings - 1) / kTileFilings;
constexpr std::size_t kTilesDown = (kTableSize + kTileSecurities - 1) / kTileSecurities;
constexpr std::size_t kSecTransEntries = kTileEntries * kTilesAcross * kTilesDown;

std::size_t SecTransOffset(std::size_t s0, std::size_t k0) {
  const std::size_t tile = (s0 / kTileSecurities) * kTilesAcross + k0 / kTileFilings;
  return tile * kTileEntries + (s0 % kTileSecurities) * kTileFilings + k0 % kTileFilings;
}

std::uint64_t NameKey(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull; // FNV-1a
  for (char c : text)
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

} // namespace

Store::Store(Host& host)
    : host_(host), transactions_(kTableSize), securities_(kTableSize),
      nameKeys_(kTableSize), secTrans_(kSecTransEntries) {}

TransRec& Store::Transactions(long long n) {
  CheckTableIndex(n);
  return transactions_[static_cast<std::size_t>(n - 1)];
}

SecPayRec& Store::Securities(long long s) {
  CheckTableIndex(s);
  return securities_[static_cast<std::size_t>(s - 1)];
}

Int16& Store::SecTrans(long long s, long long k) {
  CheckTableIndex(s);
  CheckTableIndex(k);
  return secTrans_[SecTransOffset(static_cast<std::size_t>(s - 1),
                                  static_cast<std::size_t>(k - 1))];
}

void Store::AddSecPay(const std::string& SecPayVal) {
  const Int16 known = SecPayCount;
  const std::uint64_t key = NameKey(SecPayVal);
  for (int i = 1; i <= known; ++i) {
    SecPayRec& security = Securities(i);
    if (nameKeys_[static_cast<std::size_t>(i - 1)] != key || security.Name != SecPayVal)
      continue;
    Increment(security.Qty);
    SecTrans(i, security.Qty) = TransCount;
    return;
  }

  Increment(SecPayCount);
  const Int16 added = SecPayCount;
  SecPayRec& security = Securities(added);
  security.Qty = 1;
  host_.SetPanelText("SecPay", "Sec: " + std::to_string(added));
  security.Name = SecPayVal;
  nameKeys_[static_cast<std::size_t>(added - 1)] = key;
  SecTrans(added, 1) = TransCount;
  if (added > kGridRows)
    host_.AppendRow();
  host_.SetCell(added - 1, 0, SecPayVal);
}

void Store::ReInitializeStorage() {
  host_.ResetGrid();

  // Only entries below the counters can have been written (every write goes
  // through a checked index at or below them), and the rest of every table
  // is still empty, so clearing these empties the whole store.
  const int usedSecurities = std::min<int>(SecPayCount, kTableSize);
  const int usedTransactions = std::min<int>(TransCount, kTableSize);
  LineCount = 0;
  TransCount = 0;
  SecPayCount = 0;

  for (int s = 1; s <= usedSecurities; ++s) {
    SecPayRec& security = Securities(s);
    const int filed = std::min<int>(security.Qty, kTableSize);
    for (int k = 1; k <= filed; ++k)
      SecTrans(s, k) = 0;
    security = SecPayRec{};
    nameKeys_[static_cast<std::size_t>(s - 1)] = 0;
  }
  for (int n = 1; n <= usedTransactions; ++n)
    Transactions(n) = TransRec{};

  host_.SetViewLogEnabled(false);
  host_.SetPanelText("Lines", "Lines:");
  host_.SetPanelText("Trans", "Trans:");
  host_.SetPanelText("SecPay", "Sec:");
  host_.SetPanelText("Sorted", "QIF files:");
  host_.PumpEvents();
}

} // namespace corvane
