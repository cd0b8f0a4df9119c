#include "run_limits.h"

#include "run_error.h"

namespace corvane {

void Limits::Increment(Count& counter, Ceiling ceiling) const {
  if (counter >= counterMax)
    throw RunError(ErrorKind::Overflow, {ceiling, counterMax});
  ++counter;
}

// An index below the table is a fault in the data (a field before the
// first transaction), not a ceiling.
void Limits::CheckTableIndex(long long index, Ceiling ceiling) const {
  if (index < 1)
    throw RunError(ErrorKind::OutOfRange);
  if (index > tableSize)
    throw RunError(ErrorKind::OutOfRange, {ceiling, tableSize});
}

} // namespace corvane
