#include "core/allocation_measure.h"

#include <atomic>

#if defined(__SANITIZE_ADDRESS__)
#define LUMIVANE_HAS_ALLOCATOR_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMIVANE_HAS_ALLOCATOR_HOOKS 1
#endif
#endif

#ifdef LUMIVANE_HAS_ALLOCATOR_HOOKS
// The sanitizers' allocator interface (its header comes with clang, not with gcc).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                        void (*free_hook)(const volatile void*));
#endif

namespace lumivane {

namespace {

std::atomic<bool> measuring{false};
std::atomic<std::size_t> largest{0};
std::atomic<std::size_t> total{0};

#ifdef LUMIVANE_HAS_ALLOCATOR_HOOKS
void OnMalloc(const volatile void*, std::size_t size) {
  if (!measuring.load()) return;
  total += size;
  std::size_t seen = largest.load();
  while (size > seen && !largest.compare_exchange_weak(seen, size)) {
  }
}
void OnFree(const volatile void*) {}

bool InstallHooks() {
  __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
  return true;
}
#endif

}  // namespace

bool AllocationMeasure::Available() {
#ifdef LUMIVANE_HAS_ALLOCATOR_HOOKS
  static const bool installed = InstallHooks();
  return installed;
#else
  return false;
#endif
}

AllocationMeasure::AllocationMeasure() {
  Available();
  largest = 0;
  total = 0;
  measuring = true;
}

AllocationMeasure::~AllocationMeasure() { measuring = false; }

Allocations AllocationMeasure::Taken() const { return {largest.load(), total.load()}; }

}  // namespace lumivane
