#pragma once
// A user of the "Variogram Settings" sheet in the UI tests, who also shows a
// page by its caption.

#include "dialogs/analysis/CSettingsPropertySheet.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CPropertyPage.h"
#include "platform/qt/DialogControls.h"
#include "support/ModalDriver.h"
#include "support/SheetUser.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include <functional>

class VariogramSheetUser : public SheetUser
{
public:
    explicit VariogramSheetUser(CSettingsPropertySheet& sheet) : SheetUser(sheet) {}

    void ShowPage(const char* pszCaption) const
    {
        auto* pTabs = m_sheet.findChild<QTabBar*>();
        for (int i = 0; i < pTabs->count(); ++i)
            if (pTabs->tabText(i) == pszCaption)
                pTabs->setCurrentIndex(i);
    }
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
