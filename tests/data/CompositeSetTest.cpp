#include "data/CompositeSet.h"

#include "data/ProjectSettings.h"
#include "data/base_classes/UserFlatFileFactory.h"
#include "platform/core/CArchive.h"
#include "support/core/ArchiveTestHelpers.h"
#include "support/core/ExpectedBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace
{
Composite Sample(const std::string& name, double x, double y, double z, std::vector<double> values = {})
{
    Composite composite(static_cast<LONG>(values.size()));
    composite.m_strName = name.c_str();
    composite.m_pos = DPoint3D(x, y, z);
    for (size_t i = 0; i < values.size(); ++i)
        composite.m_aValues[static_cast<INT_PTR>(i)] = values[i];
    return composite;
}

void Fill(CompositeSet& set, const std::vector<Composite>& composites)
{
    set.m_aComposites.RemoveAll();
    for (const Composite& composite : composites)
        set.m_aComposites.Add(composite);
    set.m_nNbComposites = static_cast<LONG>(composites.size());
}

std::vector<std::string> Names(const CArray<Composite, Composite>& composites)
{
    std::vector<std::string> names;
    for (const Composite& composite : composites)
        names.push_back(composite.m_strName.str());
    return names;
}

template <class T, class A> std::vector<T> Entries(const CArray<T, A>& array)
{
    return std::vector<T>(array.begin(), array.end());
}

// The Shell sort the records use, written out apart on plain
// keys: gaps 2^k - 1 halved down to 1, a walk stopping at the first pair in order.
std::vector<int> ReferenceShellSortOrder(std::vector<double> keys, int start, int finish, bool ascending)
{
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    const int n = finish - start + 1;
    int gap = 2;
    while (gap <= n)
        gap *= 2;
    gap -= 1;
    for (;;)
    {
        gap /= 2;
        if (gap == 0)
            break;
        for (int i = 0; i <= n - gap - 1; ++i)
        {
            int j = i;
            while (j >= 0)
            {
                const double first = keys[start + j + gap];
                const double second = keys[start + j];
                if (ascending ? !(first < second) : !(first > second))
                    break;
                std::swap(keys[start + j + gap], keys[start + j]);
                std::swap(order[start + j + gap], order[start + j]);
                j -= gap;
            }
        }
    }
    return order;
}
} // namespace

TEST(CompositeSet, NewSetHasFourFixedColumnsAndAPlaceholderDescription)
{
    const CompositeSet set;
    const std::vector<CString> names = {"Name", "X Coordinate", "Y Coordinate", "Z Coordinate"};
    EXPECT_EQ(Entries(set.m_aColumnNames), names);
    EXPECT_EQ(Entries(set.m_aColumnDisplayNames), names);
    EXPECT_EQ(Entries(set.m_aColumnPositions), std::vector<LONG>(4, 0));
    EXPECT_EQ(Entries(set.m_aColumnLengths), std::vector<LONG>(4, 0));
    EXPECT_EQ(Entries(set.m_aColumnDecimals), std::vector<LONG>(4, 2));
    EXPECT_EQ(set.m_aLoadDataItems.GetSize(), 4);
    EXPECT_EQ(set.m_nNbColumns, 4);
    EXPECT_EQ(set.m_nNbAssays + set.m_nNbComposites + set.m_bSortedByZ, 0);
    EXPECT_EQ(set.m_dMaxX, -1e38);
    EXPECT_EQ(set.m_dMinZ, 1e38);
    ASSERT_NE(set.m_pFlatFile, nullptr);
    EXPECT_EQ(set.m_pFlatFile->getColumns(), (std::vector<FlatFileColumn>{{"", kFlatFilePlaceholder, 0.0}}));
}

// --- Sorts ---------------------------------------------------------------

TEST(CompositeSetSort, EqualKeysAreNeverExchangedWithEachOther)
{
    CompositeSet set;
    Fill(set, {Sample("a", 0, 0, 3), Sample("b", 0, 0, 1), Sample("c", 0, 0, 2), Sample("d", 0, 0, 1)});
    ASSERT_EQ(set.SortZ(0, 3, TRUE), 1);
    // Gap 3 swaps a and d; gap 1 then finds every pair in order, b stays behind d.
    EXPECT_EQ(Names(set.m_aComposites), (std::vector<std::string>{"d", "b", "c", "a"}));
    EXPECT_EQ(set.m_bSortedByZ, 0);
}

