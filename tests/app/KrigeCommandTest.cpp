#include "app/Resource.h"
#include "data/KrigeSettings.h"
#include "data/ProjectSettings.h"
#include "dialogs/project/CInformationPage.h"
#include "platform/qt/CPropertySheet.h"
#include "platform/qt/DialogControls.h"
#include "support/FileSizeLimit.h"
#include "support/ModalDriver.h"
#include "support/app/RunningMainWindow.h"
#include "support/core/BlockRunProject.h"
#include "support/platform/FakeRunClock.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace
{
class KrigeCommand : public RunningMainWindow
{
protected:
    // The hand-computed nugget project within its block limits, its settings
    // defined as the kriging sheet leaves them, and the project's log file as the
    // kriging log.
    void UseDefinedNuggetProject()
    {
        NewProject({"Cu"});
        ::UseDefinedNuggetProject(m_dir);
        g_krigeSettings.m_nDebugLevel = 1;
        g_projectSettings.m_strLogFile = m_dir.File("project.log");
    }

    // Makes the output block file one that holds strFormer and that the run
    // cannot open in place of itself, though the settings' check can append to
    // it: a file its owner may not write (which root still may append to), or
    // for other users a file in a folder that takes no new file.
    void MakeOutputUnreplaceable(const std::string& strFormer)
    {
        if (::geteuid() == 0)
        {
            g_krigeSettings.m_strOutputBlockFile = m_dir.Write("kept.blk", strFormer);
            ASSERT_EQ(::chmod(g_krigeSettings.m_strOutputBlockFile.GetString(), 0444), 0);
            return;
        }
        std::filesystem::create_directory(m_dir.File("kept").GetString());
        g_krigeSettings.m_strOutputBlockFile = m_dir.Write("kept/kept.blk", strFormer);
        ASSERT_EQ(::chmod(m_dir.File("kept").GetString(), 0555), 0);
        m_bFolderKept = true;
    }

    void TearDown() override
    {
        if (m_bFolderKept)
            ::chmod(m_dir.File("kept").GetString(), 0755);
        RunningMainWindow::TearDown();
    }

    bool m_bFolderKept = false;

    // The one message of a run whose log cannot be written, for the reason given.
    static CString LogWarning(const char* pszReason)
    {
        return "The log file " + g_projectSettings.m_strLogFile + " could not be written: " + pszReason +
               "\nThe Kriging run goes on without its log.";
    }

    // The text of the Kriging page of Options > Statistics Dialog.
    CString KrigingPage() const
    {
        CString strText;
        bool bFound = false;
        ModalDriver driver;
        driver.Then<CPropertySheet>(
            [&](CPropertySheet& sheet)
            {
                for (int i = 0; i < sheet.GetPageCount(); ++i)
                {
                    if (sheet.GetPage(i)->GetCaption() != "Kriging")
                        continue;
                    sheet.SetActivePage(i);
                    strText = GetControlText(*FindControl(*sheet.GetPage(i), CInformationPage::IDC_TEXT));
                    bFound = true;
                }
                sheet.EndDialog(IDOK);
            });
        Command(ID_INFORMATION_DIALOG);
        EXPECT_TRUE(driver.AllStepsRan());
        EXPECT_TRUE(bFound);
        return strText;
    }

    // Krige on the nugget project spoilt by spoil: the command tells why it
    // stopped (with pszMessage when given), writes no summary, leaves the
    // done flag and the former run's figures as they were and says in the
    // status bar that the run did not run and the output block file was left.
    template <class Spoil> void ExpectStopped(Spoil spoil, const char* pszMessage)
    {
        UseDefinedNuggetProject();
        g_krigeSettings.m_bKrigingDone = 1;
        KrigeRunFigures former;
        former.m_nKrigedBlocks = 9;
        former.m_nOutputFieldErrors = 2;
        former.m_dMeanBlockValue = 1.25;
        g_krigeSettings.SetRunFigures(former);
        const std::string strFormerFigures = RunRecordText(g_krigeSettings);
        spoil();
        ScriptedInteraction& ui = ScriptedInteraction::Installed();
        const size_t nBefore = ui.Messages().size();

        Command(ID_KRIGE_RUN);

        ASSERT_GT(ui.Messages().size(), nBefore);
        if (pszMessage)
        {
            EXPECT_EQ(ui.Messages().back().strText, pszMessage);
        }
        EXPECT_EQ(g_krigeSettings.m_bKrigingDone, 1);
        EXPECT_EQ(RunRecordText(g_krigeSettings), strFormerFigures);
        ASSERT_FALSE(ui.StatusTexts().empty());
        // The nugget project's output does not exist yet: there was none to leave.
        EXPECT_EQ(ui.StatusTexts().back(), g_krigeSettings.m_strOutputBlockFile.IsEmpty()
                                               ? CString("Kriging not run: no output file was chosen.")
                                               : "Kriging not run: no file was written to " +
                                                     g_krigeSettings.m_strOutputBlockFile + ".");
        const std::string strLog = std::filesystem::exists(g_projectSettings.m_strLogFile.GetString())
                                       ? TempDir::Read(g_projectSettings.m_strLogFile)
                                       : std::string();
        EXPECT_EQ(strLog.find("ELAPSED KRIGING TIME"), std::string::npos);
    }
};
} // namespace

