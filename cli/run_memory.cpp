// The companion's allocation functions. A full-capacity run allocates about
// 2.5 MiB in all, and the first touch of each of its pages is a page fault:
// in a virtual machine a fault can cost 10 µs, which made the run's 300
// faults a sixth of its time. Allocations are therefore served, up to
// kRegionBytes in all, from one region the system may back with 2 MiB pages,
// each of them one fault. Memory freed there is not reused: the companion
// lives for one command, and the cap bounds what that can waste. Past the
// cap, and wherever the region cannot be had, allocations go to malloc.
//
// Aligned allocations keep the library's own functions, which use malloc and
// free only, never these.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace {

constexpr std::size_t kPageBytes = std::size_t{2} << 20;
constexpr std::size_t kRegionBytes = 2 * kPageBytes;
constexpr std::size_t kGrain = alignof(std::max_align_t);

// Plain globals, zero before any constructor runs: allocations start earlier.
constinit std::atomic<char*> region{nullptr};
constinit std::atomic<std::size_t> used{0};
constinit std::atomic<bool> regionTried{false};

char* MapRegion() {
  // One page more, to start on a page boundary.
  void* mapped = ::mmap(nullptr, kRegionBytes + kPageBytes, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED)
    return nullptr;
  const auto address = reinterpret_cast<std::uintptr_t>(mapped);
  char* start = reinterpret_cast<char*>((address + kPageBytes - 1) & ~(kPageBytes - 1));
  // Without huge pages the region faults page by page, as malloc's would.
  static_cast<void>(::madvise(start, kRegionBytes, MADV_HUGEPAGE));
  return start;
}

char* Region() {
  if (!regionTried.exchange(true))
    region = MapRegion();
  return region;
}

bool InRegion(const void* pointer) {
  const char* start = region.load();
  const auto* p = static_cast<const char*>(pointer);
  return start != nullptr && p >= start && p < start + kRegionBytes;
}

void* FromRegion(std::size_t bytes) {
  char* start = Region();
  if (start == nullptr || bytes > kRegionBytes)
    return nullptr;
  const std::size_t rounded = (bytes + kGrain - 1) / kGrain * kGrain;
  const std::size_t offset = used.fetch_add(rounded);
  if (offset > kRegionBytes - rounded)
    return nullptr;
  return start + offset;
}

} // namespace

void* operator new(std::size_t bytes) {
  // Every allocation, even of nothing, must be a distinct address.
  const std::size_t wanted = bytes == 0 ? 1 : bytes;
  if (void* memory = FromRegion(wanted))
    return memory;
  if (void* memory = std::malloc(wanted))
    return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  if (!InRegion(memory))
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }
