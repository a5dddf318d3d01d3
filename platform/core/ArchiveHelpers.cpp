#include "platform/core/ArchiveHelpers.h"

void WriteListCount(CArchive& ar, INT_PTR nCount)
{
    if (nCount < 0 || nCount > 0x7FFFFFFF)
        throw CArchiveException(CArchiveException::genericException, ar.GetFileName());
    ar << static_cast<int>(nCount);
}

size_t ReadListCount(CArchive& ar, size_t nMinBytesPerElement)
{
    int count = 0;
    ar >> count;
    return CheckListCount(ar, count, nMinBytesPerElement);
}

size_t CheckListCount(const CArchive& ar, std::int64_t nCount, size_t nMinBytesPerElement)
{
    if (nCount < 0)
        throw CArchiveException(CArchiveException::badIndex, ar.GetFileName());
    ar.CheckCount(static_cast<std::uint64_t>(nCount), nMinBytesPerElement);
    return static_cast<size_t>(nCount);
}
