#include "platform/qt/CDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"
#include "support/ModalDriver.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

namespace
{
enum
{
    IDC_COUNT = 1001,
    IDC_ANGLE = 1002,
    IDC_NAME = 1003,
    IDC_FLAG = 1004,
    IDC_FIRST_CHOICE = 1005,
    IDC_KIND = 1008,
};

// Every kind of binding, each number range-checked right after it is read.
class ExchangeDialog : public CDialog
{
public:
    ExchangeDialog() : CDialog(500) {}

    int m_nCount = 3;
    double m_dAngle = 45.0;
    CString m_strName = "Cu";
    int m_bFlag = 1;
    int m_nChoice = -1;
    int m_nKind = 1;

    QLineEdit* Edit(int nID) const { return qobject_cast<QLineEdit*>(GetDlgItem(nID)); }

protected:
    void CreateControls() override
    {
        auto* pLayout = new QVBoxLayout(this);
        for (int nID : {IDC_COUNT, IDC_ANGLE, IDC_NAME})
            pLayout->addWidget(MakeEdit(this, nID));
        pLayout->addWidget(MakeCheckBox(this, IDC_FLAG, "Flag"));
        auto* pGroup = new QButtonGroup(this);
        for (int i = 0; i < 3; ++i)
            pLayout->addWidget(MakeRadioButton(this, *pGroup, IDC_FIRST_CHOICE + i, "Choice"));
        QComboBox* pKind = MakeComboBox(this, IDC_KIND);
        pKind->addItems({"Ordinary", "Lognormal", "Indicator"});
        pLayout->addWidget(pKind);
        QPushButton* pOk = MakeButton(this, IDOK, "OK");
        QPushButton* pCancel = MakeButton(this, IDCANCEL, "Cancel");
        connect(pOk, &QPushButton::clicked, this, &QDialog::accept);
        connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
        pLayout->addWidget(pOk);
        pLayout->addWidget(pCancel);
    }

    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_COUNT, m_nCount);
        DDV_MinMaxInt(pDX, m_nCount, 1, 100);
        DDX_Text(pDX, IDC_ANGLE, m_dAngle);
        DDV_MinMaxDouble(pDX, m_dAngle, -360.0, 360.0);
        DDX_Text(pDX, IDC_NAME, m_strName);
        DDV_MaxChars(pDX, m_strName, 8);
        DDX_Check(pDX, IDC_FLAG, m_bFlag);
        DDX_Radio(pDX, IDC_FIRST_CHOICE, m_nChoice);
        DDX_CBIndex(pDX, IDC_KIND, m_nKind);
    }
};
} // namespace

