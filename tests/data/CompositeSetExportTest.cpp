#include "data/CompositeSet.h"

#include "data/BlockModel.h"
#include "data/EnvelopeSet.h"
#include "data/InputDataType.h"
#include "data/ProjectSettings.h"
#include "platform/core/ExceptionHandler.h"
#include "platform/core/Exceptions.h"
#include "platform/core/MessageBox.h"
#include "support/TempDir.h"
#include "support/TestGlobals.h"
#include "support/base/ScriptedFlatFileDialogs.h"
#include "support/core/CompositeProject.h"
#include "support/core/ProgressTexts.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace
{
Composite& AddComposite(const char* pszName, double x, double y, double z, std::vector<double> values)
{
    Composite composite(static_cast<LONG>(values.size()));
    composite.m_strName = pszName;
    composite.m_pos = DPoint3D(x, y, z);
    for (size_t i = 0; i < values.size(); ++i)
        composite.m_aValues[static_cast<INT_PTR>(i)] = values[i];
    CompositeSet& set = g_compositeSet;
    set.m_nNbAssays = static_cast<LONG>(values.size());
    set.m_aComposites.Add(composite);
    set.m_nNbComposites = static_cast<LONG>(set.m_aComposites.GetSize());
    return set.m_aComposites[set.m_aComposites.GetUpperBound()];
}

// Export limits of X, Y and Z from dLower to dUpper, and of each assay.
void SetExportLimits(double dLower, double dUpper, const std::vector<std::pair<double, double>>& assayLimits)
{
    ProjectSettings& ps = g_projectSettings;
    ps.m_dExportMinX = ps.m_dExportMinY = ps.m_dExportMinZ = dLower;
    ps.m_dExportMaxX = ps.m_dExportMaxY = ps.m_dExportMaxZ = dUpper;
    for (size_t i = 0; i < assayLimits.size(); ++i)
    {
        ps.m_aAssayMinLimits[static_cast<INT_PTR>(i)] = assayLimits[i].first;
        ps.m_aAssayMaxLimits[static_cast<INT_PTR>(i)] = assayLimits[i].second;
    }
}

int ExportTo(const CString& strPath)
{
    ScriptedFlatFileDialogs& dialogs = ScriptedFlatFileDialogs::Install();
    dialogs.ChooseFile(strPath.str());
    return g_compositeSet.ExportComposites(g_projectSettings, g_envelopeSet, g_blockModel);
}

const std::string kHeader3D = "Name,X Coordinate,Y Coordinate,Z Coordinate,Cu,Au\n";
} // namespace

