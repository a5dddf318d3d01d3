#include "dialogs/estimation/KrigeOutputColumns.h"

#include "data/ColumnLayout.h"
#include "data/KrigeSettings.h"

#include <algorithm>

namespace
{
// The input layout's name of that row; a layout stored short of its index
// rows still names them.
CString InputName(const KrigeSettings& settings, INT_PTR nRow)
{
    const CArray<CString>& astrNames = settings.m_inputLayout.m_astrNames;
    if (nRow < astrNames.GetSize())
        return astrNames[nRow];
    const ColumnLayout indices = ColumnLayout::DefaultBlockFile();
    return nRow < indices.GetSize() ? indices.m_astrNames[nRow] : CString();
}
} // namespace

int KrigeOutputBlockFileVariables(const KrigeSettings& settings)
{
    return settings.m_nBlockLimitsType == KrigeSettings::ScreenBlockFile ? settings.m_nBlockFileVariables : 0;
}

bool KrigeOutputHasSecondError(int nKrigingType)
{
    return nKrigingType == KrigeSettings::Lognormal ||
           nKrigingType == KrigeSettings::RegularMedianIndicator ||
           nKrigingType == KrigeSettings::NestedMedianIndicator;
}

CArray<CString> KrigeOutputColumnNames(const KrigeSettings& settings)
{
    const CString& v = settings.m_strVariable1;
    const int nType = settings.m_nKrigingType;
    const bool bMedian =
        nType == KrigeSettings::RegularMedianIndicator || nType == KrigeSettings::NestedMedianIndicator;

    CArray<CString> astrNames;
    for (INT_PTR nRow = 0; nRow < 3; ++nRow)
        astrNames.Add(InputName(settings, nRow));
    astrNames.Add("Number of Samples");
    astrNames.Add("Grade " + v);
    if (nType == KrigeSettings::Lognormal)
    {
        astrNames.Add("Rel Std Error " + v);
        astrNames.Add("Log Error " + v);
    }
    else
    {
        astrNames.Add("Std Error " + v);
        astrNames.Add(bMedian ? "Local Std Deviation " + v : CString("Blank Place-holder"));
    }
    // Only the variables the input layout names can be carried over.
    const INT_PTR nVariables =
        std::clamp<INT_PTR>(KrigeOutputBlockFileVariables(settings), 0,
                            std::max<INT_PTR>(settings.m_inputLayout.GetSize() - 3, 0));
    for (INT_PTR i = 0; i < nVariables; ++i)
        astrNames.Add(InputName(settings, 3 + i));
    return astrNames;
}
