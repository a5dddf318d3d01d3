// The files the program writes in place of existing ones: after a complete run,
// a run the user cancels, one whose write fails and one that an exception ends
// part way each leave the complete run's file byte for byte, with nothing else
// beside it.
#include "app/CVeltrixDoc.h"
#include "data/CompositeSet.h"
#include "data/InputDataType.h"
#include "data/ProjectSettings.h"
#include "platform/core/ExceptionHandler.h"
#include "platform/core/MessageBox.h"
#include "statistics/CCtrlPtDist.h"
#include "support/FileMode.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"
#include "support/TestGlobals.h"
#include "support/base/ScriptedFlatFileDialogs.h"
#include "support/core/CompositeProject.h"
#include "support/core/ReportProject.h"
#include "support/core/ScreeningTestProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
// Two assays, three composites, export extents and limits that let every one pass.
void UseCompositeProject(const TempDir& dir)
{
    UseProject(kInputData3D, {{"Cu", -999.0}, {"Au", -999.0}});
    AddTestComposite(g_compositeSet, "P1", 2, 1, 0, {1, 5});
    AddTestComposite(g_compositeSet, "P2", 3, 3, 0, {2, 6});
    AddTestComposite(g_compositeSet, "P3", 3, 2, 0, {3, 7});
    ProjectSettings& settings = g_projectSettings;
    for (int a = 0; a < 2; ++a)
    {
        settings.m_aAssayMinLimits[a] = 0.0;
        settings.m_aAssayMaxLimits[a] = 100.0;
    }
    settings.m_strWorkingDirectory = dir.Path().string();
}

// P1 edited, so that what a run writes differs from the former file, and a
// composite whose values were lost: a run that reads them throws when it comes
// to it, after the composites before it were written.
void BreakComposites()
{
    g_compositeSet.m_aComposites[0].m_aValues[0] = 9.0;
    AddTestComposite(g_compositeSet, "P4", 1, 1, 0, {4, 8}).m_aValues.SetSize(0);
}

void ExportNormalScoreTable()
{
    CCtrlPtDist table(3);
    for (LONG i = 0; i < 3; ++i)
    {
        table.GetAt(i)->SetValue(0.5 + i);
        table.GetAt(i)->SetWeight(-1.0 + i);
    }
    table.DebugExportCtrlPts();
}

using Run = std::function<void(CVeltrixDoc&, const CString&)>;

struct ReplacedOutput
{
    const char* pszLabel;
    const char* pszFile; // the output's name in its folder
    std::function<void(const TempDir&)> prepare;
    Run run;                            // a run to its end, writing the file
    Run cancel;                         // a run the user cancels; none where it cannot be
    std::function<void()> breakProject; // makes the next run throw part way; none where it cannot
    const char* pszWriteFailure;        // what tells a failed write, before the path; null for nothing
};

// The save dialog chooses the path, or is cancelled.
void QueueSaveDialog(bool bChoose, const CString& strPath)
{
    if (bChoose)
        ScriptedInteraction::Installed().QueueFileName(strPath);
    else
        ScriptedInteraction::Installed().QueueFileCancel();
}

Run ReportCommand(void (CVeltrixDoc::*pCommand)(), bool bChoose)
{
    return [pCommand, bChoose](CVeltrixDoc& doc, const CString& strPath)
    {
        QueueSaveDialog(bChoose, strPath);
        (doc.*pCommand)();
    };
}

Run ExportCommand(bool bChoose)
{
    return [bChoose](CVeltrixDoc& doc, const CString& strPath)
    {
        ScriptedInteraction::Installed().QueueAnswer(IDNO); // no filter
        if (bChoose)
            ScriptedFlatFileDialogs::Installed().ChooseFile(strPath.str());
        else
            ScriptedFlatFileDialogs::Installed().Cancel();
        doc.OnExportComposites();
    };
}

Run NormalScoreExport(bool bChoose)
{
    return [bChoose](CVeltrixDoc&, const CString& strPath)
    {
        QueueSaveDialog(bChoose, strPath);
        ExportNormalScoreTable();
    };
}

const ReplacedOutput kOutputs[] = {
    {"variogram .mod file", "variograms.mod", [](const TempDir&) { ReportProject::Fill(g_projectSettings); },
     ReportCommand(&CVeltrixDoc::OnVariogramsExportmod, true),
     ReportCommand(&CVeltrixDoc::OnVariogramsExportmod, false), nullptr, "Error Opening File "},
    {"modelled-variogram report", "models.txt",
     [](const TempDir&) { ReportProject::Fill(g_projectSettings); },
     ReportCommand(&CVeltrixDoc::OnVariogramsReportModelled, true),
     ReportCommand(&CVeltrixDoc::OnVariogramsReportModelled, false), nullptr, "Error Opening File "},
    {"composite export", "export.cmp", UseCompositeProject, ExportCommand(true), ExportCommand(false),
     BreakComposites, "Error Writing File "},
    {"View/Edit table", "veltrix_data.csv", UseCompositeProject,
     [](CVeltrixDoc& doc, const CString&) { doc.OnViewEditComposites(); }, nullptr, BreakComposites,
     "Error Writing File "},
    // The table of normal scores says nothing of a file it could not write.
    {"normal-score table", "scores.csv", [](const TempDir&) {}, NormalScoreExport(true),
     NormalScoreExport(false), nullptr, nullptr},
};

