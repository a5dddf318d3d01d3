#include "kriging/KrigingThreads.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace
{
std::atomic<unsigned> s_nThreads{0};
} // namespace

void SetKrigingThreadCount(unsigned nThreads)
{
    s_nThreads = nThreads;
}

unsigned KrigingThreadCount()
{
    const unsigned nThreads = s_nThreads;
    return nThreads != 0 ? nThreads : std::max(std::thread::hardware_concurrency(), 1u);
}
