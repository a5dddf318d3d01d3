#pragma once
// A user of the "Variogram Settings" sheet in the UI tests: finds the shown
// page's controls by their ids, types into them and presses its buttons.

#include "dialogs/analysis/CSettingsPropertySheet.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CPropertyPage.h"
#include "platform/qt/DialogControls.h"
#include "support/ModalDriver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include <functional>

class VariogramSheetUser
{
public:
    explicit VariogramSheetUser(CSettingsPropertySheet& sheet) : m_sheet(sheet) {}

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
    void ShowPage(const char* pszCaption) const
    {
        auto* pTabs = m_sheet.findChild<QTabBar*>();
        for (int i = 0; i < pTabs->count(); ++i)
            if (pTabs->tabText(i) == pszCaption)
                pTabs->setCurrentIndex(i);
    }
    void Press(int nID) const { m_sheet.findChild<QPushButton*>(ControlName(nID))->click(); }

private:
    CSettingsPropertySheet& m_sheet;
};

// Runs the sheet as the command does, the step acting on it once it is open.
inline void RunVariogramSheet(const std::function<void(CSettingsPropertySheet&)>& step)
{
    ModalDriver driver;
    driver.Then<CSettingsPropertySheet>(step);
    CSettingsPropertySheet sheet("Variogram Settings");
    sheet.RunVariogramSettings();
    EXPECT_TRUE(driver.AllStepsRan());
}