TEST_F(KrigeCommand, KrigesTheGridWritesTheElapsedTimeAndSummaryAndMarksKrigingDone)
{
    UseDefinedNuggetProject();
    ASSERT_TRUE(Enabled(ID_KRIGE_RUN));

    Command(ID_KRIGE_RUN);

    EXPECT_EQ(TempDir::Read(g_krigeSettings.m_strOutputBlockFile),
              TempDir::Read(BlockRunFixture("nugget-run.blk")));
    EXPECT_EQ(g_krigeSettings.m_bKrigingDone, 1);
    EXPECT_EQ(g_krigeSettings.m_strLogFile, g_projectSettings.m_strLogFile);
    const std::string strLog = TempDir::Read(g_projectSettings.m_strLogFile);
    const size_t nElapsed = strLog.find("\n\nELAPSED KRIGING TIME - 00:00:");
    ASSERT_NE(nElapsed, std::string::npos);
    EXPECT_NE(strLog.find("***** Veltrix - KRIGING SUMMARY *****", nElapsed), std::string::npos);
}

// A refusal ends the command before the run starts and leaves the done flag as it
// was; a run that stops early has cleared it.
TEST_F(KrigeCommand, LocalMeanFromAFileWithoutBlockLimitsIsRefused)
{
    ExpectStopped(
        []
        {
            g_krigeSettings.m_nBlockLimitsType = KrigeSettings::ScreenNone;
            g_krigeSettings.m_bSimpleKriging = 1;
            g_krigeSettings.m_bConstantMean = 0;
        },
        "Simple Kriging with local mean from file requires the use of a block limit file, refer to the "
        "Kriging "
        "Limits tab to set it up.");
}

TEST_F(KrigeCommand, SettingsThatAreNotValidAreRefusedWithTheirMessage)
{
    ExpectStopped([] { g_krigeSettings.m_aVariograms[0].RemoveAll(); }, nullptr);
}

// The settings' Output page may leave the name empty: the status bar does not
// name an empty file.
TEST_F(KrigeCommand, AnEmptyOutputNameIsRefusedAndTheStatusBarSaysNoneWasChosen)
{
    ExpectStopped([] { g_krigeSettings.m_strOutputBlockFile.Empty(); },
                  "You must enter a valid Output Block Filename\n");
}

TEST_F(KrigeCommand, ARunThatStopsEarlyLeavesNoSummaryAndTheFormerFigures)
{
    ExpectStopped(
        []
        {
            g_compositeSet.m_aComposites.SetSize(1);
            g_compositeSet.m_nNbComposites = 1;
        },
        nullptr);
}