TEST(CompositeExport, WritesTheCompositesWithinEveryLimitBoundsIncluded)
{
    UseProject(kInputData3D, {{"Cu", -999.0}, {"Au", -999.0}});
    SetExportLimits(0.0, 10.0, {{1.0, 2.0}, {0.0, 5.0}});
    AddComposite("OnLowerBounds", 0, 0, 0, {1.0, 0.0});
    AddComposite("OnUpperBounds", 10, 10, 10, {2.0, 5.0});
    AddComposite("XAbove", 10.001, 5, 5, {1.5, 1.0});
    AddComposite("ZBelow", 5, 5, -0.001, {1.5, 1.0});
    AddComposite("CuAbove", 5, 5, 5, {2.0001, 1.0});
    AddComposite("AuBelow", 5, 5, 5, {1.5, -0.5});
    AddComposite("Inside", 1.5, 2.5, 3.5, {1.25, 4.5});
    TempDir dir;
    const CString path = dir.File("out.csv");

    ScriptedFlatFileDialogs& dialogs = ScriptedFlatFileDialogs::Install();
    dialogs.ChooseFile(path.str());
    ASSERT_EQ(g_compositeSet.ExportComposites(g_projectSettings, g_envelopeSet, g_blockModel), 1);

    EXPECT_EQ(TempDir::Read(path), kHeader3D + "OnLowerBounds,0,0,0,1,0\n"
                                               "OnUpperBounds,10,10,10,2,5\n"
                                               "Inside,1.5,2.5,3.5,1.25,4.5\n");
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].kind, ScriptedFlatFileDialogs::DialogKind::exportFile);
    EXPECT_EQ(dialogs.Requests()[0].strLabel, "Composites File");
    EXPECT_EQ(dialogs.Requests()[0].strExtension, "");

    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    ASSERT_EQ(scripted.ProgressWindowCount(), 1u);
    const auto& progress = scripted.ProgressWindowRecord(0);
    EXPECT_EQ(progress.nIDTemplate, IDD_PROGRESS_BAR);
    EXPECT_EQ(progress.strTitle, "Composite Save Progress");
    EXPECT_EQ(progress.nLower, 0);
    EXPECT_EQ(progress.nUpper, 7);
    EXPECT_EQ(progress.nPos, 7);
    // The bar follows the composites gone through, those left out too; the text
    // counts the composites saved.
    std::vector<CString> steps;
    for (const CString& entry : progress.aLog)
        if (entry.Left(4) == "pos " || entry.Left(5) == "text ")
            steps.push_back(entry);
    EXPECT_EQ(steps,
              (std::vector<CString>{"pos 1", "text 1 Composites Saved", "pos 2", "text 2 Composites Saved",
                                    "pos 3", "pos 4", "pos 5", "pos 6", "pos 7", "text 3 Composites Saved"}));
    EXPECT_FALSE(progress.bOpen);
    // The file written is shown to the user, and the status bar says what it holds.
    EXPECT_EQ(scripted.ShellOpens(), std::vector<CString>{path});
    EXPECT_TRUE(scripted.Messages().empty());
    EXPECT_EQ(scripted.StatusTexts(),
              std::vector<CString>{"Composite export finished: 3 composites written to " + path});
}

TEST(CompositeExport, TwoDimensionalProjectWritesNoZ)
{
    UseProject(kInputData2D, {{"Cu", -999.0}});
    SetExportLimits(-100.0, 100.0, {{0.0, 10.0}});
    AddComposite("P1", 1, 2, 0, {3.0});
    TempDir dir;
    ASSERT_EQ(ExportTo(dir.File("out.csv")), 1);
    EXPECT_EQ(TempDir::Read(dir.File("out.csv")), "Name,X Coordinate,Y Coordinate,Cu\nP1,1,2,3\n");
}

TEST(CompositeExport, WithScreeningOnlyCompositesOfTheFirstEnvelopePassAndNoneIsRenumbered)
{
    UseProject(kInputData3D, {{"Cu", -999.0}, {"Au", -999.0}});
    SetExportLimits(-10.0, 10.0, {{0.0, 10.0}, {0.0, 10.0}});
    g_projectSettings.m_nExportScreeningMethod = 1;
    // Blocks of 1 centred from 0 to 3, 2 and 1: one envelope covering them all.
    g_blockModel.setGridA(1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1, 1, 1, 4, 3, 2);
    ASSERT_TRUE(g_envelopeSet.CreateDefaultL3D(&g_blockModel));
    AddComposite("Inside", 1, 1, 1, {1.0, 1.0}).m_nEnvelope = 3;
    AddComposite("OutsideGrid", -5, 1, 1, {1.0, 1.0}).m_nEnvelope = 0;
    AddComposite("OutsideLimits", 50, 1, 1, {1.0, 1.0}).m_nEnvelope = 7;
    TempDir dir;

    ASSERT_EQ(ExportTo(dir.File("out.csv")), 1);

    EXPECT_EQ(TempDir::Read(dir.File("out.csv")), kHeader3D + "Inside,1,1,1,1,1\n");
    // The numbers are those of the last analysis run: the export's screening is its own.
    EXPECT_EQ(g_compositeSet.m_aComposites[0].m_nEnvelope, 3);
    EXPECT_EQ(g_compositeSet.m_aComposites[1].m_nEnvelope, 0);
    EXPECT_EQ(g_compositeSet.m_aComposites[2].m_nEnvelope, 7);
}

