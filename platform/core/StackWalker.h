#pragma once
// Lists the frames of a call stack, innermost first, each with its function,
// its module and its address, as lines of text: first the symbol set-up and
// the modules of the process, then one line per frame. Function names come from
// the modules' full symbol tables where the files keep them, else from the
// dynamic symbol table (the program's executables export their functions), and
// are demangled. A frame whose module carries debugging information for it is
// named by its source file and line; any other by its address and module.

#include "platform/core/CString.h"
#include "platform/core/StackContext.h"
#include "platform/core/Types.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class ElfSymbolTable;
class SourceLines;

class StackWalker
{
public:
    enum Options
    {
        RetrieveSymbol = 0x01,
        RetrieveLine = 0x02,
        RetrieveModuleInfo = 0x04,
        RetrieveFileVersion = 0x08,
        SymBuildPath = 0x10,
        SymUseSymSrv = 0x20,
        OptionsAll = 0x3F,
    };
    enum CallstackEntryType
    {
        firstEntry,
        nextEntry,
        lastEntry,
    };

    struct CallstackEntry
    {
        const void* pAddress = nullptr;
        CString strName;            // the symbol as the module has it; empty when unknown
        CString strUndecoratedName; // its demangled form; empty when it has none
        CString strLineFileName;    // empty: no source file known
        int nLineNumber = 0;
        CString strModuleName;
        CString strLoadedImageName;
    };

    // A given symbol path adds SymBuildPath to the options.
    explicit StackWalker(int nOptions = OptionsAll, const char* pszSymbolPath = nullptr);
    StackWalker(const StackWalker&) = delete;
    StackWalker& operator=(const StackWalker&) = delete;
    virtual ~StackWalker();

    // Reports the frames of the context, or of the calling thread's stack from
    // the caller on when none is given; FALSE when no frame could be read.
    BOOL WalkStack(const StackContext* pContext = nullptr);

protected:
    virtual void ReportSymbolInit(const char* pszSearchPath, DWORD dwSymOptions, const char* pszUserName);
    virtual void ReportModule(const char* pszImage, const char* pszModule, std::uintptr_t base, DWORD dwSize,
                              DWORD dwResult, const char* pszSymType, const char* pszPdbName,
                              std::uint64_t fileVersion);
    virtual void ReportEntry(CallstackEntryType eType, const CallstackEntry& entry);
    virtual void ReportError(const char* pszFunction, DWORD dwError, std::uintptr_t address);
    // Default: the line goes to the standard error stream.
    virtual void WriteLine(const CString& strText);

private:
    // Once, before the first walk: the search path and the modules reported.
    void Initialise();
    CString BuildSearchPath() const;
    void LoadModules();
    CallstackEntry LookUp(void* pReturnAddress);

    int m_nOptions;
    CString m_strSymbolPath;
    bool m_bInitialised = false;
    bool m_bModulesLoaded = false;
    // The full symbol tables of the modules met, by file.
    std::map<std::string, std::unique_ptr<ElfSymbolTable>> m_symbolTables;
    // The modules' line tables, read at the first frame.
    std::unique_ptr<SourceLines> m_pSourceLines;
};
