#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <sys/mman.h>
#include <type_traits>

namespace corvane {

/// A fixed-size array of default-constructed T in pages of its own, taken
/// zeroed from the operating system. A table of a trivial type is left as
/// the zero pages it came in, so its untouched parts cost no memory; any
/// other table is laid out ahead in one go, which is much cheaper than
/// faulting its pages in one by one while it is constructed.
template <typename T> class MappedTable {
public:
  explicit MappedTable(std::size_t size) : size_(size) {
    constexpr bool kTrivial = std::is_trivially_default_constructible_v<T>;
    const int flags = MAP_PRIVATE | MAP_ANONYMOUS | (kTrivial ? MAP_NORESERVE : MAP_POPULATE);
    void* pages = ::mmap(nullptr, Bytes(), PROT_READ | PROT_WRITE, flags, -1, 0);
    if (pages == MAP_FAILED)
      throw std::bad_alloc();
    items_ = static_cast<T*>(pages);
    if constexpr (!kTrivial)
      std::uninitialized_default_construct_n(items_, size_);
  }
  ~MappedTable() {
    std::destroy_n(items_, size_);
    ::munmap(items_, Bytes());
  }
  MappedTable(const MappedTable&) = delete;
  MappedTable& operator=(const MappedTable&) = delete;

  T& operator[](std::size_t index) { return items_[index]; }

private:
  std::size_t Bytes() const { return size_ * sizeof(T); }

  T* items_;
  std::size_t size_;
};

} // namespace corvane
