#include "platform/qt/DialogControls.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>

TEST(DialogControls, AnEditLeftNotifiesNeitherWhileAHandlerRunsNorOnceItsWindowIsHidden)
{
    QDialog dialog;
    auto* pLayout = new QVBoxLayout(&dialog);
    QLineEdit* pFirst = MakeEdit(&dialog, 1001);
    QLineEdit* pSecond = MakeEdit(&dialog, 1002);
    pLayout->addWidget(pFirst);
    pLayout->addWidget(pSecond);
    int nFirst = 0, nSecond = 0;
    // A handler whose message box takes the focus from another edit.
    OnEditLeft(dialog, 1001,
               [&]
               {
                   ++nFirst;
                   emit pSecond->editingFinished();
               });
    OnEditLeft(dialog, 1002, [&] { ++nSecond; });
    dialog.show();

    emit pFirst->editingFinished();
    EXPECT_EQ(nFirst, 1);
    EXPECT_EQ(nSecond, 0);
    emit pSecond->editingFinished();
    EXPECT_EQ(nSecond, 1);

    dialog.hide();
    emit pFirst->editingFinished();
    EXPECT_EQ(nFirst, 1);
}
