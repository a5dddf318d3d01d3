#pragma once
// The settings of every scattergram of the project: the screening of their
// samples, the list of scattergrams, the appearance of the graph and the column
// layouts of the screening files.

#include "data/ColumnLayout.h"
#include "data/NumericConstants.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "statistics/Correlation.h"

class CArchive;
class CDC;
class CompositeSet;
class ProjectSettings;

class CorrelationSettings
{
public:
    CorrelationSettings();
    CorrelationSettings(const CorrelationSettings&) = default;
    CorrelationSettings& operator=(const CorrelationSettings&) = default;
    virtual ~CorrelationSettings() = default;

    // Every default back, the list emptied; the two column layouts keep their rows.
    void ResetToDefault();
    // Drops the list of scattergrams and nothing else.
    void ClearCorrelations();

    // A load that fails, or whose record does not hold together, leaves the
    // record as it was.
    BOOL Serialize(CArchive& ar);
    // Finite screening extents (unset ones are +-1e38).
    bool HoldsTogether() const;

    // The active scattergram and variant of settings over composites
    // (statistics/CorrelationDrawing.cpp): a marker on each composite the last run
    // used, the one-to-one line and the regression line with its lines at one
    // standard error, as this record's switches choose. The extents are the view's
    // in data units, the scales its data units per logical unit, the origin the
    // logical point of the plot's lower left corner; logarithmic axes span the
    // zoom window of settings. Nothing is drawn for a scattergram the list does not
    // hold; leaves the marker colour and centred alignment set.
    void DrawActiveCorrelation(CDC* pDC, double dMinViewX, double dMinViewY, double dMaxViewX,
                               double dMaxViewY, double dScaleX, double dScaleY, LONG nOriginX, LONG nOriginY,
                               const ProjectSettings& settings, const CompositeSet& composites) const;

    BOOL m_bSettingsDefined = 0;
    double m_dMinX = kUnsetLow;
    double m_dMinY = kUnsetLow;
    double m_dMinZ = kUnsetLow;
    double m_dMaxX = kUnsetHigh;
    double m_dMaxY = kUnsetHigh;
    double m_dMaxZ = kUnsetHigh;
    int m_nNbCorrelations = 0; // kept equal to the size of m_aCorrelations
    CArray<Correlation> m_aCorrelations;
    CString m_strTitle;
    int m_nReserved1 = 0;
    BOOL m_bGridLines = 0;
    BOOL m_bOneToOneLine = 0;
    BOOL m_bRegressionLines = 0;
    int m_nReserved2 = 0;
    int m_nMarkerType = 0;
    int m_nMarkerSize = 60; // tenths of a point
    COLORREF m_crMarker = 0;
    COLORREF m_crTitle = 0;
    COLORREF m_crAxisText = 0;
    COLORREF m_crReserved = 0;
    COLORREF m_crBackground = RGB(255, 255, 255);
    COLORREF m_crAxes = 0;
    // Heights in tenths of a point.
    LOGFONT m_lfAxis;
    LOGFONT m_lfTitle;
    LOGFONT m_lfReserved1;
    LOGFONT m_lfReserved2;
    int m_nScreeningMethod = 0; // 0 none, 1 ".L3D" file, 2 ".dig" file, 3 block file
    CString m_strBlockFile;
    CString m_strEnvelopeFile;
    CString m_strL3DFile;
    ColumnLayout m_blockLayout = ColumnLayout::DefaultBlockFile();
    ColumnLayout m_digLayout = ColumnLayout::DefaultDigFile();

private:
    // The archive order, for storing and loading alike.
    void ExchangeFields(CArchive& ar);
};

extern CorrelationSettings g_correlationSettings;
