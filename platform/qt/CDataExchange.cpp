#include "platform/qt/CDataExchange.h"

#include "platform/core/MessageBox.h"
#include "platform/core/NumberParse.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace
{
// The framework's standard messages.
const char* const kPromptInteger = "Please enter an integer.";
const char* const kPromptNumber = "Please enter a number.";
const char* const kPromptIntegerRange = "Please enter an integer between %d and %d.";
const char* const kPromptNumberRange = "Please enter a number between %s and %s.";
const char* const kPromptMaxChars = "Please enter no more than %d characters.";

[[noreturn]] void Refuse(CDataExchange* pDX, const CString& strPrompt)
{
    AfxMessageBox(strPrompt, MB_ICONEXCLAMATION);
    pDX->Fail();
}

CString FormatDouble(double value)
{
    CString strText;
    strText.Format("%.15g", value);
    return strText;
}

// Writes strShown, or reads the control's text into value by parse.
template <class Number, class Parse>
void ExchangeNumber(CDataExchange* pDX, int nIDC, Number& value, const CString& strShown,
                    const char* pszPrompt, Parse parse)
{
    QWidget& control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate)
    {
        const QSignalBlocker blocker(control);
        SetControlText(control, strShown);
        // A number shows all its digits.
        if (auto* pEdit = qobject_cast<QLineEdit*>(&control))
            FitEditToText(*pEdit);
        return;
    }
    Number parsed{};
    if (!parse(GetControlText(control), parsed))
        Refuse(pDX, pszPrompt);
    value = parsed;
}

template <class Control> Control& ControlAs(QWidget& control, const char* pszKind)
{
    auto* pControl = qobject_cast<Control*>(&control);
    if (!pControl)
        throw std::logic_error("dialog data bound to " + control.objectName().toStdString() +
                               ", which is no " + pszKind);
    return *pControl;
}

// The buttons of the radio group that starts at the button of nIDC, by id.
std::vector<QAbstractButton*> RadioGroup(QWidget& first, int nIDC)
{
    auto& button = ControlAs<QAbstractButton>(first, "radio button");
    QButtonGroup* pGroup = button.group();
    if (!pGroup)
        return {&button};
    std::vector<std::pair<int, QAbstractButton*>> members;
    members.reserve(static_cast<size_t>(pGroup->buttons().size()));
    for (QAbstractButton* pMember : pGroup->buttons())
        if (pGroup->id(pMember) >= nIDC)
            members.emplace_back(pGroup->id(pMember), pMember);
    std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QAbstractButton*> buttons;
    buttons.reserve(members.size());
    for (const auto& member : members)
        buttons.push_back(member.second);
    return buttons;
}

