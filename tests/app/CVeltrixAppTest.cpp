#include "app/CVeltrixApp.h"
#include "app/CMainFrame.h"
#include "app/CVeltrixDoc.h"
#include "app/Resource.h"
#include "dialogs/project/CAboutDlg.h"
#include "platform/core/ExceptionHandler.h"
#include "platform/core/Globals.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CRecentFileList.h"
#include "platform/qt/CSingleDocTemplate.h"
#include "platform/qt/FrameworkIds.h"
#include "support/ModalDriver.h"
#include "support/TempDir.h"
#include "support/TestGlobals.h"
#include "support/app/RichProject.h"
#include "support/app/WizardUser.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

namespace
{
class Application : public testing::Test
{
protected:
    void SetUp() override
    {
        QSettings().remove(QStringLiteral("Recent File List"));
        theApp.SetCommandLine({QStringLiteral("veltrix")});
    }
    void TearDown() override { theApp.ExitInstance(); }

    // Starts the program with these arguments after its name.
    BOOL Start(const QStringList& arguments = {})
    {
        theApp.SetCommandLine(QStringList{QStringLiteral("veltrix")} + arguments);
        const BOOL bStarted = theApp.InitInstance();
        g_exceptionHandler.SetReportFolder(m_dir.Path().string());
        return bStarted;
    }
    CVeltrixDoc& Document() const
    {
        return *static_cast<CVeltrixDoc*>(theApp.GetDocTemplate()->GetDocument());
    }
    CFrameWnd& Frame() const { return *theApp.m_pMainWnd; }
    BOOL Command(UINT nID) const { return Frame().RouteCommand(nID); }
    // A saved copy of the rich project; the globals are then a new program's again.
    CString SaveRichProject(const char* pszName) const
    {
        BuildRichProject();
        CVeltrixDoc doc;
        EXPECT_TRUE(doc.OnSaveDocument(m_dir.File(pszName)));
        ResetTestGlobals();
        return m_dir.File(pszName);
    }
    // File > New answered Yes, the wizard defining a project of the one assay Cu;
    // true when the command ran and reached the wizard.
    bool NewCopperProject() const
    {
        ScriptedInteraction::Installed().QueueAnswer(IDYES);
        ModalDriver driver;
        driver.Then<CNewProjectPropertySheet>([](CNewProjectPropertySheet& wizard)
                                              { WizardUser(wizard).Define({"Cu"}, IDC_INPUT_3D); });
        const BOOL bRan = Command(ID_FILE_NEW);
        return bRan && driver.AllStepsRan();
    }
    std::vector<CString> RecentFiles() const
    {
        std::vector<CString> files;
        for (int i = 0; i < theApp.GetRecentFileList()->GetSize(); ++i)
            files.push_back((*theApp.GetRecentFileList())[i]);
        return files;
    }

    TempDir m_dir;
};
} // namespace

TEST_F(Application, StartsWithoutAFileOnTheBuiltRecordsWithoutWizard)
{
    const std::vector<BYTE> image = ProjectImage();
    bool bWizardShown = false;
    ModalDriver driver;
    driver.Then<CPropertySheet>([&](CPropertySheet& sheet) { bWizardShown = true, sheet.close(); });

    ASSERT_TRUE(Start());

    EXPECT_FALSE(bWizardShown);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_TRUE(Frame().isMaximized());
    EXPECT_TRUE(Frame().acceptDrops());
    EXPECT_EQ(Frame().windowTitle(), "Untitled[*] - Veltrix+");
    EXPECT_EQ(Document().m_bFirstNewDocument, 0);
    EXPECT_EQ(g_projectSettings.m_bProjectOpen, 0);
    EXPECT_EQ(ProjectImage(), image);
    EXPECT_EQ(QCoreApplication::organizationName(), "Veltrix Works Inc.");
    EXPECT_EQ(theApp.GetRecentFileList()->GetMaxSize(), 4);
    EXPECT_EQ(g_strVersion, "1.0");
}

TEST_F(Application, StartsWithTheCommandLineProjectAndItsFirstNewAsksResetsAndRunsTheWizard)
{
    const CString path = SaveRichProject("rich.vtd");
    ASSERT_TRUE(Start({path.GetString()}));
    EXPECT_EQ(g_compositeSet.m_nNbComposites, 3);
    EXPECT_EQ(Frame().windowTitle(), "rich.vtd[*] - Veltrix+");
    EXPECT_EQ(RecentFiles(), std::vector<CString>{path});
    EXPECT_FALSE(Document().IsModified());

    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    EXPECT_TRUE(NewCopperProject());

    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, "Starting a new project will clear the current one. Continue?");
    EXPECT_EQ(g_compositeSet.m_nNbComposites, 0);
    EXPECT_EQ(g_projectSettings.m_nNbAssays, 1);
    EXPECT_EQ(Document().GetPathName(), "");
    EXPECT_EQ(Frame().windowTitle(), "Untitled[*] - Veltrix+");
    EXPECT_TRUE(Document().IsModified());
}

