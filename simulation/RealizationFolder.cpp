#include "simulation/RealizationFolder.h"

#include <stdlib.h>
#include <string>
#include <system_error>

RealizationFolder::RealizationFolder(const CString& strWorkDirectory)
    : m_requested(std::filesystem::path(strWorkDirectory.GetString()) / "Simulation_XXXXXX")
{
    std::string pattern = m_requested.string();
    if (::mkdtemp(pattern.data()) != nullptr)
        m_path = pattern;
}

RealizationFolder::~RealizationFolder()
{
    if (IsMade())
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
}
