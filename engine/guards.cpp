// Int16's overflow check.
#include "guards.h"

#include "run_error.h"

#include <limits>

namespace corvane {

Int16 ToInt16(long long value) {
  // For example, 32,768 raises Overflow, while -32,768 narrows unchanged.
  if (value > std::numeric_limits<Int16>::max() ||
      value < std::numeric_limits<Int16>::min())
    throw RunError(ErrorKind::Overflow);
  return static_cast<Int16>(value);
}

} // namespace corvane
