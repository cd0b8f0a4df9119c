#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace corvane {

/// A table of default-constructed T that grows in blocks as a run fills it.
/// An entry never moves once made, so references to it stay valid, and
/// growing never copies what is there: a run's peak memory is what it holds
/// plus at most one block. Blocks are kept from one run to the next.
template <typename T> class GrowingTable {
public:
  /// Entry `index` (from 0), growing the table to hold it.
  T& At(std::size_t index) {
    const std::size_t block = index / kBlockSize;
    while (blocks_.size() <= block)
      blocks_.push_back(std::make_unique<T[]>(kBlockSize));
    return blocks_[block][index % kBlockSize];
  }

  /// Makes the first `count` entries as new again; a run writes no others.
  void Reset(std::size_t count) {
    const std::size_t made = std::min(count, blocks_.size() * kBlockSize);
    for (std::size_t index = 0; index < made; ++index)
      blocks_[index / kBlockSize][index % kBlockSize] = T{};
  }

private:
  static constexpr std::size_t kBlockSize = 1024;

  std::vector<std::unique_ptr<T[]>> blocks_;
};

} // namespace corvane
