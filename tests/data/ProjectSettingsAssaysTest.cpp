#include "data/ProjectSettings.h"

#include "support/core/ProjectSettingsTestRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
constexpr LONG kCurrentVersion = 1014;

struct NewList
{
    std::vector<std::string> names;
    std::vector<double> defaults;
    std::vector<double> missings;
};

BOOL Update(ProjectSettings& p, const NewList& list)
{
    CArray<CString, const CString&> names;
    CArray<double, double> defaults, missings;
    for (size_t i = 0; i < list.names.size(); ++i)
    {
        names.Add(CString(list.names[i]));
        defaults.Add(list.defaults[i]);
        missings.Add(list.missings[i]);
    }
    return p.UpdateAssayData(names, defaults, missings, g_compositeSet);
}

std::vector<std::string> AssayNames(const ProjectSettings& p)
{
    std::vector<std::string> names;
    for (const AssayInfo& assay : p.m_aAssays)
        names.push_back(assay.m_strName.str());
    return names;
}

template <class T, class A> std::vector<T> Entries(const CArray<T, A>& array)
{
    return std::vector<T>(array.begin(), array.end());
}

std::vector<std::string> Texts(const CArray<CString, const CString&>& array)
{
    std::vector<std::string> texts;
    for (const CString& text : array)
        texts.push_back(text.str());
    return texts;
}

// Assays Au, Ag and Cu, each of its settings and per-assay entries marked with
// the assay's number (1, 2, 3), and g_compositeSet holding their columns and two composites.
ProjectSettings ThreeAssays()
{
    ProjectSettings p;
    const char* const names[] = {"Au", "Ag", "Cu"};
    p.m_nNbAssays = 3;
    p.m_nNbDirections = 1;
    p.m_aDirections.Add(TestDirection("N45E", 3));
    p.m_aSavedDirections.Add(TestDirection("Stored", 3));
    p.m_aModelVariograms.SetSize(Direction::kNbKinds);
    p.m_aUseExternalDistribution.SetSize(3);
    p.m_aDistributionComposites.SetSize(3);
    for (int i = 0; i < 3; ++i)
    {
        const double mark = i + 1;
        p.m_aAssays.Add(TestAssay(names[i], mark));
        p.m_aAssayMinLimits.Add(mark);
        p.m_aAssayMaxLimits.Add(10.0 * mark);
        p.m_aUseExternalDistribution[i] = i == 1 ? 0 : 1;
        p.m_aDistributionComposites[i] = TestDistribution(3, 100.0 * mark);
        for (CArray<Variogram>& models : p.m_aModelVariograms)
            models.Add(TestModel(names[i], mark));
        for (Direction* direction : {&p.m_aDirections[0], &p.m_aSavedDirections[0]})
        {
            direction->m_aColour[i] = RGB(0, 0, static_cast<BYTE>(mark));
            direction->m_aNbPairs[1][i] = 100 * (i + 1);
            direction->m_aGraphPoints[2][i][0].m_dY = mark;
        }
    }
    p.m_aCells.SetSize(4);
    p.m_aSavedVariograms.Add(TestModel("Library", 1.0));
    p.m_bVariogramsCalculated = p.m_bHistogramsCalculated = p.m_bScattergramsCalculated = 1;
    p.m_nGraphKind = 0;
    p.m_nModellingComponent = 1;
    p.m_nActiveItem = 2;
    p.m_nVariogramType = p.m_nHistogramScale = p.m_nScattergramType = 1;
    p.m_nLastScattergram = p.m_nLastScattergramType = p.m_nLastHistogram = 1;
    p.m_nLastHistogramScale = p.m_nLastVariogram = p.m_nLastVariogramType = 1;

    CompositeSet& set = g_compositeSet;
    for (int i = 0; i < 3; ++i)
    {
        set.m_aColumnNames.Add(names[i]);
        set.m_aColumnDisplayNames.Add(names[i]);
        set.m_aColumnPositions.Add(10 * (i + 1));
        set.m_aColumnLengths.Add(i + 5);
        set.m_aColumnDecimals.Add(i);
    }
    set.m_nNbAssays = 3;
    for (int c = 0; c < 2; ++c)
    {
        Composite composite(3);
        for (int i = 0; i < 3; ++i)
        {
            composite.m_aValues[i] = 3.0 * c + i + 1;
            composite.m_aLogs[i] = std::log(composite.m_aValues[i]);
            composite.m_aNormalScores[i] = 0.1 * (i + 1);
        }
        set.m_aComposites.Add(composite);
    }
    set.m_nNbComposites = 2;
    return p;
}

