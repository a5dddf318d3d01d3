#pragma once
// The framework's frame window over a QMainWindow: it holds the view, routes
// every command to the view, the document, itself and the application, keeps
// its menu items and buttons in the state the update handlers give, lists the
// recent files, opens the files dropped on it and asks to save a modified
// document before it closes.

#include "platform/core/Types.h"
#include "platform/qt/CCmdTarget.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <vector>

class CDocument;
class CView;
class QAction;
class QKeySequence;
class QMenu;

class CFrameWnd : public QMainWindow, public CCmdTarget
{
    Q_OBJECT

public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Once the frame holds its view: builds menus and bars; -1 stops the creation.
    virtual int OnCreate();

    CView* GetActiveView() const { return m_pActiveView; }
    void SetActiveView(CView* pView) { m_pActiveView = pView; }
    CDocument* GetActiveDocument() const;

    // "<document title> - <application name>", marked while the document is modified.
    virtual void OnUpdateFrameTitle();
    // The title's modified mark as the document's flag is.
    void OnUpdateFrameModified();

    // Runs the command as its menu item would: only while it is enabled.
    virtual BOOL RouteCommand(UINT nID);
    // The state the first target with an update handler of the command gives;
    // without one, the command is enabled when some target handles it.
    CCmdUI QueryCommandState(UINT nID) const;

    // A menu bar menu whose items are brought up to date before it opens.
    QMenu* AddMenu(const QString& title);
    // The action of a command for menus and bars, named after its id.
    QAction* CommandAction(UINT nID, const QString& text, const QKeySequence& shortcut);
    QAction* FindCommandAction(UINT nID) const;
    void UpdateCommandActions();
    // The recent files are listed in this menu before pBefore ("Recent File"
    // when there are none).
    void SetRecentFileMenu(QMenu* pMenu, QAction* pBefore);

    void DragAcceptFiles(BOOL bAccept = TRUE);
    // Shown maximised; it also covers the screen where no window manager maximises windows.
    void ShowMaximized();

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    // A View menu toggle that shows or hides the bar and is checked while it shows.
    void MapBarToggle(UINT nID, const std::function<QWidget*()>& bar);
    std::vector<CCmdTarget*> CommandRoute() const;
    void UpdateAction(QAction& action, UINT nID) const;
    void RefreshRecentFileActions();

    CView* m_pActiveView = nullptr;
    std::map<UINT, QAction*> m_actions;
    QMenu* m_pRecentFileMenu = nullptr;
    QAction* m_pRecentFileAnchor = nullptr;
    std::vector<QAction*> m_apRecentFileActions;
};
