// SPDX-License-Identifier: MIT
#include "tests/support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Counts calls, not live blocks: new adds one even when it then throws, and delete subtracts
// nothing.
std::atomic<long> g_allocations{0};
}

long AllocationCount() {
    return g_allocations.load();
}

void* operator new(std::size_t size) {
    ++g_allocations;
    // malloc(0) may return null, which would throw here, so size 0 asks for 1 byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
