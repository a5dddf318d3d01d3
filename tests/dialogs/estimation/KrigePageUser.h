#pragma once
// A user of the kriging settings pages in the UI tests: finds the shown page's
// controls by their ids, types into an edit and leaves it, clicks, and presses
// the sheet's buttons; and a run of the sheet whose steps act once it is open.

#include "dialogs/estimation/CKrigingPropertySheet.h"
#include "platform/qt/CPropertyPage.h"
#include "platform/qt/DialogControls.h"
#include "support/ModalDriver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>
#include <string>

class KrigePageUser
{
public:
    explicit KrigePageUser(CPropertySheet& sheet) : m_sheet(sheet) {}

    template <class Control = QWidget> Control& Find(int nID) const
    {
        auto* pControl = qobject_cast<Control*>(FindControl(*m_sheet.GetActivePage(), nID));
        if (!pControl)
            throw std::logic_error("no control " + std::to_string(nID));
        return *pControl;
    }
    QString Text(int nID) const { return Find<QLineEdit>(nID).text(); }
    bool Enabled(int nID) const { return Find(nID).isEnabled(); }
    void Type(int nID, const char* pszText) const { Find<QLineEdit>(nID).setText(pszText); }
    // Types the text and moves the focus on, as Tab does.
    void TypeAndLeave(int nID, const char* pszText) const
    {
        QLineEdit& edit = Find<QLineEdit>(nID);
        edit.setText(pszText);
        emit edit.editingFinished();
    }
    void Click(int nID) const { Find<QAbstractButton>(nID).click(); }
    // Clicks a button that opens a modal window once the step has returned, so
    // that the driver's next step finds that window open.
    void ClickLater(int nID) const
    {
        QMetaObject::invokeMethod(&Find<QAbstractButton>(nID), &QAbstractButton::click, Qt::QueuedConnection);
    }
    void Press(int nID) const { m_sheet.findChild<QPushButton*>(ControlName(nID))->click(); }
    // The sheet is still open on this page.
    bool Stayed(const CPropertyPage& page) const
    {
        return m_sheet.isVisible() && m_sheet.GetActivePage() == &page;
    }

private:
    CPropertySheet& m_sheet;
};

// Runs the sheet modally, the step acting on it once it is open.
inline INT_PTR RunKrigingSheet(CKrigingPropertySheet& sheet, const std::function<void(KrigePageUser&)>& step)
{
    ModalDriver driver;
    driver.Then<CKrigingPropertySheet>(
        [&](CKrigingPropertySheet& shown)
        {
            KrigePageUser user(shown);
            step(user);
        });
    const INT_PTR nResult = sheet.DoModal();
    EXPECT_TRUE(driver.AllStepsRan());
    return nResult;
}
