#pragma once

#include <cstdint>

namespace corvane {

/// Every counter, index and character position of the engine.
using Int16 = std::int16_t;

/// Capacity of each table dimension; table indexes run from 1 to this.
inline constexpr int kTableSize = 5000;

/// Narrows a count or position to 16 bits; raises Overflow outside
/// -32,768 to 32,767.
Int16 ToInt16(long long value);

/// Adds 1 to a 16-bit counter; raises Overflow beyond 32,767 and leaves the
/// counter unchanged.
void Increment(Int16& counter);

/// Raises OutOfRange unless 1 <= index <= kTableSize.
void CheckTableIndex(long long index);

} // namespace corvane
