#include "data/AssayEditList.h"
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "support/TestGlobals.h"
#include "support/core/SavedProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using Refusal = AssayEditList::Refusal;

// One composite's value per assay, keyed by the assay's name, so that a value
// found under another name after an edit shows.
using NamedValues = std::vector<std::pair<std::string, double>>;

// Assays Au (default 1, missing -1), Ag (2, -2), Cu (3, -3) and two composites
// whose values are 10 x the composite's number + the assay's number.
void ThreeAssayProject()
{
    CArray<CString, const CString&> names;
    CArray<double, double> defaults, missings;
    const char* const assays[] = {"Au", "Ag", "Cu"};
    for (int i = 0; i < 3; ++i)
    {
        names.Add(assays[i]);
        defaults.Add(i + 1.0);
        missings.Add(-(i + 1.0));
    }
    CompositeSet& set = g_compositeSet;
    g_projectSettings.UpdateAssayData(names, defaults, missings, g_compositeSet);
    for (int c = 1; c <= 2; ++c)
    {
        Composite composite;
        for (int a = 1; a <= 3; ++a)
        {
            composite.m_aValues.Add(10.0 * c + a);
            composite.m_aLogs.Add(0.0);
        }
        set.m_aComposites.Add(composite);
    }
    set.m_nNbComposites = 2;
    set.UpdateAssayData(g_projectSettings);
}

std::vector<std::string> AssayNames()
{
    std::vector<std::string> names;
    for (const AssayInfo& assay : g_projectSettings.m_aAssays)
        names.push_back(assay.m_strName.str());
    return names;
}

std::vector<std::string> AssayColumnNames()
{
    const CompositeSet& set = g_compositeSet;
    std::vector<std::string> names;
    for (INT_PTR i = set.m_nNbColumns; i < set.m_aColumnNames.GetSize(); ++i)
        names.push_back(set.m_aColumnNames[i].str());
    return names;
}

NamedValues CompositeValues(const CompositeSet& set, INT_PTR nComposite)
{
    NamedValues values;
    const Composite& composite = set.m_aComposites[nComposite];
    for (INT_PTR i = 0; i < composite.m_aValues.GetSize(); ++i)
        values.emplace_back(set.m_aColumnNames[set.m_nNbColumns + i].str(), composite.m_aValues[i]);
    return values;
}

struct EditCase
{
    const char* pszName;
    std::function<void(AssayEditList&)> edits;
    std::vector<std::string> expectedNames;
    std::vector<double> expectedDefaults;
    std::vector<double> expectedMissings;
    NamedValues expectedSecondComposite;
};
} // namespace

