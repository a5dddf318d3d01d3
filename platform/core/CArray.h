#pragma once
// The framework's growable array over std::vector. Unlike the framework's it is
// copyable; element access outside the size throws CInvalidArgException.

#include "platform/core/CArchive.h"
#include "platform/core/CString.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Types.h"

#include <type_traits>
#include <vector>

template <class TYPE, class ARG_TYPE = const TYPE&> class CArray
{
public:
    CArray() = default;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_data.empty(); }

    // Keeps existing elements; new ones are value-initialised.
    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1)
    {
        (void)nGrowBy;
        if (nNewSize < 0)
            throw CInvalidArgException();
        m_data.resize(static_cast<size_t>(nNewSize));
    }
    void RemoveAll() { m_data.clear(); }
    void FreeExtra() { m_data.shrink_to_fit(); }

    const TYPE& GetAt(INT_PTR nIndex) const { return m_data[Checked(nIndex)]; }
    TYPE& GetAt(INT_PTR nIndex) { return m_data[Checked(nIndex)]; }
    TYPE& ElementAt(INT_PTR nIndex) { return m_data[Checked(nIndex)]; }
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_data[Checked(nIndex)] = newElement; }
    const TYPE& operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](INT_PTR nIndex) { return GetAt(nIndex); }

    const TYPE* GetData() const { return m_data.data(); }
    TYPE* GetData() { return m_data.data(); }

    INT_PTR Add(ARG_TYPE newElement)
    {
        m_data.push_back(newElement);
        return GetSize() - 1;
    }
    void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement)
    {
        if (nIndex < 0)
            throw CInvalidArgException();
        if (nIndex >= GetSize())
            SetSize(nIndex + 1);
        m_data[static_cast<size_t>(nIndex)] = newElement;
    }
    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1)
    {
        if (nIndex < 0 || nCount < 0)
            throw CInvalidArgException();
        if (nIndex > GetSize())
            SetSize(nIndex);
        m_data.insert(m_data.begin() + nIndex, static_cast<size_t>(nCount), TYPE(newElement));
    }
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1)
    {
        if (nIndex < 0 || nCount < 0 || nIndex + nCount > GetSize())
            throw CInvalidArgException();
        m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
    }
    INT_PTR Append(const CArray& src)
    {
        const INT_PTR at = GetSize();
        m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
        return at;
    }
    void Copy(const CArray& src) { m_data = src.m_data; }

    auto begin() { return m_data.begin(); }
    auto end() { return m_data.end(); }
    auto begin() const { return m_data.begin(); }
    auto end() const { return m_data.end(); }

    // The framework's archive form of an array of numbers or strings: the
    // element count (CArchive::WriteCount), then the elements. Loading replaces
    // the content; a count larger than the bytes left throws before allocating.
    void Serialize(CArchive& ar) requires(std::is_arithmetic_v<TYPE> || std::is_same_v<TYPE, CString>)
    {
        if (ar.IsStoring())
        {
            ar.WriteCount(m_data.size());
            for (const TYPE& value : m_data)
                ar << value;
            return;
        }
        // A number takes its width, a string at least its one-byte length.
        const size_t count = ar.ReadCount(std::is_arithmetic_v<TYPE> ? sizeof(TYPE) : 1);
        m_data.assign(count, TYPE());
        for (TYPE& value : m_data)
            ar >> value;
    }

    friend bool operator==(const CArray& a, const CArray& b) { return a.m_data == b.m_data; }

private:
    size_t Checked(INT_PTR nIndex) const
    {
        if (nIndex < 0 || nIndex >= GetSize())
            throw CInvalidArgException();
        return static_cast<size_t>(nIndex);
    }

    std::vector<TYPE> m_data;
};
