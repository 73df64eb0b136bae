/// Counts the heap allocations that one thread makes, to show that warm frames make none. In a plain build it counts
/// every `operator new`; under a sanitizer, whose allocator stands in for the program's, it counts every allocation
/// that allocator makes, `malloc` included.
#pragma once

namespace Testing {

class AllocationCounter {
public:
    /// Starts counting the allocations of the calling thread.
    AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    /// Allocations made by the thread since the counter was made or last reset.
    long Count() const;
    void Reset();

    /// Allocations made by `work` on the calling thread.
    template <class Work>
    static long Of(Work&& work) {
        const AllocationCounter counter;
        work();
        return counter.Count();
    }

private:
    long _start;
};

}  // namespace Testing
