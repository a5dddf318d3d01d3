#include "data/base_classes/UserFlatFileFactory.h"

#include "platform/core/Exceptions.h"

namespace
{
void CheckColumns(const std::string names[], const LONG types[], const double missing[], LONG count)
{
    if (count < 0 || (count > 0 && (!names || !types || !missing)))
        throw CInvalidArgException();
}
} // namespace

std::unique_ptr<VelUserFlatFile> UserFlatFileFactory(const std::string names[], const LONG types[],
                                                     const double missing[], LONG count)
{
    return UserFlatFileFactoryEx(nullptr, names, types, missing, count);
}

std::unique_ptr<VelUserFlatFile> UserFlatFileFactoryEx(std::unique_ptr<VelUserFlatFile> current,
                                                       const std::string names[], const LONG types[],
                                                       const double missing[], LONG count)
{
    CheckColumns(names, types, missing, count);
    if (!current)
        current = std::make_unique<VelUserFlatFile>();
    current->close();
    current->setMembers(names, types, missing, count);
    return current;
}
