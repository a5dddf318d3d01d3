#pragma once
// The function symbols of one ELF file's full symbol table, for naming the
// frames of a call stack: it holds the functions of internal linkage and the
// split-off cold parts that the dynamic symbol table lacks. A file without
// that table (a stripped library) gives an empty one.

#include <cstdint>
#include <string>
#include <vector>

class ElfSymbolTable
{
public:
    explicit ElfSymbolTable(const std::string& strPath);

    // The symbol whose code holds the address, given as the file's symbol
    // values give it; empty when none does.
    std::string Find(std::uintptr_t value) const;
    // True when the file's symbol values are offsets from its load address.
    bool IsRelocatable() const { return m_bRelocatable; }
    bool IsEmpty() const { return m_aSymbols.empty(); }

private:
    struct Symbol
    {
        std::uintptr_t start = 0;
        std::uintptr_t size = 0;
        std::string name;
    };

    std::vector<Symbol> m_aSymbols; // by start
    bool m_bRelocatable = true;
};
