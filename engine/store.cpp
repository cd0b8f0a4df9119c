#include "store.h"

#include "host.h"
#include "run_error.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <sys/mman.h>

namespace corvane {
namespace {

constexpr std::size_t kSecTransBytes =
    sizeof(Int16) * static_cast<std::size_t>(kTableSize) * kTableSize;

// Fresh anonymous pages read as zero and cost nothing until written, so the
// 50 MB table is free until a run files into it.
Int16* MapZeroedTable() {
  void* pages = ::mmap(nullptr, kSecTransBytes, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (pages == MAP_FAILED)
    throw std::bad_alloc();
  return static_cast<Int16*>(pages);
}

} // namespace

Store::Store(Host& host)
    : host_(host), transactions_(kTableSize), securities_(kTableSize),
      secTrans_(MapZeroedTable()) {}

Store::~Store() { ::munmap(secTrans_, kSecTransBytes); }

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
  return secTrans_[static_cast<std::size_t>(s - 1) * kTableSize +
                   static_cast<std::size_t>(k - 1)];
}

void Store::AddSecPay(const std::string& SecPayVal) {
  const Int16 known = SecPayCount;
  for (int i = 1; i <= known; ++i) {
    SecPayRec& security = Securities(i);
    if (security.Name != SecPayVal)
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
    if (filed > 0)
      std::memset(&SecTrans(s, 1), 0, sizeof(Int16) * static_cast<std::size_t>(filed));
    security = SecPayRec{};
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
