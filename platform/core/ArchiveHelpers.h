#pragma once
// Helpers for the records' Serialize members: one call per archive item for
// both directions, CArrays in the framework's form (element count in 2 or
// 2 + 4 bytes, then the elements) and lists with a 4-byte count. Loading checks
// every count against the bytes left before anything is allocated.

#include "platform/core/CArchive.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"

#include <cstdint>
#include <type_traits>

// Stores or loads each value in turn, so that a record lists its archive order once.
template <class... T> void Exchange(CArchive& ar, T&... values)
{
    if (ar.IsStoring())
        (ar << ... << values);
    else
        (ar >> ... >> values);
}

// Count of a list that is not a CArray: a 4-byte int.
void WriteListCount(CArchive& ar, INT_PTR nCount);
// Throws CArchiveException for a negative count or one whose elements, at
// least nMinBytesPerElement bytes each, cannot fit in what is left.
size_t ReadListCount(CArchive& ar, size_t nMinBytesPerElement);
// The same test for a count that was read as part of a record.
size_t CheckListCount(const CArchive& ar, std::int64_t nCount, size_t nMinBytesPerElement);

// Smallest archive image of one element: a number's width, an empty string's one byte.
template <class T> constexpr size_t MinArchiveBytes()
{
    if constexpr (std::is_arithmetic_v<T>)
        return sizeof(T);
    else
        return 1;
}

// A CArray of numbers or strings in both directions; loading replaces the content.
template <class T, class A> void SerializeArray(CArchive& ar, CArray<T, A>& array)
{
    static_assert(std::is_arithmetic_v<T> || std::is_same_v<T, CString>);
    if (ar.IsStoring())
    {
        ar.WriteCount(static_cast<size_t>(array.GetSize()));
        for (const T& value : array)
            ar << value;
        return;
    }
    const size_t count = ar.ReadCount(MinArchiveBytes<T>());
    array.RemoveAll();
    array.SetSize(static_cast<INT_PTR>(count));
    for (T& value : array)
        ar >> value;
}
