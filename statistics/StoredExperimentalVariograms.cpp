#include "statistics/StoredExperimentalVariograms.h"

#include "data/ProjectSettings.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"

namespace
{
// Kinds that a stored direction can hold: absolute, logarithmic, relative.
constexpr int kStoredKinds = 3;

int FindAssay(const ProjectSettings& settings, const CString& strName)
{
    for (int a = 0; a < settings.m_nNbAssays && a < settings.m_aAssays.GetSize(); ++a)
        if (settings.m_aAssays[a].m_strName == strName)
            return a;
    return -1;
}

// The stored copy holds every point of its kind and assay; a copy from before
// an assay was added, or a damaged one, may not.
bool HoldsStoredPoints(const Direction& stored, int nAssay)
{
    const LONG nKind = stored.m_nStoredType;
    if (nKind < 0 || nKind >= kStoredKinds || nKind >= stored.m_aGraphPoints.GetSize())
        return false;
    const auto& kind = stored.m_aGraphPoints[nKind];
    return nAssay < kind.GetSize() && kind[nAssay].GetSize() >= stored.m_nNbLags;
}

bool SameParameters(const Direction& current, const Direction& stored)
{
    return current.m_dAzimuth == stored.m_dAzimuth && current.m_dDip == stored.m_dDip &&
           current.m_dTolerance == stored.m_dTolerance && current.m_dLag == stored.m_dLag &&
           current.m_nNbLags == stored.m_nNbLags;
}

// Gives the direction's graph points room for every kind and assay; existing points stay.
void SizeGraphPoints(Direction& direction, LONG nNbAssays)
{
    if (direction.m_aGraphPoints.GetSize() < Direction::kNbKinds)
        direction.m_aGraphPoints.SetSize(Direction::kNbKinds);
    for (auto& kind : direction.m_aGraphPoints)
        if (kind.GetSize() < nNbAssays)
            kind.SetSize(nNbAssays);
}

void AppendStoredDirection(ProjectSettings& settings, const Direction& stored)
{
    const LONG nNbAssays = settings.m_nNbAssays;
    settings.m_aDirections.Add(stored);
    Direction& added = settings.m_aDirections[settings.m_aDirections.GetUpperBound()];
    // The copy joins the current directions: it needs every current assay's entries.
    added.SizeTables(added.m_nNbLags, nNbAssays);
    added.SizeDisplayArrays(nNbAssays);
    SizeGraphPoints(added, nNbAssays);
    for (int k = 0; k < kStoredKinds; ++k)
        for (LONG a = 0; a < nNbAssays; ++a)
        {
            Direction::PointList& points = added.m_aGraphPoints[k][a];
            if (points.IsEmpty())
                points.SetSize(added.m_nNbLags);
        }
}
} // namespace

bool RestoreExperimentalVariogram(ProjectSettings& settings, INT_PTR nStored)
{
    TraceScope trace("CRestoreExperimentalVariogramDialog::OnRestoreButton()");
    if (nStored < 0 || nStored >= settings.m_aSavedDirections.GetSize())
        return false;
    const Direction stored = settings.m_aSavedDirections[nStored];
    const int nAssay = FindAssay(settings, stored.m_strStoredAssay);
    if (nAssay < 0 || !HoldsStoredPoints(stored, nAssay))
    {
        AfxMessageBox("The assay in that stored direction is not valid.\nThe direction can not be loaded.",
                      MB_ICONEXCLAMATION);
        return false;
    }
    INT_PTR nCurrent = 0;
    while (nCurrent < settings.m_aDirections.GetSize() &&
           settings.m_aDirections[nCurrent].m_strName != stored.m_strName)
        ++nCurrent;
    if (nCurrent == settings.m_aDirections.GetSize())
    {
        AppendStoredDirection(settings, stored);
        return true;
    }
    Direction& current = settings.m_aDirections[nCurrent];
    if (!SameParameters(current, stored))
    {
        AfxMessageBox("The stored direction parameters do not match\nthe currently defined direction of that "
                      "name.\nThe direction can not be loaded.",
                      MB_ICONEXCLAMATION);
        return false;
    }
    if (AfxMessageBox("Replace the current values for this direction/component/assay with the saved values?",
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    SizeGraphPoints(current, settings.m_nNbAssays);
    const LONG nKind = stored.m_nStoredType;
    Direction::PointList& points = current.m_aGraphPoints[nKind][nAssay];
    const Direction::PointList& storedPoints = stored.m_aGraphPoints[nKind][nAssay];
    points.SetSize(stored.m_nNbLags);
    for (LONG i = 0; i < stored.m_nNbLags; ++i)
        points[i] = storedPoints[i];
    return true;
}
