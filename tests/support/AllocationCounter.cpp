#include "support/AllocationCounter.h"

#include <cstddef>
#include <cstdlib>
#include <new>
#include <stdexcept>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define SALON_SANITIZED_ALLOCATOR 1
#endif
#endif

#ifdef SALON_SANITIZED_ALLOCATOR
#include <sanitizer/allocator_interface.h>
#endif

namespace {

/// Per thread, so that a worker's allocations never land in the main thread's count. Constant-initialised, so
/// reading it allocates nothing either.
thread_local long allocations = 0;

#ifdef SALON_SANITIZED_ALLOCATOR
void CountAllocation(const volatile void* /*memory*/, std::size_t /*size*/) {
    ++allocations;
}
void IgnoreFree(const volatile void* /*memory*/) {}

bool InstallHooks() {
    return __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree) != 0;
}
#else
void* Allocate(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return memory;
    throw std::bad_alloc();
}
#endif

}  // namespace

#ifndef SALON_SANITIZED_ALLOCATOR
// The replacements hold for the whole test program that uses the counter. The nothrow forms of the standard library
// call these.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
#endif

namespace Testing {

AllocationCounter::AllocationCounter() {
#ifdef SALON_SANITIZED_ALLOCATOR
    static const bool installed = InstallHooks();
    if (!installed) throw std::logic_error("the sanitizer took no allocation hooks: nothing would be counted");
#endif
    _start = allocations;
}

long AllocationCounter::Count() const {
    return allocations - _start;
}

void AllocationCounter::Reset() {
    _start = allocations;
}

}  // namespace Testing
