#include "data/CompositeExportSetup.h"

#include "data/BlockModel.h"
#include "data/BlockModelNotSetUp.h"
#include "data/CompositeSet.h"
#include "data/EnvelopeSet.h"
#include "data/FileOpenMessage.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "platform/core/TraceScope.h"

#include <algorithm>

namespace
{
// The screening reads the first three columns of a layout: X, Y, Z or IX, IY, IZ.
constexpr INT_PTR kIndexColumns = 3;

// Copies the rows that both layouts hold, up to nRows; the target keeps the rest.
void CopyLayoutRows(const ColumnLayout& source, ColumnLayout& target, INT_PTR nRows)
{
    for (INT_PTR i = 0; i < nRows; ++i)
    {
        if (!source.HasField(i) || !target.HasField(i) || i >= source.m_astrNames.GetSize() ||
            i >= target.m_astrNames.GetSize())
            continue;
        target.m_astrNames[i] = source.m_astrNames[i];
        target.m_anPositions[i] = source.m_anPositions[i];
        target.m_anLengths[i] = source.m_anLengths[i];
        if (i < source.m_anDecimals.GetSize() && i < target.m_anDecimals.GetSize())
            target.m_anDecimals[i] = source.m_anDecimals[i];
    }
}

LONG EntryOrZero(const CArray<LONG, LONG>& array, INT_PTR i)
{
    return i < array.GetSize() ? array[i] : 0;
}
} // namespace

void CopyCompositeLayoutToExport(const CompositeSet& composites, ProjectSettings& settings)
{
    ColumnLayout layout;
    for (INT_PTR i = 0; i < composites.m_aColumnNames.GetSize(); ++i)
        layout.Add(composites.m_aColumnNames[i], EntryOrZero(composites.m_aColumnPositions, i),
                   EntryOrZero(composites.m_aColumnLengths, i), EntryOrZero(composites.m_aColumnDecimals, i));
    settings.m_exportColumnLayout = layout;
}

void TakeExportLayout(const ProjectSettings& settings, CompositeSet& composites)
{
    const ColumnLayout& layout = settings.m_exportColumnLayout;
    for (INT_PTR i = 0; i < layout.GetSize(); ++i)
    {
        if (!layout.HasField(i) || i >= layout.m_anDecimals.GetSize())
            continue;
        const auto Set = [i](auto& array, const auto& value)
        {
            if (i < array.GetSize())
                array[i] = value;
        };
        Set(composites.m_aColumnNames, layout.m_astrNames[i]);
        Set(composites.m_aColumnDisplayNames, layout.m_astrNames[i]);
        Set(composites.m_aColumnPositions, layout.m_anPositions[i]);
        Set(composites.m_aColumnLengths, layout.m_anLengths[i]);
        Set(composites.m_aColumnDecimals, layout.m_anDecimals[i]);
    }
}

bool ExportScreeningHasBlockModel(const ProjectSettings& settings, const KrigeSettings& krigeSettings)
{
    // A block file is placed on the grid as well: without it every line
    // would fall outside and no composite would pass.
    const int nMethod = settings.m_nExportScreeningMethod;
    if (krigeSettings.m_bBlockModelDefined != 0 || (nMethod != 1 && nMethod != 2 && nMethod != 3))
        return true;
    ShowBlockModelNotSetUp();
    return false;
}

bool LoadExportEnvelope(const ProjectSettings& settings, EnvelopeSet& envelopes, BlockModel& blockModel)
{
    TraceScope trace("LoadExportEnvelope");
    envelopes.ResetToDefault();
    bool bLoaded = true;
    const CString* pFile = nullptr;
    switch (settings.m_nExportScreeningMethod)
    {
    case 1:
        pFile = &settings.m_strExportL3DFile;
        bLoaded = envelopes.LoadEnvelopeL3D(*pFile, &blockModel) != FALSE;
        break;
    case 2:
    {
        // The envelope set's own layout is the project's: the export reads
        // through a copy, so that no export changes what the project stores.
        pFile = &settings.m_strEnvelopeFile;
        ColumnLayout digLayout = envelopes.m_digLayout;
        CopyLayoutRows(settings.m_exportDigLayout, digLayout, kIndexColumns);
        bLoaded = envelopes.LoadEnvelopeDIG(*pFile, digLayout) != FALSE;
        if (bLoaded)
            envelopes.CalculateL3D(&blockModel);
        break;
    }
    case 3:
        pFile = &settings.m_strExportBlockFile;
        bLoaded = blockModel.LoadBlocks(*pFile, true, 0, envelopes, settings.m_exportBlockLayout) >= 0;
        if (bLoaded)
            envelopes.CalculateL3D(&blockModel);
        break;
    default:
        break;
    }
    if (!bLoaded)
        ShowErrorOpeningFile(*pFile);
    return bLoaded;
}