namespace
{
struct ExportRotationCase
{
    const char* pszLabel;
    double dTheta;
    double dCentreX;
    int bInverse;
    std::string strRow;
};

void PrintTo(const ExportRotationCase& c, std::ostream* os)
{
    *os << c.pszLabel;
}

class CompositeExportRotation : public testing::TestWithParam<ExportRotationCase>
{
};

const ExportRotationCase kExportRotations[] = {
    // Half a turn about Z around (100, 0): the coordinates relative to the
    // centre, X and Y with their signs changed whichever way it turns.
    {"HalfTurn", 180.0, 100.0, 0, "DH1,-10,-5,7,1\n"},
    // Angles and centre all below 1e-6: the stored coordinates, whatever the inverse flag.
    {"BelowTheThreshold", 0.0, 5e-7, 1, "DH1,110,5,7,1\n"},
};
} // namespace

TEST_P(CompositeExportRotation, AppliesToTheWrittenCoordinatesOnly)
{
    const ExportRotationCase& rotation = GetParam();
    UseProject(kInputData3D, {{"Cu", -999.0}});
    SetExportLimits(-1000.0, 1000.0, {{0.0, 10.0}});
    AddComposite("DH1", 110, 5, 7, {1.0});
    g_compositeSet.m_exportRotation.SetAngles(rotation.dTheta, 0.0, 0.0);
    g_compositeSet.m_exportRotation.SetCentre(DPoint3D(rotation.dCentreX, 0.0, 0.0));
    g_compositeSet.m_exportRotation.SetInverse(rotation.bInverse);
    TempDir dir;

    ASSERT_EQ(ExportTo(dir.File("out.csv")), 1);

    // The half turn's matrix is -1 to within 1e-13: the text is read back as numbers.
    const std::string text = TempDir::Read(dir.File("out.csv"));
    const std::string row = text.substr(text.find('\n') + 1);
    if (rotation.dTheta == 0.0)
    {
        EXPECT_EQ(row, rotation.strRow);
    }
    double x = 0, y = 0, z = 0, expectedX = 0, expectedY = 0, expectedZ = 0;
    ASSERT_EQ(std::sscanf(row.c_str(), "DH1,%lf,%lf,%lf", &x, &y, &z), 3) << row;
    ASSERT_EQ(std::sscanf(rotation.strRow.c_str(), "DH1,%lf,%lf,%lf", &expectedX, &expectedY, &expectedZ), 3);
    EXPECT_NEAR(x, expectedX, 1e-9);
    EXPECT_NEAR(y, expectedY, 1e-9);
    EXPECT_NEAR(z, expectedZ, 1e-9);
    EXPECT_EQ(g_compositeSet.m_aComposites[0].m_pos.m_dX, 110.0);
    EXPECT_EQ(g_compositeSet.m_aComposites[0].m_pos.m_dY, 5.0);
}

INSTANTIATE_TEST_SUITE_P(Rotations, CompositeExportRotation, testing::ValuesIn(kExportRotations),
                         [](const testing::TestParamInfo<ExportRotationCase>& caseInfo)
                         { return caseInfo.param.pszLabel; });

TEST(CompositeExport, NoFileChosenWritesNothingAndAFileThatCannotBeOpenedIsNamed)
{
    UseProject(kInputData3D, {{"Cu", -999.0}});
    AddComposite("DH1", 1, 2, 3, {1.0});
    {
        ScriptedFlatFileDialogs& dialogs = ScriptedFlatFileDialogs::Install();
        dialogs.Cancel();
        EXPECT_EQ(g_compositeSet.ExportComposites(g_projectSettings, g_envelopeSet, g_blockModel), 0);
        EXPECT_TRUE(ScriptedInteraction::Installed().Messages().empty());
    }
    // A folder that does not exist, and a "folder" that is a regular file.
    const TempDir dir;
    const CString strRegular = dir.Write("regular.csv", "kept\n");
    for (const CString& strPath : {dir.File("missing/out.csv"), strRegular + "/out.csv"})
    {
        ScriptedInteraction& scripted = ScriptedInteraction::Install();
        EXPECT_EQ(ExportTo(strPath), 0);
        ASSERT_EQ(scripted.Messages().size(), 1u);
        EXPECT_EQ(scripted.Messages()[0].strText, "Error Opening File " + strPath);
        EXPECT_EQ(scripted.Messages()[0].nType, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_EQ(scripted.ProgressWindowCount(), 0u);
        EXPECT_TRUE(scripted.ShellOpens().empty());
        EXPECT_TRUE(scripted.StatusTexts().empty());
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "missing"));
    EXPECT_EQ(TempDir::Read(strRegular), "kept\n");
}