// Each case edits the list of Au, Ag, Cu and applies it; the assays, their
// columns and the second composite's values (21, 22, 23) must agree.
TEST(AssayEditList, AppliedEditsMoveTheValuesWithTheirAssays)
{
    const std::vector<EditCase> cases = {
        {"nothing edited",
         [](AssayEditList&) {},
         {"Au", "Ag", "Cu"},
         {1, 2, 3},
         {-1, -2, -3},
         {{"Au", 21}, {"Ag", 22}, {"Cu", 23}}},
        {"rename",
         [](AssayEditList& l) { EXPECT_EQ(l.Edit(1, "Silver", 5, -5), Refusal::none); },
         {"Au", "Silver", "Cu"},
         {1, 5, 3},
         {-1, -5, -3},
         {{"Au", 21}, {"Silver", 22}, {"Cu", 23}}},
        {"rename to a removed assay's name",
         [](AssayEditList& l)
         {
             EXPECT_EQ(l.Remove(0), Refusal::none);
             EXPECT_EQ(l.Edit(2, "Au", 3, -3), Refusal::none);
         },
         {"Ag", "Au"},
         {2, 3},
         {-2, -3},
         {{"Ag", 22}, {"Au", 23}}},
        {"add and remove",
         [](AssayEditList& l)
         {
             EXPECT_EQ(l.Add("Zn", 7, -7), Refusal::none);
             EXPECT_EQ(l.Remove(0), Refusal::none);
         },
         {"Ag", "Cu", "Zn"},
         {2, 3, 7},
         {-2, -3, -7},
         {{"Ag", 22}, {"Cu", 23}, {"Zn", -7}}},
        {"add one and remove it again",
         [](AssayEditList& l)
         {
             EXPECT_EQ(l.Add("Zn", 7, -7), Refusal::none);
             EXPECT_EQ(l.Remove(3), Refusal::none);
         },
         {"Au", "Ag", "Cu"},
         {1, 2, 3},
         {-1, -2, -3},
         {{"Au", 21}, {"Ag", 22}, {"Cu", 23}}},
        {"a removed name added anew is a new assay",
         [](AssayEditList& l)
         {
             EXPECT_EQ(l.Remove(2), Refusal::none);
             EXPECT_EQ(l.Add("Cu", 8, -8), Refusal::none);
         },
         {"Au", "Ag", "Cu"},
         {1, 2, 8},
         {-1, -2, -8},
         {{"Au", 21}, {"Ag", 22}, {"Cu", -8}}},
        {"edit an added assay",
         [](AssayEditList& l)
         {
             EXPECT_EQ(l.Add("Zn", 7, -7), Refusal::none);
             EXPECT_EQ(l.Edit(3, " Pb ", 9, -9), Refusal::none);
         },
         {"Au", "Ag", "Cu", "Pb"},
         {1, 2, 3, 9},
         {-1, -2, -3, -9},
         {{"Au", 21}, {"Ag", 22}, {"Cu", 23}, {"Pb", -9}}},
        {"remove then edit brings the assay back",
         [](AssayEditList& l)
         {
             EXPECT_EQ(l.Remove(0), Refusal::none);
             EXPECT_EQ(l.Edit(0, "Gold", 4, -4), Refusal::none);
         },
         {"Gold", "Ag", "Cu"},
         {4, 2, 3},
         {-4, -2, -3},
         {{"Gold", 21}, {"Ag", 22}, {"Cu", 23}}},
        {"duplicate names refused",
         [](AssayEditList& l)
         {
             EXPECT_EQ(l.Add("Cu", 7, -7), Refusal::duplicateName);
             EXPECT_EQ(l.Edit(0, "Ag", 7, -7), Refusal::duplicateName);
             EXPECT_EQ(l.Add("Zn", 7, -7), Refusal::none);
             EXPECT_EQ(l.Add("Zn ", 8, -8), Refusal::duplicateName);
             EXPECT_EQ(l.Add("   ", 8, -8), Refusal::emptyName);
             // Names differ by case.
             EXPECT_EQ(l.Edit(3, "CU", 7, -7), Refusal::none);
         },
         {"Au", "Ag", "Cu", "CU"},
         {1, 2, 3, 7},
         {-1, -2, -3, -7},
         {{"Au", 21}, {"Ag", 22}, {"Cu", 23}, {"CU", -7}}},
        {"the last assay refused",
         [](AssayEditList& l)
         {
             EXPECT_EQ(l.Remove(0), Refusal::none);
             EXPECT_EQ(l.Remove(1), Refusal::none);
             EXPECT_EQ(l.Remove(2), Refusal::lastAssay);
             EXPECT_EQ(l.Remove(5), Refusal::noEntry);
         },
         {"Cu"},
         {3},
         {-3},
         {{"Cu", 23}}},
    };
    for (const EditCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        ResetTestGlobals();
        ThreeAssayProject();

        AssayEditList list;
        list.Fill(g_projectSettings);
        c.edits(list);
        ASSERT_TRUE(ApplyAssayEdits(list, g_projectSettings, g_compositeSet));

        EXPECT_EQ(AssayNames(), c.expectedNames);
        EXPECT_EQ(AssayColumnNames(), c.expectedNames);
        EXPECT_EQ(g_projectSettings.m_nNbAssays, static_cast<int>(c.expectedNames.size()));
        EXPECT_EQ(g_compositeSet.m_nNbAssays, static_cast<LONG>(c.expectedNames.size()));
        std::vector<double> defaults, missings;
        for (const AssayInfo& assay : g_projectSettings.m_aAssays)
        {
            defaults.push_back(assay.m_dDefaultValue);
            missings.push_back(assay.m_dMissingValue);
        }
        EXPECT_EQ(defaults, c.expectedDefaults);
        EXPECT_EQ(missings, c.expectedMissings);
        EXPECT_EQ(CompositeValues(g_compositeSet, 1), c.expectedSecondComposite);
        EXPECT_EQ(g_compositeSet.m_aComposites[0].m_aValues.GetSize(),
                  static_cast<INT_PTR>(c.expectedNames.size()));
        EXPECT_EQ(g_projectSettings.m_aUseExternalDistribution.GetSize(),
                  static_cast<INT_PTR>(c.expectedNames.size()));
    }
}

