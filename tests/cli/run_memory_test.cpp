// The companion's allocation functions, linked into this test program alone:
// every allocation below, and the test framework's own, goes through them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace {

bool Aligned(const void* memory) {
  return reinterpret_cast<std::uintptr_t>(memory) % alignof(std::max_align_t) == 0;
}

// Fills each block with its own byte, then checks that no block was
// overwritten by another: blocks handed out must never overlap.
void ExpectSeparateBlocks(const std::vector<void*>& blocks, const std::vector<std::size_t>& sizes) {
  for (std::size_t i = 0; i < blocks.size(); ++i)
    std::memset(blocks[i], static_cast<int>(i % 251), sizes[i]);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
    const auto* end = bytes + sizes[i];
    const auto* changed = std::find_if(bytes, end, [i](unsigned char b) { return b != i % 251; });
    EXPECT_EQ(changed, end) << "block " << i << " byte " << (changed - bytes);
  }
}

TEST(RunMemoryTest, BlocksAreAlignedAndSeparateWhateverTheirSize) {
  const std::vector<std::size_t> sizes = {0, 1, 7, 15, 16, 17, 100, 4096, 65537, 1 << 20, 0, 3};
  std::vector<void*> blocks;
  std::vector<std::size_t> usable;
  for (const std::size_t size : sizes) {
    blocks.push_back(::operator new(size));
    usable.push_back(size == 0 ? 1 : size);
    EXPECT_TRUE(Aligned(blocks.back())) << size;
  }
  ExpectSeparateBlocks(blocks, usable);
  for (void* block : blocks)
    ::operator delete(block);
}

// Far more than the region holds: the later blocks come from malloc, and
// both kinds live side by side and are released alike.
TEST(RunMemoryTest, AllocationGoesOnPastTheRegion) {
  std::vector<void*> blocks;
  std::vector<std::size_t> sizes;
  for (std::size_t i = 0; i < 200; ++i) {
    sizes.push_back(100'000 + i * 1'000);
    blocks.push_back(::operator new(sizes.back()));
    EXPECT_TRUE(Aligned(blocks.back())) << i;
  }
  ExpectSeparateBlocks(blocks, sizes);
  for (std::size_t i = 0; i < blocks.size(); i += 2)
    ::operator delete(blocks[i], sizes[i]);
  for (std::size_t i = 1; i < blocks.size(); i += 2)
    ::operator delete(blocks[i]);

  std::vector<std::vector<char>> grown(50);
  for (std::size_t round = 0; round < 2'000; ++round)
    grown[round % grown.size()].push_back(static_cast<char>(round));
  EXPECT_EQ(grown[7].size(), 40u);
  EXPECT_EQ(grown[7][39], static_cast<char>(1'957));
}

TEST(RunMemoryTest, AnAllocationNoMemoryCanHoldFails) {
  const std::size_t impossible = SIZE_MAX / 2;
  EXPECT_THROW(static_cast<void>(::operator new(impossible)), std::bad_alloc);
  EXPECT_EQ(::operator new(impossible, std::nothrow), nullptr);
}

} // namespace