TEST(CompositeExport, LimitListsShorterThanTheAssaysAreRefusedBeforeAnyDialog)
{
    const auto compositeImage = []
    {
        return StoredBytes(
            [](CArchive& ar)
            { g_compositeSet.Serialize(ar, kCurrentDocumentVersion, g_projectSettings.m_nNbAssays); });
    };
    for (const bool bShortMinimum : {true, false})
    {
        SCOPED_TRACE(bShortMinimum ? "minimum limits short" : "maximum limits short");
        ResetTestGlobals();
        UseProject(kInputData3D, {{"Cu", -999.0}, {"Au", -999.0}});
        AddComposite("DH1", 1, 2, 3, {1.0, 2.0});
        CArray<double, double>& limits =
            bShortMinimum ? g_projectSettings.m_aAssayMinLimits : g_projectSettings.m_aAssayMaxLimits;
        limits.SetSize(1);
        const std::vector<BYTE> before = compositeImage();
        const TempDir dir;
        ScriptedFlatFileDialogs& dialogs = ScriptedFlatFileDialogs::Install();
        dialogs.ChooseFile(dir.File("out.csv").str());

        EXPECT_THROW(g_compositeSet.ExportComposites(g_projectSettings, g_envelopeSet, g_blockModel),
                     CInvalidArgException);

        EXPECT_TRUE(dialogs.Requests().empty());
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.csv").str()));
        EXPECT_EQ(compositeImage(), before);
        EXPECT_NE(g_exceptionHandler.m_strReport.Find("CompositeSet::ExportComposites()"), -1);
        EXPECT_EQ(ScriptedInteraction::Installed().ProgressWindowCount(), 0u);
    }
}

// Escape (or Cancel) at the first, a middle and the last composite: the export
// stops, the file it was to replace keeps every byte, the set its description,
// and the status bar says so.
TEST(CompositeExport, EscapeStopsTheExportAndLeavesTheFormerFileByteForByte)
{
    UseProject(kInputData3D, {{"Cu", -999.0}, {"Au", -999.0}});
    SetExportLimits(-1e9, 1e9, {{-1e9, 1e9}, {-1e9, 1e9}});
    for (int i = 0; i < 10; ++i)
        AddComposite("P", i, i, i, {1.0, 2.0});
    TempDir dir;
    const std::string strFormer = "Name,X Coordinate,Y Coordinate,Z Coordinate,Cu,Au\nOld,1,2,3,4,5\n";
    const CString path = dir.Write("out.csv", strFormer);
    // The description names the file of the last export that was not stopped.
    TempDir firstDir;
    ASSERT_EQ(ExportTo(firstDir.File("first.csv")), 1);
    const std::string strFormerDescription = g_compositeSet.m_pFlatFile->getFullPath();
    EXPECT_EQ(strFormerDescription, firstDir.File("first.csv").str());
    // Pumps: the window's start, then per composite one for Escape, one for the
    // step and one for the text.
    for (const int nPump : {6, 16, 33})
    {
        SCOPED_TRACE(nPump);
        ScriptedInteraction& script = ScriptedInteraction::Install();
        script.PressEscapeAtPump(nPump);
        EXPECT_EQ(ExportTo(path), CompositeSet::kExportStopped);
        EXPECT_EQ(g_compositeSet.m_pFlatFile->getFullPath(), strFormerDescription);
        ASSERT_EQ(script.StatusTexts().size(), 1u);
        EXPECT_EQ(script.StatusTexts()[0], "Composite export stopped: " + path + " was left as it was.");
        EXPECT_EQ(TempDir::Read(path), strFormer);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
        ASSERT_EQ(script.ProgressWindowCount(), 1u);
        EXPECT_FALSE(script.ProgressWindowRecord(0).bOpen);
        EXPECT_TRUE(script.ShellOpens().empty());
    }
}
