/// Counts the program's heap allocations, for the benchmarks that must make none.
#pragma once

namespace Bench {

/// Allocations through `operator new` since the program began.
long Allocations();

}  // namespace Bench
