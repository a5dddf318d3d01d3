#include "platform/core/RunClock.h"

#include <algorithm>

namespace
{
RunClock::Source s_source;
// Every finished outermost wait since the program started, and the one under way.
RunClock::Clock::duration s_waited{};
RunClock::Clock::time_point s_waitStart;
int s_nWaitDepth = 0;

// The time waited so far, the wait under way included.
RunClock::Clock::duration Waited()
{
    return s_nWaitDepth > 0 ? s_waited + (RunClock::Now() - s_waitStart) : s_waited;
}
} // namespace

RunClock::RunClock() : m_start(Now()), m_waitedBefore(Waited()) {}

RunClock::Clock::duration RunClock::Elapsed() const
{
    const Clock::duration worked = (Now() - m_start) - (Waited() - m_waitedBefore);
    // A wait that began before the clock started is not all inside it.
    return std::max(worked, Clock::duration::zero());
}

double RunClock::Seconds() const
{
    return std::chrono::duration<double>(Elapsed()).count();
}

RunClock::Source RunClock::SetSource(Source source)
{
    s_source.swap(source);
    return source;
}

RunClock::Clock::time_point RunClock::Now()
{
    return s_source ? s_source() : Clock::now();
}

UserWait::UserWait()
{
    if (s_nWaitDepth++ == 0)
        s_waitStart = RunClock::Now();
}

UserWait::~UserWait()
{
    if (--s_nWaitDepth == 0)
        s_waited += RunClock::Now() - s_waitStart;
}
