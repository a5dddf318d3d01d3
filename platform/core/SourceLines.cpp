#include "platform/core/SourceLines.h"

#include <elfutils/libdwfl.h>
#include <unistd.h>

#include <filesystem>

namespace
{
// Debug files apart from the modules are not read (see the header).
int NoSeparateDebugFile(Dwfl_Module*, void**, const char*, Dwarf_Addr, const char*, const char*, GElf_Word,
                        char**)
{
    return -1;
}

const Dwfl_Callbacks g_callbacks = {dwfl_linux_proc_find_elf, NoSeparateDebugFile, nullptr, nullptr};
} // namespace

void SourceLines::SessionEnd::operator()(Dwfl* pSession) const noexcept
{
    dwfl_end(pSession);
}

SourceLines::SourceLines() : m_pSession(dwfl_begin(&g_callbacks))
{
    if (!m_pSession)
        return;
    dwfl_report_begin(m_pSession.get());
    const bool bReported = dwfl_linux_proc_report(m_pSession.get(), ::getpid()) == 0;
    if (dwfl_report_end(m_pSession.get(), nullptr, nullptr) != 0 || !bReported)
        m_pSession.reset();
}

SourceLines::~SourceLines() = default;

bool SourceLines::Find(std::uintptr_t address, std::string& strFile, int& nLine) const
{
    if (!m_pSession)
        return false;
    Dwfl_Module* pModule = dwfl_addrmodule(m_pSession.get(), address);
    Dwfl_Line* pLine = pModule ? dwfl_module_getsrc(pModule, address) : nullptr;
    int nFound = 0;
    const char* pszFile = pLine ? dwfl_lineinfo(pLine, nullptr, &nFound, nullptr, nullptr, nullptr) : nullptr;
    if (!pszFile || !*pszFile || nFound <= 0)
        return false;
    // A name relative to the folder it was compiled in is given from that folder.
    std::filesystem::path file(pszFile);
    const char* pszCompiledIn = dwfl_line_comp_dir(pLine);
    if (file.is_relative() && pszCompiledIn && *pszCompiledIn)
        file = (std::filesystem::path(pszCompiledIn) / file).lexically_normal();
    strFile = file.string();
    nLine = nFound;
    return true;
}
