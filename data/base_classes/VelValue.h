#pragma once
// A tagged value: its kind says which member holds the value. Setting a value
// of one kind leaves the members of the other kinds as they were, and reading
// a value of another kind leaves the caller's target untouched.

#include "platform/core/Types.h"

#include <string>

class VelValue
{
public:
    enum Kind : BYTE
    {
        KIND_EMPTY = 0,
        KIND_BOOL = 1,
        KIND_LONG = 2,
        KIND_DOUBLE = 3,
        KIND_STRING = 4,
    };

    VelValue() = default;
    explicit VelValue(bool bValue) { setValue(bValue); }
    explicit VelValue(LONG nValue) { setValue(nValue); }
    explicit VelValue(double dValue) { setValue(dValue); }
    explicit VelValue(float fValue) { setValue(fValue); }
    explicit VelValue(std::string strValue) { setValue(std::move(strValue)); }
    // A character pointer would otherwise become a bool.
    VelValue(const char*) = delete;

    void setValue(bool bValue);
    void setValue(LONG nValue);
    void setValue(double dValue);
    void setValue(float fValue);
    void setValue(std::string strValue);
    void setValue(const char*) = delete;

    // Each writes through the pointer only when the kind matches.
    void getValue(bool* pValue) const;
    void getValue(LONG* pValue) const;
    void getValue(double* pValue) const;
    void getValue(float* pValue) const;
    void getValue(std::string* pValue) const;

    bool isBool() const { return m_nKind == KIND_BOOL; }
    bool isLong() const { return m_nKind == KIND_LONG; }
    bool isInt() const { return m_nKind == KIND_LONG; }
    bool isDouble() const { return m_nKind == KIND_DOUBLE; }
    bool isFloat() const { return m_nKind == KIND_DOUBLE; }
    bool isString() const { return m_nKind == KIND_STRING; }

private:
    BYTE m_nKind = KIND_EMPTY;
    bool m_bValue = false;
    LONG m_nValue = 0;
    double m_dValue = 0.0;
    std::string m_strValue;
};
