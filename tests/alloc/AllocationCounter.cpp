/*
 * Replaces the global new and delete operators so that each call of a new operator adds one to a
 * shared counter, which Allocations() reads. Memory comes from malloc or aligned_alloc and goes
 * back through free, which accepts both. Deletes leave the counter alone, so it is a running total
 * of requests and not of live blocks.
 */
#include "tests/alloc/AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
// Atomic because threads may allocate at the same time; relaxed order is enough for a tally that
// guards no other data.
std::atomic<long> count{0};

void* Allocate(std::size_t size, std::size_t align) {
    count.fetch_add(1, std::memory_order_relaxed);
    // aligned_alloc gets a size rounded up to a multiple of the alignment: 100 bytes at 64 become
    // 163 / 64 * 64 = 128. In the malloc branch 0 becomes 1, since malloc(0) may return null,
    // which would look like a failure here.
    void* p = align > alignof(std::max_align_t)
                  ? std::aligned_alloc(align, (size + align - 1) / align * align)
                  : std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}
}  // namespace

long lh::alloc::Allocations() {
    return count.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    // Alignment 0 selects the malloc branch.
    return Allocate(size, 0);
}
void* operator new[](std::size_t size) {
    return Allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return Allocate(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return Allocate(size, static_cast<std::size_t>(align));
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

// The nothrow forms too (std::stable_sort's temporary buffer takes one and frees it through the
// plain delete above): every pair must come from the same allocator.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Counts by itself instead of calling Allocate, whose bad_alloc would end the program when it
    // left a noexcept function; a failure is returned as null.
    count.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    count.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    const std::size_t a = static_cast<std::size_t>(align);
    count.fetch_add(1, std::memory_order_relaxed);
    return std::aligned_alloc(a, (size + a - 1) / a * a);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    const std::size_t a = static_cast<std::size_t>(align);
    count.fetch_add(1, std::memory_order_relaxed);
    return std::aligned_alloc(a, (size + a - 1) / a * a);
}
// The language calls these forms when a constructor throws inside a nothrow new expression.
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
