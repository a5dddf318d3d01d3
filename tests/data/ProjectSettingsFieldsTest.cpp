#include "data/ProjectSettings.h"

#include "platform/core/CArchive.h"
#include "support/core/ArchiveTestHelpers.h"
#include "support/core/ProjectSettingsTestRecords.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace
{
struct TestView : ViewHandle
{
};
TestView g_sourceView;
TestView g_targetView;

// One archived field of the record, or the fields that the archive holds only
// together (a count and the lists it sizes), with the way to give a record the
// source's values whole.
struct ArchivedField
{
    const char* pszName;
    void (*copy)(ProjectSettings& target, const ProjectSettings& source);
    // A stored result, which CopySettingsData leaves as the target has it.
    bool bStoredResult = false;
};

template <auto... Members> void CopyMembers(ProjectSettings& target, const ProjectSettings& source)
{
    ((target.*Members = source.*Members), ...);
}

// The external sets whole: a set's own assignment leaves its file description
// and its load-column records behind.
void CopyDistributions(ProjectSettings& target, const ProjectSettings& source)
{
    target.m_nNbAssays = source.m_nNbAssays;
    target.m_aUseExternalDistribution = source.m_aUseExternalDistribution;
    target.m_aDistributionComposites = source.m_aDistributionComposites;
    for (INT_PTR i = 0; i < source.m_aDistributionComposites.GetSize(); ++i)
    {
        CompositeSet& set = target.m_aDistributionComposites[i];
        *set.m_pFlatFile = *source.m_aDistributionComposites[i].m_pFlatFile;
        set.m_aLoadDataItems = source.m_aDistributionComposites[i].m_aLoadDataItems;
    }
}

template <auto Member> ArchivedField Field(const char* pszName, bool bStoredResult = false)
{
    return {pszName, CopyMembers<Member>, bStoredResult};
}

#define FIELD(member) Field<&ProjectSettings::member>(#member)
#define STORED_RESULT(member) Field<&ProjectSettings::member>(#member, true)

// Every archived field, in archive order.
const ArchivedField kArchivedFields[] = {
    FIELD(m_bDirectionsDialogOpen),
    FIELD(m_bVariogramDisplayDialogOpen),
    FIELD(m_bModellingDialogOpen),
    FIELD(m_bGraphPropertiesDialogOpen),
    FIELD(m_bHistogramPropertiesDialogOpen),
    FIELD(m_bScattergramPropertiesDialogOpen),
    FIELD(m_bGraphToolbarVisible),
    FIELD(m_bViewToolbarVisible),
    FIELD(m_bGridLines),
    FIELD(m_strReserved),
    FIELD(m_bProjectOpen),
    FIELD(m_bSettingsDefined),
    FIELD(m_bCompositesLoaded),
    FIELD(m_bVariogramsCalculated),
    FIELD(m_bUseMaxDx),
    FIELD(m_bUseMaxDy),
    FIELD(m_bUseMaxDz),
    FIELD(m_nInputDataType),
    FIELD(m_nNbDirections),
    FIELD(m_dCellSizeX),
    FIELD(m_dCellSizeY),
    FIELD(m_dCellSizeZ),
    FIELD(m_dMaxDx),
    FIELD(m_dMaxDy),
    FIELD(m_dMaxDz),
    FIELD(m_nNbCellsX),
    FIELD(m_nNbCellsY),
    FIELD(m_nNbCellsZ),
    FIELD(m_nScattergramType),
    FIELD(m_dVarioMinX),
    FIELD(m_dVarioMinY),
    FIELD(m_dVarioMinZ),
    FIELD(m_dVarioMaxX),
    FIELD(m_dVarioMaxY),
    FIELD(m_dVarioMaxZ),
    FIELD(m_strLogFile),
    FIELD(m_nDataLoggingLevel),
    FIELD(m_nSamplePrintingLevel),
    FIELD(m_bHistogramsCalculated),
    FIELD(m_bScattergramsCalculated),
    FIELD(m_nHistogramScale),
    FIELD(m_strGraphTitle),
    FIELD(m_strXAxisTitle),
    FIELD(m_strYAxisTitle),
    FIELD(m_bExtentsDialogOpen),
    FIELD(m_nGraphKind),
    FIELD(m_nModellingComponent),
    FIELD(m_nPointLabels),
    FIELD(m_bLegend),
    FIELD(m_lfAxis),
    FIELD(m_lfTitle),
    FIELD(m_lfPointLabels),
    FIELD(m_lfLegend),
    FIELD(m_crTitle),
    FIELD(m_crAxisText),
    FIELD(m_crBackground),
    FIELD(m_crAxes),
    FIELD(m_crLegend),
    FIELD(m_crPointLabels),
    FIELD(m_nVariogramType),
    FIELD(m_dReserved),
    FIELD(m_nActiveItem),
    FIELD(m_dZoomMinX),
    FIELD(m_dZoomMaxX),
    FIELD(m_dZoomMinY),
    FIELD(m_dZoomMaxY),
    FIELD(m_aAssays),
    FIELD(m_aDirections),
    STORED_RESULT(m_aSavedDirections),
    STORED_RESULT(m_aCells),
    STORED_RESULT(m_aSavedVariograms),
    STORED_RESULT(m_aModelVariograms),
    FIELD(m_nLastScattergram),
    FIELD(m_nLastScattergramType),
    FIELD(m_nLastHistogram),
    FIELD(m_nLastHistogramScale),
    FIELD(m_nLastVariogram),
    FIELD(m_nLastVariogramType),
    FIELD(m_nScreeningMethod),
    FIELD(m_strScreeningBlockFile),
    FIELD(m_strScreeningDigFile),
    FIELD(m_strScreeningL3DFile),
    FIELD(m_screeningBlockLayout),
    FIELD(m_screeningDigLayout),
    FIELD(m_nExportScreeningMethod),
    FIELD(m_strExportFile),
    FIELD(m_strExportBlockFile),
    FIELD(m_strEnvelopeFile),
    FIELD(m_strExportL3DFile),
    FIELD(m_exportBlockLayout),
    FIELD(m_exportDigLayout),
    FIELD(m_exportColumnLayout),
    FIELD(m_dExportMinX),
    FIELD(m_dExportMinY),
    FIELD(m_dExportMinZ),
    FIELD(m_dExportMaxX),
    FIELD(m_dExportMaxY),
    FIELD(m_dExportMaxZ),
    // The lower limits give the count of the pairs.
    {"m_aAssayMinLimits, m_aAssayMaxLimits",
     CopyMembers<&ProjectSettings::m_aAssayMinLimits, &ProjectSettings::m_aAssayMaxLimits>},
    // One flag per assay of the count, and a set per flag that is set.
    {"m_nNbAssays, m_aUseExternalDistribution, m_aDistributionComposites", CopyDistributions},
};

#undef FIELD
#undef STORED_RESULT

enum class Fields
{
    All,
    Settings,
    StoredResults,
};

bool Selected(const ArchivedField& field, Fields which)
{
    return which == Fields::All || field.bStoredResult == (which == Fields::StoredResults);
}

// The names of the fields in which two records differ, each field compared by
// its archive: a new record given a's value against a new record given b's.
std::vector<std::string> DifferingFields(const ProjectSettings& a, const ProjectSettings& b,
                                         Fields which = Fields::All)
{
    std::vector<std::string> names;
    for (const ArchivedField& field : kArchivedFields)
    {
        if (!Selected(field, which))
            continue;
        ProjectSettings withA;
        ProjectSettings withB;
        field.copy(withA, a);
        field.copy(withB, b);
        if (StoredSettings(withA) != StoredSettings(withB))
            names.emplace_back(field.pszName);
    }
    return names;
}

// The fields that neither copies nor the archive carry. The source's differ
// from the defaults, the target's flags keep them: flags have no third value.
void SetUnarchivedFields(ProjectSettings& p, bool bSource)
{
    p.m_strWorkingDirectory = bSource ? "/source" : "/target";
    p.m_pView = bSource ? &g_sourceView : &g_targetView;
    p.m_nDocumentVersion = bSource ? 1005 : kCurrentDocumentVersion;
    if (bSource)
    {
        p.m_bUpdateZoomLevel = 1;
        p.m_bRefillGraphTypeCombo = p.m_bRefillAssayCombo = p.m_bRefillVarioCombo = 0;
        p.m_bZoomExtentsValid = 1;
    }
    for (int i = 0; i < ProjectSettings::kNbDirectionColours; ++i)
        p.m_acrDirectionColours[i] = RGB(bSource ? 10 : 20, static_cast<BYTE>(i), 7);
}

struct Unarchived
{
    std::string strWorkingDirectory;
    const ViewHandle* pView;
    int nDocumentVersion, bUpdateZoomLevel, bRefillGraphTypeCombo, bRefillAssayCombo, bRefillVarioCombo,
        bZoomExtentsValid;
    std::vector<COLORREF> acrDirectionColours;

    bool operator==(const Unarchived&) const = default;
};

Unarchived UnarchivedOf(const ProjectSettings& p)
{
    return {p.m_strWorkingDirectory.str(),
            p.m_pView,
            p.m_nDocumentVersion,
            p.m_bUpdateZoomLevel,
            p.m_bRefillGraphTypeCombo,
            p.m_bRefillAssayCombo,
            p.m_bRefillVarioCombo,
            p.m_bZoomExtentsValid,
            {std::begin(p.m_acrDirectionColours), std::end(p.m_acrDirectionColours)}};
}

// Stored results of a target unlike the built record's.
void SetOwnStoredResults(ProjectSettings& p)
{
    p.m_aSavedDirections.Add(TestDirection("Own", 1));
    p.m_aCells.SetSize(5);
    p.m_aSavedVariograms.Add(TestModel("Own", 9.0));
    p.m_aModelVariograms.SetSize(1);
}
} // namespace

