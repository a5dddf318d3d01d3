// The view tool bar's combos: the graph kind, the item and the display variant.
#include "app/CMainFrame.h"
#include "data/ProjectSettings.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/QtText.h"
#include "statistics/CorrelationSettings.h"
#include "view/CVeltrixView.h"
#include "view/StoredGraphWindow.h"

#include <QComboBox>

#include <algorithm>

namespace
{
constexpr double kMinimumWidth = 1e-6;
const char* const kVariogramTypeNames[4] = {"Absolute", "Logarithmic", "Relative", "Normalized"};

void FixAxis(double& dMin, double& dMax)
{
    if (dMax + kMinimumWidth <= dMin)
        dMin = dMax + kMinimumWidth;
    if (dMin + kMinimumWidth >= dMax)
        dMax = dMin + kMinimumWidth;
}

void SelectText(QComboBox& combo, const QString& text)
{
    combo.setCurrentIndex(combo.findText(text));
}

const AssayInfo* ActiveAssay(int nIndex)
{
    const ProjectSettings& s = g_projectSettings;
    if (nIndex < 0 || nIndex >= s.m_aAssays.GetSize())
        return nullptr;
    return &s.m_aAssays[nIndex];
}
} // namespace

void CMainFrame::ApplyKindRule()
{
    const int nKind = g_projectSettings.m_nGraphKind;
    m_pAssayCombo->setEnabled(nKind >= 0 && nKind <= 2);
    m_pDisplayCombo->setEnabled(nKind == 0 || nKind == 1);
}

int CMainFrame::LastItemOfKind() const
{
    const ProjectSettings& s = g_projectSettings;
    switch (s.m_nGraphKind)
    {
    case 0:
        return s.m_nNbAssays - 1;
    case 1:
        return 2 * s.m_nNbAssays - 1;
    case 2:
        return 4 * g_correlationSettings.m_nNbCorrelations - 1;
    default:
        return -1;
    }
}

int CMainFrame::ClampedItem(int nItem) const
{
    const int nLast = LastItemOfKind();
    if (nLast < 0)
        return -1;
    return std::clamp(nItem, 0, nLast);
}

void CMainFrame::OnUpdateGraphTypeCombo()
{
    TraceScope trace("CMainFrame::OnUpdateGraphTypeCombo(CCmdUI* pCmdUI)");
    ProjectSettings& s = g_projectSettings;
    m_pGraphCombo->setEnabled(s.m_bZoomExtentsValid != 0);
    if (s.m_bRefillGraphTypeCombo == 1)
    {
        m_pGraphCombo->clear();
        if (s.m_bVariogramsCalculated)
            m_pGraphCombo->addItem(QStringLiteral("Variogram"));
        if (s.m_bHistogramsCalculated)
            m_pGraphCombo->addItem(QStringLiteral("Histogram"));
        if (s.m_bScattergramsCalculated)
            m_pGraphCombo->addItem(QStringLiteral("Scattergram"));
        m_pGraphCombo->addItem(QStringLiteral("None"));
        const char* const kKinds[] = {"Variogram", "Histogram", "Scattergram"};
        const int nKind = s.m_nGraphKind;
        SelectText(*m_pGraphCombo, QString::fromUtf8(nKind >= 0 && nKind <= 2 ? kKinds[nKind] : "None"));
        OnSelchangeTypeCombo();
        s.m_bRefillGraphTypeCombo = 0;
        s.m_bRefillVarioCombo = 1;
        s.m_bRefillAssayCombo = 1;
    }
    ApplyKindRule();
}

void CMainFrame::OnUpdateGraphAssayCombo()
{
    TraceScope trace("CMainFrame::OnUpdateGraphAssayCombo(CCmdUI* pCmdUI)");
    ProjectSettings& s = g_projectSettings;
    m_pAssayCombo->setEnabled(s.m_bZoomExtentsValid != 0);
    if (s.m_bRefillAssayCombo == 1)
    {
        UpdateGraphAssayCombo();
        s.m_nActiveItem = ClampedItem(s.m_nActiveItem);
        m_pAssayCombo->setCurrentIndex(s.m_nActiveItem);
        OnSelchangeAssayCombo();
        s.m_bRefillAssayCombo = 0;
    }
    ApplyKindRule();
}

