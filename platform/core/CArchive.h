#pragma once
// The project document's binary encodings, little-endian. Storing appends to a
// caller-owned buffer; loading reads from a byte image whose end is known, so
// every count is checked against the bytes left before anything is allocated.

#include "platform/core/CString.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Types.h"

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

class CArchive
{
public:
    enum Mode
    {
        store = 0,
        load = 1,
    };

    // An archive that stores into buffer (appending).
    explicit CArchive(std::vector<BYTE>& buffer);
    // An archive that loads from size bytes at data; the bytes must outlive it.
    CArchive(const BYTE* data, size_t size);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsStoring() const { return m_mode == store; }
    BOOL IsLoading() const { return m_mode == load; }

    // The file the bytes come from or go to, for messages only.
    void SetFileName(const CString& strFileName) { m_strFileName = strFileName; }
    const CString& GetFileName() const { return m_strFileName; }

    size_t BytesLeft() const { return m_nSize - m_nPosition; }
    size_t GetPosition() const { return IsStoring() ? m_pOut->size() : m_nPosition; }

    void Write(const void* pBuffer, size_t nCount);
    // Reads exactly nCount bytes or throws CArchiveException (end of file).
    void Read(void* pBuffer, size_t nCount);

    // Element count of an array: 2 bytes below 0xFFFF, else 0xFFFF and 4 bytes.
    void WriteCount(size_t nCount);
    size_t ReadCount(size_t nMinBytesPerElement = 1);
    // Throws unless nCount elements of at least nMinBytesPerElement bytes fit in what is left.
    void CheckCount(std::uint64_t nCount, size_t nMinBytesPerElement) const;
    // Count of a list written as a 4-byte int; a negative count, or one whose elements
    // cannot fit in what is left, throws CArchiveException.
    void WriteIntCount(INT_PTR nCount);
    size_t ReadIntCount(size_t nMinBytesPerElement);
    // Stores the size of an array as such a count, or loads the count and sizes the
    // array to it; returns the array's size.
    template <class Array> INT_PTR ExchangeIntCount(Array& array, size_t nMinBytesPerElement)
    {
        if (IsStoring())
            WriteIntCount(array.GetSize());
        else
            array.SetSize(static_cast<INT_PTR>(ReadIntCount(nMinBytesPerElement)));
        return array.GetSize();
    }

    // A count that was read as a field of a record: throws as ReadIntCount does.
    void CheckIntCount(std::int64_t nCount, size_t nMinBytesPerElement) const;
    // A record read whole whose fields do not hold together (a count beside
    // an array of another size, an index or size out of its range) is refused
    // as a damaged archive is: throws CArchiveException unless bHoldsTogether.
    void CheckLoadedRecord(bool bHoldsTogether) const;

    // Stores or loads each value in turn, so that a record lists its archive order once for both directions.
    template <class... T> void Exchange(T&... values)
    {
        if (IsStoring())
            (*this << ... << values);
        else
            (*this >> ... >> values);
    }

    CArchive& operator<<(BYTE value) { return Put(value); }
    CArchive& operator<<(char value) { return Put(value); }
    CArchive& operator<<(WORD value) { return Put(value); }
    CArchive& operator<<(short value) { return Put(value); }
    CArchive& operator<<(int value) { return Put(value); }
    CArchive& operator<<(unsigned int value) { return Put(value); }
    CArchive& operator<<(long long value) { return Put(value); }
    CArchive& operator<<(float value) { return Put(value); }
    CArchive& operator<<(double value) { return Put(value); }
    CArchive& operator<<(bool value) { return Put(static_cast<BYTE>(value ? 1 : 0)); }
    CArchive& operator<<(const CString& value);
    CArchive& operator<<(const char* value) { return *this << CString(value); }
    // The font's 60 bytes: five 4-byte integers, eight bytes, the 32-byte face name.
    CArchive& operator<<(const LOGFONT& font);
    // A platform long is 8 bytes: the program's fields of that type are LONG.
    CArchive& operator<<(long value) = delete;
    CArchive& operator<<(unsigned long value) = delete;

    CArchive& operator>>(BYTE& value) { return Get(value); }
    CArchive& operator>>(char& value) { return Get(value); }
    CArchive& operator>>(WORD& value) { return Get(value); }
    CArchive& operator>>(short& value) { return Get(value); }
    CArchive& operator>>(int& value) { return Get(value); }
    CArchive& operator>>(unsigned int& value) { return Get(value); }
    CArchive& operator>>(long long& value) { return Get(value); }
    CArchive& operator>>(float& value) { return Get(value); }
    CArchive& operator>>(double& value) { return Get(value); }
    CArchive& operator>>(bool& value);
    CArchive& operator>>(CString& value);
    CArchive& operator>>(LOGFONT& font);
    CArchive& operator>>(long& value) = delete;
    CArchive& operator>>(unsigned long& value) = delete;

private:
    template <class T> CArchive& Put(T value)
    {
        static_assert(std::is_arithmetic_v<T>);
        BYTE bytes[sizeof(T)];
        ToLittleEndian(&value, bytes, sizeof(T));
        Write(bytes, sizeof(T));
        return *this;
    }
    template <class T> CArchive& Get(T& value)
    {
        static_assert(std::is_arithmetic_v<T>);
        BYTE bytes[sizeof(T)];
        Read(bytes, sizeof(T));
        ToLittleEndian(bytes, &value, sizeof(T));
        return *this;
    }
    static void ToLittleEndian(const void* pFrom, void* pTo, size_t nSize);
    void RequireStoring() const;
    void RequireLoading() const;

    Mode m_mode;
    std::vector<BYTE>* m_pOut = nullptr;
    const BYTE* m_pIn = nullptr;
    size_t m_nSize = 0;
    size_t m_nPosition = 0;
    CString m_strFileName;
};

// Stores a record's fields with serializeFields(record), or loads them into a
// new record that replaces this one only once every byte is read and the
// record's HoldsTogether() accepts it: a damaged or short archive leaves the
// record as it was, and what an older document lacks is at the new record's
// defaults.
template <class Record, class SerializeFields>
void SerializeThroughNewRecord(CArchive& ar, Record& record, SerializeFields&& serializeFields)
{
    if (ar.IsStoring())
    {
        serializeFields(record);
        return;
    }
    Record loaded;
    serializeFields(loaded);
    ar.CheckLoadedRecord(loaded.HoldsTogether());
    record = std::move(loaded);
}
