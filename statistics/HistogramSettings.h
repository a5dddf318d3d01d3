#pragma once
// The settings of the histogram and cumulative-frequency graphs: the screening
// of the histogram run, the appearance of both graphs and the column layouts of
// the screening files; and the drawing of the active assay's results on them.

#include "data/ColumnLayout.h"
#include "data/NumericConstants.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class AssayInfo;
class CArchive;
class CDC;
class ProjectSettings;

class HistogramSettings
{
public:
    // Width of the frequency diagram's probability axis, in logical units.
    static constexpr double kProbabilityAxisLength = 26000.0;

    HistogramSettings();
    HistogramSettings(const HistogramSettings&) = default;
    HistogramSettings& operator=(const HistogramSettings&) = default;
    virtual ~HistogramSettings() = default;

    // Every default back; the two column layouts keep their rows.
    void ResetToDefault();
    // Nothing of this record depends on the list of assays.
    void ClearHistograms();

    // Read without a version test. A load that fails, or whose record does not
    // hold together, leaves the record as it was.
    void Serialize(CArchive& ar);
    // Finite screening extents (unset ones are +-1e38).
    bool HoldsTogether() const;

    // The bars of the histogram of the active assay of settings, on the scale the graph shows.
    // The extents are the view's in data units, the scales its data units per
    // logical unit, the origin the logical point of the view's smallest X and Y.
    void DrawActiveHistogram(CDC* pDC, double dMinViewX, double dMinViewY, double dMaxViewX, double dMaxViewY,
                             double dScaleX, double dScaleY, LONG nOriginX, LONG nOriginY,
                             const ProjectSettings& settings) const;
    // The active assay's sorted values as markers over the probability axis,
    // with the reference marks of the 16, 50 and 84 % percentiles. Leaves the
    // marker colour and centred alignment set as the text colour and alignment.
    void DrawActiveFrequencyDiagram(CDC* pDC, double dMinViewY, double dMaxViewY, double dScaleY,
                                    LONG nOriginX, LONG nOriginY, const ProjectSettings& settings) const;

    // The logical distance from the graph origin of cumulative probability
    // dProbability on the probability axis of a graph zoomed to dZoomMinX ..
    // dZoomMaxX normal deviates. False when the probability has no deviate (it
    // is not strictly between 0 and 1); the offset may lie outside the axis.
    static bool ProbabilityAxisOffset(double dProbability, double dZoomMinX, double dZoomMaxX,
                                      double& dOffset);

    int m_bSettingsDefined = 0;
    double m_dMinX = kUnsetLow;
    double m_dMinY = kUnsetLow;
    double m_dMinZ = kUnsetLow;
    double m_dMaxX = kUnsetHigh;
    double m_dMaxY = kUnsetHigh;
    double m_dMaxZ = kUnsetHigh;
    CString m_strTitle;
    int m_bGridLines = 0;
    // Heights in tenths of a point.
    LOGFONT m_lfAxis;
    LOGFONT m_lfTitle;
    LOGFONT m_lfFont3;
    LOGFONT m_lfFont4;
    int m_nFlag1 = 0;
    int m_nFlag2 = 1;
    int m_nFlag3 = 0;
    int m_nMarkerType = 1;  // 0 to 14, the marker font's characters "!" to "-", "/", "."
    int m_nMarkerSize = 40; // tenths of a point
    COLORREF m_crBar = 0;
    COLORREF m_crTitle = 0;
    COLORREF m_crAxisText = 0;
    COLORREF m_crColour4 = 0;
    COLORREF m_crBackground = RGB(255, 255, 255);
    COLORREF m_crAxes = 0;
    COLORREF m_crMarker = 0;
    int m_nScreeningMethod = 0; // 0 none, 1 ".L3D" file, 2 ".dig" file, 3 block file
    CString m_strBlockFile;
    CString m_strEnvelopeFile;
    CString m_strL3DFile;
    ColumnLayout m_blockColumnLayout = ColumnLayout::DefaultBlockFile();
    ColumnLayout m_digColumnLayout = ColumnLayout::DefaultDigFile();

private:
    // The archive order, for storing and loading alike.
    void ExchangeFields(CArchive& ar);
    // The marker character of m_nMarkerType.
    char MarkerCharacter() const;
};

extern HistogramSettings g_histogramSettings;
