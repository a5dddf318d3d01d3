#include "statistics/VariogramModFile.h"

#include "data/ProjectSettings.h"

namespace
{
struct ModKind
{
    int nCode;
    int nKind; // the direction's table kind
};
// The file numbers its kinds 1 absolute, 2 relative, 3 logarithmic.
constexpr ModKind kModKinds[] = {{1, 0}, {2, 2}, {3, 1}};
} // namespace

CString VariogramModFileText(const ProjectSettings& settings, const CString& strTitle, const CString& strDate)
{
    const int nNbAssays = settings.m_nNbAssays;
    CString strText;
    strText.Format("%14.14s     %10.10s     1%d\n", strTitle.GetString(), strDate.GetString(), nNbAssays);
    for (int a = 0; a < nNbAssays; ++a)
        strText.AppendFormat("%4.4s", settings.m_aAssays[a].m_strName.GetString());
    strText += "\n";
    for (const ModKind& kind : kModKinds)
    {
        for (int a = 0; a < nNbAssays; ++a)
        {
            const CString& strName = settings.m_aAssays[a].m_strName;
            for (const Direction& direction : settings.m_aDirections)
            {
                strText.AppendFormat("1%4.4s%d%10.3f%10.3f%10.3f\n", strName.GetString(), kind.nCode,
                                     direction.m_dAzimuth, direction.m_dDip, direction.m_dTolerance);
                const Direction::ConstKindTables tables = direction.Kind(kind.nKind);
                for (LONG l = 0; l < direction.m_nNbLags; ++l)
                    strText.AppendFormat("2%15.4f%10d%15.4f\n", tables.aDistance[l][a],
                                         static_cast<int>(tables.aNbPairs[l][a]), tables.aVariogram[l][a]);
            }
        }
    }
    return strText;
}
