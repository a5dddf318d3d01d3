#include "data/CompositeSet.h"

#include "data/InputDataType.h"
#include "data/ProjectSettings.h"
#include "data/base_classes/CsvFileReader.h"
#include "platform/core/MessageBox.h"
#include "support/TempDir.h"
#include "support/TestGlobals.h"
#include "support/base/ScriptedFlatFileDialogs.h"
#include "support/core/CompositeProject.h"
#include "support/core/ProgressTexts.h"
#include "support/core/RotationDialogMembers.h"
#include "support/core/ScriptedRotationParamsDialog.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <malloc.h>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
constexpr double kNoLog = 1e38;
const CString kRotateQuestion = "Rotate the input coordinates?";
const CString kMoreColumnsQuestion = "The file contains more columns than necessities.\n\nDo you want to "
                                     "realize the import by using the first "
                                     "ones?";
const CString kTooFewColumns = "The file does not contain enough columns. Import failed.";

struct ExpectedComposite
{
    const char* pszName;
    double x, y, z;
    std::vector<double> values;
    std::vector<double> logs;
};

void ExpectComposites(const std::vector<ExpectedComposite>& expected, double dTolerance = 0.0)
{
    const CompositeSet& set = g_compositeSet;
    ASSERT_EQ(set.m_nNbComposites, static_cast<LONG>(expected.size()));
    ASSERT_EQ(set.m_aComposites.GetSize(), static_cast<INT_PTR>(expected.size()));
    for (size_t c = 0; c < expected.size(); ++c)
    {
        const Composite& composite = set.m_aComposites[static_cast<INT_PTR>(c)];
        const ExpectedComposite& want = expected[c];
        SCOPED_TRACE(want.pszName);
        EXPECT_EQ(composite.m_strName, want.pszName);
        EXPECT_NEAR(composite.m_pos.m_dX, want.x, dTolerance);
        EXPECT_NEAR(composite.m_pos.m_dY, want.y, dTolerance);
        EXPECT_NEAR(composite.m_pos.m_dZ, want.z, dTolerance);
        ASSERT_EQ(composite.m_aValues.GetSize(), static_cast<INT_PTR>(want.values.size()));
        ASSERT_EQ(composite.m_aLogs.GetSize(), static_cast<INT_PTR>(want.logs.size()));
        for (size_t i = 0; i < want.values.size(); ++i)
        {
            EXPECT_DOUBLE_EQ(composite.m_aValues[static_cast<INT_PTR>(i)], want.values[i]) << "assay " << i;
            EXPECT_DOUBLE_EQ(composite.m_aLogs[static_cast<INT_PTR>(i)], want.logs[i]) << "assay " << i;
        }
    }
}

// The texts of the message boxes shown from the nth on.
std::vector<CString> MessageTexts(size_t nFirst = 0)
{
    std::vector<CString> texts;
    const auto& messages = ScriptedInteraction::Installed().Messages();
    for (size_t i = nFirst; i < messages.size(); ++i)
        texts.push_back(messages[i].strText);
    return texts;
}

CString ParsingQuestion(const char* pszColumn, long nLine, long nMissing)
{
    CString text;
    text.Format("Error in numeric parsing when reading \"%s\" at line %ld.\nThis value was replaced by the "
                "missing value (%ld).\nDo you want to replace all (don't show this message again)?",
                pszColumn, nLine, nMissing);
    return text;
}

void QueueAnswers(const std::vector<int>& answers)
{
    for (const int answer : answers)
        ScriptedInteraction::Installed().QueueAnswer(answer);
}

// The import of a file, the questions answered in turn.
int ImportFile(const std::string& strPath, const std::vector<int>& answers, int flag = 3)
{
    ScriptedFlatFileDialogs& dialogs = ScriptedFlatFileDialogs::Install();
    dialogs.ChooseFile(strPath);
    QueueAnswers(answers);
    return g_compositeSet.AnalyzeCompositeDatasetText(flag, g_projectSettings);
}

void ExpectAssayLimits(LONG nAssay, double dLower, double dUpper)
{
    const AssayInfo& assay = g_projectSettings.m_aAssays[nAssay];
    for (const double lower : {assay.m_dVarioMinValue, assay.m_dHistMinValue, assay.m_dScatMinValue})
        EXPECT_DOUBLE_EQ(lower, dLower) << "assay " << nAssay;
    for (const double upper : {assay.m_dVarioMaxValue, assay.m_dHistMaxValue, assay.m_dScatMaxValue})
        EXPECT_DOUBLE_EQ(upper, dUpper) << "assay " << nAssay;
}

struct ProjectKindCase
{
    const char* pszLabel;
    int nKind;
    const char* pszFixture;
    std::vector<std::string> fileColumns;
    std::vector<ExpectedComposite> composites;
    double extents[6]; // smallest X, Y, Z, then largest
    double assayMin[2];
    double assayMax[2];
    // The delimiter chosen in the library's dialog.
    char chDelimiter = ',';
};

void PrintTo(const ProjectKindCase& c, std::ostream* os)
{
    *os << c.pszLabel;
}

class CompositeImportByKind : public testing::TestWithParam<ProjectKindCase>
{
};

const std::vector<std::string> k3DFileColumns = {"Name",         "X Coordinate", "Y Coordinate",
                                                 "Z Coordinate", "Cu",           "Au"};
