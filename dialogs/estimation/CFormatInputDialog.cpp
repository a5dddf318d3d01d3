#include "dialogs/estimation/CFormatInputDialog.h"

#include "data/FixedColumnText.h"
#include "dialogs/estimation/ColumnLayoutText.h"
#include "dialogs/estimation/LayoutDialogControls.h"
#include "platform/core/FileOpen.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

CFormatInputDialog::CFormatInputDialog(QWidget* pParentWnd) : CDialog(IDD, pParentWnd) {}

void CFormatInputDialog::CreateControls()
{
    BuildLayoutDialog(*this, "Rotate the input coordinates", 0,
                      {[this] { OnSelectButton(); }, [this] { OnSelchangeFieldCombo(); },
                       [this] { OnKillfocusFileDisplay(); }, [this] { OnKillfocusPositionEdit(); },
                       [this] { OnKillfocusLengthEdit(); }});
    m_pFieldCombo = qobject_cast<QComboBox*>(GetDlgItem(IDC_FIELD_COMBO));
    m_pDisplay = qobject_cast<QPlainTextEdit*>(GetDlgItem(IDC_FILE_DISPLAY));
}

void CFormatInputDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, IDC_FIELD_COMBO, m_nField);
    DDX_Text(pDX, IDC_POSITION_EDIT, m_nPosition);
    DDV_MinMaxLong(pDX, m_nPosition, 0, 512);
    DDX_Text(pDX, IDC_LENGTH_EDIT, m_nLength);
    DDV_MinMaxLong(pDX, m_nLength, 0, 511);
    DDX_Text(pDX, IDC_FILE_DISPLAY, m_strPreview);
    DDX_Check(pDX, IDC_ROTATE_CHECK, m_bRotate);
}

BOOL CFormatInputDialog::OnInitDialog()
{
    TraceScope trace("CFormatInputDialog::OnInitDialog()");
    CDialog::OnInitDialog();
    FilePtr file = OpenFile(m_strFileName, "r");
    if (!file)
        return FALSE;
    m_strPreview = GetFilePreview(file.get(), true);
    file.reset();

    {
        const QSignalBlocker blocker(m_pFieldCombo);
        for (const CString& strName : m_astrFieldNames)
            m_pFieldCombo->addItem(ToQString(strName));
    }
    if (m_anPositions.GetSize() > 0 && m_anLengths.GetSize() > 0)
    {
        m_nPosition = m_anPositions[0];
        m_nLength = m_anLengths[0];
    }
    m_nField = 0;
    UpdateData(FALSE);
    GetDlgItem(IDC_ROTATE_CHECK)->setVisible(m_bShowRotate != 0);
    return TRUE;
}

int CFormatInputDialog::SelectedField() const
{
    const int nField = m_pFieldCombo->currentIndex();
    const bool bStored = nField >= 0 && nField < m_anPositions.GetSize() && nField < m_anLengths.GetSize();
    return bStored ? nField : -1;
}

void CFormatInputDialog::StoreShownField(int nField)
{
    m_anPositions[nField] = m_nPosition;
    m_anLengths[nField] = m_nLength;
}

void CFormatInputDialog::OnKillfocusFileDisplay()
{
    TraceScope trace("CFormatInputDialog::OnKillfocusFileDisplay()");
    GetSelectionColumns(*m_pDisplay, m_nSelStart, m_nSelEnd);
}

void CFormatInputDialog::OnSelectButton()
{
    TraceScope trace("CFormatInputDialog::OnSelectButton()");
    const int nField = SelectedField();
    if (nField < 0 || !UpdateData(TRUE))
        return;
    if (!SelectionToField(m_nSelStart, m_nSelEnd, m_nPosition, m_nLength))
        return;
    m_nField = nField;
    UpdateData(FALSE);
    StoreShownField(nField);
    m_pFieldCombo->setFocus();
    UpdateData(FALSE);
}

void CFormatInputDialog::OnSelchangeFieldCombo()
{
    TraceScope trace("CFormatInputDialog::OnSelchangeFieldCombo()");
    const int nField = SelectedField();
    if (nField < 0 || !UpdateData(TRUE))
        return;
    m_nPosition = m_anPositions[nField];
    m_nLength = m_anLengths[nField];
    m_nField = nField;
    UpdateData(FALSE);
}

void CFormatInputDialog::OnKillfocusPositionEdit()
{
    TraceScope trace("CFormatInputDialog::OnKillfocusPositionEdit()");
    const int nField = SelectedField();
    if (nField < 0 || !UpdateData(TRUE))
        return;
    StoreShownField(nField);
    UpdateData(FALSE);
}

void CFormatInputDialog::OnKillfocusLengthEdit()
{
    TraceScope trace("CFormatInputDialog::OnKillfocusLengthEdit()");
    OnKillfocusPositionEdit();
}

void CFormatInputDialog::OnOK()
{
    TraceScope trace("CFormatInputDialog::OnOK()");
    if (!UpdateData(TRUE))
        return;
    const INT_PTR nMissing = FirstFieldWithoutLength(m_astrFieldNames, m_anLengths);
    if (nMissing >= 0)
    {
        AfxMessageBox(m_astrFieldNames[nMissing] + " must have length > 0", MB_OK);
        return;
    }
    CDialog::OnOK();
}