TEST_F(Application, CommandLineProjectThatCannotBeOpenedEndsTheStartUp)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    EXPECT_FALSE(Start({m_dir.File("missing.vtd").GetString()}));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].strText.Find("Cannot find this file."), -1);
}

TEST_F(Application, AboutBoxShowsTheProgramsVersion)
{
    ASSERT_TRUE(Start());
    QString title, version;
    ModalDriver driver;
    driver.Then<CAboutDlg>(
        [&](CAboutDlg& about)
        {
            title = about.windowTitle();
            version = qobject_cast<QLabel*>(about.GetDlgItem(IDC_VERSION))->text();
            about.findChild<QPushButton*>(ControlName(IDOK))->click();
        });
    EXPECT_TRUE(Command(ID_APP_ABOUT));
    EXPECT_EQ(title, "About Veltrix+");
    EXPECT_EQ(version, "Veltrix+ Version 1.0.0");
}

TEST_F(Application, SaveAsSaveAndOpenKeepTheRecentFilesMostRecentFirst)
{
    const CString other = SaveRichProject("other.vtd");
    ASSERT_TRUE(Start());
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    BuildRichProject();
    Document().SetModifiedFlag(TRUE);

    ui.QueueFileName(m_dir.File("saved.vtd"));
    EXPECT_TRUE(Command(ID_FILE_SAVE));
    ASSERT_EQ(ui.FileDialogs().size(), 1u);
    const FileDialogRequest& request = ui.FileDialogs()[0].request;
    EXPECT_FALSE(request.bOpenFileDialog);
    EXPECT_EQ(request.strFileName, "Untitled.vtd");
    EXPECT_EQ(request.strDefExt, "vtd");
    EXPECT_EQ(request.strFilter, "Veltrix+ Files (*.vtd)|*.vtd|All Files (*.*)|*.*||");
    EXPECT_EQ(Frame().windowTitle(), "saved.vtd[*] - Veltrix+");
    EXPECT_FALSE(Document().IsModified());
    const std::vector<BYTE> saved = ProjectImage();

    // A second save goes to the document's own file without asking.
    g_compositeSet.m_aComposites[0].m_strName = "renamed";
    Document().SetModifiedFlag(TRUE);
    EXPECT_TRUE(Command(ID_FILE_SAVE));
    EXPECT_EQ(ui.FileDialogs().size(), 1u);

    // Open asks about the modified project first; No opens without saving.
    Document().SetModifiedFlag(TRUE);
    ui.QueueAnswer(IDNO);
    ui.QueueFileName(other);
    EXPECT_TRUE(Command(ID_FILE_OPEN));
    EXPECT_EQ(ui.Messages().back().strText, "Save changes to " + m_dir.File("saved.vtd") + "?");
    EXPECT_EQ(ui.Messages().back().nType, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    EXPECT_EQ(Frame().windowTitle(), "other.vtd[*] - Veltrix+");
    EXPECT_EQ(RecentFiles(), (std::vector<CString>{other, m_dir.File("saved.vtd")}));

    // The recent file's menu item opens it again.
    QMenu* pFile = Frame().menuBar()->findChildren<QMenu*>().first();
    emit pFile->aboutToShow();
    QAction* pSecond = Frame().findChild<QAction*>(ControlName(ID_FILE_MRU_FILE1 + 1));
    ASSERT_NE(pSecond, nullptr);
    // The name first, then its folder.
    EXPECT_EQ(pSecond->text().toStdString(), "&2 saved.vtd  (" + m_dir.Path().string() + ")");
    pSecond->trigger();
    EXPECT_EQ(Frame().windowTitle(), "saved.vtd[*] - Veltrix+");
    EXPECT_EQ(g_compositeSet.m_aComposites[0].m_strName, "renamed");
    EXPECT_EQ(RecentFiles(), (std::vector<CString>{m_dir.File("saved.vtd"), other}));
    EXPECT_NE(ProjectImage(), saved);
}

TEST_F(Application, FailedOpenKeepsTheProjectItsPathAndItsModifiedFlag)
{
    const CString path = SaveRichProject("kept.vtd");
    ASSERT_TRUE(Start({path.GetString()}));
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    Document().SetModifiedFlag(TRUE);
    const std::vector<BYTE> image = ProjectImage();
    const CString damaged = m_dir.Write("damaged.vtd", "\xF6\x03\x00");

    ui.QueueAnswer(IDNO);
    EXPECT_EQ(theApp.OpenDocumentFile(damaged), nullptr);

    EXPECT_EQ(ui.Messages().back().strText, "Unexpected file format.");
    EXPECT_EQ(ProjectImage(), image);
    EXPECT_EQ(Document().GetPathName(), path);
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(Frame().windowTitle(), "kept.vtd[*] - Veltrix+");
    EXPECT_EQ(RecentFiles(), std::vector<CString>{path});
}

TEST_F(Application, EmptyFileOpensUnderItsNameAndKeepsTheProject)
{
    const CString path = SaveRichProject("kept.vtd");
    ASSERT_TRUE(Start({path.GetString()}));
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    const size_t nMessages = ui.Messages().size();
    const std::vector<BYTE> image = ProjectImage();
    const CString empty = m_dir.Write("empty.vtd", "");

    EXPECT_NE(theApp.OpenDocumentFile(empty), nullptr);

    EXPECT_EQ(ui.Messages().size(), nMessages);
    EXPECT_EQ(ProjectImage(), image);
    EXPECT_EQ(Document().GetPathName(), empty);
    EXPECT_FALSE(Document().IsModified());
    EXPECT_EQ(Frame().windowTitle(), "empty.vtd[*] - Veltrix+");
    EXPECT_EQ(RecentFiles(), (std::vector<CString>{empty, path}));
}

TEST_F(Application, ClosingAModifiedProjectAsksAndCancelKeepsTheWindowOpen)
{
    ASSERT_TRUE(Start());
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    Document().SetModifiedFlag(TRUE);
    ui.QueueAnswer(IDCANCEL);
    EXPECT_FALSE(Frame().close());
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(ui.Messages().back().strText, "Save changes to Untitled?");

    ui.QueueAnswer(IDNO);
    EXPECT_TRUE(Command(ID_APP_EXIT));
    EXPECT_FALSE(Frame().isVisible());
}

TEST_F(Application, GoneRecentFileLeavesTheListByItsNameAfterTheFormerProjectWasSavedAs)
{
    const CString kept = SaveRichProject("kept.vtd");
    const CString gone = SaveRichProject("gone.vtd");
    ASSERT_TRUE(Start({gone.GetString()}));
    ASSERT_NE(theApp.OpenDocumentFile(kept), nullptr);
    ASSERT_EQ(RecentFiles(), (std::vector<CString>{kept, gone}));
    // Unsaved work without a file of its own.
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ASSERT_TRUE(NewCopperProject());
    ASSERT_TRUE(Document().IsModified());
    std::filesystem::remove(gone.GetString());
    const CString saved = m_dir.File("saved.vtd");

    // Yes to saving: Save As puts the new name first, and the gone file is then second.
    ui.QueueAnswer(IDYES);
    ui.QueueFileName(saved);
    EXPECT_TRUE(Command(ID_FILE_MRU_FILE1 + 1));

    EXPECT_EQ(ui.Messages()[1].strText, "Save changes to Untitled?");
    EXPECT_NE(ui.Messages().back().strText.Find("Cannot find this file."), -1);
    EXPECT_EQ(RecentFiles(), (std::vector<CString>{saved, kept}));
    EXPECT_EQ(ui.UnscriptedCount(), 0);
}

TEST_F(Application, DroppedProjectIsOpenedAndAGoneRecentFileLeavesTheList)
{
    const CString path = SaveRichProject("dropped.vtd");
    ASSERT_TRUE(Start());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path.GetString())});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The drop as the window's event handler receives it from a drag over it.
    static_cast<QObject&>(Frame()).event(&drop);
    EXPECT_EQ(g_compositeSet.m_nNbComposites, 3);
    EXPECT_EQ(Frame().windowTitle(), "dropped.vtd[*] - Veltrix+");

    std::filesystem::remove(path.GetString());
    ScriptedInteraction::Installed();
    EXPECT_TRUE(Command(ID_FILE_MRU_FILE1));
    EXPECT_TRUE(RecentFiles().empty());
}

