#pragma once
// The file-format pages as their user meets them inside a wizard: a
// neighbouring page to step to, the wizard buttons shown, a selection made in
// the page's display.

#include "dialogs/estimation/LayoutEditorBase.h"
#include "platform/qt/CPropertyPage.h"
#include "platform/qt/CPropertySheet.h"
#include "support/DialogUser.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

// A neighbouring page of the wizard, which lets the user go either way.
class OtherPage : public CPropertyPage
{
public:
    OtherPage() : CPropertyPage(900, "Other") {}
    BOOL OnSetActive() override
    {
        GetSheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
        return CPropertyPage::OnSetActive();
    }
};

struct WizardButtons
{
    bool bBackEnabled, bNextShown, bFinishShown;
    bool operator==(const WizardButtons&) const = default;
};

inline WizardButtons ShownButtons(const CPropertySheet& sheet)
{
    return {ControlOf<QPushButton>(sheet, ID_WIZBACK).isEnabled(),
            ControlOf<QPushButton>(sheet, ID_WIZNEXT).isVisible(),
            ControlOf<QPushButton>(sheet, ID_WIZFINISH).isVisible()};
}

inline void SelectInDisplay(const QWidget& page, int nFrom, int nTo)
{
    QPlainTextEdit& display = ControlOf<QPlainTextEdit>(page, LayoutEditorBase::IDC_FILE_DISPLAY);
    QTextCursor cursor = display.textCursor();
    cursor.setPosition(nFrom);
    cursor.setPosition(nTo, QTextCursor::KeepAnchor);
    display.setTextCursor(cursor);
}