TEST(ProjectSettingsFields, BuiltRecordChangesEveryArchivedFieldAndTheTableListsThemAll)
{
    ProjectSettings built;
    PopulateProjectSettings(built);

    // Given the built record's fields one by one, a new record must change its
    // archive at every step, and hold the built record's archive at the end.
    ProjectSettings record;
    std::vector<BYTE> bytes = StoredSettings(record);
    for (const ArchivedField& field : kArchivedFields)
    {
        field.copy(record, built);
        std::vector<BYTE> changed = StoredSettings(record);
        EXPECT_NE(changed, bytes) << field.pszName
                                  << " is not archived, or the built record leaves it at its default";
        bytes = std::move(changed);
    }
    EXPECT_EQ(bytes, StoredSettings(built)) << "the built record archives a field that the table lacks";
}

TEST(ProjectSettingsFields, CopyAssignmentArchiveAndSettingsCopyCarryEveryArchivedField)
{
    ProjectSettings built;
    PopulateProjectSettings(built);
    SetUnarchivedFields(built, true);
    const std::vector<std::string> none;

    // The copy takes every archived field; the others are a new record's, with an empty working directory.
    const ProjectSettings copy(built);
    EXPECT_EQ(DifferingFields(copy, built), none);
    Unarchived fresh = UnarchivedOf(ProjectSettings());
    fresh.strWorkingDirectory.clear();
    EXPECT_EQ(UnarchivedOf(copy), fresh);

    ProjectSettings assigned;
    SetUnarchivedFields(assigned, false);
    const Unarchived own = UnarchivedOf(assigned);
    assigned = built;
    EXPECT_EQ(DifferingFields(assigned, built), none);
    EXPECT_EQ(UnarchivedOf(assigned), own);

    ProjectSettings loaded;
    SetUnarchivedFields(loaded, false);
    LoadAll(StoredSettings(built), [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(DifferingFields(loaded, built), none);
    EXPECT_EQ(UnarchivedOf(loaded), own);

    // The settings copy takes every archived field but the stored results, which stay the target's.
    ProjectSettings settingsCopy;
    SetUnarchivedFields(settingsCopy, false);
    SetOwnStoredResults(settingsCopy);
    ProjectSettings ownResults;
    SetOwnStoredResults(ownResults);
    settingsCopy.CopySettingsData(built);
    EXPECT_EQ(DifferingFields(settingsCopy, built, Fields::Settings), none);
    EXPECT_EQ(DifferingFields(settingsCopy, ownResults, Fields::StoredResults), none);
    EXPECT_EQ(UnarchivedOf(settingsCopy), own);
}
