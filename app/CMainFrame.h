#pragma once
// The main window of the program: the menu, the status bar with its
// coordinates pane, the standard, graph and view tool bars, the enabling of
// every command from the project's state and the graph combos that choose what
// the view draws (app/MainFrameCombos.cpp).

#include "platform/qt/CFrameWnd.h"

class CCmdUI;
class CVeltrixView;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;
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

    // The idle update: commands, combos, fit edit and coordinates pane.
    void OnIdleUpdate();

    void OnUpdateGraphTypeCombo();
    void OnUpdateGraphAssayCombo();
    void OnUpdateGraphVarioCombo();
    void OnUpdateGraphFitEdit();
    void OnUpdateCoord();
    void OnSelchangeTypeCombo();
    void OnSelchangeAssayCombo();
    void OnSelchangeVarioCombo();
    void UpdateGraphAssayCombo();
    void UpdateGraphVarioCombo();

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
    // The assay and display combos enabled as the graph kind allows.
    void ApplyKindRule();
    // The last item of the current kind's list; -1 for kind 3.
    int LastItemOfKind() const;
    int ClampedItem(int nItem) const;
    // The window stored for the active item, then the window fix.
    void RestoreStoredWindow();
    void FixWindowAndRedraw();

    QTimer* m_pIdleTimer = nullptr;
};
