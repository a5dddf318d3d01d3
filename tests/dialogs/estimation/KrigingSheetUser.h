#pragma once
// A user of the "Kriging Settings" sheet in the UI tests: a project of named
// assays, the sheet run as its command runs it, and the shown page's controls
// found by their ids, typed into and pressed.

#include "app/SettingsSheets.h"
#include "data/AssayInfo.h"
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "dialogs/estimation/CKrigingPropertySheet.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/DialogControls.h"
#include "support/ModalDriver.h"
#include "support/SheetUser.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>

#include <functional>
#include <initializer_list>

// The project's assays, as the project wizard leaves them.
inline void UseAssays(std::initializer_list<const char*> names)
{
    const int nAssays = static_cast<int>(names.size());
    g_projectSettings.m_nNbAssays = nAssays;
    g_projectSettings.m_aAssays.SetSize(nAssays);
    int i = 0;
    for (const char* pszName : names)
        g_projectSettings.m_aAssays[i++].m_strName = pszName;
    g_compositeSet.m_nNbAssays = nAssays;
}

class KrigingSheetUser : public SheetUser
{
public:
    explicit KrigingSheetUser(CKrigingPropertySheet& sheet) : SheetUser(sheet) {}

    bool IsEnabled(int nID) const { return Find(nID).isEnabled(); }
    bool IsChecked(int nID) const { return Find<QAbstractButton>(nID).isChecked(); }
    // Types into an edit and leaves it.
    void TypeAndLeave(int nID, const char* pszText) const
    {
        QLineEdit& edit = Find<QLineEdit>(nID);
        edit.setText(pszText);
        emit edit.editingFinished();
    }
    QString Text(int nID) const { return Find<QLineEdit>(nID).text(); }
    void Select(int nID, int nIndex) const { Find<QComboBox>(nID).setCurrentIndex(nIndex); }
    int Selected(int nID) const { return Find<QComboBox>(nID).currentIndex(); }
    // Clicks a button that opens a modal window once the driver's step has
    // returned, so that its next step finds that window open.
    void ClickAfterStep(int nID) const
    {
        QMetaObject::invokeMethod(&Find<QAbstractButton>(nID), &QAbstractButton::click, Qt::QueuedConnection);
    }
    // Leaves the shown page for that one; false when the shown page refused.
    bool ShowPage(CPropertyPage& page) const
    {
        m_sheet.SetActivePage(&page);
        return m_sheet.GetActivePage() == &page;
    }
    // The sheet is still open on this page.
    bool Stayed(const CPropertyPage& page) const
    {
        return m_sheet.isVisible() && m_sheet.GetActivePage() == &page;
    }
};

// Runs the sheet as the command does, the step acting on it once it is open;
// whether the command counts the project as changed.
inline bool RunKrigingSheet(const std::function<void(CKrigingPropertySheet&, KrigingSheetUser&)>& step)
{
    ModalDriver driver;
    driver.Then<CKrigingPropertySheet>(
        [&](CKrigingPropertySheet& sheet)
        {
            KrigingSheetUser user(sheet);
            step(sheet, user);
        });
    const bool bChanged = RunKrigingSettingsSheet();
    EXPECT_TRUE(driver.AllStepsRan());
    return bChanged;
}

// Runs this sheet modally, the step acting on it once it is open.
inline INT_PTR RunKrigingSheet(CKrigingPropertySheet& sheet,
                               const std::function<void(KrigingSheetUser&)>& step)
{
    ModalDriver driver;
    driver.Then<CKrigingPropertySheet>(
        [&](CKrigingPropertySheet& shown)
        {
            KrigingSheetUser user(shown);
            step(user);
        });
    const INT_PTR nResult = sheet.DoModal();
    EXPECT_TRUE(driver.AllStepsRan());
    return nResult;
}