// An output's project prepared afresh in a folder of its own, the error reports
// in another, and the document its commands run on.
class OutputInFolder
{
public:
    explicit OutputInFolder(const ReplacedOutput& output)
    {
        ResetTestGlobals();
        g_exceptionHandler.SetReportFolder(m_reportDir.Path().string());
        output.prepare(m_dir);
        m_strPath = m_dir.File(output.pszFile);
        m_pDoc = std::make_unique<CVeltrixDoc>();
    }

    const TempDir& Dir() const { return m_dir; }
    const CString& Path() const { return m_strPath; }
    CVeltrixDoc& Doc() const { return *m_pDoc; }

private:
    TempDir m_dir;
    TempDir m_reportDir;
    CString m_strPath;
    std::unique_ptr<CVeltrixDoc> m_pDoc;
};
} // namespace

TEST(ReplacedOutputs, ACancelledFailedOrBrokenRunLeavesTheFormerFileAsItWas)
{
    for (const ReplacedOutput& output : kOutputs)
    {
        SCOPED_TRACE(output.pszLabel);
        const OutputInFolder folder(output);
        ScriptedInteraction& scripted = ScriptedInteraction::Installed();
        const TempDir& dir = folder.Dir();
        const CString& strPath = folder.Path();
        CVeltrixDoc& doc = folder.Doc();

        output.run(doc, strPath);
        const std::string former = TempDir::Read(strPath);
        ASSERT_GT(former.size(), 16u);
        const std::vector<std::string> entries = dir.Entries();
        const auto ExpectFormerFile = [&](const char* pszRun)
        {
            SCOPED_TRACE(pszRun);
            EXPECT_EQ(TempDir::Read(strPath), former);
            EXPECT_EQ(dir.Entries(), entries);
        };

        if (output.cancel)
        {
            output.cancel(doc, strPath);
            ExpectFormerFile("cancelled");
        }

        const size_t nMessagesBefore = scripted.Messages().size();
        {
            const FileSizeLimit limit(16);
            output.run(doc, strPath);
        }
        ExpectFormerFile("write failed");
        if (output.pszWriteFailure)
        {
            ASSERT_GT(scripted.Messages().size(), nMessagesBefore);
            EXPECT_EQ(scripted.Messages().back().strText, output.pszWriteFailure + strPath);
        }

        if (output.breakProject)
        {
            output.breakProject();
            scripted.QueueAnswer(IDNO); // the offer to send the error report
            output.run(doc, strPath);
            EXPECT_EQ(scripted.Messages().back().strText,
                      "A fatal error arose do you want to send this information to Veltrix Works?");
            // Nothing is left open that could put part of the run in place later.
            g_compositeSet.m_pFlatFile.reset();
            ExpectFormerFile("ended by an exception");
        }
        EXPECT_EQ(scripted.PendingCount(), 0u);
        EXPECT_EQ(scripted.UnscriptedCount(), 0);
    }
}

// A former file without its owner's write permission is kept byte for byte,
// with its permissions, and a run that says so says it could not open it.
TEST(ReplacedOutputs, AFormerFileItsOwnerMayNotWriteIsNotReplaced)
{
    const UmaskScope umask(0); // a replaced file would show it
    for (const ReplacedOutput& output : kOutputs)
    {
        SCOPED_TRACE(output.pszLabel);
        const OutputInFolder folder(output);
        ScriptedInteraction& scripted = ScriptedInteraction::Installed();
        const CString& strPath = folder.Path();
        output.run(folder.Doc(), strPath);
        ASSERT_EQ(::chmod(strPath.GetString(), 0444), 0);
        const std::string former = TempDir::Read(strPath);
        const std::vector<std::string> entries = folder.Dir().Entries();

        const size_t nMessagesBefore = scripted.Messages().size();
        output.run(folder.Doc(), strPath);
        EXPECT_EQ(TempDir::Read(strPath), former);
        EXPECT_EQ(PermissionsOf(strPath), 0444u);
        EXPECT_EQ(folder.Dir().Entries(), entries);
        const CString strCannotOpen = "Error Opening File " + strPath;
        bool bToldCannotOpen = false;
        for (size_t n = nMessagesBefore; n < scripted.Messages().size(); ++n)
        {
            const CString& strText = scripted.Messages()[n].strText;
            if (strText.Find(strPath) == -1)
                continue;
            EXPECT_EQ(strText, strCannotOpen);
            bToldCannotOpen = true;
        }
        // Those that tell a file they could not write, before its path, say so.
        if (output.pszWriteFailure && strCannotOpen.Find(output.pszWriteFailure) == 0)
        {
            EXPECT_TRUE(bToldCannotOpen);
        }
        EXPECT_EQ(scripted.PendingCount(), 0u);
        EXPECT_EQ(scripted.UnscriptedCount(), 0);
    }
}