// The rows of 3d.csv, however delimited.
const std::vector<ExpectedComposite> k3DComposites = {
    {"DH1", 100, 200, 10, {1.5, 0.25}, {std::log(1.5), std::log(0.25)}},
    {"DH2", 110, 210, 20, {2.5, 0.0}, {std::log(2.5), kNoLog}},
    {"DH3", 90, 205, -5, {0.5, 4.0}, {std::log(0.5), std::log(4.0)}}};

const ProjectKindCase kProjectKinds[] = {
    {"ThreeD",
     kInputData3D,
     "3d.csv",
     k3DFileColumns,
     k3DComposites,
     {90, 200, -5, 110, 210, 20},
     {0.5, 0.0},
     {2.5, 4.0}},
    {"ThreeDTabsChosen",
     kInputData3D,
     "3d-tab.txt",
     k3DFileColumns,
     k3DComposites,
     {90, 200, -5, 110, 210, 20},
     {0.5, 0.0},
     {2.5, 4.0},
     '\t'},
    // More semicolons than commas in a header cell do not change the delimiter chosen.
    {"ThreeDSemicolonsInAHeaderCell",
     kInputData3D,
     "3d-semicolons-in-header.csv",
     k3DFileColumns,
     k3DComposites,
     {90, 200, -5, 110, 210, 20},
     {0.5, 0.0},
     {2.5, 4.0},
     ','},
    {"TwoD",
     kInputData2D,
     "2d.csv",
     {"Name", "X Coordinate", "Y Coordinate", "Cu", "Au"},
     {{"P1", 1, 2, 0, {3.0, 4.0}, {std::log(3.0), std::log(4.0)}},
      {"P2", 5, 6, 0, {0.5, -1.0}, {std::log(0.5), kNoLog}}},
     {1, 2, 0, 5, 6, 0},
     {0.5, -1.0},
     {3.0, 4.0}},
    // The thickness is Z and multiplies the grades; the logarithm kept is that
    // of the grade times the thickness (0.5 ln 2, not ln 1).
    {"GradeTimesThickness",
     kInputDataGradeThickness,
     "grade-thickness.csv",
     {"Name", "X Coordinate", "Y Coordinate", "Z Coordinate", "Cu", "Au"},
     {{"T1", 0, 0, 2, {6.0, 0.0}, {2 * std::log(3.0), kNoLog}},
      {"T2", 10, 5, 0.5, {2.0, 1.0}, {0.5 * std::log(4.0), 0.5 * std::log(2.0)}}},
     {0, 0, 0.5, 10, 5, 2},
     {2.0, 0.0},
     {6.0, 1.0}},
};
} // namespace

TEST_P(CompositeImportByKind, ReadsEveryRowInTheColumnsOfTheProjectKind)
{
    const ProjectKindCase& kind = GetParam();
    UseProject(kind.nKind, {{"Cu", -999.0}, {"Au", -999.0}});
    ScriptedFlatFileDialogs& dialogs = ScriptedFlatFileDialogs::Install();
    dialogs.ChooseFile(CompositeFixture(kind.pszFixture), kind.chDelimiter);
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    scripted.QueueAnswer(IDNO);

    ASSERT_EQ(g_compositeSet.AnalyzeCompositeDatasetText(CompositeSet::kReplaceComposites, g_projectSettings),
              1);

    ExpectComposites(kind.composites);
    const CompositeSet& set = g_compositeSet;
    const double extents[6] = {set.m_dMinX, set.m_dMinY, set.m_dMinZ, set.m_dMaxX, set.m_dMaxY, set.m_dMaxZ};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(extents[i], kind.extents[i]) << "extent " << i;
    EXPECT_EQ(set.m_nNbAssays, 2);
    for (LONG i = 0; i < 2; ++i)
    {
        EXPECT_DOUBLE_EQ(set.m_aAssayMin[i], kind.assayMin[i]);
        EXPECT_DOUBLE_EQ(set.m_aAssayMax[i], kind.assayMax[i]);
        ExpectAssayLimits(i, kind.assayMin[i], kind.assayMax[i]);
    }
    EXPECT_EQ(g_projectSettings.m_bCompositesLoaded, 1);
    EXPECT_EQ(set.m_bSortedByZ, 0);

    // The library's dialog was given the columns of the kind, and the
    // description now names the file read.
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].strLabel, "Composites File");
    EXPECT_EQ(dialogs.Requests()[0].strExtension, "cmp");
    EXPECT_EQ(dialogs.Requests()[0].columnNames, kind.fileColumns);
    EXPECT_EQ(set.m_pFlatFile->getFullPath(), CompositeFixture(kind.pszFixture));
    EXPECT_EQ(set.m_pFlatFile->getDelimiter(), kind.chDelimiter);
    const std::vector<FlatFileColumn>& columns = set.m_pFlatFile->getColumns();
    ASSERT_EQ(columns.size(), kind.fileColumns.size());
    for (size_t c = 0; c < columns.size(); ++c)
    {
        EXPECT_EQ(columns[c].nType, c == 0 ? kFlatFileText : kFlatFileDouble);
        EXPECT_EQ(columns[c].dMissing, -999999999.0);
    }

    EXPECT_EQ(MessageTexts(), std::vector<CString>{kRotateQuestion});
    EXPECT_EQ(scripted.UnscriptedCount(), 0);
    ASSERT_EQ(scripted.ProgressWindowCount(), 1u);
    const auto& progress = scripted.ProgressWindowRecord(0);
    EXPECT_EQ(progress.nIDTemplate, IDD_PROGRESS_TEXT);
    EXPECT_EQ(progress.strTitle, "Loading Composites");
    EXPECT_EQ(ProgressTexts(progress), std::vector<CString>{"0 Composites Loaded"});
    EXPECT_FALSE(progress.bOpen);
}

