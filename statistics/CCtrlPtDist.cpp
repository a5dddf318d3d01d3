#include "statistics/CCtrlPtDist.h"

#include "data/GapShellSort.h"
#include "data/NumericHelpers.h"
#include "platform/core/CFileDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ReplacingFile.h"
#include "platform/core/TraceScope.h"

#include <cstdio>
#include <utility>

namespace
{
// False when the file does not open or a line cannot be written; the former
// file then stays as it was.
bool WriteValueScoreLines(const CArray<CControlPt>& aCtrlPts, const CString& strPath)
{
    ReplacingFile file;
    if (!file.Open(strPath))
        return false;
    for (const CControlPt& point : aCtrlPts)
        std::fprintf(file.GetStream(), "%lf,%lf\n", point.GetValue(), point.GetWeight());
    return file.Commit();
}
} // namespace

CCtrlPtDist::CCtrlPtDist(LONG nbpts)
{
    InitializeCtrlPtsArray(nbpts);
}

bool CCtrlPtDist::InitializeCtrlPtsArray(LONG nbpts)
{
    m_aCtrlPts.SetSize(nbpts);
    return true;
}

int CCtrlPtDist::sort()
{
    TraceScope trace("CCtrlPtDist::sort()");
    if (m_aCtrlPts.IsEmpty())
        return 0;
    ShellSort(nullptr, m_aCtrlPts.GetSize());
    return 1;
}

int CCtrlPtDist::sort(CArray<double, double>* pKeyArray, bool bUseKey)
{
    TraceScope trace("CCtrlPtDist::sort(CArray<double, double> *pKeyArray, bool bUseKey)");
    if (m_aCtrlPts.IsEmpty())
        return 0;
    if (!bUseKey)
    {
        ShellSort(nullptr, m_aCtrlPts.GetSize());
        return 1;
    }
    // A key array of another length would sort part of the table or run past it.
    if (pKeyArray == nullptr || pKeyArray->GetSize() != m_aCtrlPts.GetSize())
        throw CInvalidArgException();
    ShellSort(pKeyArray->GetData(), pKeyArray->GetSize());
    return 1;
}

// Keyed by pKeys when given (the keys move with their points), else by the
// points' values.
void CCtrlPtDist::ShellSort(double* pKeys, INT_PTR nbKeys)
{
    CControlPt* pPoints = m_aCtrlPts.GetData();
    const auto key = [&](INT_PTR i) { return pKeys ? pKeys[i] : pPoints[i].m_dValue; };
    GapShellSort(
        nbKeys, [&](INT_PTR c, INT_PTR d) { return key(d) < key(c); },
        [&](INT_PTR c, INT_PTR d)
        {
            std::swap(pPoints[c], pPoints[d]);
            if (pKeys)
                std::swap(pKeys[c], pKeys[d]);
        });
}

int CCtrlPtDist::ComputeCtrlPtsGaussianWeights()
{
    double dTotal = 0.0;
    for (const CControlPt& point : m_aCtrlPts)
        dTotal += point.m_dWeight;
    if (dTotal <= 1e-20)
        dTotal = 1e-20;

    double dCumulative = 0.0;
    double dPrevious = 0.0;
    for (CControlPt& point : m_aCtrlPts)
    {
        dCumulative = dCumulative + point.m_dWeight / dTotal;
        const double p = (dPrevious + dCumulative) * 0.5;
        bool bInRange = false;
        const double dScore = InverseNormalCDF(p, &bInRange);
        point.m_dWeight = bInRange ? dScore : kNoNormalScore;
        dPrevious = dCumulative;
    }
    return 1;
}

LONG CCtrlPtDist::locate(double x, bool byValue)
{
    TraceScope trace("CCtrlPtDist::locate(double x, bool byValue)");
    const auto m = static_cast<LONG>(m_aCtrlPts.GetSize());
    if (m == 0)
        return -1;
    const CControlPt* pPoints = m_aCtrlPts.GetData();
    const auto v = [&](LONG i) { return byValue ? pPoints[i].m_dValue : pPoints[i].m_dWeight; };

    if (x >= v(m - 1))
        return m;
    if (x < v(0))
        return -1;
    LONG lo = 0;
    LONG hi = m - 1;
    while (hi - lo > 1)
    {
        const LONG mid = (hi + lo) / 2;
        if (v(mid) < x)
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

double CCtrlPtDist::Normalize(double x)
{
    const auto m = static_cast<LONG>(m_aCtrlPts.GetSize());
    LONG i = locate(x, true);
    if (i < 0)
        i = 0;
    if (i >= m - 2)
        i = m - 2;
    // With fewer than two points i lies outside the table and the access throws.
    const CControlPt& low = m_aCtrlPts[i];
    const CControlPt& high = m_aCtrlPts[i + 1];
    return PowerInterpolate(low.m_dValue, high.m_dValue, low.m_dWeight, high.m_dWeight, x, 1.0);
}

int CCtrlPtDist::DebugExportCtrlPts()
{
    CFileDialog dialog(FALSE, "txt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "CtrlPtDist Files (*.csv)|*.csv|All Files (*.*)|*.*||");
    dialog.m_ofn.lpstrTitle = "Open Control Point Distribution Datafile";
    if (dialog.DoModal() != IDOK)
        return 0;
    return WriteValueScoreLines(m_aCtrlPts, dialog.GetPathName()) ? 1 : 0;
}
