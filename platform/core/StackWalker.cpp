#include "platform/core/StackWalker.h"

#include "platform/core/ElfSymbolTable.h"
#include "platform/core/SourceLines.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <link.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

namespace
{
struct FreeDeleter
{
    void operator()(char* p) const noexcept { std::free(p); }
};

CString Demangled(const char* pszName)
{
    int nStatus = 0;
    const std::unique_ptr<char, FreeDeleter> demangled(
        abi::__cxa_demangle(pszName, nullptr, nullptr, &nStatus));
    return nStatus == 0 && demangled ? CString(demangled.get()) : CString();
}

CString BaseName(const char* pszPath)
{
    return CString(std::filesystem::path(pszPath).filename().string());
}

CString ProgramPath()
{
    std::error_code error;
    return CString(std::filesystem::read_symlink("/proc/self/exe", error).string());
}

CString UserName()
{
    if (const passwd* pEntry = ::getpwuid(::geteuid()))
        return pEntry->pw_name;
    const char* pszUser = std::getenv("USER");
    return pszUser ? pszUser : "";
}

// The extent of a loaded object: from its load address to the end of its last segment.
DWORD ModuleSize(const dl_phdr_info& info)
{
    ElfW(Addr) end = 0;
    for (ElfW(Half) i = 0; i < info.dlpi_phnum; ++i)
        if (info.dlpi_phdr[i].p_type == PT_LOAD &&
            info.dlpi_phdr[i].p_vaddr + info.dlpi_phdr[i].p_memsz > end)
            end = info.dlpi_phdr[i].p_vaddr + info.dlpi_phdr[i].p_memsz;
    return static_cast<DWORD>(end);
}

} // namespace

// The entry of one return address: the instruction before it is the call, which
// lies within the calling function even when the call was its last instruction.
StackWalker::CallstackEntry StackWalker::LookUp(void* pReturnAddress)
{
    CallstackEntry entry;
    entry.pAddress = pReturnAddress;
    Dl_info info{};
    const auto call = reinterpret_cast<std::uintptr_t>(pReturnAddress) - 1;
    if (::dladdr(static_cast<const char*>(pReturnAddress) - 1, &info) == 0)
        return entry;
    if (info.dli_fname && *info.dli_fname)
    {
        std::error_code error;
        entry.strLoadedImageName =
            std::filesystem::exists(info.dli_fname, error) ? CString(info.dli_fname) : ProgramPath();
        entry.strModuleName = BaseName(info.dli_fname);
    }
    if (info.dli_sname)
        entry.strName = info.dli_sname;
    if (!entry.strLoadedImageName.IsEmpty())
    {
        std::unique_ptr<ElfSymbolTable>& pTable = m_symbolTables[entry.strLoadedImageName.str()];
        if (!pTable)
            pTable = std::make_unique<ElfSymbolTable>(entry.strLoadedImageName.str());
        const auto base = reinterpret_cast<std::uintptr_t>(info.dli_fbase);
        const std::string name = pTable->Find(pTable->IsRelocatable() ? call - base : call);
        if (!name.empty())
            entry.strName = name;
    }
    if (!entry.strName.IsEmpty())
        entry.strUndecoratedName = Demangled(entry.strName.GetString());
    if (!m_pSourceLines)
        m_pSourceLines = std::make_unique<SourceLines>();
    std::string strFile;
    if (m_pSourceLines->Find(call, strFile, entry.nLineNumber))
        entry.strLineFileName = CString(strFile);
    return entry;
}

StackWalker::StackWalker(int nOptions, const char* pszSymbolPath) : m_nOptions(nOptions)
{
    if (pszSymbolPath)
    {
        m_strSymbolPath = pszSymbolPath;
        m_nOptions |= SymBuildPath;
    }
}

StackWalker::~StackWalker() = default;

CString StackWalker::BuildSearchPath() const
{
    CString strPath;
    if (!m_strSymbolPath.IsEmpty())
        strPath += m_strSymbolPath + ";";
    strPath += ".;";
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (!error)
        strPath += CString(current.string()) + ";";
    const CString strProgram = ProgramPath();
    if (!strProgram.IsEmpty())
        strPath += CString(std::filesystem::path(strProgram.str()).parent_path().string()) + ";";
    return strPath;
}

void StackWalker::Initialise()
{
    m_bInitialised = true;
    const CString strSearchPath = (m_nOptions & SymBuildPath) ? BuildSearchPath() : CString();
    ReportSymbolInit(strSearchPath.GetString(), static_cast<DWORD>(m_nOptions), UserName().GetString());
    LoadModules();
}

