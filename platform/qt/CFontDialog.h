#pragma once
// The framework's font dialog: runs modally on a LOGFONT and shows its face,
// style and size, also a face that is not installed here (drawn in a
// substitute); with the effects flag also strike-out, underline and one of the
// sixteen standard text colours. The LOGFONT's height is the size in points
// that the dialog shows (its sign is kept through OK). After OK the dialog's
// LOGFONT and colour hold the choice: whatever the user left as it was shown
// keeps its bytes, so that a font from another machine survives an OK.

#include "platform/core/Types.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;

constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_EFFECTS = 0x00000100;

// What the dialog was asked to show, and, for the colour, what it gives back.
struct CHOOSEFONT
{
    DWORD Flags = 0;
    COLORREF rgbColors = 0;
};

class CFontDialog : public QDialog
{
    Q_OBJECT

public:
    // The system font dialog's control ids.
    enum ControlID
    {
        IDC_STRIKEOUT = 1040,
        IDC_UNDERLINE = 1041,
        IDC_FACE = 1136,
        IDC_STYLE = 1137,
        IDC_SIZE = 1138,
        IDC_COLOUR = 1139,
    };

    explicit CFontDialog(const LOGFONT* plfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         QWidget* pParentWnd = nullptr);

    // Shows the dialog from m_lf and m_cf; IDOK, with the choice in them, or IDCANCEL.
    INT_PTR DoModal();
    void GetCurrentFont(LOGFONT* plf) const { *plf = m_lf; }
    COLORREF GetColor() const { return m_cf.rgbColors; }

    CHOOSEFONT m_cf;
    LOGFONT m_lf;

private:
    void BuildControls();
    void AddEffects(QGridLayout& layout, int nRow);
    // The LOGFONT that the controls show now.
    LOGFONT ShownFont() const;
    void ShowSample();
    void TakeChoice();

    QComboBox* m_pFace = nullptr;
    QComboBox* m_pStyle = nullptr;
    QComboBox* m_pSize = nullptr;
    QCheckBox* m_pStrikeOut = nullptr;
    QCheckBox* m_pUnderline = nullptr;
    QComboBox* m_pColour = nullptr;
    QLabel* m_pSample = nullptr;
};