std::vector<BYTE> StoredComposites()
{
    return StoredBytes([](CArchive& ar)
                       { g_compositeSet.Serialize(ar, kCurrentVersion, g_projectSettings.m_nNbAssays); });
}
} // namespace

TEST(ProjectSettingsAssays, RemovedAndAddedAssaysMoveEveryPerAssayEntry)
{
    ProjectSettings p = ThreeAssays();
    EXPECT_EQ(Update(p, {{"Ag", "Cu", "Zn"}, {0.0, 0.0, 7.0}, {-2.0, -3.0, -99.0}}), TRUE);

    ASSERT_EQ(AssayNames(p), (std::vector<std::string>{"Ag", "Cu", "Zn"}));
    EXPECT_EQ(p.m_nNbAssays, 3);
    EXPECT_EQ(p.m_aAssays[0].m_dVarioMaxValue, 20.0);
    EXPECT_EQ(p.m_aAssays[1].m_dVarioMaxValue, 30.0);
    EXPECT_EQ(p.m_aAssays[2].m_dVarioMaxValue, 100.0);
    EXPECT_EQ(p.m_aAssays[2].m_dDefaultValue, 7.0);
    EXPECT_EQ(p.m_aAssays[2].m_dMissingValue, -99.0);

    EXPECT_EQ(Entries(p.m_aUseExternalDistribution), (std::vector<int>{0, 1, 0}));
    ASSERT_EQ(p.m_aDistributionComposites.GetSize(), 3);
    EXPECT_EQ(p.m_aDistributionComposites[1].m_aComposites[0].m_aValues[0], 300.0);
    EXPECT_EQ(p.m_aDistributionComposites[1].m_pFlatFile->getFullPath(), "/data/external.csv");
    EXPECT_TRUE(p.m_aDistributionComposites[2].m_aComposites.IsEmpty());
    EXPECT_EQ(Entries(p.m_aAssayMinLimits), (std::vector<double>{2.0, 3.0, 0.0}));
    EXPECT_EQ(Entries(p.m_aAssayMaxLimits), (std::vector<double>{20.0, 30.0, 0.0}));
    ASSERT_EQ(p.m_aModelVariograms.GetSize(), Direction::kNbKinds);
    for (const CArray<Variogram>& models : p.m_aModelVariograms)
    {
        ASSERT_EQ(models.GetSize(), 3);
        EXPECT_EQ(models[0].m_strName, "Ag");
        EXPECT_EQ(models[1].m_strName, "Cu");
        EXPECT_TRUE(models[2].m_aComponents.IsEmpty());
    }
    for (const Direction* direction : {&p.m_aDirections[0], &p.m_aSavedDirections[0]})
    {
        EXPECT_EQ(Entries(direction->m_aColour), (std::vector<COLORREF>{RGB(0, 0, 2), RGB(0, 0, 3), 0}));
        EXPECT_EQ(Entries(direction->m_aNbPairs[1]), (std::vector<LONG>{200, 300, 0}));
        EXPECT_EQ(direction->m_aGraphPoints[2][1][0].m_dY, 3.0);
        EXPECT_TRUE(direction->m_aGraphPoints[2][2].IsEmpty());
    }

    // Results and the graph shown belonged to the former assays.
    EXPECT_TRUE(p.m_aCells.IsEmpty());
    EXPECT_TRUE(p.m_aSavedVariograms.IsEmpty());
    EXPECT_EQ(p.m_bVariogramsCalculated + p.m_bHistogramsCalculated + p.m_bScattergramsCalculated, 0);
    EXPECT_EQ(p.m_nGraphKind, 3);
    EXPECT_EQ(p.m_nModellingComponent, -1);
    EXPECT_EQ(p.m_nActiveItem + p.m_nVariogramType + p.m_nHistogramScale + p.m_nScattergramType, 0);
    EXPECT_EQ(p.m_nLastScattergram + p.m_nLastScattergramType + p.m_nLastHistogram + p.m_nLastHistogramScale +
                  p.m_nLastVariogram + p.m_nLastVariogramType,
              0);

    const CompositeSet& set = g_compositeSet;
    const std::vector<std::string> columns{"Name", "X Coordinate", "Y Coordinate", "Z Coordinate", "Ag", "Cu",
                                           "Zn"};
    EXPECT_EQ(Texts(set.m_aColumnNames), columns);
    EXPECT_EQ(Texts(set.m_aColumnDisplayNames), columns);
    EXPECT_EQ(Entries(set.m_aColumnPositions), (std::vector<LONG>{0, 0, 0, 0, 20, 30, 0}));
    EXPECT_EQ(Entries(set.m_aColumnLengths), (std::vector<LONG>{0, 0, 0, 0, 6, 7, 0}));
    EXPECT_EQ(Entries(set.m_aColumnDecimals), (std::vector<LONG>{2, 2, 2, 2, 1, 2, 2}));
    ASSERT_EQ(set.m_aComposites.GetSize(), 2);
    for (int c = 0; c < 2; ++c)
    {
        const Composite& composite = set.m_aComposites[c];
        EXPECT_EQ(Entries(composite.m_aValues), (std::vector<double>{3.0 * c + 2, 3.0 * c + 3, -99.0}));
        EXPECT_EQ(Entries(composite.m_aLogs),
                  (std::vector<double>{std::log(3.0 * c + 2), std::log(3.0 * c + 3), 1e38}));
        EXPECT_EQ(Entries(composite.m_aNormalScores), (std::vector<double>{0.1 * 2, 0.1 * 3, 0.0}));
    }
}

