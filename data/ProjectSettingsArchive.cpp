// The archive of the project settings record: the first part of every project document.
#include "data/FiniteValues.h"
#include "data/InputDataType.h"
#include "data/ProjectSettings.h"
#include "platform/core/CArchive.h"
#include "platform/core/TraceScope.h"

#include <initializer_list>

namespace
{
// Document version that added the external normal-score distributions.
constexpr LONG kVersionExternalDistributions = 1010;

constexpr size_t kIntBytes = 4;
constexpr size_t kDoubleBytes = 8;
constexpr size_t kShortestStringBytes = 1;

// Smallest archive images of the listed records, so that a count read from a
// damaged file is refused before anything is sized to it. An assay holds its
// name, 43 doubles and 18 ints of settings and statistics, 28 graph extents and
// six table counts (versions before 1004 lack the rest).
constexpr size_t kMinAssayBytes =
    kShortestStringBytes + 43 * kDoubleBytes + 18 * kIntBytes + 28 * kDoubleBytes + 6 * kIntBytes;
// Name, lag count, ten doubles, ready flag, three empty counts, stored kind and assay.
constexpr size_t kMinDirectionBytes = kShortestStringBytes + kIntBytes + 10 * kDoubleBytes + kIntBytes +
                                      3 * kIntBytes + kIntBytes + kShortestStringBytes;
// Name, two fits and the structure count.
constexpr size_t kMinVariogramBytes = kShortestStringBytes + 2 * kDoubleBytes + kIntBytes;
// The assay count of an empty cell.
constexpr size_t kMinCellBytes = kIntBytes;
// A lower and an upper limit.
constexpr size_t kLimitPairBytes = 2 * kDoubleBytes;

// A counted list: an int count, then each element by serializeElement.
template <class T, class ARG, class SerializeElement>
void SerializeList(CArchive& ar, CArray<T, ARG>& list, size_t nMinBytesPerElement,
                   SerializeElement&& serializeElement)
{
    const INT_PTR nSize = ar.ExchangeIntCount(list, nMinBytesPerElement);
    for (INT_PTR i = 0; i < nSize; ++i)
        serializeElement(list[i]);
}
} // namespace

BOOL ProjectSettings::Serialize(CArchive& ar)
{
    TraceScope trace("ProjectSettings::Serialize(CArchive &ar)");
    // Assignment copies exactly the archived fields.
    const int nDocumentVersion = m_nDocumentVersion;
    SerializeThroughNewRecord(ar, *this,
                              [&](ProjectSettings& record)
                              {
                                  record.m_nDocumentVersion = nDocumentVersion;
                                  record.SerializeFields(ar);
                              });
    return TRUE;
}

bool ProjectSettings::HoldsTogether() const
{
    const INT_PTR nAssays = m_nNbAssays;
    for (INT_PTR nSize :
         {m_aAssays.GetSize(), m_aUseExternalDistribution.GetSize(), m_aDistributionComposites.GetSize()})
        if (nSize != nAssays)
            return false;
    // Limits beyond the assays are never read.
    if (m_aAssayMinLimits.GetSize() < nAssays || m_aAssayMaxLimits.GetSize() != m_aAssayMinLimits.GetSize())
        return false;
    if (m_nNbDirections < 0 || m_nNbDirections > m_aDirections.GetSize() ||
        !IsInputDataType(m_nInputDataType))
        return false;
    for (int nCells : {m_nNbCellsX, m_nNbCellsY, m_nNbCellsZ})
        if (nCells > kMaxRelativeVariogramCellsPerAxis)
            return false;
    // The screening and export extents (unset ones are +-1e38), the relative
    // variogram's cells, the pair distances and the export's assay limits.
    if (!AreAllFinite({m_dVarioMinX, m_dVarioMinY, m_dVarioMinZ, m_dVarioMaxX, m_dVarioMaxY, m_dVarioMaxZ,
                       m_dExportMinX, m_dExportMinY, m_dExportMinZ, m_dExportMaxX, m_dExportMaxY,
                       m_dExportMaxZ, m_dCellSizeX, m_dCellSizeY, m_dCellSizeZ, m_dMaxDx, m_dMaxDy,
                       m_dMaxDz}) ||
        !AreAllFinite(m_aAssayMinLimits) || !AreAllFinite(m_aAssayMaxLimits))
        return false;
    for (const AssayInfo& assay : m_aAssays)
        if (!assay.HoldsTogether())
            return false;
    return true;
}

void ProjectSettings::SerializeFields(CArchive& ar)
{
    SerializeState(ar);
    SerializeAppearance(ar);
    SerializeLists(ar);
    ar.Exchange(m_nLastScattergram, m_nLastScattergramType, m_nLastHistogram, m_nLastHistogramScale,
                m_nLastVariogram, m_nLastVariogramType);
    SerializeScreening(ar);
    SerializeExport(ar);
    SerializeDistributions(ar);
}

