#pragma once

#include "guards.h"
#include "mapped_table.h"

#include <array>
#include <cstdint>
#include <string>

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
  Int16 Qty = 0;
};

/// Rows the securities grid shows before any are appended.
inline constexpr int kGridRows = 14;

/// Everything a run reads, in tables of fixed capacity that live as long as
/// the engine, plus the run's counters and what a run keeps for the next.
/// Table indexes start at 1 and are checked on every access.
class Store {
public:
  explicit Store(Host& host);
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  TransRec& Transactions(long long n);
  SecPayRec& Securities(long long s);
  /// The transaction number of the k-th filing under security s.
  Int16& SecTrans(long long s, long long k);

  /// Files transaction TransCount under the security named `SecPayVal`,
  /// adding the security (and its grid row) when it is new.
  void AddSecPay(const std::string& SecPayVal);

  /// Empties the tables, the counters, the grid and the panels before a run.
  void ReInitializeStorage();

  Int16 LineCount = 0;
  Int16 TransCount = 0;
  Int16 SecPayCount = 0;
  /// Output folder of the latest run, always ending in "/".
  std::string OutPath;
  /// Full path of the log of the latest run that opened its log.
  std::string LogFileName;

private:
  Host& host_;
  MappedTable<TransRec> transactions_;
  MappedTable<SecPayRec> securities_;
  /// A hash of each security's text as filed, so the search compares
  /// whole texts only where the hashes agree. Names rewritten by the
  /// output stage no longer match their keys, but nothing is filed after
  /// the output stage before the next reset.
  MappedTable<std::uint64_t> nameKeys_;
  MappedTable<Int16> secTrans_;
};

} // namespace corvane
