#include "dialogs/estimation/ColumnNameMatching.h"

#include "platform/qt/CDataDialog.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

void AddColumnMatchingControls(QWidget& window, QGridLayout& layout, int nRow, const char* pszMethodTitle,
                               const ColumnMatchingHandlers& handlers)
{
    QGroupBox* pBox = MakeGroupBox(&window, pszMethodTitle);
    auto* pGroup = new QButtonGroup(pBox); // owned by the box
    auto* pBoxLayout = new QHBoxLayout(pBox);
    QRadioButton* pInOrder = MakeRadioButton(pBox, *pGroup, IDC_MATCH_IN_ORDER, "In order");
    QRadioButton* pByName = MakeRadioButton(pBox, *pGroup, IDC_MATCH_BY_NAME, "By name");
    pBoxLayout->addWidget(pInOrder);
    pBoxLayout->addWidget(pByName);
    QComboBox* pFieldCombo = MakeComboBox(&window, IDC_MATCH_FIELD_COMBO);
    QLineEdit* pColumnName = MakeEdit(&window, IDC_MATCH_COLUMN_NAME);
    pColumnName->setEnabled(false);

    layout.addWidget(pBox, nRow, 0, 1, 2);
    layout.addWidget(MakeStatic(&window, IDC_STATIC, "Field name"), nRow + 1, 0);
    layout.addWidget(pFieldCombo, nRow + 1, 1);
    layout.addWidget(MakeStatic(&window, IDC_STATIC, "Column name"), nRow + 2, 0);
    layout.addWidget(pColumnName, nRow + 2, 1);

    QObject::connect(pFieldCombo, &QComboBox::currentIndexChanged, &window, handlers.onFieldChange);
    QObject::connect(pColumnName, &QLineEdit::textChanged, &window, handlers.onColumnNameChange);
    QObject::connect(pInOrder, &QRadioButton::clicked, &window, handlers.onInOrder);
    QObject::connect(pByName, &QRadioButton::clicked, &window, handlers.onByName);
}

CString StoredColumnName(const CArray<CString>& astrColumnNames, int nField)
{
    return nField >= 0 && nField < astrColumnNames.GetSize() ? astrColumnNames[nField] : CString();
}

bool StoreColumnName(CArray<CString>& astrColumnNames, int nField, const CString& strName)
{
    if (strName.IsEmpty() || nField < 0 || nField >= astrColumnNames.GetSize())
        return false;
    astrColumnNames[nField] = strName;
    return true;
}

ColumnNameMatching::ColumnNameMatching(CDataDialog& window, const CArray<CString>& astrFieldNames,
                                       CArray<CString>& astrColumnNames, int& nField, CString& strColumnName)
    : m_window(window), m_astrFieldNames(astrFieldNames), m_astrColumnNames(astrColumnNames),
      m_nField(nField), m_strColumnName(strColumnName)
{
}

void ColumnNameMatching::FillFieldList()
{
    auto* pFieldCombo = qobject_cast<QComboBox*>(m_window.GetDlgItem(IDC_MATCH_FIELD_COMBO));
    {
        const QSignalBlocker blocker(pFieldCombo);
        pFieldCombo->clear();
        for (const CString& strName : m_astrFieldNames)
            pFieldCombo->addItem(ToQString(strName));
    }
    m_nField = 0;
    m_strColumnName = StoredColumnName(m_astrColumnNames, 0);
}

void ColumnNameMatching::ShowSelectedField()
{
    if (!m_window.UpdateData(TRUE) || m_nField < 0)
        return;
    m_strColumnName = StoredColumnName(m_astrColumnNames, m_nField);
    m_window.UpdateData(FALSE);
}

void ColumnNameMatching::TakeColumnName()
{
    if (m_window.UpdateData(TRUE))
        StoreColumnName(m_astrColumnNames, m_nField, m_strColumnName);
}

void ColumnNameMatching::EnableColumnName(bool bEnable)
{
    m_window.GetDlgItem(IDC_MATCH_COLUMN_NAME)->setEnabled(bEnable);
}
