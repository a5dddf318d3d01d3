#pragma once
// The model shown in the modelling window stored in the project's library by
// name, and a stored model loaded into a Variograms page, as the user does it.

#include "dialogs/analysis/CGraphModellingDialog.h"
#include "dialogs/analysis/CInfoEntryDialog.h"
#include "dialogs/analysis/CVariogramRestoreDialog.h"
#include "support/DialogUser.h"
#include "support/ModalDriver.h"
#include "support/PressLater.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableWidget>

// The model shown in the modelling window stored in the project's library
// under that name: Save, Save in the library window, the name typed, OK.
// With pOffered, the name the window came with.
inline void StoreModelAs(CGraphModellingDialog& window, const char* pszName, QString* pOffered = nullptr)
{
    ModalDriver driver;
    driver
        .Then<CVariogramRestoreDialog>([](CVariogramRestoreDialog& library)
                                       { PressLater(library, CVariogramRestoreDialog::IDC_LOADSAVE); })
        .Then<CInfoEntryDialog>(
            [pszName, pOffered](CInfoEntryDialog& entry)
            {
                auto& name = ControlOf<QLineEdit>(entry, CInfoEntryDialog::IDC_VALUE);
                if (pOffered)
                    *pOffered = name.text();
                name.setText(QString::fromUtf8(pszName));
                PressControl(entry, IDOK);
            });
    PressControl(window, CGraphModellingDialog::IDC_SAVE);
    ASSERT_TRUE(driver.AllStepsRan());
}

// Load Saved... pressed on a shown Variograms page: the stored model's row
// clicked in the library window, then Load.
inline void LoadStoredModel(ModalDriver& driver, const char* pszName)
{
    driver.Then<CVariogramRestoreDialog>(
        [pszName](CVariogramRestoreDialog& library)
        {
            auto& list = ControlOf<QTableWidget>(library, CVariogramRestoreDialog::IDC_VARIOGRAM_LIST);
            const QList<QTableWidgetItem*> rows =
                list.findItems(QString::fromUtf8(pszName), Qt::MatchExactly);
            ASSERT_EQ(rows.size(), 1) << pszName;
            list.selectRow(rows[0]->row());
            PressLater(library, CVariogramRestoreDialog::IDC_LOADSAVE);
        });
}