INSTANTIATE_TEST_SUITE_P(ProjectKinds, CompositeImportByKind, testing::ValuesIn(kProjectKinds),
                         [](const testing::TestParamInfo<ProjectKindCase>& caseInfo)
                         { return caseInfo.param.pszLabel; });

TEST(CompositeImport, ExtraColumnsAreLeftUnreadAfterYes)
{
    UseProject(kInputData3D, {{"Cu", -999.0}, {"Au", -999.0}});
    ASSERT_EQ(ImportFile(CompositeFixture("more-columns.csv"), {IDNO, IDYES}), 1);
    ExpectComposites({{"DH1", 100, 200, 10, {1.5, 0.25}, {std::log(1.5), std::log(0.25)}},
                      {"DH2", 110, 210, 20, {2.5, 0.0}, {std::log(2.5), kNoLog}}});
    EXPECT_EQ(MessageTexts(), (std::vector<CString>{kRotateQuestion, kMoreColumnsQuestion}));
}

TEST(CompositeImport, UnreadableCellsTakeTheMissingValueAskedOnceAColumnIsAnsweredYes)
{
    // Cu's missing value shows as a whole number in the question.
    UseProject(kInputData3D, {{"Cu", -9.5}, {"Au", -1.0}});
    // The file's lines, after its header: line 2: X "abc", No. Line 3: X "x?",
    // Yes; Cu "bad", Yes. Line 4: Cu "n/a" and line 5: X "" are replaced
    // without a question; line 5's Cu is read.
    ASSERT_EQ(ImportFile(CompositeFixture("unreadable.csv"), {IDNO, IDNO, IDYES, IDYES}), 1);

    const double missingX = -999999999.0;
    ExpectComposites({{"U1", missingX, 1, 1, {1.0, 1.0}, {0.0, 0.0}},
                      {"U2", missingX, 2, 2, {-9.5, 2.0}, {kNoLog, std::log(2.0)}},
                      {"U3", 3, 3, 3, {-9.5, 3.0}, {kNoLog, std::log(3.0)}},
                      {"U4", missingX, 4, 4, {4.0, 4.0}, {std::log(4.0), std::log(4.0)}}});
    EXPECT_EQ(MessageTexts(),
              (std::vector<CString>{kRotateQuestion, ParsingQuestion("X coordinates", 2, -999999999),
                                    ParsingQuestion("X coordinates", 3, -999999999),
                                    ParsingQuestion("Cu", 3, -9)}));
    for (const auto& message : ScriptedInteraction::Installed().Messages())
    {
        if (message.strText != kRotateQuestion)
        {
            EXPECT_EQ(message.nType, MB_YESNOCANCEL | MB_ICONSTOP);
        }
    }
    // Missing values take part in the extents and the extremes, not in the
    // data limits.
    EXPECT_DOUBLE_EQ(g_compositeSet.m_dMinX, missingX);
    EXPECT_DOUBLE_EQ(g_compositeSet.m_dMaxX, 3.0);
    EXPECT_DOUBLE_EQ(g_compositeSet.m_aAssayMin[0], -9.5);
    ExpectAssayLimits(0, 1.0, 4.0);
}

