#include "dialogs/analysis/CRestoreExperimentalVariogramDialog.h"

#include "data/ProjectSettings.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"
#include "statistics/StoredExperimentalVariograms.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
constexpr int kColumnWidth = 60;

const char* StoredTypeText(LONG nType)
{
    if (nType == 0)
        return "ABS";
    return nType == 1 ? "LOG" : "REL";
}
} // namespace

CRestoreExperimentalVariogramDialog::CRestoreExperimentalVariogramDialog(QWidget* pParentWnd)
    : CDialog(IDD, pParentWnd)
{
    setWindowTitle(QStringLiteral("Restore Experimental Variogram"));
}

CRestoreExperimentalVariogramDialog::~CRestoreExperimentalVariogramDialog() = default;

void CRestoreExperimentalVariogramDialog::CreateControls()
{
    const QStringList headers = {"Direction", "Type",      "Variable", "#Steps",
                                 "Lag",       "Tolerance", "Azimuth",  "Dip"};
    m_pList = new QTableWidget(0, static_cast<int>(headers.size()), this);
    m_pList->setObjectName(ControlName(IDC_DIRECTION_LIST));
    m_pList->setHorizontalHeaderLabels(headers);
    m_pList->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    for (int c = 0; c < headers.size(); ++c)
        m_pList->setColumnWidth(c, kColumnWidth);
    FitSectionsToTitles(*m_pList->horizontalHeader());
    m_pList->verticalHeader()->hide();
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);

    QPushButton* pRestore = MakeButton(this, IDC_RESTORE_BUTTON, "Restore Variogram");
    QPushButton* pDelete = MakeButton(this, IDC_DELETE_BUTTON, "Delete Selected");
    QPushButton* pClose = MakeButton(this, IDCANCEL, "Close");
    connect(pRestore, &QPushButton::clicked, this, [this] { OnRestoreButton(); });
    connect(pDelete, &QPushButton::clicked, this, [this] { OnDeleteButton(); });
    connect(pClose, &QPushButton::clicked, this, [this] { reject(); });

    auto* pButtons = new QVBoxLayout;
    pButtons->addWidget(pRestore);
    pButtons->addWidget(pDelete);
    pButtons->addWidget(pClose);
    pButtons->addStretch(1);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->addWidget(m_pList, 1);
    pLayout->addLayout(pButtons);
    resize(640, 260);
}

BOOL CRestoreExperimentalVariogramDialog::OnInitDialog()
{
    TraceScope trace("CRestoreExperimentalVariogramDialog::OnInitDialog()");
    CDialog::OnInitDialog();
    FillList();
    return TRUE;
}

void CRestoreExperimentalVariogramDialog::FillList()
{
    const CArray<Direction>& stored = g_projectSettings.m_aSavedDirections;
    m_pList->clearContents();
    m_pList->setRowCount(static_cast<int>(stored.GetSize()));
    for (int i = 0; i < m_pList->rowCount(); ++i)
    {
        const Direction& d = stored[i];
        CString astrCells[8];
        astrCells[0] = d.m_strName;
        astrCells[1] = StoredTypeText(d.m_nStoredType);
        astrCells[2] = d.m_strStoredAssay;
        astrCells[3].Format("%d", static_cast<int>(d.m_nNbLags));
        astrCells[4].Format("%.2f", d.m_dLag);
        astrCells[5].Format("%.2f", d.m_dTolerance);
        astrCells[6].Format("%.2f", d.m_dAzimuth);
        astrCells[7].Format("%.2f", d.m_dDip);
        for (int c = 0; c < 8; ++c)
            m_pList->setItem(i, c, new QTableWidgetItem(ToQString(astrCells[c])));
    }
}

int CRestoreExperimentalVariogramDialog::SelectedRow() const
{
    const QModelIndexList rows = m_pList->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void CRestoreExperimentalVariogramDialog::OnDeleteButton()
{
    TraceScope trace("CRestoreExperimentalVariogramDialog::OnDeleteButton()");
    const int nRow = SelectedRow();
    if (nRow < 0)
        return;
    g_projectSettings.m_aSavedDirections.RemoveAt(nRow);
    m_pList->removeRow(nRow);
}

void CRestoreExperimentalVariogramDialog::OnRestoreButton()
{
    TraceScope trace("CRestoreExperimentalVariogramDialog::OnRestoreButton()");
    const int nRow = SelectedRow();
    if (nRow < 0)
        return;
    RestoreExperimentalVariogram(g_projectSettings, nRow);
}
