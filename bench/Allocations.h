/// Counts the allocations that the benchmarks make: every case that must not allocate once warm reports its count
/// a frame.
#pragma once

namespace Bench {

/// How many times `operator new` has run in the process so far.
long Allocations();

}  // namespace Bench
