#include "dialogs/project/CVariableEditDialog.h"

#include "dialogs/project/CVariableLoadedDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
constexpr int kColumnWidth = 80;

QString ValueText(double dValue)
{
    CString strValue;
    strValue.Format("%.4lf", dValue);
    return ToQString(strValue);
}

void RefuseRemovingTheLast()
{
    AfxMessageBox("You must define at least one assay.", MB_OK | MB_ICONEXCLAMATION);
}
} // namespace

CVariableEditDialog::CVariableEditDialog(QWidget* pParentWnd) : CDialog(IDD, pParentWnd) {}

void CVariableEditDialog::CreateControls()
{
    setWindowTitle(QStringLiteral("Edit Variables"));
    m_wndList = new QTableWidget(0, 3, this);
    m_wndList->setObjectName(ControlName(IDC_VARIABLE_LIST));
    m_wndList->setHorizontalHeaderLabels(
        {QStringLiteral("Variable"), QStringLiteral("Default"), QStringLiteral("Missing")});
    for (int nColumn = 0; nColumn < 3; ++nColumn)
        m_wndList->setColumnWidth(nColumn, kColumnWidth);
    FitSectionsToTitles(*m_wndList->horizontalHeader());
    m_wndList->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_wndList->horizontalHeader()->setSectionsClickable(false);
    m_wndList->verticalHeader()->hide();
    m_wndList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_wndList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_wndList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_wndList, &QTableWidget::cellDoubleClicked, this, [this] { OnDblclkVariableList(); });

    QPushButton* pAdd = MakeButton(this, IDC_ADD_BUTTON, "&Add");
    m_wndEditButton = MakeButton(this, IDC_EDIT_BUTTON, "&Edit");
    m_wndRemoveButton = MakeButton(this, IDC_REMOVE_BUTTON, "&Remove");
    connect(pAdd, &QPushButton::clicked, this, [this] { OnAddButton(); });
    connect(m_wndEditButton, &QPushButton::clicked, this, [this] { OnEditButton(); });
    connect(m_wndRemoveButton, &QPushButton::clicked, this, [this] { OnRemoveButton(); });

    auto* pLayout = new QHBoxLayout(this);
    pLayout->addWidget(m_wndList, 1);
    auto* pButtons = new QVBoxLayout;
    pButtons->addWidget(MakeOkButton(*this));
    pButtons->addWidget(MakeCancelButton(*this));
    pButtons->addSpacing(12);
    pButtons->addWidget(pAdd);
    pButtons->addWidget(m_wndEditButton);
    pButtons->addWidget(m_wndRemoveButton);
    pButtons->addStretch(1);
    pLayout->addLayout(pButtons);
    resize(380, 260);
}

BOOL CVariableEditDialog::OnInitDialog()
{
    TraceScope trace("CVariableEditDialog::OnInitDialog()");
    CDialog::OnInitDialog();
    m_anState.RemoveAll();
    for (INT_PTR i = 0; i < GetSize(); ++i)
        m_anState.Add(kUnchanged);
    UpdateListCtrl();
    m_bChanged = 0;
    return TRUE;
}

void CVariableEditDialog::SetRow(int nRow)
{
    m_wndList->setItem(nRow, 0, new QTableWidgetItem(ToQString(DisplayName(nRow))));
    m_wndList->setItem(nRow, 1, new QTableWidgetItem(ValueText(m_adDefaults[nRow])));
    m_wndList->setItem(nRow, 2, new QTableWidgetItem(ValueText(m_adMissing[nRow])));
}

void CVariableEditDialog::UpdateListCtrl()
{
    TraceScope trace("CVariableEditDialog::UpdateListCtrl()");
    m_wndList->clearContents();
    m_wndList->setRowCount(static_cast<int>(GetSize()));
    for (int nRow = 0; nRow < m_wndList->rowCount(); ++nRow)
        SetRow(nRow);
}

int CVariableEditDialog::SelectedEntry() const
{
    const QModelIndexList rows = m_wndList->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

CArray<CString, const CString&> CVariableEditDialog::OtherNames(INT_PTR nExcept) const
{
    CArray<CString, const CString&> astrNames;
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (i != nExcept && m_anState[i] != kRemoved)
            astrNames.Add(m_astrNames[i]);
    return astrNames;
}

void CVariableEditDialog::OnAddButton()
{
    TraceScope trace("CVariableEditDialog::OnAddButton()");
    UpdateData(TRUE);
    CVariableLoadedDialog entry(this);
    entry.m_astrNames = OtherNames(-1);
    if (entry.DoModal() != IDOK)
        return;
    if (Add(entry.m_strName, entry.m_dDefault, entry.m_dMissing) != Refusal::none)
        return;
    const int nRow = m_wndList->rowCount();
    m_wndList->setRowCount(nRow + 1);
    SetRow(nRow);
    m_bChanged = 1;
}

void CVariableEditDialog::OnEditButton()
{
    TraceScope trace("CVariableEditDialog::OnEditButton()");
    UpdateData(TRUE);
    const int nEntry = SelectedEntry();
    if (nEntry < 0)
        return;
    CVariableLoadedDialog entry(this);
    entry.m_strName = m_astrNames[nEntry];
    entry.m_dDefault = m_adDefaults[nEntry];
    entry.m_dMissing = m_adMissing[nEntry];
    entry.m_astrNames = OtherNames(nEntry);
    if (entry.DoModal() != IDOK)
        return;
    if (Edit(nEntry, entry.m_strName, entry.m_dDefault, entry.m_dMissing) != Refusal::none)
        return;
    SetRow(nEntry);
    m_bChanged = 1;
}

void CVariableEditDialog::OnDblclkVariableList()
{
    TraceScope trace("CVariableEditDialog::OnDblclkVariableList(NMHDR* pNMHDR, LRESULT* pResult)");
    OnEditButton();
}

void CVariableEditDialog::OnRemoveButton()
{
    TraceScope trace("CVariableEditDialog::OnRemoveButton()");
    UpdateData(TRUE);
    const int nEntry = SelectedEntry();
    // The last variable is refused before the question, which it could not answer.
    if (nEntry >= 0 && m_anState[nEntry] != kRemoved && CountKept() == 1)
    {
        RefuseRemovingTheLast();
        return;
    }
    if (AfxMessageBox("Are you sure you wish to remove this variable?", MB_YESNO | MB_ICONQUESTION) == IDNO)
        return;
    if (nEntry < 0 || Remove(nEntry) != Refusal::none)
        return;
    m_bChanged = 1;
    UpdateListCtrl();
    m_wndList->selectRow(nEntry);
    UpdateData(FALSE);
}

void CVariableEditDialog::OnOK()
{
    TraceScope trace("CVariableEditDialog::OnOK()");
    if (!UpdateData(TRUE))
        return;
    if (m_bChanged == 1 &&
        AfxMessageBox("Continuing will erase all calculated data and statistics.\nDo you want to continue?",
                      MB_YESNO | MB_ICONQUESTION) == IDNO)
        return;
    EndDialog(IDOK);
}