int FindComboEntry(const QComboBox& combo, const CString& value, bool bExact)
{
    const QString text = ToQString(value);
    for (int i = 0; i < combo.count(); ++i)
    {
        const QString entry = combo.itemText(i);
        if (bExact ? entry.compare(text, Qt::CaseInsensitive) == 0
                   : entry.startsWith(text, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

void ExchangeComboString(CDataExchange* pDX, int nIDC, CString& value, bool bExact)
{
    auto& combo = ControlAs<QComboBox>(pDX->PrepareCtrl(nIDC), "combo box");
    if (pDX->m_bSaveAndValidate)
    {
        value = FromQString(combo.currentText());
        return;
    }
    const QSignalBlocker blocker(combo);
    const int nIndex = FindComboEntry(combo, value, bExact);
    if (nIndex >= 0)
        combo.setCurrentIndex(nIndex);
    else if (combo.isEditable())
        combo.setEditText(ToQString(value));
}
} // namespace

CDataExchange::CDataExchange(QWidget& dlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(&dlgWnd)
{
}

QWidget& CDataExchange::PrepareCtrl(int nIDC)
{
    QWidget* pControl = FindControl(*m_pDlgWnd, nIDC);
    if (!pControl)
        throw std::logic_error("dialog data bound to a missing control " + ControlName(nIDC).toStdString());
    m_pLastControl = pControl;
    m_bEditLastControl = false;
    return *pControl;
}

QWidget& CDataExchange::PrepareEditCtrl(int nIDC)
{
    QWidget& control = PrepareCtrl(nIDC);
    m_bEditLastControl = true;
    return control;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_pLastControl)
    {
        m_pLastControl->setFocus(Qt::OtherFocusReason);
        if (auto* pEdit = qobject_cast<QLineEdit*>(m_pLastControl); pEdit && m_bEditLastControl)
            pEdit->selectAll();
    }
    throw CUserException();
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    CString strShown;
    strShown.Format("%d", value);
    ExchangeNumber(pDX, nIDC, value, strShown, kPromptInteger,
                   [](const CString& strText, int& parsed) { return ParseLong(strText.str(), parsed); });
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    ExchangeNumber(pDX, nIDC, value, FormatDouble(value), kPromptNumber,
                   [](const CString& strText, double& parsed) { return ParseDouble(strText.str(), parsed); });
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    QWidget& control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        value = GetControlText(control);
        return;
    }
    const QSignalBlocker blocker(control);
    SetControlText(control, value);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    auto& button = ControlAs<QAbstractButton>(pDX->PrepareCtrl(nIDC), "check box");
    auto* pCheck = qobject_cast<QCheckBox*>(&button);
    if (pDX->m_bSaveAndValidate)
    {
        value = pCheck && pCheck->checkState() == Qt::PartiallyChecked ? 2 : (button.isChecked() ? 1 : 0);
        return;
    }
    const QSignalBlocker blocker(button);
    if (pCheck && value == 2)
    {
        pCheck->setTristate(true);
        pCheck->setCheckState(Qt::PartiallyChecked);
    }
    else
        button.setChecked(value == 1);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    const std::vector<QAbstractButton*> buttons = RadioGroup(pDX->PrepareCtrl(nIDC), nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        value = -1;
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked())
                value = static_cast<int>(i);
        return;
    }
    // An exclusive group keeps one button checked; none checked needs it open.
    QButtonGroup* pGroup = buttons.front()->group();
    const bool bExclusive = pGroup && pGroup->exclusive();
    if (bExclusive)
        pGroup->setExclusive(false);
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        const QSignalBlocker blocker(buttons[i]);
        buttons[i]->setChecked(static_cast<int>(i) == value);
    }
    if (bExclusive)
        pGroup->setExclusive(true);
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    auto& combo = ControlAs<QComboBox>(pDX->PrepareCtrl(nIDC), "combo box");
    if (pDX->m_bSaveAndValidate)
    {
        index = combo.currentIndex();
        return;
    }
    const QSignalBlocker blocker(combo);
    combo.setCurrentIndex(index >= 0 && index < combo.count() ? index : -1);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    ExchangeComboString(pDX, nIDC, value, false);
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    ExchangeComboString(pDX, nIDC, value, true);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    auto& list = ControlAs<QListWidget>(pDX->PrepareCtrl(nIDC), "list box");
    if (pDX->m_bSaveAndValidate)
    {
        index = list.currentItem() && list.currentItem()->isSelected() ? list.currentRow() : -1;
        return;
    }
    const QSignalBlocker blocker(list);
    if (index >= 0 && index < list.count())
        list.setCurrentRow(index);
    else
    {
        list.clearSelection();
        list.setCurrentRow(-1);
    }
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    auto& list = ControlAs<QListWidget>(pDX->PrepareCtrl(nIDC), "list box");
    if (pDX->m_bSaveAndValidate)
    {
        const QListWidgetItem* pItem = list.currentItem();
        value = pItem && pItem->isSelected() ? FromQString(pItem->text()) : CString();
        return;
    }
    const QSignalBlocker blocker(list);
    const QString text = ToQString(value);
    for (int i = 0; i < list.count(); ++i)
    {
        if (list.item(i)->text().startsWith(text, Qt::CaseInsensitive))
        {
            list.setCurrentRow(i);
            return;
        }
    }
}

CString IntegerRangePrompt(int minVal, int maxVal)
{
    CString strPrompt;
    strPrompt.Format(kPromptIntegerRange, minVal, maxVal);
    return strPrompt;
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    Refuse(pDX, IntegerRangePrompt(minVal, maxVal));
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString strPrompt;
    strPrompt.Format(kPromptNumberRange, FormatDouble(minVal).GetString(), FormatDouble(maxVal).GetString());
    Refuse(pDX, strPrompt);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (!pDX->m_bSaveAndValidate)
    {
        if (auto* pEdit = qobject_cast<QLineEdit*>(pDX->m_pLastControl))
            pEdit->setMaxLength(nChars);
        return;
    }
    if (value.GetLength() <= nChars)
        return;
    CString strPrompt;
    strPrompt.Format(kPromptMaxChars, nChars);
    Refuse(pDX, strPrompt);
}
