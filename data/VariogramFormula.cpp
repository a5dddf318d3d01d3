#include "data/VariogramFormula.h"

namespace
{
CString Term(const VariogramComponent& component)
{
    CString strTerm;
    if (component.m_nType == VariogramStructure::Nugget)
    {
        strTerm.Format("N(%.4lf) ", component.m_dSill);
        return strTerm;
    }
    static constexpr char kLetters[] = "NLSEG";
    const bool bKnown = component.m_nType > 0 && component.m_nType < 5;
    const char cLetter = bKnown ? kLetters[component.m_nType] : '?';
    strTerm.Format("%c(%.4lf, %.1lf/%.1lf/%.1lf, %.1lf/%.1lf/%.1lf) ", cLetter, component.m_dSill,
                   component.m_dRangeMax, component.m_dRangeInt, component.m_dRangeMin, component.m_dAzimuth,
                   component.m_dDip, component.m_dPlunge);
    return strTerm;
}
} // namespace

CString VariogramFormulaText(const CArray<VariogramComponent>& aComponents)
{
    CString strText;
    for (INT_PTR i = 0; i < aComponents.GetSize(); ++i)
    {
        if (i > 0)
            strText += "+ ";
        strText += Term(aComponents[i]);
    }
    return strText;
}