// The status bar says how each run ended; a run that does not finish leaves the
// former output block file, and the statistics page the figures of the run
// that wrote it.
TEST_F(KrigeCommand, TheStatusBarSaysHowTheRunEnded)
{
    UseDefinedNuggetProject();
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    const std::string strOutput = g_krigeSettings.m_strOutputBlockFile.GetString();
    const int nBefore = ui.PumpCount();
    Command(ID_KRIGE_RUN);
    const int nPumps = ui.PumpCount() - nBefore;
    ASSERT_EQ(ui.StatusTexts().size(), 1u);
    const std::string strFinished = ui.StatusTexts().back().GetString();
    const std::string strStart = "Kriging finished: 11 blocks written to " + strOutput + " in ";
    ASSERT_TRUE(strFinished.starts_with(strStart)) << strFinished;
    // The three blocks without a sample have the default grade.
    EXPECT_TRUE(
        std::regex_match(strFinished.substr(strStart.size()),
                         std::regex("[0-9]+\\.[0-9] s; 3 blocks not kriged \\(too few samples: 3\\)")))
        << strFinished;
    const std::string strFormer = TempDir::Read(strOutput.c_str());
    EXPECT_EQ(strFormer, TempDir::Read(BlockRunFixture("nugget-run.blk")));
    const std::string strFigures = RunRecordText(g_krigeSettings);
    EXPECT_EQ(g_krigeSettings.m_nKrigedBlocks + g_krigeSettings.m_nDefaultBlocks, 11);

    // Escape halfway: the run's own message, then the status line.
    ui.PressEscapeAtPump(nPumps / 2 + 1);
    Command(ID_KRIGE_RUN);
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_EQ(ui.Messages().back().strText, "The Kriging run was cancelled.");
    ASSERT_EQ(ui.StatusTexts().size(), 2u);
    EXPECT_EQ(ui.StatusTexts().back(), ("Kriging cancelled: " + strOutput + " was left as it was.").c_str());
    EXPECT_EQ(TempDir::Read(strOutput.c_str()), strFormer);
    EXPECT_EQ(g_krigeSettings.m_bKrigingDone, 1);
    EXPECT_EQ(RunRecordText(g_krigeSettings), strFigures);

    // A write that fails, as on a full disk: the message names the file and the reason.
    {
        FileSizeLimit limit(16);
        Command(ID_KRIGE_RUN);
    }
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_EQ(ui.Messages().back().strText, ("Error Writing File " + strOutput + "\nFile too large").c_str());
    ASSERT_EQ(ui.StatusTexts().size(), 3u);
    EXPECT_EQ(ui.StatusTexts().back(), ("Kriging failed: " + strOutput + " was left as it was.").c_str());
    EXPECT_EQ(TempDir::Read(strOutput.c_str()), strFormer);
    EXPECT_EQ(g_krigeSettings.m_bKrigingDone, 1);
    EXPECT_EQ(RunRecordText(g_krigeSettings), strFigures);
}

// Krige with an output block file that does not exist yet: a run that is
// cancelled, fails or is refused leaves the folder as it was.
TEST_F(KrigeCommand, ARunThatDoesNotFinishLeavesNoNewOutputFile)
{
    UseDefinedNuggetProject();
    // The log goes elsewhere, so that the output's folder holds only what the run leaves.
    TempDir logDir;
    g_projectSettings.m_strLogFile = logDir.File("project.log");
    g_krigeSettings.m_strOutputBlockFile = m_dir.File("new.blk");
    const auto listing = [this]
    {
        std::set<std::filesystem::path> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path()))
            names.insert(entry.path().filename());
        return names;
    };
    const struct
    {
        const char* pszStatus;
        std::function<void()> krige;
    } cases[] = {
        {"Kriging cancelled: ",
         [this]
         {
             ScriptedInteraction::Installed().PressEscapeAtPump(1);
             Command(ID_KRIGE_RUN);
         }},
        {"Kriging failed: ",
         [this]
         {
             FileSizeLimit limit(16);
             Command(ID_KRIGE_RUN);
         }},
        // Last, as it spoils the settings.
        {"Kriging not run: ",
         [this]
         {
             g_krigeSettings.m_aVariograms[0].RemoveAll();
             Command(ID_KRIGE_RUN);
         }},
    };
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    for (const auto& stopped : cases)
    {
        const std::set<std::filesystem::path> before = listing();

        stopped.krige();

        // No file stood there before: none was left, none was written.
        ASSERT_FALSE(ui.StatusTexts().empty());
        EXPECT_EQ(ui.StatusTexts().back(),
                  stopped.pszStatus + ("no file was written to " + g_krigeSettings.m_strOutputBlockFile) +
                      ".");
        EXPECT_FALSE(std::filesystem::exists(g_krigeSettings.m_strOutputBlockFile.GetString()))
            << stopped.pszStatus;
        EXPECT_EQ(listing(), before) << stopped.pszStatus;
    }
}

