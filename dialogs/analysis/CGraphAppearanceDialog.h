#pragma once
// What the three "Properties" tool windows of the graphs share: the main
// title, the title and axis-text fonts, the grid lines and the axes and
// background colours of one graph settings record. Every change goes into the
// record at once, then the document is marked modified and the graph redrawn.
// A value the data exchange refuses stops the change, and nothing is stored.

#include "dialogs/analysis/CGraphToolDialog.h"
#include "platform/core/CString.h"
#include "platform/core/TraceScope.h"

#include <functional>
#include <optional>
#include <string>

class CStaticColorControl;
class QGridLayout;
class QPushButton;

// The appearance fields of one graph settings record.
struct GraphAppearanceFields
{
    CString& strTitle;
    LOGFONT& lfTitle;
    COLORREF& crTitle;
    LOGFONT& lfAxis;
    COLORREF& crAxisText;
    int& bGridLines;
    COLORREF& crAxes;
    COLORREF& crBackground;
};

class CGraphAppearanceDialog : public CGraphToolDialog
{
public:
    enum ControlID
    {
        IDC_MAIN_TITLE = 1077,
        IDC_AXES_COLOUR = 1079,
        IDC_TITLE_FONT = 1081,
        IDC_BACK_COLOUR = 1082,
        IDC_AXES_SWATCH = 1083,
        IDC_AXIS_FONT = 1084,
        IDC_BACK_SWATCH = 1086,
        IDC_GRIDLINES = 1094,
    };
    static constexpr int kTitleChars = 64;

    // pszTraceClass names the window on the error trace; null: its handlers leave no trace.
    CGraphAppearanceDialog(UINT nIDTemplate, OpenFlag openFlag, const char* pszTraceClass);

    void OnShowWindow(BOOL bShow) override;
    void OnClose() override;
    void OnChangeMaintitleEdit();
    void OnMaintitleButton();
    void OnAxisButton();
    void OnGridlinesCheck();
    void OnAxescolourButton();
    void OnBackcolourButton();

    CString m_strTitle;
    int m_bGridLines = 0;

protected:
    // The handler's entry on the error trace while it runs, when the window has one.
    class HandlerTrace
    {
    public:
        HandlerTrace(const char* pszClass, const char* pszMember);

    private:
        std::string m_strText;
        std::optional<TraceScope> m_scope;
    };

    virtual GraphAppearanceFields Fields() const = 0;
    // The window's own members from its record, before the controls are filled.
    virtual void LoadOwnMembers() {}

    BOOL OnInitDialog() override;
    void LoadSettings();
    HandlerTrace Trace(const char* pszMember) const { return HandlerTrace(m_pszTraceClass, pszMember); }

    // Reads the controls and, when every value is taken, stores and refills them, then marks and redraws.
    template <class Store> void StoreControls(Store&& store)
    {
        if (!UpdateData(TRUE))
            return;
        store();
        UpdateData(FALSE);
        MarkAndRedraw();
    }

    // The font dialog on a record's font and text colour; nBound is its largest
    // height, bEffects offers colour, underline and strike-out. Cancel keeps
    // both, and so does OK for what the user left as shown; the document is
    // marked and the graph redrawn either way.
    void ChooseFont(LOGFONT& font, COLORREF& crText, LONG nBound, bool bEffects);
    // The colour dialog, from the colour; OK stores the colour and repaints its swatch.
    void ChooseColour(COLORREF& crColour, CStaticColorControl& swatch);

    // Controls of the layouts.
    QPushButton* AddButton(QGridLayout& layout, int nRow, int nColumn, int nID, const char* pszText,
                           std::function<void()> handler);
    void AddTitleRows(QGridLayout& layout, int nRow);
    CStaticColorControl* AddColourRow(QGridLayout& layout, int nRow, const char* pszLabel, int nSwatchID,
                                      int nButtonID, std::function<void()> handler);
    void AddGridLinesCheck(QGridLayout& layout, int nRow);

    CStaticColorControl* m_pAxesSwatch = nullptr;
    CStaticColorControl* m_pBackgroundSwatch = nullptr;

private:
    const char* m_pszTraceClass;
};
