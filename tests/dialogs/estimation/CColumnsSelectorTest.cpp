#include "dialogs/estimation/CColumnsSelector.h"

#include "platform/core/MessageBox.h"
#include "support/DialogUser.h"
#include "support/ModalDriver.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include <array>
#include <functional>
#include <vector>

namespace
{
using enum CColumnsSelector::ControlID;

const std::array<CString, 4> kFields = {"A", "B", "C", "D"};

QStringList Rows(const QListWidget& list)
{
    QStringList rows;
    for (int i = 0; i < list.count(); ++i)
        rows << list.item(i)->text();
    return rows;
}

void SelectRows(QListWidget& list, std::initializer_list<int> rows)
{
    list.clearSelection();
    for (int nRow : rows)
        list.item(nRow)->setSelected(true);
}

bool Enabled(const QWidget& dialog, int nID)
{
    return ControlOf<QPushButton>(dialog, nID).isEnabled();
}

// Runs the chooser over A, B, C, D with the order given, the user's steps, then OK.
std::vector<int> RunChooser(std::vector<int> order, const std::function<void(CColumnsSelector&)>& steps)
{
    CColumnsSelector dialog;
    dialog.m_strTitle = "Export";
    dialog.m_nCount = static_cast<int>(kFields.size());
    dialog.m_pNames = kFields.data();
    dialog.m_pOrder = order.data();
    ModalDriver driver;
    driver.Then<CColumnsSelector>(
        [&](CColumnsSelector& shown)
        {
            steps(shown);
            PressControl(shown, IDOK);
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    return order;
}
} // namespace

TEST(ColumnsSelector, ExportedFieldsStartOnTheRightInFieldOrderAndOKReturnsTheRightHandOrder)
{
    QStringList left, right;
    QString title;
    EXPECT_EQ(RunChooser({2, 0, -1, -1},
                         [&](CColumnsSelector& shown)
                         {
                             title = shown.windowTitle();
                             left = Rows(ControlOf<QListWidget>(shown, IDC_SOURCE_LIST));
                             right = Rows(ControlOf<QListWidget>(shown, IDC_DEST_LIST));
                         }),
              (std::vector<int>{0, 2, -1, -1}));
    EXPECT_EQ(title, "Export");
    EXPECT_EQ(left, QStringList({"B", "D"}));
    EXPECT_EQ(right, QStringList({"A", "C"}));

    EXPECT_EQ(RunChooser({2, 0, -1, -1},
                         [](CColumnsSelector& shown)
                         {
                             SelectRows(ControlOf<QListWidget>(shown, IDC_DEST_LIST), {1});
                             PressControl(shown, IDC_BUTTON_UP);
                         }),
              (std::vector<int>{2, 0, -1, -1}));
}

TEST(ColumnsSelector, MovingTwoFieldsRightAppendsThemInListOrderAndBackSortsThemIn)
{
    bool bInAfterMove = true, bOutAfterMove = true;
    QStringList rightAfterIn, leftAfterOut;
    EXPECT_EQ(RunChooser({2, -1, -1, -1},
                         [&](CColumnsSelector& shown)
                         {
                             QListWidget& left = ControlOf<QListWidget>(shown, IDC_SOURCE_LIST);
                             QListWidget& right = ControlOf<QListWidget>(shown, IDC_DEST_LIST);
                             SelectRows(left, {0, 2}); // A and D
                             PressControl(shown, IDC_BUTTON_IN);
                             bInAfterMove = Enabled(shown, IDC_BUTTON_IN);
                             rightAfterIn = Rows(right);
                             SelectRows(right, {0}); // C
                             PressControl(shown, IDC_BUTTON_OUT);
                             bOutAfterMove = Enabled(shown, IDC_BUTTON_OUT);
                             leftAfterOut = Rows(left);
                         }),
              (std::vector<int>{0, 3, -1, -1}));
    EXPECT_FALSE(bInAfterMove);
    EXPECT_FALSE(bOutAfterMove);
    EXPECT_EQ(rightAfterIn, QStringList({"C", "A", "D"}));
    EXPECT_EQ(leftAfterOut, QStringList({"B", "C"}));
}

TEST(ColumnsSelector, ArrowAndOrderButtonsFollowTheSelections)
{
    struct States
    {
        bool bIn, bOut, bUp, bDown;
        bool operator==(const States&) const = default;
    };
    States atOpen{}, leftChosen{}, firstRight{}, lastRight{}, middleRight{};
    const auto StatesOf = [](const CColumnsSelector& shown)
    {
        return States{Enabled(shown, IDC_BUTTON_IN), Enabled(shown, IDC_BUTTON_OUT),
                      Enabled(shown, IDC_BUTTON_UP), Enabled(shown, IDC_BUTTON_DOWN)};
    };
    RunChooser({0, 1, 2, -1},
               [&](CColumnsSelector& shown)
               {
                   QListWidget& right = ControlOf<QListWidget>(shown, IDC_DEST_LIST);
                   atOpen = StatesOf(shown);
                   SelectRows(ControlOf<QListWidget>(shown, IDC_SOURCE_LIST), {0});
                   leftChosen = StatesOf(shown);
                   SelectRows(ControlOf<QListWidget>(shown, IDC_SOURCE_LIST), {});
                   SelectRows(right, {0});
                   firstRight = StatesOf(shown);
                   SelectRows(right, {2});
                   lastRight = StatesOf(shown);
                   SelectRows(right, {1});
                   middleRight = StatesOf(shown);
               });
    EXPECT_EQ(atOpen, (States{false, false, false, false}));
    EXPECT_EQ(leftChosen, (States{true, false, false, false}));
    EXPECT_EQ(firstRight, (States{false, true, false, true}));
    EXPECT_EQ(lastRight, (States{false, true, true, false}));
    EXPECT_EQ(middleRight, (States{false, true, true, true}));
}

TEST(ColumnsSelector, WithoutAnOrderEveryFieldIsOnTheLeftSortedAndCancelKeepsTheOrder)
{
    const std::array<CString, 3> names = {"b", "C", "a"};
    CColumnsSelector noOrder;
    noOrder.m_nCount = 3;
    noOrder.m_pNames = names.data();
    QStringList left;
    int nRight = -1;
    {
        ModalDriver driver;
        driver.Then<CColumnsSelector>(
            [&](CColumnsSelector& shown)
            {
                left = Rows(ControlOf<QListWidget>(shown, IDC_SOURCE_LIST));
                nRight = ControlOf<QListWidget>(shown, IDC_DEST_LIST).count();
                SelectRows(ControlOf<QListWidget>(shown, IDC_SOURCE_LIST), {0});
                PressControl(shown, IDC_BUTTON_IN);
                PressControl(shown, IDOK);
            });
        EXPECT_EQ(noOrder.DoModal(), IDOK);
    }
    EXPECT_EQ(left, QStringList({"a", "b", "C"}));
    EXPECT_EQ(nRight, 0);

    std::vector<int> order = {1, -1, -1, -1};
    CColumnsSelector cancelled;
    cancelled.m_nCount = 4;
    cancelled.m_pNames = kFields.data();
    cancelled.m_pOrder = order.data();
    ModalDriver driver;
    driver.Then<CColumnsSelector>(
        [&](CColumnsSelector& shown)
        {
            SelectRows(ControlOf<QListWidget>(shown, IDC_SOURCE_LIST), {0, 1, 2});
            PressControl(shown, IDC_BUTTON_IN);
            PressControl(shown, IDCANCEL);
        });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(order, (std::vector<int>{1, -1, -1, -1}));
}

TEST(ExportOrderOfRows, RowsTakeTheLastFieldOfTheirNameAndTheRestIsMinusOne)
{
    const std::array<CString, 4> names = {"Cu", "Au", "Cu", "Ag"};
    const struct
    {
        std::vector<CString> rows;
        std::vector<int> expected;
    } cases[] = {
        {{"Ag", "Cu"}, {3, 2, -1, -1}},
        {{}, {-1, -1, -1, -1}},
        {{"Au", "Ag", "Cu", "Cu"}, {1, 3, 2, 2}},
    };
    for (const auto& c : cases)
    {
        std::vector<int> order(4, 7);
        ExportOrderOfRows(names.data(), 4, c.rows, order.data());
        EXPECT_EQ(order, c.expected);
    }
    EXPECT_TRUE(IsExportedField(std::vector<int>{-1, 3}.data(), 2, 3));
    EXPECT_FALSE(IsExportedField(std::vector<int>{-1, 3}.data(), 2, 0));
    EXPECT_FALSE(IsExportedField(nullptr, 2, 0));
}