// A run refused before its blocks says that it did not run, whatever refused
// it; nothing was cancelled.
TEST_F(KrigeCommand, ARefusedRunSaysItDidNotRun)
{
    const struct
    {
        const char* pszName;
        std::function<void()> spoil;
        int nAnswer;      // to the question of an output that does not open; 0 when none is asked
        bool bFormerFile; // a file stood at the output's path
    } cases[] = {
        {"an output in a folder that does not exist",
         [this] { g_krigeSettings.m_strOutputBlockFile = m_dir.File("gone/out.blk"); }, 0, false},
        {"a block-limit file that is missing",
         [this] { g_krigeSettings.m_strL3DFile = m_dir.File("gone.L3D"); }, 0, false},
        {"an output the run cannot open, and No to going on without it",
         [this] { MakeOutputUnreplaceable("former blocks\n"); }, IDNO, true},
    };
    UseDefinedNuggetProject();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        ::UseDefinedNuggetProject(m_dir);
        c.spoil();
        ScriptedInteraction& ui = ScriptedInteraction::Installed();
        if (c.nAnswer != 0)
            ui.QueueAnswer(c.nAnswer);
        const size_t nTexts = ui.StatusTexts().size();

        Command(ID_KRIGE_RUN);

        ASSERT_EQ(ui.StatusTexts().size(), nTexts + 1);
        const CString& strOutput = g_krigeSettings.m_strOutputBlockFile;
        EXPECT_EQ(ui.StatusTexts().back(),
                  c.bFormerFile ? "Kriging not run: " + strOutput + " was left as it was."
                                : "Kriging not run: no file was written to " + strOutput + ".");
        EXPECT_EQ(ui.PendingCount(), 0u);
    }
}

// Yes to going on without the output: the blocks are computed and the status
// bar says that no file was written, where the former file still stands.
TEST_F(KrigeCommand, ARunThatWentOnWithoutItsOutputSaysItWroteNoFile)
{
    UseDefinedNuggetProject();
    MakeOutputUnreplaceable("former blocks\n");
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ui.QueueAnswer(IDYES);

    Command(ID_KRIGE_RUN);

    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_EQ(ui.Messages().back().strText, "Unable to open the Output Block File.\n" +
                                                g_krigeSettings.m_strOutputBlockFile +
                                                ": Permission denied\nDo you want to continue the Kriging "
                                                "Procedure anway?");
    ASSERT_EQ(ui.StatusTexts().size(), 1u);
    const std::string strText = ui.StatusTexts().back().GetString();
    // The nugget project's 11 blocks within its limits, 3 of them without a sample.
    EXPECT_TRUE(
        std::regex_match(strText, std::regex("Kriging finished: 11 blocks computed in [0-9]+\\.[0-9] s; 3 "
                                             "blocks not kriged \\(too few samples: 3\\); no block file "
                                             "was written\\.")))
        << strText;
    EXPECT_EQ(TempDir::Read(g_krigeSettings.m_strOutputBlockFile), "former blocks\n");
    EXPECT_EQ(g_krigeSettings.m_bKrigingDone, 1);
}

