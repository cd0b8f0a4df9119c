// Int16, the text routines' 16-bit positions and numbers, narrowed with an overflow check.
#pragma once

#include <cstdint>

namespace corvane {

/// A character position in a text, and the naming routines' small numbers.
using Int16 = std::int16_t;

/// Narrows a count or position to 16 bits; raises Overflow outside
/// -32,768 to 32,767.
Int16 ToInt16(long long value);

} // namespace corvane
