#pragma once
// The framework's font dialog: runs modally on a LOGFONT and, with the effects
// flag, offers underline, strike-out and one of the sixteen standard text
// colours. The LOGFONT's height is the size in points that the dialog shows
// (its sign is kept through OK); after OK the dialog's LOGFONT and colour hold
// the choice.

#include "platform/core/Types.h"

#include <QDialog>

class QComboBox;
class QFontDialog;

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
    explicit CFontDialog(const LOGFONT* plfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         QWidget* pParentWnd = nullptr);

    // Shows the dialog from m_lf and m_cf; IDOK, with the choice in them, or IDCANCEL.
    INT_PTR DoModal();
    void GetCurrentFont(LOGFONT* plf) const { *plf = m_lf; }
    COLORREF GetColor() const { return m_cf.rgbColors; }

    // The font chooser and, with the effects flag, the colour list: for whoever drives the dialog.
    QFontDialog* FontChooser() const { return m_pFontChooser; }
    QComboBox* ColourChooser() const { return m_pColourChooser; }

    CHOOSEFONT m_cf;
    LOGFONT m_lf;

private:
    void BuildControls();
    void TakeChoice();

    QFontDialog* m_pFontChooser = nullptr;
    QComboBox* m_pColourChooser = nullptr;
};
