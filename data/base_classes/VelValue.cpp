#include "data/base_classes/VelValue.h"

void VelValue::setValue(bool bValue)
{
    m_nKind = KIND_BOOL;
    m_bValue = bValue;
}

void VelValue::setValue(LONG nValue)
{
    m_nKind = KIND_LONG;
    m_nValue = nValue;
}

void VelValue::setValue(double dValue)
{
    m_nKind = KIND_DOUBLE;
    m_dValue = dValue;
}

void VelValue::setValue(float fValue)
{
    setValue(static_cast<double>(fValue));
}

void VelValue::setValue(std::string strValue)
{
    m_nKind = KIND_STRING;
    m_strValue = std::move(strValue);
}

void VelValue::getValue(bool* pValue) const
{
    if (pValue && isBool())
        *pValue = m_bValue;
}

void VelValue::getValue(LONG* pValue) const
{
    if (pValue && isLong())
        *pValue = m_nValue;
}

void VelValue::getValue(double* pValue) const
{
    if (pValue && isDouble())
        *pValue = m_dValue;
}

void VelValue::getValue(float* pValue) const
{
    if (pValue && isFloat())
        *pValue = static_cast<float>(m_dValue);
}

void VelValue::getValue(std::string* pValue) const
{
    if (pValue && isString())
        *pValue = m_strValue;
}
