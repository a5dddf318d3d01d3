#pragma once
// The main window of the program: the menu, the status bar with its
// coordinates pane, the standard, graph and view tool bars, the enabling of
// every command from the project's state and the graph combos that choose what
// the view draws (app/MainFrameCombos.cpp). It follows the document's notifier
// and the end of every command it routes; bringing itself up to date never
// writes the project.

#include "platform/qt/CFrameWnd.h"

#include <functional>

class CCmdUI;
class CVeltrixDoc;
class CVeltrixView;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolBar;

class CMainFrame : public CFrameWnd
{
    Q_OBJECT

public:
    CMainFrame();
    ~CMainFrame() override;

    // Reads the program's version, builds the menu and the bars and restores
    // their docking state.
    int OnCreate() override;
    // Saves the bar and docking state.
    void OnDestroy();

    void OnViewGraphToolbar();
    void OnViewViewToolbar();

    // Runs the command, then the document ends the change it made.
    BOOL RouteCommand(UINT nID) override;
    // The window follows the project: commands, view tool bar, combos, fit
    // edit and coordinates pane.
    void OnProjectChanged();

    // The combos list and show what the project shows.
    void UpdateGraphCombos();
    void OnUpdateGraphFitEdit();
    void OnUpdateCoord();
    // The user's choice in a combo, made on the document.
    void OnSelchangeTypeCombo();
    void OnSelchangeAssayCombo();
    void OnSelchangeVarioCombo();

    QToolBar* m_pToolBar = nullptr;
    QToolBar* m_pGraphToolBar = nullptr;
    QToolBar* m_pViewToolBar = nullptr;
    QLabel* m_pFitLabel = nullptr;
    QLineEdit* m_pFitEdit = nullptr;
    QComboBox* m_pGraphCombo = nullptr;
    QComboBox* m_pAssayCombo = nullptr;
    QComboBox* m_pDisplayCombo = nullptr;
    QLabel* m_pCoordPane = nullptr;

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    // The view bar in a row of its own while the top row is too narrow for it.
    void FitToolBarRows();
    void ReadProgramVersion();
    void BuildMenu();
    void BuildToolBars();
    // The bar of that resource, its placeholders turned into controls; null when the resource lacks it.
    QToolBar* CreateToolBar(int nResource);
    QWidget* MakeToolBarControl(QToolBar& bar, UINT nID);
    BOOL CreateGraphToolBar();
    BOOL CreateViewToolBar();
    void BuildStatusBar();
    void MapEnabling();
    void MapEnabled(UINT nID, std::function<bool()> condition);
    CVeltrixView* GetGraphView() const;
    CVeltrixDoc* GetVeltrixDocument() const;
    // A calculation asks through the project for the view tool bar hidden by the user.
    void ShowViewToolbarAsRecorded();
    // The assay and display combos enabled as the graph kind allows.
    void ApplyKindRule();
    // The document makes the choice, then tells the windows.
    void ChooseOnDocument(const std::function<void(CVeltrixDoc&)>& choose);
};
