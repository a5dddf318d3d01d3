#include "platform/qt/CFrameWnd.h"

#include "platform/qt/CDocument.h"
#include "platform/qt/CRecentFileList.h"
#include "platform/qt/CView.h"
#include "platform/qt/CWinApp.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/FrameworkIds.h"
#include "platform/qt/QtText.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

CFrameWnd::CFrameWnd()
{
    // The standard tool bar carries the Toolbar command's id as its window id.
    const auto standardBar = [this] {
        return findChild<QToolBar*>(ControlName(static_cast<int>(ID_VIEW_TOOLBAR)),
                                    Qt::FindDirectChildrenOnly);
    };
    MapBarToggle(ID_VIEW_TOOLBAR, standardBar);
    MapBarToggle(ID_VIEW_STATUS_BAR, [this]() -> QWidget* { return statusBar(); });
}

void CFrameWnd::MapBarToggle(UINT nID, const std::function<QWidget*()>& bar)
{
    MapCommand(nID,
               [bar]
               {
                   if (QWidget* pBar = bar())
                       pBar->setVisible(!pBar->isVisible());
               });
    MapUpdate(nID,
              [bar](CCmdUI& cmdUI)
              {
                  const QWidget* pBar = bar();
                  cmdUI.Enable(pBar != nullptr);
                  cmdUI.SetCheck(pBar && pBar->isVisible() ? 1 : 0);
              });
}

CFrameWnd::~CFrameWnd() = default;

int CFrameWnd::OnCreate()
{
    return 0;
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    return m_pActiveView ? m_pActiveView->GetDocument() : nullptr;
}

void CFrameWnd::OnUpdateFrameTitle()
{
    const CWinApp* pApp = AfxGetApp();
    const CString strApp = pApp ? pApp->m_strAppName : CString();
    const CDocument* pDocument = GetActiveDocument();
    // Qt shows the modified mark in place of "[*]".
    setWindowTitle(ToQString(pDocument ? pDocument->GetTitle() + "[*] - " + strApp : strApp));
    OnUpdateFrameModified();
}

void CFrameWnd::OnUpdateFrameModified()
{
    const CDocument* pDocument = GetActiveDocument();
    setWindowModified(pDocument && pDocument->IsModified());
}

std::vector<CCmdTarget*> CFrameWnd::CommandRoute() const
{
    std::vector<CCmdTarget*> route;
    if (m_pActiveView)
        route.push_back(m_pActiveView);
    if (CDocument* pDocument = GetActiveDocument())
        route.push_back(pDocument);
    route.push_back(const_cast<CFrameWnd*>(this));
    if (CWinApp* pApp = AfxGetApp())
        route.push_back(pApp);
    return route;
}

CCmdUI CFrameWnd::QueryCommandState(UINT nID) const
{
    CCmdUI state(nID);
    const std::vector<CCmdTarget*> route = CommandRoute();
    for (CCmdTarget* pTarget : route)
        if (pTarget->OnUpdateCmdMsg(state))
            return state;
    bool bHandled = false;
    for (const CCmdTarget* pTarget : route)
        bHandled = bHandled || pTarget->HasCommandHandler(nID);
    state.Enable(bHandled);
    return state;
}

BOOL CFrameWnd::RouteCommand(UINT nID)
{
    if (!QueryCommandState(nID).m_bEnabled)
        return FALSE;
    for (CCmdTarget* pTarget : CommandRoute())
        if (pTarget->OnCmdMsg(nID))
            return TRUE;
    return FALSE;
}

QMenu* CFrameWnd::AddMenu(const QString& title)
{
    QMenu* pMenu = menuBar()->addMenu(title);
    connect(pMenu, &QMenu::aboutToShow, this,
            [this, pMenu]
            {
                if (pMenu == m_pRecentFileMenu)
                    RefreshRecentFileActions();
                for (QAction* pAction : pMenu->actions())
                    if (const QVariant id = pAction->property("commandId"); id.isValid())
                        UpdateAction(*pAction, id.toUInt());
            });
    return pMenu;
}

