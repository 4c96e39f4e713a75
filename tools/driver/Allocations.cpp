#include "driver/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t tAllocations = 0;

}  // namespace

std::int64_t zen::AllocationCount() { return tAllocations; }

// The sanitizers replace these themselves, and their checks matter more than the count.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

void* operator new(std::size_t size) {
  ++tAllocations;
  void* const memory = std::malloc(size == 0 ? 1 : size);
  if (!memory) throw std::bad_alloc();
  return memory;
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

#endif