// Fields wider than their columns are counted on the status bar after the
// blocks written, and only when there are some.
TEST_F(KrigeCommand, TheStatusBarCountsTheFieldsThatDidNotFitTheirColumns)
{
    UseDefinedNuggetProject();
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    const std::string strOutput = g_krigeSettings.m_strOutputBlockFile.GetString();
    // A grade column of six: "-1.0000", the default grade of the three blocks
    // without a sample, does not fit it; "3.0000" and the others do.
    g_krigeSettings.m_outputLayout.m_anLengths[4] = 6;

    Command(ID_KRIGE_RUN);

    ASSERT_EQ(ui.StatusTexts().size(), 1u);
    const std::string strText = ui.StatusTexts().back().GetString();
    const std::string strStart = "Kriging finished: 11 blocks written to " + strOutput + " in ";
    ASSERT_TRUE(strText.starts_with(strStart)) << strText;
    EXPECT_TRUE(std::regex_match(
        strText.substr(strStart.size()),
        std::regex(
            "[0-9]+\\.[0-9] s; 3 blocks not kriged \\(too few samples: 3\\); 3 fields did not fit their "
            "columns")))
        << strText;
    const std::string strBlocks = TempDir::Read(strOutput.c_str());
    size_t nStarred = 0;
    for (size_t n = strBlocks.find("******"); n != std::string::npos; n = strBlocks.find("******", n + 1))
        ++nStarred;
    EXPECT_EQ(nStarred, 3u);
}

// The grid run builds its lines on the kriging threads: each field that did
// not fit is counted there too, not each line.
TEST_F(KrigeCommand, TheStatusBarCountsEachFieldOfALineThatDidNotFit)
{
    NewProject({"Cu"});
    UseNuggetProject(m_dir);
    UseKrigingGrid(10, 10, 1, m_dir);
    g_krigeSettings.m_bSettingsDefined = 1;
    g_krigeSettings.m_nBlockLimitsType = KrigeSettings::ScreenNone;
    ColumnLayout& layout = g_krigeSettings.m_outputLayout;
    layout.m_anPositions[0] = 3;
    layout.m_anLengths[0] = 1;
    layout.m_anPositions[1] = 6;
    layout.m_anLengths[1] = 1;
    ScriptedInteraction& ui = ScriptedInteraction::Installed();

    Command(ID_KRIGE_RUN);

    ASSERT_EQ(ui.StatusTexts().size(), 1u);
    const std::string strText = ui.StatusTexts().back().GetString();
    // The blocks beyond the samples' reach have the default grade.
    EXPECT_EQ(100 - g_krigeSettings.m_nKrigedBlocks, 93);
    EXPECT_TRUE(strText.ends_with(
        " s; 93 blocks not kriged (too few samples: 93); 20 fields did not fit their columns"))
        << strText;
    const std::vector<std::string> lines = ReadTextLines(g_krigeSettings.m_strOutputBlockFile);
    ASSERT_EQ(lines.size(), 100u);
    int nStarredLines = 0;
    for (const std::string& strLine : lines)
        nStarredLines += strLine[2] == '*' || strLine[5] == '*';
    EXPECT_EQ(nStarredLines, 19);
    EXPECT_EQ(g_krigeSettings.m_nOutputFieldErrors, 20);
}

