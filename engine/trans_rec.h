#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

/// The fields of an investment transaction, in the order security files
/// list them.
enum class TransField {
  Date,
  Action,
  Security,
  Price,
  Quantity,
  Amount,
  Cleared,
  Payee,
  Memo,
  Commission,
  Account,
  TransferAmount,
};

/// A QIF field code and the transaction field it fills.
struct QifField {
  char code;
  TransField field;
};

/// The investment fields in the order security files list them; the reader
/// takes its codes from here too.
inline constexpr std::array<QifField, 12> kQifFields = {{
    {'D', TransField::Date},
    {'N', TransField::Action},
    {'Y', TransField::Security},
    {'I', TransField::Price},
    {'Q', TransField::Quantity},
    {'T', TransField::Amount},
    {'C', TransField::Cleared},
    {'P', TransField::Payee},
    {'M', TransField::Memo},
    {'O', TransField::Commission},
    {'L', TransField::Account},
    {'$', TransField::TransferAmount},
}};

/// One investment transaction: the value texts of its QIF lines, as read.
/// An empty text means the transaction had no such line. The texts lie end
/// to end in one string: at tens of thousands of transactions a string per
/// field would cost several times the memory of the texts themselves.
class TransRec {
public:
  std::string_view Get(TransField field) const;
  /// Replaces the field's text; a value is at most one input line long.
  void Set(TransField field, std::string_view value);

private:
  std::string bytes_;
  /// Where each field's text ends in bytes_; it starts where the one
  /// before ends. Twelve lines of bounded length keep these within 32 bits.
  std::array<std::uint32_t, kQifFields.size()> ends_{};
};

} // namespace corvane
