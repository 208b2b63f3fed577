// Measures the heap allocations of a stretch of code, where the sanitizers' allocator reports
// them (the native test build); elsewhere the measure is not available.
#pragma once

#include <cstddef>

namespace lumivane {

struct Allocations {
  std::size_t largest = 0;  // bytes of the largest single allocation
  std::size_t total = 0;    // bytes of all allocations together
};

class AllocationMeasure {
 public:
  static bool Available();
  AllocationMeasure();   // starts measuring
  ~AllocationMeasure();  // stops
  Allocations Taken() const;
};

}  // namespace lumivane
