#include "platform/core/StackContext.h"

#include <execinfo.h>

#include <cstddef>

// Not inlined, so that the one frame skipped is always Capture's own.
__attribute__((noinline)) StackContext StackContext::Capture() noexcept
{
    StackContext context;
    std::array<void*, kMaxFrames + 1> frames{};
    const int nFrames = ::backtrace(frames.data(), static_cast<int>(frames.size()));
    for (int i = 1; i < nFrames; ++i)
        context.m_aFrames[static_cast<std::size_t>(context.m_nFrames++)] =
            frames[static_cast<std::size_t>(i)];
    return context;
}
