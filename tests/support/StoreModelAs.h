#pragma once
// The model shown in the modelling window stored in the project's library by
// name, as the user does it.

#include "dialogs/analysis/CGraphModellingDialog.h"
#include "dialogs/analysis/CInfoEntryDialog.h"
#include "dialogs/analysis/CVariogramRestoreDialog.h"
#include "support/DialogUser.h"
#include "support/ModalDriver.h"
#include "support/PressLater.h"

#include <gtest/gtest.h>

#include <QLineEdit>

// The model shown in the modelling window stored in the project's library
// under that name: Save, Save in the library window, the name typed, OK.
inline void StoreModelAs(CGraphModellingDialog& window, const char* pszName)
{
    ModalDriver driver;
    driver
        .Then<CVariogramRestoreDialog>([](CVariogramRestoreDialog& library)
                                       { PressLater(library, CVariogramRestoreDialog::IDC_LOADSAVE); })
        .Then<CInfoEntryDialog>(
            [pszName](CInfoEntryDialog& entry)
            {
                ControlOf<QLineEdit>(entry, CInfoEntryDialog::IDC_VALUE).setText(QString::fromUtf8(pszName));
                PressControl(entry, IDOK);
            });
    PressControl(window, CGraphModellingDialog::IDC_SAVE);
    ASSERT_TRUE(driver.AllStepsRan());
}
