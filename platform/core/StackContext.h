#pragma once
// The return addresses of a thread's call stack at one moment, innermost
// first: what a call-stack report walks. An exception of the program keeps the
// one of the place where it was made.

#include <array>

struct StackContext
{
    static constexpr int kMaxFrames = 64;

    // The calling thread's stack from the caller of Capture outwards.
    static StackContext Capture() noexcept;

    std::array<void*, kMaxFrames> m_aFrames{};
    int m_nFrames = 0;
};
