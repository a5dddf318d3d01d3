#pragma once
// Replacements of the global allocation functions that count every allocation
// of the program, so that a benchmark can show what its loop allocates. A
// replacement is defined once per program: include this in one source file.

#include <atomic>
#include <cstdlib>
#include <new>

// Allocations since the program started.
inline std::atomic<long> g_nAllocations{0};

// Kept out of line so that the compiler does not pair an inlined free with a new.
[[gnu::noinline]] void* operator new(std::size_t nBytes)
{
    g_nAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(nBytes > 0 ? nBytes : 1))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept
{
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