TEST(CompositeImport, DataLimitsFollowThePresentValuesAndNeverTakeInTheMissingValue)
{
    const struct
    {
        const char* pszCase;
        const char* pszFixture;
        double dCuMissing;
        double dLower, dUpper; // Cu's data limits
        std::vector<int> answers;
    } cases[] = {
        // Cu's present values lie from 0.47 to 2.31; the blank cell is -999.
        {"one blank cell", "blank-cu-cell.csv", -999.0, 0.47, 2.31, {IDNO, IDYES}},
        // Every Cu is 5: a tenth either side, but not as far as the missing value.
        {"one value, missing value below", "constant-assay.csv", 4.95, 5.0, 5.1, {IDNO}},
        {"one value, missing value above", "constant-assay.csv", 5.05, 4.9, 5.0, {IDNO}},
        {"one value, missing value a tenth away", "constant-assay.csv", 4.9, 5.0, 5.1, {IDNO}},
        // No Cu is present: limits above the missing value, taking in nothing.
        {"every value missing", "constant-assay.csv", 5.0, 5.1, 5.2, {IDNO}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        ResetTestGlobals();
        UseProject(kInputData3D, {{"Cu", c.dCuMissing}, {"Au", -999.0}});
        ASSERT_EQ(ImportFile(CompositeFixture(c.pszFixture), c.answers), 1);
        ExpectAssayLimits(0, c.dLower, c.dUpper);
        const AssayInfo& cu = g_projectSettings.m_aAssays[0];
        EXPECT_FALSE(cu.m_dVarioMinValue <= c.dCuMissing && c.dCuMissing <= cu.m_dVarioMaxValue);
    }
}

TEST(CompositeImport, AMissingGradeIsNotMultipliedByTheThickness)
{
    // T2's Au of 2 is the missing value: it stays 2 with the logarithm of 2,
    // not 2 x 0.5; T1's Au of 0 is the only present one.
    UseProject(kInputDataGradeThickness, {{"Cu", -999.0}, {"Au", 2.0}});
    ASSERT_EQ(ImportFile(CompositeFixture("grade-thickness.csv"), {IDNO}), 1);
    ExpectComposites({{"T1", 0, 0, 2, {6.0, 0.0}, {2.0 * std::log(3.0), kNoLog}},
                      {"T2", 10, 5, 0.5, {2.0, 2.0}, {0.5 * std::log(4.0), std::log(2.0)}}});
    ExpectAssayLimits(1, -0.1, 0.1);
}

TEST(CompositeImport, AssayOfOneValueGetsLimitsATenthEitherSide)
{
    UseProject(kInputData3D, {{"Cu", -999.0}, {"Au", -999.0}});
    ASSERT_EQ(ImportFile(CompositeFixture("constant-assay.csv"), {IDNO}), 1);
    EXPECT_DOUBLE_EQ(g_compositeSet.m_aAssayMin[0], 5.0);
    EXPECT_DOUBLE_EQ(g_compositeSet.m_aAssayMax[0], 5.0);
    ExpectAssayLimits(0, 4.9, 5.1);
    ExpectAssayLimits(1, 1.0, 3.0);
}

// A set of its own (a distribution) takes the file's rows and extremes; the
// project's settings, every assay's limits and the loaded flag, stay as they were.
TEST(CompositeImport, ASetOfItsOwnIsReadWithoutChangingTheProjectSettings)
{
    UseProject(kInputData3D, {{"Cu", -999.0}, {"Au", -999.0}});
    g_projectSettings.m_bCompositesLoaded = 0;
    const std::vector<BYTE> before = CurrentProjectImage().settings;
    CompositeSet distribution(g_compositeSet);
    ScriptedFlatFileDialogs::Install().ChooseFile(CompositeFixture("constant-assay.csv"));
    QueueAnswers({IDNO});
    ASSERT_EQ(distribution.ReadCompositeDatasetText(CompositeSet::kReplaceComposites, g_projectSettings), 1);
    EXPECT_GT(distribution.m_nNbComposites, 0);
    EXPECT_DOUBLE_EQ(distribution.m_aAssayMin[0], 5.0);
    EXPECT_DOUBLE_EQ(distribution.m_aAssayMax[0], 5.0);
    EXPECT_TRUE(CurrentProjectImage().settings == before);
    EXPECT_EQ(g_compositeSet.m_nNbComposites, 0);
}

TEST(CompositeImport, RotationDialogStartsFromTheImportRotationAndItsAnswerTurnsEveryPosition)
{
    UseProject(kInputData3D, {{"Cu", -999.0}, {"Au", -999.0}});
    g_compositeSet.m_importRotation.SetAngles(10.0, 20.0, 30.0);
    g_compositeSet.m_importRotation.SetCentre(DPoint3D(1.0, 2.0, 3.0));
    g_compositeSet.m_importRotation.SetInverse(1);
    ScriptedRotationParamsDialog& rotation = ScriptedRotationParamsDialog::Installed();
    // Half a turn about Z around (100, 200): whichever way it turns, X and Y
    // relative to the centre change sign and Z stays.
    rotation.QueueOK(Filled(0, 100.0, 200.0, 0.0, 0.0, 0.0, 180.0));

    ASSERT_EQ(ImportFile(CompositeFixture("3d.csv"), {IDYES}), 1);

    ASSERT_EQ(rotation.Shown().size(), 1u);
    ExpectSameMembers(rotation.Shown()[0], Filled(1, 1.0, 2.0, 3.0, 20.0, 30.0, 10.0));
    const CParamsRotation& stored = g_compositeSet.m_importRotation;
    EXPECT_EQ(stored.GetInverse(), 0);
    EXPECT_EQ(stored.GetTheta(), 180.0);
    EXPECT_EQ(stored.GetCentre().m_dX, 100.0);
    EXPECT_EQ(stored.GetCentre().m_dY, 200.0);

    ExpectComposites({{"DH1", 0, 0, 10, {1.5, 0.25}, {std::log(1.5), std::log(0.25)}},
                      {"DH2", -10, -10, 20, {2.5, 0.0}, {std::log(2.5), kNoLog}},
                      {"DH3", 10, -5, -5, {0.5, 4.0}, {std::log(0.5), std::log(4.0)}}},
                     1e-9);
    EXPECT_NEAR(g_compositeSet.m_dMinX, -10.0, 1e-9);
    EXPECT_NEAR(g_compositeSet.m_dMaxX, 10.0, 1e-9);
}

TEST(CompositeImport, RotatedThicknessMultipliesTheGrades)
{
    UseProject(kInputDataGradeThickness, {{"Cu", -999.0}, {"Au", -999.0}});
    // No angle, a centre at Z 1: every thickness becomes one less.
    ScriptedRotationParamsDialog::Installed().QueueOK(Filled(0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0));
    ASSERT_EQ(ImportFile(CompositeFixture("grade-thickness.csv"), {IDYES}), 1);
    ExpectComposites({{"T1", 0, 0, 1, {3.0, 0.0}, {std::log(3.0), kNoLog}},
                      {"T2", 10, 5, -0.5, {-2.0, -1.0}, {-0.5 * std::log(4.0), -0.5 * std::log(2.0)}}});
}

TEST(CompositeImport, ProgressTextEveryHundredRows)
{
    UseProject(kInputData3D, {{"Cu", -999.0}});
    TempDir dir;
    std::string text = "Name,X,Y,Z,Cu\n";
    for (int r = 0; r < 250; ++r)
        text += "R" + std::to_string(r) + ",0,0," + std::to_string(250 - r) + ",1\n";
    ASSERT_EQ(ImportFile(dir.Write("many.csv", text).str(), {IDNO}), 1);
    EXPECT_EQ(g_compositeSet.m_nNbComposites, 250);
    EXPECT_EQ(g_compositeSet.m_aComposites.GetSize(), 250);
    const auto& progress = ScriptedInteraction::Installed().ProgressWindowRecord(0);
    EXPECT_EQ(ProgressTexts(progress), (std::vector<CString>{"0 Composites Loaded", "100 Composites Loaded",
                                                             "200 Composites Loaded"}));
}

// Escape (or Cancel) in the "Loading Composites" window at its first, a middle
// and its last row: the load stops without a box, the status bar says so, and
// the project keeps every byte.
TEST(CompositeImport, EscapeStopsTheLoadAndLeavesTheProjectByteForByte)
{
    UseProject(kInputData3D, {{"Cu", -999.0}});
    TempDir dir;
    ASSERT_EQ(ImportFile(dir.Write("former.csv", "Name,X,Y,Z,Cu\nOld,1,2,3,4\n").str(), {IDNO}), 1);
    const CompositeProjectImage before = CurrentProjectImage();
    std::string text = "Name,X,Y,Z,Cu\n";
    for (int r = 0; r < 250; ++r)
        text += "R" + std::to_string(r) + ",0,0," + std::to_string(r) + ",1\n";
    const std::string strPath = dir.Write("many.csv", text).str();
    // Pumps: the window's start, then one per row for Escape and one for each
    // hundredth row's text: the first rows, a middle one and the last but one.
    for (const int nPump : {8, 120, 255})
    {
        SCOPED_TRACE(nPump);
        ScriptedInteraction& script = ScriptedInteraction::Install();
        script.PressEscapeAtPump(nPump);
        EXPECT_EQ(ImportFile(strPath, {IDNO}), 0);
        EXPECT_TRUE(CurrentProjectImage() == before);
        ASSERT_EQ(script.Messages().size(), 1u);
        EXPECT_EQ(script.Messages()[0].strText, kRotateQuestion);
        ASSERT_EQ(script.ProgressWindowCount(), 1u);
        EXPECT_FALSE(script.ProgressWindowRecord(0).bOpen);
        EXPECT_EQ(script.StatusTexts(),
                  std::vector<CString>{"Composite import stopped: the composites were left as they were."});
    }
}

namespace
{
// Bytes the allocator holds for the program, mapped blocks included.
std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A reader that runs watch on each row after the first, once the load reads its rows.
class WatchedReader : public FlatFileReader
{
public:
    WatchedReader(const char* pszPath, std::function<void()> watch)
        : m_reader(pszPath), m_watch(std::move(watch))
    {
    }
    bool readLine() override
    {
        if (++m_nLines > 2)
            m_watch();
        return m_reader.readLine();
    }
    bool isDouble() override { return m_reader.isDouble(); }
    double getDouble(double dflt) override { return m_reader.getDouble(dflt); }
    bool isLong() override { return m_reader.isLong(); }
    LONG getLong(LONG dflt) override { return m_reader.getLong(dflt); }
    const char* getString() override { return m_reader.getString(); }
    int countColumns() override { return m_reader.countColumns(); }
    LONG lineNumber() const override { return m_reader.lineNumber(); }

private:
    CsvFileReader m_reader;
    std::function<void()> m_watch;
    int m_nLines = 0;
};
} // namespace

// The composites an import replaces are not copied, nor is room made for as
// many: the rows are read with their window up, and the memory taken by then
// is what the rows read take, far below the set replaced or its array.
TEST(CompositeImport, AReplacingImportReadsItsRowsWithoutACopyOfTheCompositesItReplaces)
{
    const std::size_t nBeforeSet = HeapInUse();
    UseProject(kInputData3D, {{"Cu", -999.0}});
    // 20,000 composites of 40 values each, with their logarithms and normal
    // scores: some 29 MB that a copy would double.
    for (int i = 0; i < 20000; ++i)
    {
        Composite composite(40);
        composite.m_pos = DPoint3D(i, 0, 0);
        g_compositeSet.m_aComposites.Add(composite);
    }
    g_compositeSet.m_nNbComposites = 20000;
    const std::size_t nSet = HeapInUse() - nBeforeSet;
    if (nSet < 4'000'000)
        GTEST_SKIP() << "the allocator does not report the memory it holds";
    TempDir dir;
    const CString strPath = dir.Write("two.csv", "Name,X,Y,Z,Cu\nA,1,2,3,4\nB,5,6,7,8\n");
    ScriptedInteraction& script = ScriptedInteraction::Installed();
    const std::size_t nBeforeImport = HeapInUse();
    std::size_t nGrowth = 0;
    bool bWindowShown = false;
    WatchedReader reader(strPath.GetString(),
                         [&]
                         {
                             nGrowth = std::max(nGrowth, HeapInUse() - std::min(HeapInUse(), nBeforeImport));
                             bWindowShown =
                                 script.ProgressWindowCount() == 1 && script.ProgressWindowRecord(0).bVisible;
                         });
    reader.readLine();

    ASSERT_EQ(
        g_compositeSet.LoadComposites(CompositeSet::kReplaceComposites, false, reader, g_projectSettings), 1);

    EXPECT_TRUE(bWindowShown);
    EXPECT_LT(nGrowth, nSet / 20) << "the set took " << nSet << " bytes";
    ExpectComposites({{"A", 1, 2, 3, {4}, {std::log(4.0)}}, {"B", 5, 6, 7, {8}, {std::log(8.0)}}});
}

TEST(CompositeImport, OneCompositeIsSortedByZ)
{
    UseProject(kInputData3D, {{"Cu", -999.0}, {"Au", -999.0}});
    ASSERT_EQ(ImportFile(CompositeFixture("3d.csv"), {IDNO}), 1);
    EXPECT_EQ(g_compositeSet.m_bSortedByZ, 0);
    TempDir dir;
    ASSERT_EQ(ImportFile(dir.Write("one.csv", "Name,X,Y,Z,Cu,Au\nA,1,2,3,4,5\n").str(), {IDNO}), 1);
    EXPECT_EQ(g_compositeSet.m_nNbComposites, 1);
    EXPECT_EQ(g_compositeSet.m_bSortedByZ, 1);
}

TEST(CompositeImport, AnotherFlagAppendsTheRowsAfterTheComposites)
{
    UseProject(kInputData2D, {{"Cu", -999.0}, {"Au", -999.0}});
    ASSERT_EQ(ImportFile(CompositeFixture("2d.csv"), {IDNO}), 1);
    ASSERT_EQ(ImportFile(CompositeFixture("2d.csv"), {IDNO}, 0), 1);
    EXPECT_EQ(g_compositeSet.m_nNbComposites, 4);
    EXPECT_EQ(g_compositeSet.m_aComposites[2].m_strName, "P1");
}

namespace
{
struct FailedImportCase
{
    const char* pszLabel;
    // Empty: the library's dialog is cancelled.
    std::string strFile;
    std::vector<int> answers;
    // Whether the rotation dialog ends with OK.
    bool bRotationOK;
    std::vector<CString> messages;
    // The delimiter chosen in the library's dialog.
    char chDelimiter = ',';
};

void PrintTo(const FailedImportCase& c, std::ostream* os)
{
    *os << c.pszLabel;
}

class FailedCompositeImport : public testing::TestWithParam<FailedImportCase>
{
};

const FailedImportCase kFailedImports[] = {
    {"DialogCancelled", "", {}, false, {}},
    {"FileNotOpened",
     "/nonexistent/folder/holes.csv",
     {},
     false,
     {"Error Opening File /nonexistent/folder/holes.csv"}},
    {"MoreColumnsAnsweredNo",
     CompositeFixture("more-columns.csv"),
     {IDNO, IDNO},
     false,
     {kRotateQuestion, kMoreColumnsQuestion}},
    {"TooFewColumns",
     CompositeFixture("fewer-columns.csv"),
     {IDNO},
     false,
     {kRotateQuestion, kTooFewColumns}},
    // The delimiter chosen is used, not one that would split the file better.
    {"TabFileWithCommaChosen",
     CompositeFixture("3d-tab.txt"),
     {IDNO},
     false,
     {kRotateQuestion, kTooFewColumns},
     ','},
    {"CommaFileWithSemicolonChosen",
     CompositeFixture("3d.csv"),
     {IDNO},
     false,
     {kRotateQuestion, kTooFewColumns},
     ';'},
    {"RotationCancelled", CompositeFixture("3d.csv"), {IDYES}, false, {kRotateQuestion}},
    {"QuestionCancelled",
     CompositeFixture("unreadable.csv"),
     {IDNO, IDCANCEL},
     false,
     {kRotateQuestion, ParsingQuestion("X coordinates", 2, -999999999), "Syntax error at composite #2."}},
    // The third row, on the file's line 4, lacks its assay cells.
    {"ShortRowAfterRotation",
     CompositeFixture("short-row.csv"),
     {IDYES},
     true,
     {kRotateQuestion, "Syntax error at composite #4."}},
};
} // namespace

TEST_P(FailedCompositeImport, LeavesTheProjectAsItWas)
{
    const FailedImportCase& failure = GetParam();
    UseProject(kInputData3D, {{"Cu", -999.0}, {"Au", -999.0}});
    ScriptedRotationParamsDialog& rotation = ScriptedRotationParamsDialog::Installed();
    rotation.QueueOK(Filled(0, 5.0, 5.0, 0.0, 0.0, 0.0, 30.0));
    ASSERT_EQ(ImportFile(CompositeFixture("constant-assay.csv"), {IDYES}), 1);
    const CompositeProjectImage before = CurrentProjectImage();
    const size_t nMessagesBefore = ScriptedInteraction::Installed().Messages().size();

    ScriptedFlatFileDialogs& dialogs = ScriptedFlatFileDialogs::Install();
    if (failure.strFile.empty())
        dialogs.Cancel();
    else
        dialogs.ChooseFile(failure.strFile, failure.chDelimiter);
    QueueAnswers(failure.answers);
    if (failure.bRotationOK)
        rotation.QueueOK(Filled(1, 0.0, 0.0, 0.0, 45.0, 0.0, 90.0));
    else
        rotation.QueueCancel();

    EXPECT_EQ(g_compositeSet.AnalyzeCompositeDatasetText(CompositeSet::kReplaceComposites, g_projectSettings),
              0);
    EXPECT_EQ(MessageTexts(nMessagesBefore), failure.messages);
    EXPECT_TRUE(CurrentProjectImage() == before);
    EXPECT_EQ(g_compositeSet.m_aComposites.GetSize(), g_compositeSet.m_nNbComposites);
    EXPECT_EQ(g_projectSettings.m_bCompositesLoaded, 1);
}

INSTANTIATE_TEST_SUITE_P(Refusals, FailedCompositeImport, testing::ValuesIn(kFailedImports),
                         [](const testing::TestParamInfo<FailedImportCase>& caseInfo)
                         { return caseInfo.param.pszLabel; });

namespace
{
// The project's composites, its per-assay extremes and the data limits of its
// assays: every one a finite number.
void ExpectEveryStoredNumberFinite()
{
    const CompositeSet& set = g_compositeSet;
    for (const Composite& composite : set.m_aComposites)
    {
        SCOPED_TRACE(composite.m_strName.GetString());
        for (const double coordinate : {composite.m_pos.m_dX, composite.m_pos.m_dY, composite.m_pos.m_dZ})
            EXPECT_TRUE(std::isfinite(coordinate));
        for (const double value : composite.m_aValues)
            EXPECT_TRUE(std::isfinite(value));
        for (const double logarithm : composite.m_aLogs)
            EXPECT_TRUE(std::isfinite(logarithm));
    }
    for (const double extent : {set.m_dMinX, set.m_dMinY, set.m_dMinZ, set.m_dMaxX, set.m_dMaxY, set.m_dMaxZ})
        EXPECT_TRUE(std::isfinite(extent));
    for (LONG i = 0; i < set.m_nNbAssays; ++i)
    {
        EXPECT_TRUE(std::isfinite(set.m_aAssayMin[i]) && std::isfinite(set.m_aAssayMax[i]));
        const AssayInfo& assay = g_projectSettings.m_aAssays[i];
        for (const double limit : {assay.m_dVarioMinValue, assay.m_dVarioMaxValue, assay.m_dHistMinValue,
                                   assay.m_dHistMaxValue, assay.m_dScatMinValue, assay.m_dScatMaxValue})
            EXPECT_TRUE(std::isfinite(limit));
    }
}
} // namespace

TEST(CompositeImport, FileThatCannotBeOpenedIsReportedAndLeavesTheProject)
{
    UseProject(kInputData3D, {{"Cu", -999.0}, {"Au", -999.0}});
    ASSERT_EQ(ImportFile(CompositeFixture("3d.csv"), {IDNO}), 1);
    const CompositeProjectImage before = CurrentProjectImage();
    TempDir dir;
    const CString fifo = dir.File("pipe.csv");
    ASSERT_EQ(::mkfifo(fifo.GetString(), 0600), 0);
    // Missing, a folder, a FIFO that no one writes (which must not block the
    // import) and a device that reads without end.
    for (const std::string& path :
         {dir.File("missing.csv").str(), dir.Path().string(), fifo.str(), std::string("/dev/zero")})
    {
        SCOPED_TRACE(path);
        const size_t nBefore = ScriptedInteraction::Installed().Messages().size();
        EXPECT_EQ(ImportFile(path, {}), 0);
        EXPECT_EQ(MessageTexts(nBefore), std::vector<CString>{CString("Error Opening File " + path)});
        EXPECT_EQ(ScriptedInteraction::Installed().Messages().back().nType, MB_OK | MB_ICONSTOP);
        EXPECT_TRUE(CurrentProjectImage() == before);
    }
}

TEST(CompositeImport, ReadsUtf8AndUtf16FilesWithTheirByteOrderMarks)
{
    const std::string text = "Name,X,Y,Z,Cu,Au\r\nZo\xC3\xAB-1,100,200,10,1.5,0.25\r\n"
                             "\xE9\x87\x91-2,110,210,20,2.5,0\r\n\xF0\x9F\xAA\xA8,90,205,-5,0.5,4\n";
    // UTF-16 of the same text, the stone of the third name a surrogate pair.
    std::u16string wide = u"Name,X,Y,Z,Cu,Au\r\nZo\u00EB-1,100,200,10,1.5,0.25\r\n"
                          u"\u91D1-2,110,210,20,2.5,0\r\n\U0001FAA8,90,205,-5,0.5,4\n";
    const auto utf16 = [&wide](bool bLittleEndian)
    {
        std::string bytes = bLittleEndian ? "\xFF\xFE" : "\xFE\xFF";
        for (const char16_t unit : wide)
        {
            const char low = static_cast<char>(unit & 0xFF);
            const char high = static_cast<char>(unit >> 8);
            bytes += bLittleEndian ? std::string{low, high} : std::string{high, low};
        }
        return bytes;
    };
    const struct
    {
        const char* pszLabel;
        std::string bytes;
    } forms[] = {
        {"UTF-8", text},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + text},
        {"UTF-16 little-endian", utf16(true)},
        {"UTF-16 big-endian", utf16(false)},
    };
    for (const auto& form : forms)
    {
        SCOPED_TRACE(form.pszLabel);
        UseProject(kInputData3D, {{"Cu", -999.0}, {"Au", -999.0}});
        TempDir dir;
        const size_t nBefore = ScriptedInteraction::Installed().Messages().size();
        ASSERT_EQ(ImportFile(dir.Write("holes.csv", form.bytes).str(), {IDNO}), 1);
        EXPECT_EQ(MessageTexts(nBefore), std::vector<CString>{kRotateQuestion});
        ExpectComposites({{"Zo\xC3\xAB-1", 100, 200, 10, {1.5, 0.25}, {std::log(1.5), std::log(0.25)}},
                          {"\xE9\x87\x91-2", 110, 210, 20, {2.5, 0.0}, {std::log(2.5), kNoLog}},
                          {"\xF0\x9F\xAA\xA8", 90, 205, -5, {0.5, 4.0}, {std::log(0.5), std::log(4.0)}}});
    }
}

