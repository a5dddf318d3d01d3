#include "data/VariogramFormula.h"

namespace
{
const char* TypeName(LONG nType, VariogramTermNames names)
{
    static constexpr const char* kLetters[] = {"N", "L", "S", "E", "G"};
    static constexpr const char* kWords[] = {"Nugget", "Linear", "Spherical", "Exponential", "Gaussian"};
    if (nType < 0 || nType > 4)
        return "?";
    return names == VariogramTermNames::Words ? kWords[nType] : kLetters[nType];
}
} // namespace

CString VariogramTermText(const VariogramComponent& component, VariogramTermNames names)
{
    CString strTerm;
    const char* pszName = TypeName(component.m_nType, names);
    if (component.m_nType == VariogramStructure::Nugget)
        strTerm.Format("%s(%.4lf)", pszName, component.m_dSill);
    else
        strTerm.Format("%s(%.4lf, %.1lf/%.1lf/%.1lf, %.1lf/%.1lf/%.1lf)", pszName, component.m_dSill,
                       component.m_dRangeMax, component.m_dRangeInt, component.m_dRangeMin,
                       component.m_dAzimuth, component.m_dDip, component.m_dPlunge);
    return strTerm;
}

CString VariogramFormulaText(const CArray<VariogramComponent>& aComponents, VariogramTermNames names,
                             INT_PTR nMaxTerms)
{
    INT_PTR nTerms = aComponents.GetSize();
    if (nMaxTerms >= 0 && nMaxTerms < nTerms)
        nTerms = nMaxTerms;
    CString strText;
    for (INT_PTR i = 0; i < nTerms; ++i)
    {
        if (i > 0)
            strText += "+ ";
        strText += VariogramTermText(aComponents[i], names);
        strText += " ";
    }
    return strText;
}