QAction* CFrameWnd::CommandAction(UINT nID, const QString& text, const QKeySequence& shortcut)
{
    QAction*& pAction = m_actions[nID];
    if (!pAction)
    {
        pAction = new QAction(text, this); // owned by the frame
        pAction->setObjectName(ControlName(static_cast<int>(nID)));
        pAction->setProperty("commandId", nID);
        pAction->setShortcut(shortcut);
        addAction(pAction);
        connect(pAction, &QAction::triggered, this, [this, nID] { RouteCommand(nID); });
    }
    return pAction;
}

QAction* CFrameWnd::FindCommandAction(UINT nID) const
{
    const auto found = m_actions.find(nID);
    return found == m_actions.end() ? nullptr : found->second;
}

void CFrameWnd::UpdateAction(QAction& action, UINT nID) const
{
    const CCmdUI state = QueryCommandState(nID);
    action.setEnabled(state.m_bEnabled);
    action.setCheckable(state.m_nCheck != 0 || action.isCheckable());
    action.setChecked(state.m_nCheck != 0);
    if (!state.m_strText.IsEmpty())
        action.setText(ToQString(state.m_strText));
}

void CFrameWnd::UpdateCommandActions()
{
    for (const auto& [nID, pAction] : m_actions)
        UpdateAction(*pAction, nID);
}

void CFrameWnd::SetRecentFileMenu(QMenu* pMenu, QAction* pBefore)
{
    m_pRecentFileMenu = pMenu;
    m_pRecentFileAnchor = pBefore;
    RefreshRecentFileActions();
}

void CFrameWnd::RefreshRecentFileActions()
{
    for (QAction* pAction : m_apRecentFileActions)
    {
        m_pRecentFileMenu->removeAction(pAction);
        delete pAction;
    }
    m_apRecentFileActions.clear();
    const CWinApp* pApp = AfxGetApp();
    const CRecentFileList* pList = pApp ? pApp->GetRecentFileList() : nullptr;
    if (!pList || pList->GetSize() == 0)
    {
        auto* pEmpty = new QAction(QStringLiteral("Recent File"), m_pRecentFileMenu);
        pEmpty->setEnabled(false);
        m_apRecentFileActions.push_back(pEmpty);
    }
    else
    {
        for (int i = 0; i < pList->GetSize(); ++i)
        {
            const UINT nID = ID_FILE_MRU_FILE1 + static_cast<UINT>(i);
            auto* pAction = new QAction(ToQString(pList->GetMenuText(i)), m_pRecentFileMenu);
            pAction->setObjectName(ControlName(static_cast<int>(nID)));
            connect(pAction, &QAction::triggered, this, [this, nID] { RouteCommand(nID); });
            m_apRecentFileActions.push_back(pAction);
        }
    }
    for (QAction* pAction : m_apRecentFileActions)
        m_pRecentFileMenu->insertAction(m_pRecentFileAnchor, pAction);
}

void CFrameWnd::DragAcceptFiles(BOOL bAccept)
{
    setAcceptDrops(bAccept != FALSE);
}

void CFrameWnd::ShowMaximized()
{
    if (const QScreen* pScreen = screen())
        setGeometry(pScreen->availableGeometry());
    showMaximized();
}

void CFrameWnd::closeEvent(QCloseEvent* pEvent)
{
    if (CDocument* pDocument = GetActiveDocument(); pDocument && !pDocument->SaveModified())
    {
        pEvent->ignore();
        return;
    }
    pEvent->accept();
}

void CFrameWnd::dragEnterEvent(QDragEnterEvent* pEvent)
{
    if (pEvent->mimeData()->hasUrls())
        pEvent->acceptProposedAction();
}

void CFrameWnd::dropEvent(QDropEvent* pEvent)
{
    activateWindow();
    CWinApp* pApp = AfxGetApp();
    for (const QUrl& url : pEvent->mimeData()->urls())
        if (url.isLocalFile() && pApp)
            pApp->OpenDocumentFile(FromQString(url.toLocalFile()));
    pEvent->acceptProposedAction();
}