void StackWalker::LoadModules()
{
    // Every object the process has loaded; the program itself comes first, without a name.
    struct Walk
    {
        StackWalker* pWalker;
        int nModules = 0;
    } walk{this};
    ::dl_iterate_phdr(
        [](dl_phdr_info* pInfo, size_t, void* pData) -> int
        {
            auto& w = *static_cast<Walk*>(pData);
            const CString strImage =
                pInfo->dlpi_name && *pInfo->dlpi_name ? CString(pInfo->dlpi_name) : ProgramPath();
            if (strImage.IsEmpty())
                return 0;
            ++w.nModules;
            w.pWalker->ReportModule(strImage.GetString(), BaseName(strImage.GetString()).GetString(),
                                    static_cast<std::uintptr_t>(pInfo->dlpi_addr), ModuleSize(*pInfo), 0,
                                    "-exported-", "", 0);
            return 0;
        },
        &walk);
    m_bModulesLoaded = walk.nModules > 0;
}

BOOL StackWalker::WalkStack(const StackContext* pContext)
{
    if (!m_bInitialised)
        Initialise();
    const StackContext context = pContext ? *pContext : StackContext::Capture();
    if (context.m_nFrames == 0)
    {
        ReportError("backtrace", static_cast<DWORD>(errno), 0);
        return FALSE;
    }
    for (int i = 0; i < context.m_nFrames; ++i)
    {
        void* pFrame = context.m_aFrames[static_cast<size_t>(i)];
        if (!pFrame)
            continue;
        ReportEntry(i == 0 ? firstEntry : nextEntry, LookUp(pFrame));
    }
    ReportEntry(lastEntry, CallstackEntry());
    return TRUE;
}

void StackWalker::ReportSymbolInit(const char* pszSearchPath, DWORD dwSymOptions, const char* pszUserName)
{
    CString strLine;
    strLine.Format("SymInit: Symbol-SearchPath: '%s', symOptions: %u, UserName: '%s'\n", pszSearchPath,
                   dwSymOptions, pszUserName);
    WriteLine(strLine);
}

void StackWalker::ReportModule(const char* pszImage, const char* pszModule, std::uintptr_t base, DWORD dwSize,
                               DWORD dwResult, const char* pszSymType, const char* pszPdbName,
                               std::uint64_t fileVersion)
{
    CString strLine;
    strLine.Format("%s:%s (%p), size: %u (result: %u), SymType: '%s', PDB: '%s'", pszImage, pszModule,
                   reinterpret_cast<void*>(base), // NOLINT(performance-no-int-to-ptr): a module's address
                   dwSize, dwResult, pszSymType, pszPdbName);
    if (fileVersion != 0)
        strLine.AppendFormat(
            ", fileVersion: %u.%u.%u.%u", static_cast<unsigned>((fileVersion >> 48) & 0xFFFF),
            static_cast<unsigned>((fileVersion >> 32) & 0xFFFF),
            static_cast<unsigned>((fileVersion >> 16) & 0xFFFF), static_cast<unsigned>(fileVersion & 0xFFFF));
    strLine += "\n";
    WriteLine(strLine);
}

void StackWalker::ReportEntry(CallstackEntryType eType, const CallstackEntry& entry)
{
    if (eType == lastEntry || !entry.pAddress)
        return;
    const CString& strFunction = !entry.strUndecoratedName.IsEmpty() ? entry.strUndecoratedName
                                 : !entry.strName.IsEmpty()          ? entry.strName
                                                            : CString("(function-name not available)");
    CString strLine;
    if (!entry.strLineFileName.IsEmpty())
        strLine.Format("%s (%d): %s\n", entry.strLineFileName.GetString(), entry.nLineNumber,
                       strFunction.GetString());
    else
        strLine.Format("%p (%s): %s: %s\n", entry.pAddress,
                       entry.strModuleName.IsEmpty() ? "(module-name not available)"
                                                     : entry.strModuleName.GetString(),
                       "(filename not available)", strFunction.GetString());
    WriteLine(strLine);
}

void StackWalker::ReportError(const char* pszFunction, DWORD dwError, std::uintptr_t address)
{
    CString strLine;
    strLine.Format(
        "ERROR: %s, GetLastError: %u (Address: %p)\n", pszFunction, dwError,
        reinterpret_cast<void*>(address)); // NOLINT(performance-no-int-to-ptr): an address to print
    WriteLine(strLine);
}

void StackWalker::WriteLine(const CString& strText)
{
    std::fputs(strText.GetString(), stderr);
}
