#pragma once

#include "run_error.h"

#include <cstdint>
#include <limits>

namespace corvane {

/// Every counter of a run, and every table index.
using Count = std::int64_t;

/// The ceilings a run enforces on its counters and tables. The window and
/// the companion by default run within kDescribedLimits; under kNoLimits
/// only memory bounds a run.
struct Limits {
  /// The largest value a counter may reach.
  Count counterMax;
  /// Table indexes run from 1 to this.
  Count tableSize;

  /// Adds 1 to a counter; raises Overflow beyond counterMax, naming
  /// `ceiling`, and leaves the counter unchanged.
  void Increment(Count& counter, Ceiling ceiling) const;

  /// Raises OutOfRange unless 1 <= index <= tableSize; above the table it
  /// names `ceiling`.
  void CheckTableIndex(long long index, Ceiling ceiling) const;
};

/// 16-bit signed counters and tables of 5000 entries.
inline constexpr Limits kDescribedLimits{32767, 5000};

/// Table indexes keep within 31 bits, so a filing fits 32 bits; memory runs
/// out long before a run could reach either ceiling.
inline constexpr Limits kNoLimits{std::numeric_limits<Count>::max(),
                                  std::numeric_limits<std::int32_t>::max()};

} // namespace corvane