// Dialog and tool-bar state, project state, variogram parameters and the graph's titles.
void ProjectSettings::SerializeState(CArchive& ar)
{
    // The histogram dialog's flag comes before the scattergram dialog's, the
    // reverse of their order in the record.
    ar.Exchange(m_bDirectionsDialogOpen, m_bVariogramDisplayDialogOpen, m_bModellingDialogOpen,
                m_bGraphPropertiesDialogOpen, m_bHistogramPropertiesDialogOpen,
                m_bScattergramPropertiesDialogOpen);
    ar.Exchange(m_bGraphToolbarVisible, m_bViewToolbarVisible, m_bGridLines, m_strReserved);
    ar.Exchange(m_bProjectOpen, m_bSettingsDefined, m_bCompositesLoaded, m_bVariogramsCalculated);
    ar.Exchange(m_bUseMaxDx, m_bUseMaxDy, m_bUseMaxDz);
    ar.Exchange(m_nInputDataType, m_nNbAssays, m_nNbDirections);
    if (ar.IsLoading())
    {
        // Every assay has its record in the list that follows, and the composites
        // loaded later are sized to this count.
        ar.CheckIntCount(m_nNbAssays, kMinAssayBytes);
        m_aUseExternalDistribution.SetSize(m_nNbAssays);
        m_aDistributionComposites.SetSize(m_nNbAssays);
    }
    ar.Exchange(m_dCellSizeX, m_dCellSizeY, m_dCellSizeZ);
    ar.Exchange(m_dMaxDx, m_dMaxDy, m_dMaxDz);
    ar.Exchange(m_nNbCellsX, m_nNbCellsY, m_nNbCellsZ);
    ar.Exchange(m_nScattergramType);
    ar.Exchange(m_dVarioMinX, m_dVarioMinY, m_dVarioMinZ);
    ar.Exchange(m_dVarioMaxX, m_dVarioMaxY, m_dVarioMaxZ);
    ar.Exchange(m_strLogFile);
    ar.Exchange(m_nDataLoggingLevel, m_nSamplePrintingLevel);
    ar.Exchange(m_bHistogramsCalculated, m_bScattergramsCalculated);
    ar.Exchange(m_nHistogramScale);
    ar.Exchange(m_strGraphTitle, m_strXAxisTitle, m_strYAxisTitle);
    ar.Exchange(m_bExtentsDialogOpen, m_nGraphKind, m_nModellingComponent, m_nPointLabels, m_bLegend);
}

// Fonts, colours and the graph window.
void ProjectSettings::SerializeAppearance(CArchive& ar)
{
    ar.Exchange(m_lfAxis, m_lfTitle, m_lfPointLabels, m_lfLegend);
    ar.Exchange(m_crTitle, m_crAxisText, m_crBackground, m_crAxes, m_crLegend, m_crPointLabels);
    ar.Exchange(m_nVariogramType, m_dReserved, m_nActiveItem);
    ar.Exchange(m_dZoomMinX, m_dZoomMaxX, m_dZoomMinY, m_dZoomMaxY);
}

// The assays, the directions, the cells and the variogram models.
void ProjectSettings::SerializeLists(CArchive& ar)
{
    const LONG nVersion = m_nDocumentVersion;
    SerializeList(ar, m_aAssays, kMinAssayBytes, [&](AssayInfo& assay) { assay.Serialize(ar, nVersion); });
    for (CArray<Direction>* directions : {&m_aDirections, &m_aSavedDirections})
        SerializeList(ar, *directions, kMinDirectionBytes,
                      [&](Direction& direction) { direction.Serialize(ar, nVersion); });
    SerializeList(ar, m_aCells, kMinCellBytes, [&](RelativeVariogramCell& cell) { cell.Serialize(ar); });
    SerializeList(ar, m_aSavedVariograms, kMinVariogramBytes, [&](Variogram& model) { model.Serialize(ar); });
    // One counted list of models per variogram kind.
    SerializeList(
        ar, m_aModelVariograms, kIntBytes,
        [&](CArray<Variogram>& models)
        { SerializeList(ar, models, kMinVariogramBytes, [&](Variogram& model) { model.Serialize(ar); }); });
}

// The variogram screening's method, files and layouts.
void ProjectSettings::SerializeScreening(CArchive& ar)
{
    ar.Exchange(m_nScreeningMethod);
    ar.Exchange(m_strScreeningBlockFile, m_strScreeningDigFile, m_strScreeningL3DFile);
    m_screeningBlockLayout.Serialize(ar);
    m_screeningDigLayout.Serialize(ar);
}

// The filtered export's method, files, layouts and limits.
void ProjectSettings::SerializeExport(CArchive& ar)
{
    ar.Exchange(m_nExportScreeningMethod);
    ar.Exchange(m_strExportFile, m_strExportBlockFile, m_strEnvelopeFile, m_strExportL3DFile);
    m_exportBlockLayout.Serialize(ar);
    m_exportDigLayout.Serialize(ar);
    m_exportColumnLayout.Serialize(ar);
    ar.Exchange(m_dExportMinX, m_dExportMinY, m_dExportMinZ, m_dExportMaxX, m_dExportMaxY, m_dExportMaxZ);

    // The lower limits give the count; the upper ones follow them pair by pair.
    const INT_PTR nLimits = ar.ExchangeIntCount(m_aAssayMinLimits, kLimitPairBytes);
    if (ar.IsLoading())
        m_aAssayMaxLimits.SetSize(nLimits);
    for (INT_PTR i = 0; i < nLimits; ++i)
        ar.Exchange(m_aAssayMinLimits[i], m_aAssayMaxLimits[i]);
}

// Per assay its flag, and when set the external composite set.
void ProjectSettings::SerializeDistributions(CArchive& ar)
{
    if (ar.IsLoading() && m_nDocumentVersion < kVersionExternalDistributions)
        return;
    for (INT_PTR i = 0; i < m_nNbAssays; ++i)
    {
        ar.Exchange(m_aUseExternalDistribution[i]);
        if (m_aUseExternalDistribution[i] == 0)
            continue;
        // Loaded composites get this record's assay count, the project's once the record replaces it.
        m_aDistributionComposites[i].Serialize(ar, m_nDocumentVersion, m_nNbAssays);
    }
}
