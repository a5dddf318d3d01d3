#include "dialogs/analysis/CGraphExtentsDialog.h"

#include "data/NumericHelpers.h"
#include "data/ProjectSettings.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"
#include "statistics/CorrelationSettings.h"
#include "statistics/GraphExtents.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace
{
enum GraphKind
{
    kVariogramGraph = 0,
    kHistogramGraph = 1,
};

enum Scale
{
    kRegular = 0,
    kLogarithmic = 1,
};

constexpr LONG kShownDecimals = 4;

AssayInfo* AssayAt(int nIndex)
{
    CArray<AssayInfo>& assays = g_projectSettings.m_aAssays;
    return nIndex >= 0 && nIndex < assays.GetSize() ? &assays[nIndex] : nullptr;
}

Correlation* ScattergramAt(int nIndex)
{
    CArray<Correlation>& correlations = g_correlationSettings.m_aCorrelations;
    return nIndex >= 0 && nIndex < correlations.GetSize() ? &correlations[nIndex] : nullptr;
}

bool IsScale(int nScale)
{
    return nScale == kRegular || nScale == kLogarithmic;
}

bool IsFrequencyGraph()
{
    return g_projectSettings.m_nGraphKind == kHistogramGraph && g_projectSettings.m_nActiveItem % 2 == 1;
}

// Whether the variogram kind shown was computed for the assay.
bool KindComputed(const AssayInfo& assay, int nKind)
{
    switch (nKind)
    {
    case 0:
        return assay.m_bAbsoluteVariogram == 1;
    case 1:
        return assay.m_bLogVariogram == 1 && assay.m_bUseIndicator == 0;
    case 2:
        return assay.m_bRelativeVariogram == 1 && assay.m_bUseIndicator == 0;
    case 3:
        return assay.m_bNormalizedVariogram == 1 && assay.m_bUseIndicator == 0;
    default:
        return false;
    }
}

// Stores one axis pair of a scattergram: maximum, then minimum, four places apart,
// in the linear set (the first four extents) or the logarithmic one.
void StoreScattergramAxis(Correlation& correlation, bool bLogarithmic, int nAxis, double dMin, double dMax)
{
    double* pSet = correlation.m_dExtents + (bLogarithmic ? 4 : 0);
    pSet[nAxis] = dMax;
    pSet[nAxis + 2] = dMin;
}

// The four stored limits of one slot, from a window.
template <size_t N>
void StoreSlot(double (&aMaxX)[N], double (&aMaxY)[N], double (&aMinX)[N], double (&aMinY)[N], int nSlot,
               const GraphWindow& limits)
{
    aMaxX[nSlot] = limits.dMaxX;
    aMaxY[nSlot] = limits.dMaxY;
    aMinX[nSlot] = limits.dMinX;
    aMinY[nSlot] = limits.dMinY;
}

void StoreVariogramLimits(AssayInfo& assay, int nSlot, const GraphWindow& limits)
{
    StoreSlot(assay.m_dVarioGraphMaxX, assay.m_dVarioGraphMaxY, assay.m_dVarioGraphMinX,
              assay.m_dVarioGraphMinY, nSlot, limits);
}

void StoreFrequencyLimits(AssayInfo& assay, int nScale, const GraphWindow& limits)
{
    StoreSlot(assay.m_dCumGraphMaxX, assay.m_dCumGraphMaxY, assay.m_dCumGraphMinX, assay.m_dCumGraphMinY,
              nScale, limits);
}

void StoreHistogramLimits(AssayInfo& assay, int nScale, const GraphWindow& limits)
{
    StoreSlot(assay.m_dHistGraphMaxX, assay.m_dHistGraphMaxY, assay.m_dHistGraphMinX, assay.m_dHistGraphMinY,
              nScale, limits);
}

// A logarithmic axis spans the decades around the value range.
void ToDecades(double& dMin, double& dMax)
{
    dMin = DecadeBelow(dMin);
    dMax = DecadeAbove(dMax);
}
} // namespace

CGraphExtentsDialog::CGraphExtentsDialog() : CGraphToolDialog(IDD, &ProjectSettings::m_bExtentsDialogOpen) {}