TEST(CompositeImport, MessagesNameTheFilesLineCountingHeaderBlankAndContinuedLines)
{
    // file-lines.csv: the header, B1, a blank line, B2 whose quoted name goes
    // on over a second line, B3 with an unreadable X on line 6, and B4 cut
    // short on line 7; the other file is the same without its header.
    const struct
    {
        const char* pszFixture;
        bool bHeaderRow;
        long nUnreadableLine;
        const char* pszSyntaxError;
    } cases[] = {{"file-lines.csv", true, 6, "Syntax error at composite #7."},
                 {"file-lines-no-header.csv", false, 5, "Syntax error at composite #6."}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszFixture);
        UseProject(kInputData3D, {{"Cu", -999.0}, {"Au", -999.0}});
        const size_t nMessagesBefore = ScriptedInteraction::Installed().Messages().size();
        ScriptedFlatFileDialogs::Install().ChooseFile(CompositeFixture(c.pszFixture), ',', c.bHeaderRow);
        QueueAnswers({IDNO, IDNO});
        EXPECT_EQ(
            g_compositeSet.AnalyzeCompositeDatasetText(CompositeSet::kReplaceComposites, g_projectSettings),
            0);
        EXPECT_EQ(MessageTexts(nMessagesBefore),
                  (std::vector<CString>{kRotateQuestion,
                                        ParsingQuestion("X coordinates", c.nUnreadableLine, -999999999),
                                        c.pszSyntaxError}));
    }
}