struct SortMember
{
    const char* name;
    int (*sort)(CompositeSet&, LONG, LONG, BOOL);
    double (*key)(const Composite&);
};

const SortMember kSortMembers[] = {
    {"SortX", [](CompositeSet& s, LONG a, LONG b, BOOL up) { return s.SortX(a, b, up); },
     [](const Composite& c) { return c.m_pos.m_dX; }},
    {"SortY", [](CompositeSet& s, LONG a, LONG b, BOOL up) { return s.SortY(a, b, up); },
     [](const Composite& c) { return c.m_pos.m_dY; }},
    {"SortZ", [](CompositeSet& s, LONG a, LONG b, BOOL up) { return s.SortZ(a, b, up); },
     [](const Composite& c) { return c.m_pos.m_dZ; }},
    {"SortByAssay",
     [](CompositeSet& s, LONG a, LONG b, BOOL up)
     { return CompositeSet::SortByAssay(s.m_aComposites, a, b, 1, up); },
     [](const Composite& c) { return c.m_aValues[1]; }},
};

class CompositeSetSortMember : public testing::TestWithParam<SortMember>
{
};

TEST_P(CompositeSetSortMember, OrderMatchesAReferenceShellSortOnRandomRanges)
{
    std::mt19937 random(20240611);
    for (int trial = 0; trial < 300; ++trial)
    {
        const int size = 2 + static_cast<int>(random() % 40);
        std::vector<Composite> composites;
        for (int i = 0; i < size; ++i)
        {
            // Few distinct keys, so that equal keys meet across every gap.
            const auto key = [&random] { return static_cast<double>(random() % 5) - 2.0; };
            composites.push_back(Sample(std::to_string(i), key(), key(), key(), {key(), key()}));
        }
        CompositeSet set;
        Fill(set, composites);
        const int start = static_cast<int>(random() % static_cast<unsigned>(size - 1));
        const int finish = start + 1 + static_cast<int>(random() % static_cast<unsigned>(size - start - 1));
        const bool ascending = random() % 2 == 0;

        std::vector<double> keys;
        for (const Composite& composite : composites)
            keys.push_back(GetParam().key(composite));
        std::vector<std::string> expected;
        for (int index : ReferenceShellSortOrder(keys, start, finish, ascending))
            expected.push_back(std::to_string(index));

        ASSERT_EQ(GetParam().sort(set, start, finish, ascending ? TRUE : FALSE), 1);
        ASSERT_EQ(Names(set.m_aComposites), expected) << "trial " << trial;
    }
}

