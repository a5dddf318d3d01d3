#include "dialogs/estimation/InputLayoutEditor.h"

#include "dialogs/estimation/ColumnLayoutText.h"
#include "dialogs/estimation/LayoutDialogControls.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/CDataDialog.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/QtText.h"

#include <QComboBox>
#include <QSignalBlocker>

void InputLayoutEditor::ExchangeLayout(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, IDC_LAYOUT_FIELD_COMBO, m_nField);
    DDX_Text(pDX, IDC_LAYOUT_POSITION_EDIT, m_nPosition);
    DDV_MinMaxLong(pDX, m_nPosition, 0, 512);
    DDX_Text(pDX, IDC_LAYOUT_LENGTH_EDIT, m_nLength);
    DDV_MinMaxLong(pDX, m_nLength, 0, 511);
    DDX_Text(pDX, IDC_LAYOUT_DISPLAY, m_strPreview);
    DDX_Check(pDX, IDC_LAYOUT_ROTATE_CHECK, m_bRotate);
}

void InputLayoutEditor::ShowFieldList()
{
    {
        const QSignalBlocker blocker(m_pFieldCombo);
        m_pFieldCombo->clear();
        for (const CString& strName : m_astrFieldNames)
            m_pFieldCombo->addItem(ToQString(strName));
    }
    if (m_anPositions.GetSize() > 0 && m_anLengths.GetSize() > 0)
    {
        m_nPosition = m_anPositions[0];
        m_nLength = m_anLengths[0];
    }
    m_nField = 0;
    m_window.UpdateData(FALSE);
}

void InputLayoutEditor::ShowRotateCheck()
{
    m_window.GetDlgItem(IDC_LAYOUT_ROTATE_CHECK)->setVisible(m_bShowRotate != 0);
}

int InputLayoutEditor::SelectedField() const
{
    const int nField = CurrentField();
    const bool bStored = nField >= 0 && nField < m_anPositions.GetSize() && nField < m_anLengths.GetSize();
    return bStored ? nField : -1;
}

void InputLayoutEditor::StoreShownField(int nField)
{
    m_anPositions[nField] = m_nPosition;
    m_anLengths[nField] = m_nLength;
}

void InputLayoutEditor::SelectFromDisplay()
{
    const int nField = SelectedField();
    if (nField < 0 || !m_window.UpdateData(TRUE))
        return;
    if (!SelectionToField(m_nSelStart, m_nSelEnd, m_nPosition, m_nLength))
        return;
    m_nField = nField;
    m_window.UpdateData(FALSE);
    StoreShownField(nField);
    m_pFieldCombo->setFocus();
    m_window.UpdateData(FALSE);
}

void InputLayoutEditor::ShowSelectedField()
{
    const int nField = SelectedField();
    if (nField < 0 || !m_window.UpdateData(TRUE))
        return;
    // The values shown before were stored when their edits were left.
    m_nPosition = m_anPositions[nField];
    m_nLength = m_anLengths[nField];
    m_nField = nField;
    m_window.UpdateData(FALSE);
}

void InputLayoutEditor::StoreShownValues()
{
    const int nField = SelectedField();
    if (nField < 0 || !m_window.UpdateData(TRUE))
        return;
    StoreShownField(nField);
    m_window.UpdateData(FALSE);
}

bool InputLayoutEditor::RequiredFieldsHaveLength()
{
    const INT_PTR nMissing = FirstFieldWithoutLength(m_astrFieldNames, m_anLengths);
    if (nMissing < 0)
        return true;
    AfxMessageBox(m_astrFieldNames[nMissing] + " must have length > 0", MB_OK);
    return false;
}