TEST(CompositeImport, LineWithNulBytesIsABadLineOfUnreadableCells)
{
    UseProject(kInputData3D, {{"Cu", -999.0}, {"Au", -999.0}});
    TempDir dir;
    // The second line is all NUL bytes (a file whose end was zero-filled), the
    // third holds one inside its Cu cell.
    const std::string text = std::string("Name,X,Y,Z,Cu,Au\nA,1,2,3,4,5\n") + std::string(12, '\0') +
                             "\nC,7,8,9,1" + std::string(1, '\0') + "0,11\n";
    // The NUL line, the file's third: every column answered Yes (replace all); then C's Cu is
    // replaced without a question.
    ASSERT_EQ(ImportFile(dir.Write("nul.csv", text).str(), {IDNO, IDYES, IDYES, IDYES, IDYES, IDYES}), 1);
    const double missingX = -999999999.0;
    ExpectComposites({{"A", 1, 2, 3, {4.0, 5.0}, {std::log(4.0), std::log(5.0)}},
                      {"", missingX, missingX, missingX, {-999.0, -999.0}, {kNoLog, kNoLog}},
                      {"C", 7, 8, 9, {-999.0, 11.0}, {kNoLog, std::log(11.0)}}});
    EXPECT_EQ(MessageTexts(),
              (std::vector<CString>{kRotateQuestion, ParsingQuestion("X coordinates", 3, -999999999),
                                    ParsingQuestion("Y coordinates", 3, -999999999),
                                    ParsingQuestion("Z coordinates", 3, -999999999),
                                    ParsingQuestion("Cu", 3, -999), ParsingQuestion("Au", 3, -999)}));
}

