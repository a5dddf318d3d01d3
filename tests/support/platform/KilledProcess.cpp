#include "support/platform/KilledProcess.h"

#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
// The caller adopts the processes its children leave behind, while it lives.
class Subreaper
{
public:
    Subreaper()
    {
        ::prctl(PR_GET_CHILD_SUBREAPER, &m_nFormer);
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    }
    Subreaper(const Subreaper&) = delete;
    Subreaper& operator=(const Subreaper&) = delete;
    ~Subreaper() { ::prctl(PR_SET_CHILD_SUBREAPER, m_nFormer); }

private:
    int m_nFormer = 0;
};

int WaitFor(pid_t child)
{
    int nStatus = 0;
    while (::waitpid(child, &nStatus, 0) < 0 && errno == EINTR)
    {
    }
    return nStatus;
}

// Every process the child left running, now this one's, ends before anything
// is looked at.
void WaitForOrphans()
{
    while (::waitpid(-1, nullptr, 0) > 0 || errno == EINTR)
    {
    }
}
} // namespace

bool RunKilledAfter(const std::function<bool()>& work, std::chrono::microseconds delay)
{
    const Subreaper subreaper;
    int started[2];
    if (::pipe(started) != 0)
        return false;
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::close(started[0]);
        const char cByte = 1;
        ::_exit(::write(started[1], &cByte, 1) == 1 && work() ? 0 : 1);
    }
    ::close(started[1]);
    char cByte = 0;
    const bool bStarted = child > 0 && ::read(started[0], &cByte, 1) == 1;
    ::close(started[0]);
    if (child < 0)
        return false;
    if (bStarted)
        std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    const int nStatus = WaitFor(child);
    WaitForOrphans();
    return bStarted && (WIFSIGNALED(nStatus) || WEXITSTATUS(nStatus) == 0);
}

KillMoments::KillMoments(int nCount, std::chrono::microseconds longest, std::chrono::seconds limit)
    : m_nCount(nCount), m_nSeed(std::random_device{}()), m_generator(m_nSeed),
      m_pickDelay(0, longest.count()), m_deadline(std::chrono::steady_clock::now() + limit)
{
}

bool KillMoments::Next()
{
    if (++m_nKill >= m_nCount || std::chrono::steady_clock::now() >= m_deadline)
        return false;
    m_delay = std::chrono::microseconds(m_pickDelay(m_generator));
    return true;
}

std::string KillMoments::Describe() const
{
    return "seed " + std::to_string(m_nSeed) + ", kill " + std::to_string(m_nKill) + " after " +
           std::to_string(m_delay.count()) + " us";
}
