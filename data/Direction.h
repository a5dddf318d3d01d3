#pragma once
// One experimental-variogram direction: the parameters the user gives it, the
// unit vector and tolerance the screening derives from them, the per-lag,
// per-assay results of the four variogram kinds, the points the graph draws and
// the direction's per-assay display style.

#include "data/AssayMoves.h"
#include "data/DPoint3D.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <array>

class CArchive;
class CDC;
class ProjectSettings;

class Direction
{
public:
    // Element [lag][assay].
    using LongTable = CArray<CArray<LONG, LONG>>;
    using DoubleTable = CArray<CArray<double, double>>;
    using PointList = CArray<DPoint3D>;

    // Variogram kinds: 0 absolute, 1 logarithmic, 2 relative, 3 normal scores.
    static constexpr LONG kNbKinds = 4;

    // The four per-lag tables of one kind.
    struct KindTables
    {
        LongTable& aNbPairs;
        DoubleTable& aDistance;
        DoubleTable& aMean;
        DoubleTable& aVariogram;
    };
    struct ConstKindTables
    {
        const LongTable& aNbPairs;
        const DoubleTable& aDistance;
        const DoubleTable& aMean;
        const DoubleTable& aVariogram;
    };

    Direction() = default;
    // A direction whose six display arrays hold nNbAssays entries of 0.
    explicit Direction(LONG nNbAssays);
    Direction(const Direction&) = default;
    Direction& operator=(const Direction&) = default;

    // Stores every field; loads a direction written at nDocumentVersion into a freshly
    // reset record, so that the fields an older file lacks are at their defaults.
    BOOL Serialize(CArchive& ar, LONG nDocumentVersion);

    // The tables of kind nKind (0 to 3).
    KindTables Kind(int nKind);
    ConstKindTables Kind(int nKind) const;

    // Empties the results and the graph points; parameters and display style stay.
    void ClearSettings();

    // Gives every per-lag table nNbLags rows of nNbAssays entries; entries keep their
    // values where their indices remain, new ones are 0.
    void SizeTables(LONG nNbLags, LONG nNbAssays);
    // Gives the six display arrays nNbAssays entries; existing entries keep their values, new ones are 0.
    void SizeDisplayArrays(LONG nNbAssays);
    // The shape the variogram settings give a direction when applied: graph points of
    // every kind and assay sized to m_nNbLags points (emptied first when the direction
    // was changed), and the tables sized to m_nNbLags rows of nNbAssays entries.
    void ShapeForSettings(LONG nNbAssays);
    // Rebuilds every per-assay entry (results, graph points, display style) in the
    // order of an edited assay list; a new assay's entries are 0 or empty.
    void MoveAssays(const AssayMoves& moves);

    // The experimental variogram of the graph's assay and kind (the active item and
    // variogram type of settings) on the variogram graph
    // (statistics/DirectionDrawing.cpp): the line through its points, a marker on
    // each and its pair counts beside them. The extents are the view's in data
    // units, the scales its data units per logical unit, the origin the logical
    // point of the view's smallest X and Y. 1 when drawn, also when every point
    // lies outside the view; 0, with nothing drawn, when the direction shows
    // nothing for that assay and kind (hidden, no points, no markers or labels
    // chosen, or an assay, kind or style the direction does not have).
    int DrawLine(CDC* pDC, double dMinViewX, double dMinViewY, double dMaxViewX, double dMaxViewY,
                 double dScaleX, double dScaleY, LONG nOriginX, LONG nOriginY,
                 const ProjectSettings& settings) const;
    int DrawMarkers(CDC* pDC, double dMinViewX, double dMinViewY, double dMaxViewX, double dMaxViewY,
                    double dScaleX, double dScaleY, LONG nOriginX, LONG nOriginY,
                    const ProjectSettings& settings) const;
    // Turns the point-label font of settings to the label placement it draws with.
    int DrawLabels(CDC* pDC, double dMinViewX, double dMinViewY, double dMaxViewX, double dMaxViewY,
                   double dScaleX, double dScaleY, LONG nOriginX, LONG nOriginY,
                   ProjectSettings& settings) const;

    CString m_strName;
    LONG m_nNbLags = 10;
    double m_dAzimuth = 0.0;   // degrees, clockwise from +Y
    double m_dDip = 0.0;       // degrees, positive towards +Z
    double m_dTolerance = 0.0; // full angle in degrees
    double m_dLag = 0.0;
    double m_dTotalDistance = 0.0;
    double m_dCosHalfTolerance = 0.0;
    double m_dSinAzimuth = 0.0; // sine of (90 - azimuth)
    double m_dCosAzimuth = 0.0; // cosine of (90 - azimuth)
    double m_dCosDip = 0.0;
    double m_dSinDip = 0.0;
    BOOL m_bChanged = 0; // set by the directions page when it creates or edits the direction
    LONG m_nStoredType = 0;
    CString m_strStoredAssay;

    LongTable m_aNbPairs, m_aNbRelPairs, m_aNbLogPairs, m_aNbNormPairs;
    DoubleTable m_aDistance, m_aRelDistance, m_aLogDistance, m_aNormDistance;
    DoubleTable m_aMean, m_aRelMean, m_aLogMean, m_aNormMean;
    DoubleTable m_aVariogram, m_aRelVariogram, m_aLogVariogram, m_aNormVariogram;
    // Sums of heads, tails, squared heads, squared tails and head x tail: the absolute
    // kind's five, then the logarithmic kind's five.
    std::array<DoubleTable, 10> m_aHeadTailSums;
    std::array<DoubleTable, 5> m_aNormHeadTailSums;

    // [kind][assay][lag]
    CArray<CArray<PointList>> m_aGraphPoints;
    BOOL m_bGraphPointsReady = 0;

    CArray<COLORREF, COLORREF> m_aColour;
    CArray<LONG, LONG> m_aMarkerType;
    CArray<LONG, LONG> m_aMarkerSize;
    CArray<LONG, LONG> m_aLineType;
    CArray<BOOL, BOOL> m_aVisible;
    CArray<BOOL, BOOL> m_aShowLabels;

private:
    // Calls f on each of the 31 per-lag tables.
    template <class F> void ForEachTable(F&& f);
    void SerializeTables(CArchive& ar, LONG nDocumentVersion);
    void SerializeGraphPoints(CArchive& ar);
    void SerializeDisplay(CArchive& ar);
};