void CMainFrame::OnUpdateGraphVarioCombo()
{
    TraceScope trace("CMainFrame::OnUpdateGraphVarioCombo(CCmdUI* pCmdUI)");
    m_pDisplayCombo->setEnabled(g_projectSettings.m_bZoomExtentsValid != 0);
    if (g_projectSettings.m_bRefillVarioCombo == 1)
    {
        UpdateGraphVarioCombo();
        OnSelchangeVarioCombo();
    }
    ApplyKindRule();
}

void CMainFrame::UpdateGraphAssayCombo()
{
    TraceScope trace("CMainFrame::UpdateGraphAssayCombo()");
    const ProjectSettings& s = g_projectSettings;
    m_pAssayCombo->clear();
    const int nAssays = static_cast<int>(std::min<INT_PTR>(s.m_nNbAssays, s.m_aAssays.GetSize()));
    const auto name = [&s, nAssays](LONG nAssay)
    { return nAssay >= 0 && nAssay < nAssays ? ToQString(s.m_aAssays[nAssay].m_strName) : QString(); };
    if (s.m_nGraphKind == 0 || s.m_nGraphKind == 1)
    {
        for (int i = 0; i < nAssays; ++i)
        {
            m_pAssayCombo->addItem(name(i));
            if (s.m_nGraphKind == 1)
                m_pAssayCombo->addItem(QStringLiteral("Cumulative Freq. ") + name(i));
        }
    }
    else if (s.m_nGraphKind == 2)
    {
        for (const Correlation& correlation : g_correlationSettings.m_aCorrelations)
        {
            const QString x = name(correlation.m_nAssayX);
            const QString y = name(correlation.m_nAssayY);
            m_pAssayCombo->addItem(x + QStringLiteral(" <=> ") + y);
            m_pAssayCombo->addItem(x + QStringLiteral(" <=> Log[") + y + QStringLiteral("]"));
            m_pAssayCombo->addItem(QStringLiteral("Log[") + x + QStringLiteral("] <=> ") + y);
            m_pAssayCombo->addItem(QStringLiteral("Log[") + x + QStringLiteral("] <=> Log[") + y +
                                   QStringLiteral("]"));
        }
    }
    ApplyKindRule();
}

void CMainFrame::UpdateGraphVarioCombo()
{
    TraceScope trace("CMainFrame::UpdateGraphVarioCombo()");
    ProjectSettings& s = g_projectSettings;
    if (s.m_nActiveItem < 0)
        return;
    m_pDisplayCombo->clear();
    if (s.m_nGraphKind == 0)
    {
        if (const AssayInfo* pAssay = ActiveAssay(s.m_nActiveItem))
        {
            const int flags[4] = {pAssay->m_bAbsoluteVariogram, pAssay->m_bLogVariogram,
                                  pAssay->m_bRelativeVariogram, pAssay->m_bNormalizedVariogram};
            for (int t = 0; t < 4; ++t)
                if (flags[t])
                    m_pDisplayCombo->addItem(QString::fromUtf8(kVariogramTypeNames[t]));
        }
        if (s.m_nVariogramType >= 0 && s.m_nVariogramType < 4)
            SelectText(*m_pDisplayCombo, QString::fromUtf8(kVariogramTypeNames[s.m_nVariogramType]));
        else
            m_pDisplayCombo->setCurrentIndex(-1);
    }
    else if (s.m_nGraphKind == 1)
    {
        m_pDisplayCombo->addItem(QStringLiteral("Regular"));
        m_pDisplayCombo->addItem(QStringLiteral("Logarithmic"));
        m_pDisplayCombo->setCurrentIndex(s.m_nHistogramScale == 1 ? 1 : 0);
    }
    ApplyKindRule();
    s.m_bRefillVarioCombo = 0;
}

void CMainFrame::RestoreStoredWindow()
{
    ProjectSettings& s = g_projectSettings;
    GraphWindowLimits limits{s.m_dZoomMinX, s.m_dZoomMinY, s.m_dZoomMaxX, s.m_dZoomMaxY};
    ReadStoredGraphWindow(limits);
    s.m_dZoomMinX = limits.dMinX;
    s.m_dZoomMinY = limits.dMinY;
    s.m_dZoomMaxX = limits.dMaxX;
    s.m_dZoomMaxY = limits.dMaxY;
}

void CMainFrame::FixWindowAndRedraw()
{
    ProjectSettings& s = g_projectSettings;
    FixAxis(s.m_dZoomMinX, s.m_dZoomMaxX);
    FixAxis(s.m_dZoomMinY, s.m_dZoomMaxY);
    s.m_bZoomExtentsValid = 0;
    s.m_bUpdateZoomLevel = 1;
    if (CVeltrixView* pView = GetGraphView())
        pView->update();
    ApplyKindRule();
}

