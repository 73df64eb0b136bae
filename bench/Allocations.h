/// Counts the allocations that the benchmarks make: every case that must not allocate once warm reports its count
/// a frame. The counting is the tests' own, so the benchmarks and the tests hold a frame to the same measure.
#pragma once

namespace Bench {

/// How many allocations the calling thread has made since this was first called.
long Allocations();

}  // namespace Bench