// The Kriging page describes the run that wrote its figures, with the settings
// that run used, until the next run finishes: settings changed since, and a
// run that stopped, leave it as it was. A project without a graph offers the
// statistics sheet once it has been kriged.
TEST_F(KrigeCommand, TheStatisticsPageDescribesTheRunThatWroteItsFigures)
{
    UseDefinedNuggetProject();
    EXPECT_FALSE(Enabled(ID_INFORMATION_DIALOG));
    Command(ID_KRIGE_RUN);
    ASSERT_TRUE(Enabled(ID_INFORMATION_DIALOG));
    const CString strRun = KrigingPage();
    for (const char* pszLine : {"\nKriging Type:          ORDINARY KRIGING\n",
                                "\n    Number of Kriged Blocks       8\n", "\nDebug Message Level:   1\n"})
        EXPECT_NE(strRun.str().find(pszLine), std::string::npos) << pszLine << strRun.GetString();
    const std::string strBlockSize = "\nBlock Size:            (X/Y/Z)      10.00 /";
    ASSERT_EQ(g_krigeSettings.m_dBlockSizeX, 10.0);
    EXPECT_NE(strRun.str().find(strBlockSize), std::string::npos) << strRun.GetString();

    KrigeSettings& s = g_krigeSettings;
    const int nMaxIX = s.m_nMaxIX;
    s.m_nKrigingType = KrigeSettings::Lognormal;
    s.m_dBlockSizeX = 25.0;
    s.m_nMaxIX += 3;
    s.m_nDebugLevel = 2;
    g_projectSettings.m_strLogFile = m_dir.File("other.log");
    EXPECT_EQ(KrigingPage(), strRun);

    // A run refused by the output question leaves the page too.
    s.m_nKrigingType = KrigeSettings::Ordinary;
    s.m_dBlockSizeX = 10.0;
    const CString strOutput = s.m_strOutputBlockFile;
    MakeOutputUnreplaceable("former blocks\n");
    ScriptedInteraction::Installed().QueueAnswer(IDNO);
    Command(ID_KRIGE_RUN);
    EXPECT_EQ(KrigingPage(), strRun);

    // The next run that finishes is described.
    s.m_strOutputBlockFile = strOutput;
    s.m_nMaxIX = nMaxIX;
    Command(ID_KRIGE_RUN);
    const CString strNext = KrigingPage();
    EXPECT_NE(strNext.str().find("\nDebug Message Level:   2\n"), std::string::npos) << strNext.GetString();
    EXPECT_NE(strNext.str().find("\nVelt Log File:      " + m_dir.File("other.log").str() + "\n"),
              std::string::npos)
        << strNext.GetString();
}

// Every system singular: the run completes, its status says that it kriged no
// block and why; the blocks of too few samples are counted apart.
TEST_F(KrigeCommand, ARunThatKrigedNoBlockFailsAndSaysWhy)
{
    UseDefinedNuggetProject();
    // A model of no sill leaves no block a system to solve.
    g_krigeSettings.m_aVariograms[0].RemoveAll();
    g_krigeSettings.m_aVariograms[0].Add(KrigingStructure(0, 0.0, 0.0));
    ScriptedInteraction& ui = ScriptedInteraction::Installed();

    Command(ID_KRIGE_RUN);

    ASSERT_EQ(ui.StatusTexts().size(), 1u);
    // The nugget project: 8 blocks with samples, 3 without.
    EXPECT_EQ(ui.StatusTexts().back(),
              "Kriging failed: none of the 11 blocks was kriged (too few samples: 3, "
              "singular kriging system: 8); " +
                  g_krigeSettings.m_strOutputBlockFile + " holds no kriged block.");
    EXPECT_EQ(g_krigeSettings.m_nEquationErrors, 8);
}

// A log that cannot be written: the run says so, naming the file and the
// reason, and goes on without it. A folder in the log's place fails for root too.
TEST_F(KrigeCommand, ALogFileThatCannotBeWrittenIsToldAndTheRunGoesOn)
{
    UseDefinedNuggetProject();
    g_projectSettings.m_strLogFile = m_dir.File("logs");
    std::filesystem::create_directory(g_projectSettings.m_strLogFile.GetString());
    ScriptedInteraction& ui = ScriptedInteraction::Installed();

    Command(ID_KRIGE_RUN);

    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, LogWarning("Is a directory"));
    ASSERT_EQ(ui.StatusTexts().size(), 1u);
    EXPECT_TRUE(ui.StatusTexts().back().str().starts_with("Kriging finished: 11 blocks written to "))
        << ui.StatusTexts().back().GetString();
    EXPECT_EQ(TempDir::Read(g_krigeSettings.m_strOutputBlockFile),
              TempDir::Read(BlockRunFixture("nugget-run.blk")));
}

