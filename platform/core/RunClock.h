#pragma once
// The time a run has worked. A run that asks the user something stands still
// until the answer comes, and that wait is not its work: every message box is
// timed as a wait (UserWait), and a run clock leaves out the waits made while
// it runs. Clocks and waits are used on the GUI thread only, as message boxes are.

#include <chrono>
#include <functional>

class RunClock
{
public:
    using Clock = std::chrono::steady_clock;
    // What tells the time now: the steady clock, unless a test gave another.
    using Source = std::function<Clock::time_point()>;

    // Starts at once.
    RunClock();

    // The time since the start, less the time the user took to answer meanwhile.
    Clock::duration Elapsed() const;
    double Seconds() const;

    // The source of every clock and wait; an empty one restores the steady
    // clock. Returns the source it replaces.
    static Source SetSource(Source source);
    static Clock::time_point Now();

private:
    Clock::time_point m_start;
    Clock::duration m_waitedBefore;
};

// Held while the program waits for the user's answer. A wait inside another
// counts once, as part of the outer one.
class UserWait
{
public:
    UserWait();
    ~UserWait();
    UserWait(const UserWait&) = delete;
    UserWait& operator=(const UserWait&) = delete;
};