void CGraphExtentsDialog::CreateControls()
{
    setWindowTitle(QStringLiteral("Axis Extents"));
    auto* pLayout = new QGridLayout(this);
    QLabel* pX = MakeStatic(this, IDC_STATIC, "X");
    QLabel* pY = MakeStatic(this, IDC_STATIC, "Y");
    pX->setAlignment(Qt::AlignCenter);
    pY->setAlignment(Qt::AlignCenter);
    pLayout->addWidget(pX, 0, 1);
    pLayout->addWidget(pY, 0, 2);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Minimum"), 1, 0);
    pLayout->addWidget(MakeEdit(this, IDC_MIN_X), 1, 1);
    pLayout->addWidget(MakeEdit(this, IDC_MIN_Y), 1, 2);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Maximum"), 2, 0);
    pLayout->addWidget(MakeEdit(this, IDC_MAX_X), 2, 1);
    pLayout->addWidget(MakeEdit(this, IDC_MAX_Y), 2, 2);

    QPushButton* pApply = MakeButton(this, IDC_APPLY, "Apply");
    QPushButton* pReset = MakeButton(this, IDC_RESET, "Reset");
    pReset->setAutoDefault(false);
    pApply->setDefault(true);
    connect(pApply, &QPushButton::clicked, this, [this] { OnApplyButton(); });
    connect(pReset, &QPushButton::clicked, this, [this] { OnResetButton(); });
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(pApply);
    pButtons->addWidget(pReset);
    pLayout->addLayout(pButtons, 3, 0, 1, 3);
}

void CGraphExtentsDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_MAX_X, m_dMaxX);
    DDX_Text(pDX, IDC_MAX_Y, m_dMaxY);
    DDX_Text(pDX, IDC_MIN_Y, m_dMinY);
    DDX_Text(pDX, IDC_MIN_X, m_dMinX);
}

BOOL CGraphExtentsDialog::OnInitDialog()
{
    TraceScope trace("CGraphExtentsDialog::OnInitDialog()");
    CDialog::OnInitDialog();
    LoadExtents();
    return TRUE;
}

void CGraphExtentsDialog::OnShowWindow(BOOL)
{
    TraceScope trace("CGraphExtentsDialog::OnShowWindow(BOOL bShow, UINT nStatus)");
    LoadExtents();
}

void CGraphExtentsDialog::OnClose()
{
    TraceScope trace("CGraphExtentsDialog::OnClose()");
    CGraphToolDialog::OnClose();
}

void CGraphExtentsDialog::LoadExtents()
{
    const ProjectSettings& s = g_projectSettings;
    if (IsFrequencyGraph())
    {
        m_dMinX = kLowestPercent;
        m_dMaxX = kHighestPercent;
        m_dMinY = s.m_dZoomMinY;
        m_dMaxY = s.m_dZoomMaxY;
        if (s.m_nHistogramScale == kLogarithmic)
        {
            m_dMinY = std::max(m_dMinY, kSmallestLogValue);
            m_dMaxY = std::max(m_dMaxY, kSmallestLogHistogramMax);
        }
    }
    else if (s.m_nGraphKind == kHistogramGraph && s.m_nHistogramScale == kLogarithmic)
    {
        // The logarithmic histogram's axis is in natural logarithms; the edits show values.
        m_dMinX = std::exp(s.m_dZoomMinX);
        m_dMaxX = std::exp(s.m_dZoomMaxX);
        m_dMinY = s.m_dZoomMinY;
        m_dMaxY = s.m_dZoomMaxY;
    }
    else if (s.m_nGraphKind != kHistogramGraph || s.m_nHistogramScale == kRegular)
    {
        m_dMinX = s.m_dZoomMinX;
        m_dMaxX = s.m_dZoomMaxX;
        m_dMinY = s.m_dZoomMinY;
        m_dMaxY = s.m_dZoomMaxY;
    }
    RoundMembers();
    UpdateData(FALSE);
}

void CGraphExtentsDialog::RoundMembers()
{
    for (double* pValue : {&m_dMinX, &m_dMaxX, &m_dMinY, &m_dMaxY})
        *pValue = RoundDouble(*pValue, kShownDecimals);
}

GraphWindow CGraphExtentsDialog::Members() const
{
    return {m_dMinX, m_dMinY, m_dMaxX, m_dMaxY};
}

void CGraphExtentsDialog::SetZoom(double dMinX, double dMaxX, double dMinY, double dMaxY)
{
    ProjectSettings& s = g_projectSettings;
    s.m_dZoomMinX = dMinX;
    s.m_dZoomMaxX = dMaxX;
    s.m_dZoomMinY = dMinY;
    s.m_dZoomMaxY = dMaxY;
}

void CGraphExtentsDialog::SetOrderedZoom()
{
    const GraphWindow window = OrderedZoomWindow(m_dMinX, m_dMaxX, m_dMinY, m_dMaxY);
    SetZoom(window.dMinX, window.dMaxX, window.dMinY, window.dMaxY);
}