TEST(AssayEditList, ShowsRemovedEntriesMarkedUntilApplied)
{
    ThreeAssayProject();
    AssayEditList list;
    list.Fill(g_projectSettings);
    ASSERT_EQ(list.Remove(1), Refusal::none);
    EXPECT_EQ(list.DisplayName(0), "Au");
    EXPECT_EQ(list.DisplayName(1), "REMOVED-Ag");
    EXPECT_EQ(list.m_anState[1], AssayEditList::kRemoved);
    // A removed entry's name is free again.
    EXPECT_FALSE(list.HoldsName("Ag"));
}

// A list that no dialog could make is refused without touching the project.
TEST(AssayEditList, RefusesAListWithoutAssaysOrWithANameTwice)
{
    ThreeAssayProject();
    const std::vector<std::string> before = AssayNames();
    AssayEditList empty;
    empty.Fill(g_projectSettings);
    for (LONG& nState : empty.m_anState)
        nState = AssayEditList::kRemoved;
    EXPECT_FALSE(ApplyAssayEdits(empty, g_projectSettings, g_compositeSet));

    AssayEditList twice;
    twice.Fill(g_projectSettings);
    twice.m_astrNames[2] = "Au";
    EXPECT_FALSE(ApplyAssayEdits(twice, g_projectSettings, g_compositeSet));

    AssayEditList stale;
    stale.Fill(g_projectSettings);
    stale.m_nProjectAssays = 2;
    EXPECT_FALSE(ApplyAssayEdits(stale, g_projectSettings, g_compositeSet));

    EXPECT_EQ(AssayNames(), before);
    EXPECT_EQ(CompositeValues(g_compositeSet, 0), (NamedValues{{"Au", 11}, {"Ag", 12}, {"Cu", 13}}));
}

// The fixture project (Cu, Au and its composites): Cu renamed Copper, Ag added,
// Au removed; saved and loaded, every composite holds its former Cu value under
// Copper and Ag's missing value.
TEST(AssayEditList, EditedProjectKeepsEachValueWithItsAssayThroughSaveAndLoad)
{
    BuildFixtureProject();
    const CompositeSet& before = g_compositeSet;
    ASSERT_GT(before.m_nNbComposites, 0);
    std::vector<double> copper;
    for (const Composite& composite : before.m_aComposites)
        copper.push_back(composite.m_aValues[0]);

    AssayEditList list;
    list.Fill(g_projectSettings);
    ASSERT_EQ(list.m_astrNames[0], "Cu");
    ASSERT_EQ(list.Edit(0, "Copper", 0.5, -99.0), Refusal::none);
    ASSERT_EQ(list.Add("Ag", 1.5, -5.0), Refusal::none);
    ASSERT_EQ(list.Remove(1), Refusal::none);
    ASSERT_TRUE(ApplyAssayEdits(list, g_projectSettings, g_compositeSet));

    NewProject loaded;
    ASSERT_TRUE(LoadProject(SaveProject(ProgramProject()), loaded.Records()));
    ASSERT_TRUE(loaded.settings.HoldsTogether());
    ASSERT_TRUE(loaded.composites.HoldsTogether());
    ASSERT_EQ(loaded.settings.m_nNbAssays, 2);
    EXPECT_EQ(loaded.settings.m_aAssays[0].m_strName, "Copper");
    EXPECT_EQ(loaded.settings.m_aAssays[0].m_dMissingValue, -99.0);
    EXPECT_EQ(loaded.settings.m_aAssays[1].m_strName, "Ag");
    EXPECT_EQ(loaded.settings.m_aAssays[1].m_dDefaultValue, 1.5);
    ASSERT_EQ(loaded.composites.m_nNbComposites, static_cast<LONG>(copper.size()));
    for (INT_PTR i = 0; i < loaded.composites.m_nNbComposites; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(CompositeValues(loaded.composites, i),
                  (NamedValues{{"Copper", copper[static_cast<size_t>(i)]}, {"Ag", -5.0}}));
    }
    EXPECT_EQ(loaded.composites.m_aAssayMax.GetSize(), 2);
    EXPECT_EQ(loaded.composites.m_aAssayMax[1], -5.0);
}