TEST(CompositeImport, NoInfiniteValueOrLimitIsStored)
{
    // Grade-times-thickness rows whose product leaves the range of a double:
    // a huge thickness, and a thickness that could not be read (the missing
    // coordinate, far below 0) times a huge grade. Such a value counts as the
    // assay's missing value.
    UseProject(kInputDataGradeThickness, {{"Cu", -999.0}, {"Au", -5.0}});
    TempDir dir;
    const std::string text = "Name,X,Y,T,Cu,Au\n"
                             "Thick,0,0,1e300,1e300,2\n"
                             "Unread,1,1,x,1e300,3\n"
                             "Zero,2,2,0,7,1e-300\n"
                             "Below,3,3,-2,4,1\n";
    ASSERT_EQ(ImportFile(dir.Write("gt.csv", text).str(), {IDNO, IDNO}), 1);
    ExpectEveryStoredNumberFinite();
    const CArray<Composite, Composite>& composites = g_compositeSet.m_aComposites;
    ASSERT_EQ(composites.GetSize(), 4);
    // 2 x 1e300 stays; 1e300 x 1e300 and 1e300 x -999999999 are missing.
    EXPECT_EQ(composites[0].m_aValues[0], -999.0);
    EXPECT_EQ(composites[0].m_aLogs[0], kNoLog);
    EXPECT_EQ(composites[0].m_aValues[1], 2e300);
    EXPECT_EQ(composites[1].m_aValues[0], -999.0);
    EXPECT_EQ(composites[1].m_aValues[1], 3.0 * -999999999.0);
    EXPECT_EQ(composites[2].m_aValues[0], 0.0);
    EXPECT_EQ(composites[2].m_aLogs[0], 0.0);
    EXPECT_EQ(composites[3].m_aValues[0], -8.0);
    EXPECT_DOUBLE_EQ(composites[3].m_aLogs[0], -2.0 * std::log(4.0));
    // The two missing values are no grades.
    ExpectAssayLimits(0, -8.0, 0.0);
}