TEST(ProjectSettingsAssays, TheCurrentNamesChangeNothing)
{
    ProjectSettings p = ThreeAssays();
    const std::vector<BYTE> settings = StoredSettings(p);
    const std::vector<BYTE> composites = StoredComposites();

    Update(p, {{"Au", "Ag", "Cu"}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}});

    EXPECT_EQ(StoredSettings(p), settings);
    EXPECT_EQ(StoredComposites(), composites);
    EXPECT_EQ(p.m_bVariogramsCalculated, 1);
    EXPECT_EQ(Entries(g_compositeSet.m_aComposites[1].m_aNormalScores),
              (std::vector<double>{0.1 * 1, 0.1 * 2, 0.1 * 3}));
}

TEST(ProjectSettingsAssays, RenamedAssayRenamesItsCompositeColumn)
{
    ProjectSettings p = ThreeAssays();
    // The variable editor renames the assay record before it applies the list.
    p.m_aAssays[1].m_strName = "Pb";
    Update(p, {{"Au", "Pb", "Cu"}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}});

    EXPECT_EQ(Texts(g_compositeSet.m_aColumnNames)[5], "Pb");
    EXPECT_EQ(Texts(g_compositeSet.m_aColumnDisplayNames)[5], "Pb");
    EXPECT_EQ(g_compositeSet.m_aComposites[0].m_aValues[1], 2.0);
    EXPECT_EQ(p.m_aAssays[1].m_dVarioMaxValue, 20.0);
    EXPECT_EQ(p.m_bVariogramsCalculated, 1);
    EXPECT_EQ(p.m_nGraphKind, 0);
}

TEST(ProjectSettingsAssays, NamesDifferingInCaseAreDifferentAssays)
{
    ProjectSettings p = ThreeAssays();
    Update(p, {{"Au", "Ag", "CU"}, {0.0, 0.0, 1.0}, {0.0, 0.0, 4.0}});

    EXPECT_EQ(AssayNames(p), (std::vector<std::string>{"Au", "Ag", "CU"}));
    EXPECT_EQ(p.m_aAssays[2].m_dVarioMaxValue, 100.0);
    EXPECT_EQ(p.m_nGraphKind, 3);
    const Composite& composite = g_compositeSet.m_aComposites[0];
    EXPECT_EQ(Entries(composite.m_aValues), (std::vector<double>{1.0, 2.0, 4.0}));
    // A positive missing value has its logarithm.
    EXPECT_EQ(composite.m_aLogs[2], std::log(4.0));
}

TEST(ProjectSettingsAssays, NameListedTwiceMakesOneAssayAndEveryListFollowsTheCount)
{
    ProjectSettings p = ThreeAssays();
    Update(p, {{"Au", "Ag", "Cu", "Zn", "Zn"}, {0.0, 0.0, 0.0, 1.0, 2.0}, {0.0, 0.0, 0.0, -1.0, -2.0}});

    EXPECT_EQ(AssayNames(p), (std::vector<std::string>{"Au", "Ag", "Cu", "Zn"}));
    EXPECT_EQ(p.m_nNbAssays, 4);
    EXPECT_EQ(p.m_aAssays[3].m_dMissingValue, -1.0);
    for (INT_PTR size : {p.m_aUseExternalDistribution.GetSize(), p.m_aDistributionComposites.GetSize(),
                         p.m_aAssayMinLimits.GetSize(), p.m_aAssayMaxLimits.GetSize(),
                         g_compositeSet.m_aComposites[0].m_aValues.GetSize(),
                         g_compositeSet.m_aColumnNames.GetSize() - CompositeSet::kFixedColumns})
        EXPECT_EQ(size, 4);

    // The record saves and loads back with every per-assay list in step.
    const std::vector<BYTE> bytes = StoredSettings(p);
    ProjectSettings loaded;
    loaded.m_nDocumentVersion = kCurrentVersion;
    LoadAll(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(StoredSettings(loaded), bytes);
}