void CGraphExtentsDialog::OnApplyButton()
{
    TraceScope trace("CGraphExtentsDialog::OnApplyButton()");
    if (!UpdateData(TRUE))
        return;
    const ProjectSettings& s = g_projectSettings;
    bool bApplied = false;
    if (s.m_nGraphKind == kVariogramGraph)
        bApplied = ApplyVariogram();
    else if (IsFrequencyGraph())
        bApplied = ApplyFrequency();
    else if (s.m_nGraphKind == kHistogramGraph)
        bApplied = ApplyHistogram();
    else
        bApplied = ApplyScattergram();
    if (!bApplied)
        return;
    g_projectSettings.m_bUpdateZoomLevel = 1;
    MarkAndRedraw();
}

bool CGraphExtentsDialog::ApplyVariogram()
{
    AssayInfo* pAssay = AssayAt(g_projectSettings.m_nActiveItem);
    const int nSlot = VariogramSlot(g_projectSettings.m_nVariogramType);
    if (!pAssay || nSlot < 0)
        return false;
    StoreVariogramLimits(*pAssay, nSlot, Members());
    SetOrderedZoom();
    return true;
}

bool CGraphExtentsDialog::ApplyFrequency()
{
    ProjectSettings& s = g_projectSettings;
    AssayInfo* pAssay = AssayAt(s.m_nActiveItem / 2);
    const int nScale = s.m_nHistogramScale;
    if (!pAssay || !IsScale(nScale))
        return false;
    m_dMinX = std::max(m_dMinX, kLowestPercent);
    m_dMaxX = std::min(m_dMaxX, kHighestPercent);
    ProbabilityToNormalDeviate(m_dMinX * 0.01, &s.m_dZoomMinX);
    ProbabilityToNormalDeviate(m_dMaxX * 0.01, &s.m_dZoomMaxX);
    s.m_dZoomMinY = m_dMinY;
    s.m_dZoomMaxY = m_dMaxY;
    StoreFrequencyLimits(*pAssay, nScale, Members());
    return true;
}

bool CGraphExtentsDialog::ApplyHistogram()
{
    AssayInfo* pAssay = AssayAt(g_projectSettings.m_nActiveItem / 2);
    const int nScale = g_projectSettings.m_nHistogramScale;
    if (!pAssay || !IsScale(nScale))
        return false;
    double dMinX = m_dMinX;
    double dMaxX = m_dMaxX;
    if (nScale == kLogarithmic)
    {
        m_dMinX = std::max(m_dMinX, kSmallestLogValue);
        m_dMaxX = std::max(m_dMaxX, kSmallestLogHistogramMax);
        dMinX = std::log(m_dMinX);
        dMaxX = std::log(m_dMaxX);
    }
    StoreHistogramLimits(*pAssay, nScale, {dMinX, m_dMinY, dMaxX, m_dMaxY});
    return true;
}

bool CGraphExtentsDialog::ApplyScattergram()
{
    const int nItem = g_projectSettings.m_nActiveItem;
    Correlation* pScattergram = nItem >= 0 ? ScattergramAt(nItem / 4) : nullptr;
    if (!pScattergram)
        return false;
    const int nVariant = nItem % 4;
    StoreScattergramAxis(*pScattergram, (nVariant & 2) != 0, 0, m_dMinX, m_dMaxX);
    StoreScattergramAxis(*pScattergram, (nVariant & 1) != 0, 1, m_dMinY, m_dMaxY);
    SetOrderedZoom();
    return true;
}

void CGraphExtentsDialog::OnResetButton()
{
    TraceScope trace("CGraphExtentsDialog::OnResetButton()");
    if (!UpdateData(TRUE))
        return;
    const ProjectSettings& s = g_projectSettings;
    bool bReset = false;
    if (s.m_nGraphKind == kVariogramGraph)
        bReset = ResetVariogram();
    else if (IsFrequencyGraph())
        bReset = ResetFrequency();
    else if (s.m_nGraphKind == kHistogramGraph)
        bReset = ResetHistogram();
    else
        bReset = ResetScattergram();
    if (!bReset)
        return;
    UpdateData(FALSE);
    g_projectSettings.m_bZoomExtentsValid = 0;
    MarkAndRedraw();
}

