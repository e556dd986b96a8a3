#pragma once
// Counts every heap allocation of the program that links it: AllocationCounter.cpp replaces
// the global operator new. Tests and benchmarks read the count before and after the work
// they look at.
namespace lh::alloc {

long Allocations();

}  // namespace lh::alloc
