#pragma once
// The memory of long result lists. A list of a whole archive takes tens of megabytes, and pages
// that the system hands out afresh cost far more than the bytes written into them: each is
// found, cleared and mapped on its own, and on a busy or virtual machine that takes longer than
// reading the archive. So the large blocks of the lists come from one range of addresses, the
// lowest free place first, and stay with the program when a list lets them go: the next list
// finds its pages ready. A window that is about to list an archive has them made ready while
// the user fills in the criteria.
#include <cstddef>
#include <functional>
#include <new>
#include <utility>

// A block of at least `bytes`; throws std::bad_alloc when there is none.
void* TakeListMemory(std::size_t bytes);
// Gives back a block of TakeListMemory with the size it was asked for.
void GiveListMemory(void* block, std::size_t bytes) noexcept;

// Makes as much list memory ready as `bytes()` tells, on a thread of its own (it may read an
// archive to tell), and returns at once; memory made ready earlier counts.
void PrepareListMemory(std::function<std::size_t()> bytes);
// A list starts: what is being made ready stops where it is, and a preparation asked for
// before, even one still measuring its archive, makes nothing more ready. Taking list memory
// says it too.
void ListStarts();
// The bytes made ready so far (they stay ready for the whole run).
std::size_t ReadyListMemory();
// Waits until the memory asked for is ready (tests).
void WaitForListMemory();

// Containers of list memory.
template <class T>
struct ListAllocator {
  using value_type = T;
  ListAllocator() = default;
  template <class U>
  ListAllocator(const ListAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(TakeListMemory(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { GiveListMemory(block, n * sizeof(T)); }
  // A container grown by resize() leaves plain items as they are: they are written next.
  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    if constexpr (sizeof...(Args) == 0)
      ::new (static_cast<void*>(at)) U;
    else
      ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
  template <class U>
  bool operator==(const ListAllocator<U>&) const noexcept {
    return true;
  }
};