TEST(DialogDataExchange, FillingWritesTheFrameworksNumberFormsAndEmitsNoSignal)
{
    ExchangeDialog dialog;
    dialog.EnsureControls();
    int nSignals = 0;
    for (int nID : {IDC_COUNT, IDC_ANGLE, IDC_NAME})
        QObject::connect(dialog.Edit(nID), &QLineEdit::textChanged, [&] { ++nSignals; });
    QObject::connect(qobject_cast<QCheckBox*>(dialog.GetDlgItem(IDC_FLAG)), &QCheckBox::toggled,
                     [&] { ++nSignals; });
    QObject::connect(qobject_cast<QComboBox*>(dialog.GetDlgItem(IDC_KIND)), &QComboBox::currentIndexChanged,
                     [&] { ++nSignals; });

    struct NumberForm
    {
        double value;
        const char* pszShown;
    };
    for (const NumberForm& form : {NumberForm{0.1, "0.1"}, NumberForm{1e38, "1e+38"},
                                   NumberForm{1.0 / 3.0, "0.333333333333333"}, NumberForm{-360.0, "-360"}})
    {
        dialog.m_dAngle = form.value;
        ASSERT_TRUE(dialog.UpdateData(FALSE));
        EXPECT_EQ(dialog.Edit(IDC_ANGLE)->text(), form.pszShown);
    }
    EXPECT_EQ(dialog.Edit(IDC_COUNT)->text(), "3");
    EXPECT_EQ(dialog.Edit(IDC_NAME)->text(), "Cu");
    EXPECT_EQ(dialog.Edit(IDC_NAME)->maxLength(), 8);
    EXPECT_TRUE(qobject_cast<QCheckBox*>(dialog.GetDlgItem(IDC_FLAG))->isChecked());
    EXPECT_EQ(qobject_cast<QComboBox*>(dialog.GetDlgItem(IDC_KIND))->currentIndex(), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(qobject_cast<QRadioButton*>(dialog.GetDlgItem(IDC_FIRST_CHOICE + i))->isChecked());
    EXPECT_EQ(nSignals, 0);
}

TEST(DialogDataExchange, RadioGroupGivesTheCheckedIndexOrMinusOne)
{
    ExchangeDialog dialog;
    dialog.EnsureControls();
    for (int nChoice : {2, 0, -1})
    {
        dialog.m_nChoice = nChoice;
        ASSERT_TRUE(dialog.UpdateData(FALSE));
        dialog.m_nChoice = 99;
        ASSERT_TRUE(dialog.UpdateData(TRUE));
        EXPECT_EQ(dialog.m_nChoice, nChoice);
    }
}

TEST(DialogDataExchange, ReadingStopsAtTheFirstRefusalInBindingOrder)
{
    struct ReadCase
    {
        const char* pszCount;
        const char* pszAngle;
        const char* pszName;
        const char* pszMessage; // null: every value taken
        int nFocus;
        int nCount; // the members after the reading
        double dAngle;
        const char* pszNameAfter;
    };
    const ReadCase cases[] = {
        {"abc", "400", "Au", "Please enter an integer.", IDC_COUNT, 3, 45.0, "Cu"},
        {"0", "10", "Au", "Please enter an integer between 1 and 100.", IDC_COUNT, 0, 45.0, "Cu"},
        // The number is stored before its range is checked; what follows is not read.
        {"5", "400", "Au", "Please enter a number between -360 and 360.", IDC_ANGLE, 5, 400.0, "Cu"},
        {"5", "1e400", "Au", "Please enter a number.", IDC_ANGLE, 5, 45.0, "Cu"},
        {"5", "", "Au", "Please enter a number.", IDC_ANGLE, 5, 45.0, "Cu"},
        {"5", "12x", "Au", "Please enter a number.", IDC_ANGLE, 5, 45.0, "Cu"},
        {"5", "10", "Gold-Silver", "Please enter no more than 8 characters.", IDC_NAME, 5, 10.0,
         "Gold-Silver"},
        {" 7 ", " -360 ", "Ag", nullptr, 0, 7, -360.0, "Ag"},
    };
    for (const ReadCase& c : cases)
    {
        SCOPED_TRACE(c.pszCount + std::string(" ") + c.pszAngle + " " + c.pszName);
        ScriptedInteraction& ui = ScriptedInteraction::Install();
        ExchangeDialog dialog;
        dialog.EnsureControls();
        dialog.Edit(IDC_COUNT)->setText(c.pszCount);
        dialog.Edit(IDC_ANGLE)->setText(c.pszAngle);
        dialog.Edit(IDC_NAME)->setMaxLength(100);
        dialog.Edit(IDC_NAME)->setText(c.pszName);

        EXPECT_EQ(dialog.UpdateData(TRUE), c.pszMessage ? FALSE : TRUE);

        if (c.pszMessage)
        {
            ASSERT_EQ(ui.Messages().size(), 1u);
            EXPECT_EQ(ui.Messages()[0].strText, c.pszMessage);
            EXPECT_EQ(ui.Messages()[0].nType, MB_ICONEXCLAMATION);
            EXPECT_EQ(dialog.focusWidget(), dialog.GetDlgItem(c.nFocus));
            EXPECT_EQ(dialog.Edit(c.nFocus)->selectedText(), dialog.Edit(c.nFocus)->text());
        }
        else
            EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(dialog.m_nCount, c.nCount);
        EXPECT_EQ(dialog.m_dAngle, c.dAngle);
        EXPECT_EQ(dialog.m_strName, c.pszNameAfter);
    }
}

TEST(DialogDataExchange, DisabledControlsAreReadToo)
{
    ExchangeDialog dialog;
    dialog.EnsureControls();
    ASSERT_TRUE(dialog.UpdateData(FALSE));
    dialog.GetDlgItem(IDC_NAME)->setEnabled(false);
    dialog.GetDlgItem(IDC_FLAG)->setEnabled(false);
    dialog.Edit(IDC_NAME)->setText("Zn");
    qobject_cast<QCheckBox*>(dialog.GetDlgItem(IDC_FLAG))->setChecked(false);
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_strName, "Zn");
    EXPECT_EQ(dialog.m_bFlag, 0);
}

TEST(DialogModal, OkWithARefusedValueStaysOpenUntilTheValueIsFixed)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    ExchangeDialog dialog;
    bool bStillOpenAfterRefusal = false;
    ModalDriver driver;
    driver
        .Then<ExchangeDialog>(
            [&](ExchangeDialog& shown)
            {
                shown.Edit(IDC_ANGLE)->setText("720");
                qobject_cast<QPushButton*>(shown.GetDlgItem(IDOK))->click();
                bStillOpenAfterRefusal = shown.isVisible();
            })
        .Then<ExchangeDialog>(
            [](ExchangeDialog& shown)
            {
                shown.Edit(IDC_ANGLE)->setText("90");
                qobject_cast<QPushButton*>(shown.GetDlgItem(IDOK))->click();
            });

    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(bStillOpenAfterRefusal);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText, "Please enter a number between -360 and 360.");
    EXPECT_EQ(dialog.m_dAngle, 90.0);
}

TEST(DialogModal, CancelAndEscapeEndWithoutReading)
{
    for (bool bEscape : {false, true})
    {
        ExchangeDialog dialog;
        ModalDriver driver;
        driver.Then<ExchangeDialog>(
            [bEscape](ExchangeDialog& shown)
            {
                shown.Edit(IDC_COUNT)->setText("99");
                if (bEscape)
                    QTest::keyClick(shown.Edit(IDC_COUNT), Qt::Key_Escape);
                else
                    qobject_cast<QPushButton*>(shown.GetDlgItem(IDCANCEL))->click();
            });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(dialog.m_nCount, 3);
    }
}
