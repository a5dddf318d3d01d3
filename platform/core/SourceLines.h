#pragma once
// The source file and line of the code at an address of this process, read
// through libdw from the debugging information that the loaded modules carry.
// Only a module's own information is read: no separate debug file is looked
// for and no debug-information server is asked, so a report never waits on
// the network.

#include <cstdint>
#include <memory>
#include <string>

struct Dwfl;

class SourceLines
{
public:
    // Takes the modules the process has loaded now.
    SourceLines();
    SourceLines(const SourceLines&) = delete;
    SourceLines& operator=(const SourceLines&) = delete;
    ~SourceLines();

    // False when no module carries a line for the address.
    bool Find(std::uintptr_t address, std::string& strFile, int& nLine) const;

private:
    struct SessionEnd
    {
        void operator()(Dwfl* pSession) const noexcept;
    };
    std::unique_ptr<Dwfl, SessionEnd> m_pSession;
};
