#include "platform/qt/QtMessageBox.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/QtUserInteraction.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <functional>

TEST(QtMessageBoxMapping, TypesGiveTheirButtonsAndIcons)
{
    struct TypeCase
    {
        UINT nType;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
    };
    const TypeCase cases[] = {
        {MB_OK, QMessageBox::Ok, QMessageBox::NoIcon},
        {MB_OKCANCEL | MB_ICONINFORMATION, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Information},
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question},
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::Warning},
        {MB_RETRYCANCEL | MB_ICONSTOP, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Critical},
        {MB_ABORTRETRYIGNORE, QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
         QMessageBox::NoIcon},
    };
    for (const TypeCase& c : cases)
    {
        SCOPED_TRACE(c.nType);
        EXPECT_EQ(StandardButtonsForType(c.nType), c.buttons);
        EXPECT_EQ(IconForType(c.nType), c.icon);
    }
}

TEST(QtMessageBoxMapping, EveryAnswerRoundTripsAndNoButtonAnswersAsEscape)
{
    for (int nAnswer : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO})
        EXPECT_EQ(AnswerForStandardButton(StandardButtonForAnswer(nAnswer), MB_OK), nAnswer);
    EXPECT_EQ(AnswerForStandardButton(QMessageBox::NoButton, MB_YESNO), IDNO);
    EXPECT_EQ(AnswerForStandardButton(QMessageBox::NoButton, MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(AnswerForStandardButton(QMessageBox::NoButton, MB_OK), IDOK);
}

namespace
{
// Acts on the message box once it is open, from inside its own event loop.
void WhenMessageBoxOpens(std::function<void(QMessageBox&)> act)
{
    auto* pTimer = new QTimer(qApp); // deletes itself below
    QObject::connect(pTimer, &QTimer::timeout, pTimer,
                     [pTimer, act]
                     {
                         if (auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                         {
                             pTimer->stop();
                             pTimer->deleteLater();
                             act(*pBox);
                         }
                     });
    pTimer->start(10);
}
} // namespace

TEST(QtMessageBox, ShowsTextButtonsAndDefaultAndReturnsTheClickedAnswer)
{
    InstallQtUserInteraction();
    QString strShown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    WhenMessageBoxOpens(
        [&](QMessageBox& box)
        {
            strShown = box.text();
            icon = box.icon();
            defaultButton = box.standardButton(box.defaultButton());
            box.button(QMessageBox::No)->click();
        });
    const int nAnswer = AfxMessageBox("Unable to open <file>.\nContinue?",
                                      MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
    EXPECT_EQ(nAnswer, IDNO);
    EXPECT_EQ(strShown, "Unable to open <file>.\nContinue?");
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(defaultButton, QMessageBox::No);
}
