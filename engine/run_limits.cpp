#include "run_limits.h"

#include "run_error.h"

namespace corvane {

void Limits::Increment(Count& counter) const {
  if (counter >= counterMax)
    throw RunError(ErrorKind::Overflow);
  ++counter;
}

void Limits::CheckTableIndex(long long index) const {
  if (index < 1 || index > tableSize)
    throw RunError(ErrorKind::OutOfRange);
}

} // namespace corvane
