#include "platform/core/ElfSymbolTable.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace
{
// The file mapped for reading, unmapped at the end of the scope.
class MappedFile
{
public:
    explicit MappedFile(const std::string& strPath)
    {
        const int fd = ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat status
        {
        };
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
        {
            void* p = ::mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED)
            {
                m_pData = static_cast<const unsigned char*>(p);
                m_nSize = static_cast<size_t>(status.st_size);
            }
        }
        ::close(fd);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile()
    {
        if (m_pData)
            ::munmap(const_cast<unsigned char*>(m_pData), m_nSize);
    }

    // The bytes at offset, when count of them lie within the file.
    const unsigned char* At(std::uint64_t nOffset, std::uint64_t nCount) const
    {
        if (!m_pData || nOffset > m_nSize || nCount > m_nSize - nOffset)
            return nullptr;
        return m_pData + nOffset;
    }

private:
    const unsigned char* m_pData = nullptr;
    size_t m_nSize = 0;
};
} // namespace

ElfSymbolTable::ElfSymbolTable(const std::string& strPath)
{
    using Ehdr = ElfW(Ehdr);
    using Shdr = ElfW(Shdr);
    using Sym = ElfW(Sym);
    const MappedFile file(strPath);
    const auto* pHeader = reinterpret_cast<const Ehdr*>(file.At(0, sizeof(Ehdr)));
    if (!pHeader || std::memcmp(pHeader->e_ident, ELFMAG, SELFMAG) != 0 ||
        pHeader->e_ident[EI_CLASS] != ELFCLASS64 || pHeader->e_shentsize != sizeof(Shdr))
        return;
    m_bRelocatable = pHeader->e_type == ET_DYN;
    const auto* pSections = reinterpret_cast<const Shdr*>(
        file.At(pHeader->e_shoff, std::uint64_t{pHeader->e_shnum} * sizeof(Shdr)));
    if (!pSections)
        return;
    for (unsigned s = 0; s < pHeader->e_shnum; ++s)
    {
        const Shdr& table = pSections[s];
        if (table.sh_type != SHT_SYMTAB || table.sh_entsize != sizeof(Sym) ||
            table.sh_link >= pHeader->e_shnum)
            continue;
        const Shdr& strings = pSections[table.sh_link];
        const auto* pSymbols = reinterpret_cast<const Sym*>(file.At(table.sh_offset, table.sh_size));
        const auto* pNames = reinterpret_cast<const char*>(file.At(strings.sh_offset, strings.sh_size));
        if (!pSymbols || !pNames || strings.sh_size == 0 || pNames[strings.sh_size - 1] != '\0')
            continue;
        for (std::uint64_t i = 0; i < table.sh_size / sizeof(Sym); ++i)
        {
            const Sym& symbol = pSymbols[i];
            if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_value == 0 ||
                symbol.st_name >= strings.sh_size)
                continue;
            m_aSymbols.push_back({static_cast<std::uintptr_t>(symbol.st_value),
                                  static_cast<std::uintptr_t>(symbol.st_size), pNames + symbol.st_name});
        }
    }
    std::sort(m_aSymbols.begin(), m_aSymbols.end(),
              [](const Symbol& a, const Symbol& b) { return a.start < b.start; });
}

std::string ElfSymbolTable::Find(std::uintptr_t value) const
{
    auto it = std::upper_bound(m_aSymbols.begin(), m_aSymbols.end(), value,
                               [](std::uintptr_t v, const Symbol& s) { return v < s.start; });
    // Among the symbols that start at or before the value, the nearest one
    // whose extent holds it (aliases share a start).
    while (it != m_aSymbols.begin())
    {
        --it;
        if (value < it->start + std::max<std::uintptr_t>(it->size, 1))
            return it->name;
        if (it->start + it->size <= value && (it == m_aSymbols.begin() || (it - 1)->start != it->start))
            break;
    }
    return {};
}
