/*
 * The count is read from one counter, built on the first call.
 */
#include "Allocations.h"

#include "support/AllocationCounter.h"

namespace Bench {

long Allocations() {
    static const Testing::AllocationCounter counter;
    return counter.Count();
}

}  // namespace Bench
