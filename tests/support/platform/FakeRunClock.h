#pragma once
// A time source for every run clock that stands still until the test moves
// it on, installed for the life of the object; the former source comes back after.

#include "platform/core/RunClock.h"

#include <chrono>

class FakeRunClock
{
public:
    FakeRunClock() : m_former(RunClock::SetSource([this] { return m_now; })) {}
    ~FakeRunClock() { RunClock::SetSource(std::move(m_former)); }
    FakeRunClock(const FakeRunClock&) = delete;
    FakeRunClock& operator=(const FakeRunClock&) = delete;

    void Advance(std::chrono::milliseconds time) { m_now += time; }

private:
    RunClock::Clock::time_point m_now{};
    RunClock::Source m_former;
};