TEST_P(CompositeSetSortMember, RefusesRangesOutsideTheCompositesAndChangesNothing)
{
    CompositeSet set;
    Fill(set, {Sample("a", 3, 3, 3, {0, 3}), Sample("b", 2, 2, 2, {0, 2}), Sample("c", 1, 1, 1, {0, 1})});
    const std::vector<std::string> before = Names(set.m_aComposites);
    const bool singleAllowed = std::string(GetParam().name) == "SortZ";
    const struct
    {
        LONG start, finish;
        int expected;
    } cases[] = {{1, 1, singleAllowed ? 1 : 0}, {-1, 2, 0}, {0, 3, 0}, {2, 1, 0}};
    for (const auto& range : cases)
    {
        EXPECT_EQ(GetParam().sort(set, range.start, range.finish, TRUE), range.expected)
            << range.start << ".." << range.finish;
        EXPECT_EQ(Names(set.m_aComposites), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Members, CompositeSetSortMember, testing::ValuesIn(kSortMembers),
                         [](const testing::TestParamInfo<SortMember>& caseInfo)
                         { return caseInfo.param.name; });

TEST(CompositeSetSort, CoordinateSortsStopAtTheCountNotTheArray)
{
    CompositeSet set;
    Fill(set, {Sample("a", 0, 0, 2), Sample("b", 0, 0, 1), Sample("c", 0, 0, 0)});
    set.m_nNbComposites = 2;
    EXPECT_EQ(set.SortZ(0, 2, TRUE), 0);
    EXPECT_EQ(set.SortZ(0, 1, TRUE), 1);
    EXPECT_EQ(Names(set.m_aComposites), (std::vector<std::string>{"b", "a", "c"}));
}

// --- Assay extremes ------------------------------------------------------

TEST(CompositeSet, CalcAssayExtremesScanTheWholeArray)
{
    CompositeSet set;
    EXPECT_EQ(set.CalcAssayMinimum(0), 9e30);
    EXPECT_EQ(set.CalcAssayMaximum(0), -9e30);
    Fill(set, {Sample("a", 0, 0, 0, {2.5, -1.0}), Sample("b", 0, 0, 0, {4.0, -3.0})});
    set.m_nNbComposites = 0; // the array, not the count
    EXPECT_EQ(set.CalcAssayMinimum(0), 2.5);
    EXPECT_EQ(set.CalcAssayMaximum(0), 4.0);
    EXPECT_EQ(set.CalcAssayMinimum(1), -3.0);
    EXPECT_EQ(set.CalcAssayMaximum(1), -1.0);
}

TEST(CompositeSet, UpdateAssayDataKeepsTheTrueExtremesOfEachAssay)
{
    g_projectSettings.m_nNbAssays = 3;
    CompositeSet set;
    set.m_aAssayMax.Add(99.0);
    Fill(set, {Sample("a", 0, 0, 0, {2.5, -1.0, 0.0}), Sample("b", 0, 0, 0, {4.0, -3.0, 0.0})});
    set.UpdateAssayData(g_projectSettings);
    EXPECT_EQ(set.m_nNbAssays, 3);
    // All positive: the minimum is the smallest value, not 0; all negative likewise for the maximum.
    EXPECT_EQ(Entries(set.m_aAssayMin), (std::vector<double>{2.5, -3.0, 0.0}));
    EXPECT_EQ(Entries(set.m_aAssayMax), (std::vector<double>{4.0, -1.0, 0.0}));

    CompositeSet empty;
    empty.UpdateAssayData(g_projectSettings);
    EXPECT_EQ(Entries(empty.m_aAssayMin), std::vector<double>(3, 1e38));
    EXPECT_EQ(Entries(empty.m_aAssayMax), std::vector<double>(3, -1e38));
}

// --- Emptying and copying -------------------------------------------------

namespace
{
// A set of two assays with every field set.
CompositeSet FilledSet()
{
    CompositeSet set;
    set.m_nNbAssays = 2;
    Composite a = Sample("DH-1", 10.0, 20.0, 30.0, {1.5, 2.5});
    a.m_aLogs.SetSize(2);
    a.m_aLogs[0] = 0.405;
    a.m_aLogs[1] = 0.916;
    a.m_nEnvelope = 0;
    a.m_nReserved = 3;
    a.m_aScatFlags[kScatXLogY].Add(1);
    Composite b = Sample("DH-2, \"deep\"", -5.0, 0.5, 1e6, {-999.0, 7.0});
    b.m_aScatFlags[kScatLogXY].Add(0);
    b.m_aScatFlags[kScatLogXY].Add(1);
    Composite c = Sample("", 0.0, 0.0, 0.0, {0.0, 0.0});
    Fill(set, {a, b, c});
    set.m_bSortedByZ = 1;
    for (const char* assay : {"Au", "Cu"})
    {
        set.m_aColumnNames.Add(assay);
        set.m_aColumnDisplayNames.Add(CString("Display ") + assay);
        set.m_aColumnPositions.Add(12);
        set.m_aColumnLengths.Add(8);
        set.m_aColumnDecimals.Add(3);
    }
    set.m_nReserved1 = 41;
    set.m_nReserved2 = 42;
    set.m_aAssayMax.Add(1.5);
    set.m_aAssayMax.Add(7.0);
    set.m_aAssayMin.Add(-999.0);
    set.m_aAssayMin.Add(0.0);
    set.m_aBenchFirst.Add(0);
    set.m_aBenchLast.Add(2);
    set.m_dMaxX = 10.0;
    set.m_dMaxY = 20.0;
    set.m_dMaxZ = 1e6;
    set.m_dMinX = -5.0;
    set.m_dMinY = 0.0;
    set.m_dMinZ = 0.0;
    set.m_importRotation.SetAngles(30.0, -10.0, 5.0);
    set.m_importRotation.SetCentre(DPoint3D(1.0, 2.0, 3.0));
    set.m_importRotation.SetInverse(1);
    set.m_exportRotation.SetAngles(90.0, 0.0, 0.0);
    set.m_aLoadDataItems[2].m_strName = "Y";
    set.m_aLoadDataItems[2].m_nIndex = 2;
    set.m_aLoadDataItems[2].m_dValue = 0.5;
    const std::string names[] = {"Name", "X Coordinate", "Y Coordinate", "Z Coordinate", "Au", "Cu"};
    const LONG types[] = {kFlatFileText,   kFlatFileDouble, kFlatFileDouble,
                          kFlatFileDouble, kFlatFileDouble, kFlatFileDouble};
    const double missing[] = {-999999999.0, -999999999.0, -999999999.0,
                              -999999999.0, -999999999.0, -999999999.0};
    set.m_pFlatFile = UserFlatFileFactoryEx(std::move(set.m_pFlatFile), names, types, missing, 6);
    set.m_pFlatFile->setMembers("/data/holes.cmp", kFlatFileDelimitedText, ';', true);
    return set;
}

void ExpectSameRotation(const CParamsRotation& a, const CParamsRotation& b)
{
    EXPECT_EQ(a.GetTheta(), b.GetTheta());
    EXPECT_EQ(a.GetPhi(), b.GetPhi());
    EXPECT_EQ(a.GetPsi(), b.GetPsi());
    EXPECT_TRUE(a.GetCentre() == b.GetCentre());
    EXPECT_EQ(a.GetInverse(), b.GetInverse());
}

void ExpectSameComposites(const CompositeSet& a, const CompositeSet& b)
{
    ASSERT_EQ(a.m_aComposites.GetSize(), b.m_aComposites.GetSize());
    for (INT_PTR i = 0; i < a.m_aComposites.GetSize(); ++i)
    {
        const Composite& x = a.m_aComposites[i];
        const Composite& y = b.m_aComposites[i];
        EXPECT_EQ(x.m_strName, y.m_strName);
        EXPECT_TRUE(x.m_pos == y.m_pos);
        EXPECT_EQ(x.m_nReserved, y.m_nReserved);
        EXPECT_EQ(x.m_nEnvelope, y.m_nEnvelope);
        EXPECT_EQ(Entries(x.m_aValues), Entries(y.m_aValues));
        EXPECT_EQ(Entries(x.m_aLogs), Entries(y.m_aLogs));
        for (int variant = 0; variant < kScatVariants; ++variant)
            EXPECT_EQ(Entries(x.m_aScatFlags[variant]), Entries(y.m_aScatFlags[variant]));
    }
}

// Every field that assignment copies.
void ExpectSameData(const CompositeSet& a, const CompositeSet& b)
{
    EXPECT_EQ(a.m_nNbAssays, b.m_nNbAssays);
    EXPECT_EQ(a.m_nNbComposites, b.m_nNbComposites);
    EXPECT_EQ(a.m_bSortedByZ, b.m_bSortedByZ);
    EXPECT_EQ(a.m_nNbColumns, b.m_nNbColumns);
    EXPECT_EQ(Entries(a.m_aColumnNames), Entries(b.m_aColumnNames));
    EXPECT_EQ(Entries(a.m_aColumnDisplayNames), Entries(b.m_aColumnDisplayNames));
    EXPECT_EQ(Entries(a.m_aColumnPositions), Entries(b.m_aColumnPositions));
    EXPECT_EQ(Entries(a.m_aColumnLengths), Entries(b.m_aColumnLengths));
    EXPECT_EQ(Entries(a.m_aColumnDecimals), Entries(b.m_aColumnDecimals));
    EXPECT_EQ(a.m_nReserved1, b.m_nReserved1);
    EXPECT_EQ(a.m_nReserved2, b.m_nReserved2);
    EXPECT_EQ(Entries(a.m_aAssayMax), Entries(b.m_aAssayMax));
    EXPECT_EQ(Entries(a.m_aAssayMin), Entries(b.m_aAssayMin));
    ExpectSameComposites(a, b);
    const double extentsA[] = {a.m_dMaxX, a.m_dMaxY, a.m_dMaxZ, a.m_dMinX, a.m_dMinY, a.m_dMinZ};
    const double extentsB[] = {b.m_dMaxX, b.m_dMaxY, b.m_dMaxZ, b.m_dMinX, b.m_dMinY, b.m_dMinZ};
    EXPECT_TRUE(std::equal(std::begin(extentsA), std::end(extentsA), std::begin(extentsB)));
    ExpectSameRotation(a.m_importRotation, b.m_importRotation);
}
} // namespace

TEST(CompositeSet, DeleteCompositesKeepsColumnsExtentsAndDescription)
{
    CompositeSet set = FilledSet();
    set.DeleteComposites();
    EXPECT_EQ(set.m_nNbComposites, 0);
    EXPECT_TRUE(set.m_aComposites.IsEmpty());
    EXPECT_EQ(set.m_bSortedByZ, 0);
    EXPECT_TRUE(set.m_aAssayMax.IsEmpty() && set.m_aAssayMin.IsEmpty());
    EXPECT_EQ(set.m_nNbAssays, 2);
    EXPECT_EQ(set.m_aColumnNames.GetSize(), 6);
    EXPECT_EQ(set.m_dMaxZ, 1e6);
    EXPECT_EQ(set.m_importRotation.GetTheta(), 30.0);
    EXPECT_EQ(set.m_pFlatFile->getFullPath(), "/data/holes.cmp");
}

TEST(CompositeSet, ResetToDefaultsEmptiesDataButKeepsLayoutRotationsAndDescription)
{
    CompositeSet set = FilledSet();
    set.m_nNbColumns = 3;
    set.m_aLoadDataItems.SetSize(6);
    set.ResetToDefaults();
    EXPECT_EQ(set.m_nNbColumns, 4);
    EXPECT_EQ(set.m_nNbAssays + set.m_nNbComposites + set.m_bSortedByZ, 0);
    EXPECT_TRUE(set.m_aComposites.IsEmpty());
    EXPECT_EQ(set.m_dMaxX, -1e38);
    EXPECT_EQ(set.m_dMinY, 1e38);
    EXPECT_TRUE(set.m_aAssayMax.IsEmpty());
    EXPECT_EQ(set.m_aLoadDataItems.GetSize(), 4);
    EXPECT_EQ(set.m_aColumnNames.GetSize(), 6);
    EXPECT_EQ(set.m_aColumnDecimals[5], 3);
    EXPECT_EQ(set.m_importRotation.GetTheta(), 30.0);
    EXPECT_EQ(set.m_pFlatFile->getFullPath(), "/data/holes.cmp");
}

TEST(CompositeSet, AssignmentCopiesDataButEachSetKeepsItsDescription)
{
    auto source = std::make_unique<CompositeSet>(FilledSet());
    CompositeSet target;
    target.m_aLoadDataItems[0].m_strName = "mine";
    const VelUserFlatFile* ownDescription = target.m_pFlatFile.get();
    target = *source;
    ExpectSameData(target, *source);
    ExpectSameRotation(target.m_exportRotation, source->m_exportRotation);
    EXPECT_EQ(Entries(target.m_aBenchLast), Entries(source->m_aBenchLast));
    EXPECT_EQ(target.m_pFlatFile.get(), ownDescription);
    EXPECT_TRUE(target.m_pFlatFile->getFullPath().empty());
    EXPECT_EQ(target.m_aLoadDataItems[0].m_strName, "mine");

    const CompositeSet constructed(*source);
    ExpectSameData(constructed, *source);
    EXPECT_NE(constructed.m_pFlatFile.get(), source->m_pFlatFile.get());
    EXPECT_TRUE(constructed.m_pFlatFile->getFullPath().empty());

    source.reset();
    EXPECT_EQ(target.m_pFlatFile->getColumns().size(), 1u);
    EXPECT_EQ(target.m_aComposites.GetSize(), 3);
}

TEST(CompositeSet, ArraysOfSetsKeepEachDescriptionWhenTheyGrow)
{
    CArray<CompositeSet, const CompositeSet&> sets;
    sets.SetSize(1);
    sets[0].m_pFlatFile->setFullPath("/first.csv");
    sets.SetSize(50);
    sets.RemoveAt(0, 1);
    sets.InsertAt(0, CompositeSet());
    EXPECT_EQ(sets.GetSize(), 50);
    sets[1].m_pFlatFile->setFullPath("/second.csv");
    sets.SetSize(200);
    EXPECT_EQ(sets[1].m_pFlatFile->getFullPath(), "/second.csv");
}

// --- Archive ---------------------------------------------------------------

namespace
{
// The set as the document stores and loads it: in the project of g_projectSettings.
std::vector<BYTE> Store(CompositeSet& set)
{
    return StoredBytes([&](CArchive& ar)
                       { set.Serialize(ar, kCurrentDocumentVersion, g_projectSettings.m_nNbAssays); });
}

void Load(CompositeSet& set, const std::vector<BYTE>& bytes, LONG nVersion = kCurrentDocumentVersion)
{
    LoadAll(bytes, [&](CArchive& ar) { set.Serialize(ar, nVersion, g_projectSettings.m_nNbAssays); });
}
} // namespace

TEST(CompositeSetArchive, RoundTripKeepsEveryArchivedField)
{
    g_projectSettings.m_nNbAssays = 2;
    CompositeSet source = FilledSet();
    const std::vector<BYTE> bytes = Store(source);

    CompositeSet loaded;
    Load(loaded, bytes);
    ExpectSameData(loaded, source);
    for (INT_PTR i = 0; i < source.m_aLoadDataItems.GetSize(); ++i)
    {
        EXPECT_EQ(loaded.m_aLoadDataItems[i].m_strName, source.m_aLoadDataItems[i].m_strName);
        EXPECT_EQ(loaded.m_aLoadDataItems[i].m_nIndex, source.m_aLoadDataItems[i].m_nIndex);
        EXPECT_EQ(loaded.m_aLoadDataItems[i].m_dValue, source.m_aLoadDataItems[i].m_dValue);
    }
    EXPECT_EQ(loaded.m_pFlatFile->getColumns(), source.m_pFlatFile->getColumns());
    EXPECT_EQ(loaded.m_pFlatFile->getFullPath(), "/data/holes.cmp");
    EXPECT_EQ(loaded.m_pFlatFile->getDelimiter(), ';');
    // Not archived: the export rotation and the bench arrays.
    EXPECT_EQ(loaded.m_exportRotation.GetTheta(), 0.0);
    EXPECT_TRUE(loaded.m_aBenchFirst.IsEmpty() && loaded.m_aBenchLast.IsEmpty());
    // Normal scores follow the project's assays.
    EXPECT_EQ(loaded.m_aComposites[1].m_aNormalScores.GetSize(), 2);

    EXPECT_EQ(Store(loaded), bytes);
}

TEST(CompositeSetArchive, LoadedCompositesGetAsManyNormalScoresAsTheProjectCountPassed)
{
    // The program's record holds another count: the one passed decides.
    g_projectSettings.m_nNbAssays = 5;
    CompositeSet source = FilledSet();
    source.m_aComposites[0].m_aNormalScores.SetSize(2);
    source.m_aComposites[0].m_aNormalScores[1] = 0.75;
    const std::vector<BYTE> bytes = Store(source);
    for (const LONG nProjectAssays : {0, 1, 3})
    {
        CompositeSet loaded;
        LoadAll(bytes, [&](CArchive& ar) { loaded.Serialize(ar, kCurrentDocumentVersion, nProjectAssays); });
        ASSERT_EQ(loaded.m_aComposites.GetSize(), 3);
        for (const Composite& composite : loaded.m_aComposites)
            EXPECT_EQ(Entries(composite.m_aNormalScores), std::vector<double>(nProjectAssays, 0.0))
                << nProjectAssays;
        EXPECT_EQ(Store(loaded), bytes) << nProjectAssays;
    }
}

namespace
{
void PutComposite(ExpectedBytes& bytes, const std::string& name, double z, double value)
{
    bytes.ShortString(name).Int32(0).Int32(-1).Double(1.0).Double(2.0).Double(z);
    bytes.Word(1).Double(value).Word(1).Double(1e38);
    for (int variant = 0; variant < kScatVariants; ++variant)
        bytes.Word(0);
}

// A set of one assay and two composites as a document of the given version
// (1005 to 1009) holds it: no description, and the rotation, load records and
// display names only from their versions on.
std::vector<BYTE> OldArchive(int version)
{
    ExpectedBytes bytes;
    bytes.Int32(1).Int32(2).Int32(4).Int32(1);
    bytes.Double(1.0).Double(2.0).Double(8.0).Double(1.0).Double(2.0).Double(5.0);
    bytes.Word(5);
    for (const char* name : {"Name", "X Coordinate", "Y Coordinate", "Z Coordinate", "Au"})
        bytes.ShortString(name);
    for (int layout : {7, 9, 1})
    {
        bytes.Word(5);
        for (int i = 0; i < 5; ++i)
            bytes.Int32(layout);
    }
    bytes.Int32(2);
    PutComposite(bytes, "DH-1", 5.0, 0.0);
    PutComposite(bytes, "DH-2", 8.0, 3.5);
    bytes.Double(3.5).Double(0.0);
    if (version >= 1006)
        bytes.Double(45.0).Double(0.0).Double(0.0).Int32(1).Double(10.0).Double(20.0).Double(0.0);
    if (version >= 1007)
        for (int i = 0; i < 4; ++i)
            bytes.ShortString("item").Int32(i).ShortString("").Double(0.25 * i).Int32(-i);
    if (version >= 1008)
    {
        bytes.Word(5);
        for (const char* name : {"N", "X", "Y", "Z", "Gold"})
            bytes.ShortString(name);
        bytes.Int32(62).Int32(61);
    }
    return bytes.Bytes();
}
} // namespace

class CompositeSetOldArchive : public testing::TestWithParam<int>
{
};

TEST_P(CompositeSetOldArchive, LoadsWhatTheVersionHoldsAndDefaultsTheRest)
{
    const int version = GetParam();
    g_projectSettings.m_nNbAssays = 1;
    CompositeSet set = FilledSet(); // a former project's set: none of it may survive
    Load(set, OldArchive(version), version);

    EXPECT_EQ(set.m_nNbAssays, 1);
    EXPECT_EQ(set.m_nNbComposites, 2);
    EXPECT_EQ(set.m_bSortedByZ, 1);
    EXPECT_EQ(set.m_dMaxZ, 8.0);
    EXPECT_EQ(set.m_dMinZ, 5.0);
    EXPECT_EQ(Entries(set.m_aColumnDecimals), std::vector<LONG>(5, 1));
    EXPECT_EQ(Names(set.m_aComposites), (std::vector<std::string>{"DH-1", "DH-2"}));
    EXPECT_EQ(set.m_aComposites[1].m_aValues[0], 3.5);
    EXPECT_EQ(Entries(set.m_aAssayMax), std::vector<double>{3.5});
    EXPECT_EQ(Entries(set.m_aAssayMin), std::vector<double>{0.0});
    // The description keeps the state of a new set.
    EXPECT_TRUE(set.m_pFlatFile->getFullPath().empty());
    EXPECT_EQ(set.m_pFlatFile->getColumns().size(), 1u);
    EXPECT_EQ(set.m_exportRotation.GetTheta(), 0.0);
    EXPECT_TRUE(set.m_aBenchLast.IsEmpty());

    EXPECT_EQ(set.m_importRotation.GetTheta(), version >= 1006 ? 45.0 : 0.0);
    EXPECT_EQ(set.m_importRotation.GetInverse(), version >= 1006 ? 1 : 0);
    EXPECT_EQ(set.m_importRotation.GetCentre().m_dY, version >= 1006 ? 20.0 : 0.0);
    EXPECT_EQ(set.m_aLoadDataItems[3].m_nIndex, version >= 1007 ? 3 : -1);
    EXPECT_EQ(set.m_aLoadDataItems[3].m_dValue, version >= 1007 ? 0.75 : -1.0);
    if (version >= 1008)
    {
        EXPECT_EQ(set.m_aColumnDisplayNames[4], "Gold");
        EXPECT_EQ(set.m_nReserved1, 61);
        EXPECT_EQ(set.m_nReserved2, 62);
    }
    else
    {
        EXPECT_EQ(Entries(set.m_aColumnDisplayNames), Entries(set.m_aColumnNames));
        EXPECT_EQ(set.m_nReserved1 + set.m_nReserved2, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(DocumentVersions, CompositeSetOldArchive,
                         testing::Values(1005, 1006, 1007, 1008, 1009));

TEST(CompositeSetArchive, SetEmptiedOfItsCompositesStoresUnsetExtremes)
{
    g_projectSettings.m_nNbAssays = 2;
    CompositeSet set = FilledSet();
    set.DeleteComposites();
    CompositeSet loaded;
    Load(loaded, Store(set));
    EXPECT_EQ(loaded.m_nNbAssays, 2);
    EXPECT_EQ(Entries(loaded.m_aAssayMax), std::vector<double>(2, -1e38));
    EXPECT_EQ(Entries(loaded.m_aAssayMin), std::vector<double>(2, 1e38));
}

TEST(CompositeSetArchive, CountsBeyondTheFileAreRefused)
{
    for (int patch : {0, 1})
    {
        std::vector<BYTE> bytes = OldArchive(1005);
        if (patch == 0)
            bytes[3] = 0x7F; // assay count 0x7F000001
        else
            bytes[3] = 0x80; // negative assay count
        CompositeSet set;
        CArchive ar(bytes.data(), bytes.size());
        EXPECT_THROW(set.Serialize(ar, 1005, 1), CArchiveException) << patch;
    }
}

TEST(CompositeSetArchive, AShortArchiveThrowsAndLeavesTheSetAsItWas)
{
    g_projectSettings.m_nNbAssays = 2;
    CompositeSet source = FilledSet();
    const std::vector<BYTE> bytes = Store(source);
    CompositeSet kept = FilledSet();
    kept.m_aComposites[0].m_strName = "KEPT";
    const std::vector<BYTE> keptBytes = Store(kept);
    ExpectEveryTruncationThrows(bytes, [&](CArchive& ar) { kept.Serialize(ar, kCurrentDocumentVersion, 2); });
    EXPECT_EQ(Store(kept), keptBytes);
}

TEST(CompositeSetArchive, SetThatDoesNotHoldTogetherIsRefusedAndLeavesTheSet)
{
    const RecordDamage<CompositeSet> damages[] = {
        {"column count 0x7FFFFFFF", [](CompositeSet& s) { s.m_nNbColumns = 0x7FFFFFFF; }},
        {"column count -1", [](CompositeSet& s) { s.m_nNbColumns = -1; }},
        {"column count 5", [](CompositeSet& s) { s.m_nNbColumns = 5; }},
        {"more composites counted than held", [](CompositeSet& s) { s.m_nNbComposites = 4; }},
        {"negative composite count", [](CompositeSet& s) { s.m_nNbComposites = -1; }},
        {"fewer column positions than names", [](CompositeSet& s) { s.m_aColumnPositions.RemoveAt(5); }},
        {"more display names than names", [](CompositeSet& s) { s.m_aColumnDisplayNames.Add("Extra"); }},
        {"fewer names than the fixed columns",
         [](CompositeSet& s)
         {
             for (auto* names : {&s.m_aColumnNames, &s.m_aColumnDisplayNames})
                 names->SetSize(3);
             for (auto* column : {&s.m_aColumnPositions, &s.m_aColumnLengths, &s.m_aColumnDecimals})
                 column->SetSize(3);
         }},
        {"a composite with fewer values than assays",
         [](CompositeSet& s) { s.m_aComposites[1].m_aValues.SetSize(1); }},
    };
    g_projectSettings.m_nNbAssays = 2;
    CompositeSet target = FilledSet();
    target.m_aComposites[0].m_strName = "KEPT";
    ExpectDamagedRecordsRefused(damages, FilledSet, Store, target,
                                [](CompositeSet& set, CArchive& ar)
                                { set.Serialize(ar, kCurrentDocumentVersion, 2); });
}

TEST(CompositeSetArchive, CompositesCountedBelowTheirArrayAndValuesWithoutLogarithmsLoad)
{
    g_projectSettings.m_nNbAssays = 2;
    CompositeSet source = FilledSet();
    // As a stopped import of an earlier program left the set: rows without a count.
    source.m_nNbComposites = 0;
    // The second composite's second value has no logarithm; it gets that of the value.
    source.m_aComposites[1].m_aLogs.SetSize(1);
    CompositeSet loaded;
    Load(loaded, Store(source));
    EXPECT_EQ(loaded.m_nNbComposites, 0);
    ASSERT_EQ(loaded.m_aComposites.GetSize(), 3);
    ASSERT_EQ(loaded.m_aComposites[1].m_aLogs.GetSize(), 2);
    EXPECT_EQ(loaded.m_aComposites[1].m_aLogs[1], std::log(7.0));
    EXPECT_EQ(loaded.m_aComposites[2].m_aLogs.GetSize(), 2);
}
