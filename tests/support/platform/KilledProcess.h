#pragma once
// Runs work in a child process and kills it (SIGKILL) a given time after the
// work began, as a crash or a user's kill would, so that a test sees what a
// program killed at that moment leaves behind.

#include <chrono>
#include <functional>
#include <random>
#include <string>

// Returns once the child and every process the child started have ended. False
// when no child could run the work, or when the work ended before the kill and
// returned false.
bool RunKilledAfter(const std::function<bool()>& work, std::chrono::microseconds delay);

// Random moments to kill at, from no delay to the longest one: a given number
// of them at most, and none once the time limit has passed since the first.
class KillMoments
{
public:
    KillMoments(int nCount, std::chrono::microseconds longest, std::chrono::seconds limit);

    // Moves to the next moment; false when there is none.
    bool Next();
    std::chrono::microseconds Delay() const { return m_delay; }
    // The seed, the kill's number and its delay, for a failure message.
    std::string Describe() const;

private:
    int m_nCount;
    int m_nKill = -1;
    unsigned m_nSeed;
    std::mt19937 m_generator;
    std::uniform_int_distribution<long> m_pickDelay;
    std::chrono::microseconds m_delay{0};
    std::chrono::steady_clock::time_point m_deadline;
};
