#pragma once
// A user of a property sheet in the UI tests: finds the shown page's controls
// by their ids, types into them and presses the page's and the sheet's buttons.

#include "platform/qt/CPropertyPage.h"
#include "platform/qt/CPropertySheet.h"
#include "platform/qt/DialogControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>
#include <string>

class SheetUser
{
public:
    explicit SheetUser(CPropertySheet& sheet) : m_sheet(sheet) {}

    template <class Control = QWidget> Control& Find(int nID) const
    {
        auto* pControl = qobject_cast<Control*>(FindControl(*m_sheet.GetActivePage(), nID));
        if (!pControl)
            throw std::logic_error("no control " + std::to_string(nID));
        return *pControl;
    }
    void Type(int nID, const char* pszText) const { Find<QLineEdit>(nID).setText(pszText); }
    void TypeInCombo(int nID, const char* pszText) const { Find<QComboBox>(nID).setEditText(pszText); }
    void Click(int nID) const { Find<QAbstractButton>(nID).click(); }
    // A button of the sheet itself: OK or Cancel.
    void Press(int nID) const { m_sheet.findChild<QPushButton*>(ControlName(nID))->click(); }

protected:
    CPropertySheet& m_sheet;
};