bool CGraphExtentsDialog::ResetVariogram()
{
    const ProjectSettings& s = g_projectSettings;
    const int nAssay = s.m_nActiveItem;
    const int nKind = s.m_nVariogramType;
    AssayInfo* pAssay = AssayAt(nAssay);
    const int nSlot = VariogramSlot(nKind);
    if (!pAssay || nSlot < 0)
        return false;
    m_dMinX = 0.0;
    m_dMaxX = LongestDirection(s.m_aDirections, s.m_nNbDirections);
    m_dMinY = 0.0;
    m_dMaxY = 10.0;
    if (KindComputed(*pAssay, nKind))
        m_dMaxY = HighestVariogramPoint(s.m_aDirections, nKind, nAssay);
    StoreVariogramLimits(*pAssay, nSlot, Members());
    RoundMembers();
    SetOrderedZoom();
    return true;
}

bool CGraphExtentsDialog::ResetFrequency()
{
    ProjectSettings& s = g_projectSettings;
    AssayInfo* pAssay = AssayAt(s.m_nActiveItem / 2);
    const int nScale = s.m_nHistogramScale;
    if (!pAssay || !IsScale(nScale))
        return false;
    m_dMinX = kLowestPercent;
    m_dMaxX = kHighestPercent;
    ProbabilityToNormalDeviate(kLowestPercent * 0.01, &s.m_dZoomMinX);
    ProbabilityToNormalDeviate(kHighestPercent * 0.01, &s.m_dZoomMaxX);
    m_dMinY = pAssay->m_dHistMinValue;
    m_dMaxY = pAssay->m_dHistMaxValue;
    if (nScale == kLogarithmic)
        ToDecades(m_dMinY, m_dMaxY);
    s.m_dZoomMinY = m_dMinY;
    s.m_dZoomMaxY = m_dMaxY;
    StoreFrequencyLimits(*pAssay, nScale, Members());
    return true;
}

bool CGraphExtentsDialog::ResetHistogram()
{
    AssayInfo* pAssay = AssayAt(g_projectSettings.m_nActiveItem / 2);
    const int nScale = g_projectSettings.m_nHistogramScale;
    if (!pAssay || !IsScale(nScale))
        return false;
    m_dMinY = 0.0;
    double dMinX = 0.0;
    double dMaxX = 0.0;
    if (nScale == kRegular)
    {
        m_dMinX = dMinX = pAssay->m_dHistMinValue;
        m_dMaxX = dMaxX = pAssay->m_dHistMaxValue;
        m_dMaxY = HighestFrequency(pAssay->m_aClassFrequencies, pAssay->m_nNbClasses);
    }
    else
    {
        m_dMinX = std::max(pAssay->m_dHistMinValue, kSmallestLogValue);
        m_dMaxX = std::max(pAssay->m_dHistMaxValue, kSmallestLogHistogramMax);
        dMinX = std::log(m_dMinX);
        dMaxX = std::log(m_dMaxX);
        m_dMaxY = HighestFrequency(pAssay->m_aLogClassFrequencies, pAssay->m_nNbClasses);
    }
    SetZoom(dMinX, dMaxX, m_dMinY, m_dMaxY);
    StoreHistogramLimits(*pAssay, nScale, {dMinX, m_dMinY, dMaxX, m_dMaxY});
    return true;
}

bool CGraphExtentsDialog::ResetScattergram()
{
    const int nItem = g_projectSettings.m_nActiveItem;
    Correlation* pScattergram = nItem >= 0 ? ScattergramAt(nItem / 4) : nullptr;
    const AssayInfo* pX = pScattergram ? AssayAt(pScattergram->m_nAssayX) : nullptr;
    const AssayInfo* pY = pScattergram ? AssayAt(pScattergram->m_nAssayY) : nullptr;
    if (!pX || !pY)
        return false;
    const int nVariant = nItem % 4;
    const bool bLogX = (nVariant & 2) != 0;
    const bool bLogY = (nVariant & 1) != 0;
    m_dMinX = pX->m_dScatMinValue;
    m_dMaxX = pX->m_dScatMaxValue;
    m_dMinY = pY->m_dScatMinValue;
    m_dMaxY = pY->m_dScatMaxValue;
    if (bLogX)
        ToDecades(m_dMinX, m_dMaxX);
    if (bLogY)
        ToDecades(m_dMinY, m_dMaxY);
    StoreScattergramAxis(*pScattergram, bLogX, 0, m_dMinX, m_dMaxX);
    StoreScattergramAxis(*pScattergram, bLogY, 1, m_dMinY, m_dMaxY);
    RoundMembers();
    SetOrderedZoom();
    return true;
}
