#include "dialogs/analysis/CVariogramRestoreDialog.h"

#include "data/ProjectSettings.h"
#include "data/VariogramFormula.h"
#include "dialogs/analysis/CInfoEntryDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
int FindByName(const CArray<Variogram>& library, const CString& strName)
{
    for (INT_PTR i = 0; i < library.GetSize(); ++i)
        if (library[i].m_strName == strName)
            return static_cast<int>(i);
    return -1;
}
} // namespace

CVariogramRestoreDialog::CVariogramRestoreDialog() : CDialog(IDD, nullptr) {}

void CVariogramRestoreDialog::CreateControls()
{
    m_pList = new QTableWidget(0, 2, this);
    m_pList->setObjectName(ControlName(IDC_VARIOGRAM_LIST));
    m_pList->setHorizontalHeaderLabels({QStringLiteral("Saved Variograms"), QStringLiteral("Gamma")});
    m_pList->setColumnWidth(0, 100);
    m_pList->setColumnWidth(1, 450);
    FitSectionsToTitles(*m_pList->horizontalHeader());
    m_pList->verticalHeader()->hide();
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);

    QPushButton* pLoadSave = MakeButton(this, IDC_LOADSAVE, "Load");
    QPushButton* pDelete = MakeButton(this, IDC_DELETE, "Delete");
    QPushButton* pClose = MakeButton(this, IDCANCEL, "Close");
    connect(pLoadSave, &QPushButton::clicked, this, [this] { OnLoadsave(); });
    connect(pDelete, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(pClose, &QPushButton::clicked, this, [this] { reject(); });
    pLoadSave->setDefault(true);

    auto* pLayout = new QHBoxLayout(this);
    pLayout->addWidget(m_pList, 1);
    auto* pButtons = new QVBoxLayout;
    pButtons->addWidget(pLoadSave);
    pButtons->addWidget(pDelete);
    pButtons->addWidget(pClose);
    pButtons->addStretch(1);
    pLayout->addLayout(pButtons);
    resize(680, 260);
}

BOOL CVariogramRestoreDialog::OnInitDialog()
{
    TraceScope trace("CVariogramRestoreDialog::OnInitDialog()");
    CDialog::OnInitDialog();
    const bool bSave = m_bSaveMode == 1;
    SetDlgItemText(IDC_LOADSAVE, bSave ? "Save" : "Load");
    setWindowTitle(bSave ? QStringLiteral("Saving Variograms") : QStringLiteral("Loading Variograms"));
    FillListctrl();
    return TRUE;
}

void CVariogramRestoreDialog::FillListctrl()
{
    TraceScope trace("CVariogramRestoreDialog::FillListctrl()");
    const CArray<Variogram>& library = g_projectSettings.m_aSavedVariograms;
    m_pList->clearContents();
    m_pList->setRowCount(static_cast<int>(library.GetSize()));
    for (int i = 0; i < m_pList->rowCount(); ++i)
    {
        m_pList->setItem(i, 0, new QTableWidgetItem(ToQString(library[i].m_strName)));
        m_pList->setItem(i, 1,
                         new QTableWidgetItem(ToQString(VariogramFormulaText(library[i].m_aComponents))));
    }
}

std::vector<int> CVariogramRestoreDialog::SelectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : m_pList->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CVariogramRestoreDialog::OnDelete()
{
    TraceScope trace("CVariogramRestoreDialog::OnDelete()");
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    CArray<Variogram>& library = g_projectSettings.m_aSavedVariograms;
    CString strQuestion = "Delete the following saved variograms?";
    for (int nRow : rows)
        strQuestion += "\n   " + library[nRow].m_strName;
    if (AfxMessageBox(strQuestion, MB_YESNO | MB_ICONQUESTION) == IDNO)
        return;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        library.RemoveAt(*it);
    FillListctrl();
}

bool CVariogramRestoreDialog::AskSaveName(int nSelected)
{
    const CArray<Variogram>& library = g_projectSettings.m_aSavedVariograms;
    CInfoEntryDialog entry(this);
    entry.m_strPrompt = "Save variogram with Name :";
    entry.m_strValue = nSelected < 0 ? CString("New Vario") : library[nSelected].m_strName;
    for (const Variogram& model : library)
        entry.m_aNames.Add(model.m_strName);
    if (entry.DoModal() != IDOK)
        return false;
    m_strName = entry.m_strValue;
    return true;
}

void CVariogramRestoreDialog::OnLoadsave()
{
    TraceScope trace("CVariogramRestoreDialog::OnLoadsave()");
    const std::vector<int> rows = SelectedRows();
    const int nFirst = rows.empty() ? -1 : rows.front();
    if (m_bSaveMode == 1)
    {
        if (!AskSaveName(nFirst))
            return;
        m_nSelected = FindByName(g_projectSettings.m_aSavedVariograms, m_strName);
    }
    else
        m_nSelected = nFirst;
    FillListctrl();
    EndDialog(IDOK);
}
