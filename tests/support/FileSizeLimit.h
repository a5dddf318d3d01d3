#pragma once
// Makes every write of the process past a size fail, as a full disk would:
// the write returns an error (SIGXFSZ is ignored meanwhile) instead of ending
// the process. Unlike file permissions it holds for root too. The former limit
// and signal handling come back when it goes out of scope.

#include <csignal>
#include <stdexcept>
#include <sys/resource.h>

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t nBytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &m_former) != 0)
            throw std::runtime_error("getrlimit(RLIMIT_FSIZE) failed");
        m_formerHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_former;
        limit.rlim_cur = nBytes;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        {
            std::signal(SIGXFSZ, m_formerHandler);
            throw std::runtime_error("setrlimit(RLIMIT_FSIZE) failed");
        }
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_former);
        std::signal(SIGXFSZ, m_formerHandler);
    }

private:
    rlimit m_former{};
    void (*m_formerHandler)(int) = SIG_DFL;
};