// An output block file that cannot be made where it is named: the refusal
// names the file and its folder and says why, for every user.
TEST_F(KrigeCommand, AnOutputThatCannotBeCreatedInItsFolderIsRefusedWithTheReason)
{
    UseDefinedNuggetProject();
    const CString strFile = m_dir.Write("plain", "a file, not a folder\n");
    const struct
    {
        CString strOutput;
        CString strFolder;
        const char* pszReason;
    } cases[] = {
        {m_dir.File("gone/cu.blk"), m_dir.File("gone"), "No such file or directory"},
        {strFile + "/cu.blk", strFile, "Not a directory"},
    };
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    for (const auto& c : cases)
    {
        g_krigeSettings.m_strOutputBlockFile = c.strOutput;
        Command(ID_KRIGE_RUN);
        ASSERT_FALSE(ui.Messages().empty());
        EXPECT_EQ(ui.Messages().back().strText, "The Output Block File " + c.strOutput +
                                                    " could not be created in the folder " + c.strFolder +
                                                    ": " + c.pszReason + "\n");
        EXPECT_EQ(ui.StatusTexts().back(), "Kriging not run: no file was written to " + c.strOutput + ".");
    }
}

// The run's time is the time it worked: its work takes 2.5 s on the test's
// clock, while a message box left open during the run takes 13 s more; the
// status bar and the log's elapsed time tell the 2.5 s.
class KrigeCommandTime : public KrigeCommand
{
protected:
    void HoldEveryMessageOpen(std::chrono::milliseconds open)
    {
        ScriptedInteraction& ui = ScriptedInteraction::Installed();
        ui.SetMessageAction([this, open](const CString&) { m_time.Advance(open); });
        // The first window opens as the blocks are walked: the run works there.
        ui.SetProgressWindowAction(
            [this]
            {
                if (!std::exchange(m_bWorked, true))
                    m_time.Advance(std::chrono::milliseconds(2500));
            });
    }

    FakeRunClock m_time;
    bool m_bWorked = false;
};

TEST_F(KrigeCommandTime, TheLogWarningLeftOpenIsNotCountedAndIsTheOnlyMessage)
{
    UseDefinedNuggetProject();
    g_projectSettings.m_strLogFile = m_dir.File("gone/project.log");
    HoldEveryMessageOpen(std::chrono::milliseconds(13000));
    ScriptedInteraction& ui = ScriptedInteraction::Installed();

    Command(ID_KRIGE_RUN);

    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, LogWarning("No such file or directory"));
    ASSERT_EQ(ui.StatusTexts().size(), 1u);
    EXPECT_EQ(ui.StatusTexts().back(), "Kriging finished: 11 blocks written to " +
                                           g_krigeSettings.m_strOutputBlockFile +
                                           " in 2.5 s; 3 blocks not kriged (too few samples: 3)");
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("gone").GetString()));
}

TEST_F(KrigeCommandTime, TheQuestionOfAnOutputThatCannotBeReplacedIsNotCounted)
{
    UseDefinedNuggetProject();
    MakeOutputUnreplaceable("former blocks\n");
    HoldEveryMessageOpen(std::chrono::milliseconds(13000));
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ui.QueueAnswer(IDYES);

    Command(ID_KRIGE_RUN);

    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_TRUE(ui.Messages()[0].strText.str().starts_with("Unable to open the Output Block File.\n"));
    ASSERT_EQ(ui.StatusTexts().size(), 1u);
    EXPECT_EQ(ui.StatusTexts().back(), CString("Kriging finished: 11 blocks computed in 2.5 s; 3 blocks not "
                                               "kriged (too few samples: 3); no block file was written."));
    const std::string strLog = TempDir::Read(g_projectSettings.m_strLogFile);
    EXPECT_NE(strLog.find("\n\nELAPSED KRIGING TIME - 00:00:02\n\n"), std::string::npos) << strLog;
}

// A log that can be written, or none at all, is not told of.
TEST_F(KrigeCommand, AWritableLogOrNoneRunsWithoutAWord)
{
    UseDefinedNuggetProject();
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    for (const CString& strLog : {m_dir.File("project.log"), CString()})
    {
        g_projectSettings.m_strLogFile = strLog;
        Command(ID_KRIGE_RUN);
        EXPECT_TRUE(ui.Messages().empty()) << ui.Messages().front().strText.GetString();
        ASSERT_FALSE(ui.StatusTexts().empty());
        EXPECT_TRUE(ui.StatusTexts().back().str().starts_with("Kriging finished: 11 blocks written to "));
    }
}