void CMainFrame::OnSelchangeTypeCombo()
{
    TraceScope trace("CMainFrame::OnSelchangeTypeCombo()");
    if (m_pGraphCombo->currentIndex() < 0 || !GetGraphView())
        return;
    ApplyKindRule();
    ProjectSettings& s = g_projectSettings;
    const QString text = m_pGraphCombo->currentText();
    const auto restoreKind = [&s, this](int nKind, int nLastItem, int nLastVariant, int& nVariant)
    {
        GetGraphView()->SwapPropertiesDialog(nKind);
        s.m_nGraphKind = nKind;
        s.m_nActiveItem = std::max(nLastItem, 0);
        nVariant = std::max(nLastVariant, 0);
        // The restored item may belong to lists that are shorter now.
        s.m_nActiveItem = ClampedItem(s.m_nActiveItem);
        UpdateGraphAssayCombo();
        UpdateGraphVarioCombo();
        m_pAssayCombo->setCurrentIndex(s.m_nActiveItem);
        RestoreStoredWindow();
    };
    if (text == QStringLiteral("Variogram"))
        restoreKind(0, s.m_nLastVariogram, s.m_nLastVariogramType, s.m_nVariogramType);
    else if (text == QStringLiteral("Histogram"))
        restoreKind(1, s.m_nLastHistogram, s.m_nLastHistogramScale, s.m_nHistogramScale);
    else if (text == QStringLiteral("Scattergram"))
        restoreKind(2, s.m_nLastScattergram, s.m_nLastScattergramType, s.m_nScattergramType);
    else
    {
        GetGraphView()->SwapPropertiesDialog(3);
        s.m_nGraphKind = 3;
        UpdateGraphAssayCombo();
        UpdateGraphVarioCombo();
        m_pAssayCombo->setCurrentIndex(-1);
        m_pDisplayCombo->setCurrentIndex(-1);
    }
    FixWindowAndRedraw();
}

void CMainFrame::OnSelchangeAssayCombo()
{
    TraceScope trace("CMainFrame::OnSelchangeAssayCombo()");
    if (m_pGraphCombo->currentIndex() < 0)
        return;
    ProjectSettings& s = g_projectSettings;
    s.m_nActiveItem = ClampedItem(m_pAssayCombo->currentIndex());
    if (s.m_nGraphKind == 0)
        s.m_nLastVariogram = s.m_nActiveItem;
    else if (s.m_nGraphKind == 1)
        s.m_nLastHistogram = s.m_nActiveItem;
    else if (s.m_nGraphKind == 2 && g_correlationSettings.m_nNbCorrelations > 0)
        s.m_nLastScattergram = s.m_nActiveItem;
    RestoreStoredWindow();
    FixWindowAndRedraw();
}

void CMainFrame::OnSelchangeVarioCombo()
{
    TraceScope trace("CMainFrame::OnSelchangeVarioCombo()");
    if (m_pGraphCombo->currentIndex() < 0)
        return;
    ProjectSettings& s = g_projectSettings;
    QString text = m_pDisplayCombo->currentText();
    s.m_nActiveItem = ClampedItem(s.m_nActiveItem);
    if (s.m_nGraphKind == 0)
    {
        const AssayInfo* pAssay = ActiveAssay(s.m_nActiveItem);
        if (pAssay && pAssay->m_bUseIndicator)
        {
            text = QStringLiteral("Absolute");
            m_pDisplayCombo->setCurrentIndex(0);
        }
        for (int t = 0; t < 4; ++t)
            if (text == QString::fromUtf8(kVariogramTypeNames[t]))
            {
                s.m_nVariogramType = t;
                RestoreStoredWindow();
            }
        s.m_nLastVariogramType = s.m_nVariogramType;
    }
    else if (s.m_nGraphKind == 1)
    {
        if (text == QStringLiteral("Regular") || text == QStringLiteral("Logarithmic"))
        {
            s.m_nHistogramScale = text == QStringLiteral("Regular") ? 0 : 1;
            RestoreStoredWindow();
        }
        s.m_nLastHistogramScale = s.m_nHistogramScale;
    }
    else if (s.m_nGraphKind == 2 && g_correlationSettings.m_nNbCorrelations > 0)
    {
        s.m_nScattergramType = 0;
        s.m_nLastScattergramType = 0;
        RestoreStoredWindow();
    }
    FixWindowAndRedraw();
}
