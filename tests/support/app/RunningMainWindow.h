#pragma once
// The program started for a test of its main window: the frame, its view and
// document, commands routed as the menus route them, and a new project made
// through the wizard. Error reports go to the test's own folder.

#include "app/CMainFrame.h"
#include "app/CVeltrixApp.h"
#include "app/CVeltrixDoc.h"
#include "app/Resource.h"
#include "dialogs/project/CNewProjectPropertySheet.h"
#include "platform/core/CDC.h"
#include "platform/core/ExceptionHandler.h"
#include "platform/core/MessageBox.h"
#include "platform/core/RecordingBackend.h"
#include "platform/qt/FrameworkIds.h"
#include "support/ModalDriver.h"
#include "support/TempDir.h"
#include "support/app/WizardUser.h"
#include "support/base/ScriptedFlatFileDialogs.h"
#include "support/platform/ScriptedInteraction.h"
#include "view/CVeltrixView.h"

#include <gtest/gtest.h>

#include <QSettings>

#include <initializer_list>
#include <string>

class RunningMainWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        QSettings().remove(QStringLiteral("Settings"));
        theApp.SetCommandLine({QStringLiteral("veltrix")});
        ASSERT_TRUE(theApp.InitInstance());
        g_exceptionHandler.SetReportFolder(m_dir.Path().string());
    }
    void TearDown() override { theApp.ExitInstance(); }

    CMainFrame& Frame() const { return *static_cast<CMainFrame*>(theApp.m_pMainWnd); }
    CVeltrixView& View() const { return *static_cast<CVeltrixView*>(Frame().GetActiveView()); }
    bool Enabled(UINT nID) const { return Frame().QueryCommandState(nID).m_bEnabled; }
    BOOL Command(UINT nID) const { return Frame().RouteCommand(nID); }

    // File > New with three-dimensional composites of these assays.
    void NewProject(std::initializer_list<const char*> assays) const
    {
        ModalDriver driver;
        driver.Then<CNewProjectPropertySheet>([assays](CNewProjectPropertySheet& wizard)
                                              { WizardUser(wizard).Define(assays, IDC_INPUT_3D); });
        ASSERT_TRUE(Command(ID_FILE_NEW));
        ASSERT_TRUE(driver.AllStepsRan());
    }
    // Composites > Import of this table, written as a file of that name; the
    // rotation question is answered No.
    void ImportComposites(const std::string& strTable, const char* pszFileName = "composites.csv") const
    {
        ScriptedFlatFileDialogs::Install().ChooseFile(m_dir.Write(pszFileName, strTable).GetString());
        ScriptedInteraction::Installed().QueueAnswer(IDNO);
        ASSERT_TRUE(Command(ID_IMPORT_COMPOSITES));
    }
    // What the view draws in a window of that size.
    RecordingBackend Draw(int nWidth = 800, int nHeight = 600) const
    {
        RecordingBackend backend;
        CDC dc(backend);
        View().OnDraw(&dc, nWidth, nHeight);
        return backend;
    }

    TempDir m_dir;
};