TEST_F(Application, FailingMenuCommandWritesTheErrorReportAndAsksToOpenIt)
{
    ASSERT_TRUE(Start());
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    BuildRichProject();
    // A damaged class count makes clearing the assay's histogram fail.
    g_projectSettings.m_aAssays[1].m_nNbClasses = -1;
    // Built behind the document's back: the window is told, as a load would tell it.
    Document().NotifyProjectChanged();
    ui.QueueAnswer(IDYES);
    ui.QueueAnswer(IDNO);

    Frame().findChild<QAction*>(ControlName(ID_FILE_CLEARPROJECT))->trigger();

    const std::string mail = TempDir::Read(m_dir.File("bug.eml"));
    EXPECT_NE(mail.find("\r\nAssayInfo::ClearSettings()\r\n\r\nCVeltrixDoc::OnFileClearproject()\r\n"
                        "     [called by FILE / CLEAR PROJECT]\r\n"),
              std::string::npos)
        << mail;
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[1].strText,
              "A fatal error arose do you want to send this information to Veltrix Works?");
    EXPECT_TRUE(ui.ShellOpens().empty());
    EXPECT_TRUE(Frame().isVisible());
}

TEST_F(Application, ExceptionLeftToTheEventLoopIsReportedThere)
{
    ASSERT_TRUE(Start());
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ui.QueueAnswer(IDYES);
    QTimer::singleShot(0, &Frame(), [] { throw std::runtime_error("left to the event loop"); });
    QCoreApplication::processEvents();

    const std::string mail = TempDir::Read(m_dir.File("bug.eml"));
    EXPECT_NE(mail.find("\r\nQtApplication::notify(QObject* pReceiver, QEvent* pEvent)\r\n"),
              std::string::npos)
        << mail;
    ASSERT_EQ(ui.ShellOpens().size(), 1u);
    EXPECT_EQ(ui.ShellOpens()[0], m_dir.File("bug.eml"));
}
