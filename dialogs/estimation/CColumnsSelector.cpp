#include "dialogs/estimation/CColumnsSelector.h"

#include "platform/core/TraceScope.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// The row at which a sorted list box puts a text: case is ignored, as the
// system's sorted lists do.
int SortedRow(const QListWidget& list, const QString& text)
{
    int nRow = 0;
    while (nRow < list.count() && QString::compare(list.item(nRow)->text(), text, Qt::CaseInsensitive) <= 0)
        ++nRow;
    return nRow;
}
} // namespace

bool IsExportedField(const int* pOrder, int nCount, int nField)
{
    return pOrder && std::find(pOrder, pOrder + nCount, nField) != pOrder + nCount;
}

void ExportOrderOfRows(const CString* pNames, int nCount, const std::vector<CString>& astrRows, int* pOrder)
{
    if (!pOrder)
        return;
    const int nRows = std::min(static_cast<int>(astrRows.size()), nCount);
    for (int i = 0; i < nRows; ++i)
    {
        pOrder[i] = -1;
        for (int nField = 0; nField < nCount; ++nField)
            if (pNames[nField] == astrRows[static_cast<size_t>(i)])
                pOrder[i] = nField;
    }
    std::fill(pOrder + nRows, pOrder + nCount, -1);
}

CColumnsSelector::CColumnsSelector(QWidget* pParentWnd) : CDialog(IDD, pParentWnd) {}

void CColumnsSelector::CreateControls()
{
    m_pSource = MakeListBox(this, IDC_SOURCE_LIST);
    m_pSource->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pDest = MakeListBox(this, IDC_DEST_LIST);
    m_pDest->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pIn = MakeButton(this, IDC_BUTTON_IN, ">>>");
    m_pOut = MakeButton(this, IDC_BUTTON_OUT, "<<<");
    m_pUp = MakeButton(this, IDC_BUTTON_UP, "+");
    m_pDown = MakeButton(this, IDC_BUTTON_DOWN, "-");
    for (QPushButton* pButton : {m_pIn, m_pOut, m_pUp, m_pDown})
        pButton->setEnabled(false);

    auto* pMoves = new QVBoxLayout;
    pMoves->addStretch(1);
    pMoves->addWidget(m_pIn);
    pMoves->addWidget(m_pOut);
    pMoves->addStretch(1);
    auto* pOrder = new QVBoxLayout;
    pOrder->addStretch(1);
    pOrder->addWidget(m_pUp);
    pOrder->addWidget(m_pDown);
    pOrder->addStretch(1);
    auto* pButtons = new QVBoxLayout;
    pButtons->addWidget(MakeOkButton(*this));
    pButtons->addWidget(MakeCancelButton(*this));
    pButtons->addStretch(1);
    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Fields not to be exported :"), 0, 0);
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Fields to be exported :"), 0, 2);
    pLayout->addWidget(m_pSource, 1, 0);
    pLayout->addLayout(pMoves, 1, 1);
    pLayout->addWidget(m_pDest, 1, 2);
    pLayout->addLayout(pOrder, 1, 3);
    pLayout->addLayout(pButtons, 0, 4, 2, 1);

    connect(m_pSource, &QListWidget::itemSelectionChanged, this, [this] { OnSelchangeSource(); });
    connect(m_pDest, &QListWidget::itemSelectionChanged, this, [this] { OnSelchangeDest(); });
    connect(m_pIn, &QPushButton::clicked, this, [this] { OnButtonIn(); });
    connect(m_pOut, &QPushButton::clicked, this, [this] { OnButtonOut(); });
    connect(m_pUp, &QPushButton::clicked, this, [this] { OnButtonUp(); });
    connect(m_pDown, &QPushButton::clicked, this, [this] { OnButtonDown(); });
}

BOOL CColumnsSelector::OnInitDialog()
{
    TraceScope trace("CColumnsSelector::OnInitDialog()");
    CDialog::OnInitDialog();
    setWindowTitle(ToQString(m_strTitle));
    const QSignalBlocker sourceBlocker(m_pSource);
    const QSignalBlocker destBlocker(m_pDest);
    for (int nField = 0; nField < m_nCount && m_pNames; ++nField)
    {
        const QString name = ToQString(m_pNames[nField]);
        if (IsExportedField(m_pOrder, m_nCount, nField))
            m_pDest->addItem(name);
        else
            m_pSource->insertItem(SortedRow(*m_pSource, name), name);
    }
    return TRUE;
}

void CColumnsSelector::OnSelchange(QListWidget& list, QPushButton& button)
{
    TraceScope trace("CColumnsSelector::OnSelchange( CListBox &list, CButton &button )");
    button.setEnabled(!list.selectedItems().isEmpty());
}

void CColumnsSelector::OnSelchangeSource()
{
    TraceScope trace("CColumnsSelector::OnSelchangeSource()");
    OnSelchange(*m_pSource, *m_pIn);
}

void CColumnsSelector::OnSelchangeDest()
{
    TraceScope trace("CColumnsSelector::OnSelchangeDest()");
    OnSelchange(*m_pDest, *m_pOut);
    ValidUpDown();
}

void CColumnsSelector::ValidUpDown()
{
    TraceScope trace("CColumnsSelector::ValidUpDown()");
    const QList<QListWidgetItem*> selected = m_pDest->selectedItems();
    if (selected.isEmpty())
    {
        m_pUp->setEnabled(false);
        m_pDown->setEnabled(false);
        return;
    }
    const int nRow = m_pDest->row(selected.front());
    m_pUp->setEnabled(nRow > 0);
    m_pDown->setEnabled(nRow < m_pDest->count() - 1);
}

void CColumnsSelector::SwapTo(QListWidget& source, QListWidget& dest)
{
    TraceScope trace("CColumnsSelector::SwapTo( CListBox &source, CListBox &dest )");
    const bool bSortedDest = &dest == m_pSource;
    {
        const QSignalBlocker sourceBlocker(source);
        const QSignalBlocker destBlocker(dest);
        for (int nRow = 0; nRow < source.count();)
        {
            if (!source.item(nRow)->isSelected())
            {
                ++nRow;
                continue;
            }
            const QString text = source.item(nRow)->text();
            delete source.takeItem(nRow); // taken items are the caller's to free
            dest.insertItem(bSortedDest ? SortedRow(dest, text) : dest.count(), text);
        }
    }
    ValidUpDown();
}

void CColumnsSelector::OnButtonIn()
{
    TraceScope trace("CColumnsSelector::OnButtonIn()");
    SwapTo(*m_pSource, *m_pDest);
    m_pIn->setEnabled(false);
}

void CColumnsSelector::OnButtonOut()
{
    TraceScope trace("CColumnsSelector::OnButtonOut()");
    SwapTo(*m_pDest, *m_pSource);
    m_pOut->setEnabled(false);
}

void CColumnsSelector::MoveDestRow(int nStep)
{
    const QList<QListWidgetItem*> selected = m_pDest->selectedItems();
    if (selected.isEmpty())
        return;
    const int nRow = m_pDest->row(selected.front());
    const int nTarget = nRow + nStep;
    if (nTarget < 0 || nTarget >= m_pDest->count())
        return;
    {
        const QSignalBlocker blocker(m_pDest);
        QListWidgetItem* pItem = m_pDest->takeItem(nRow);
        m_pDest->insertItem(nTarget, pItem);
        m_pDest->clearSelection();
        m_pDest->setCurrentItem(pItem);
        pItem->setSelected(true);
    }
    ValidUpDown();
}

void CColumnsSelector::OnButtonUp()
{
    TraceScope trace("CColumnsSelector::OnButtonUp()");
    MoveDestRow(-1);
}

void CColumnsSelector::OnButtonDown()
{
    TraceScope trace("CColumnsSelector::OnButtonDown()");
    MoveDestRow(1);
}

void CColumnsSelector::OnOK()
{
    TraceScope trace("CColumnsSelector::OnOK()");
    std::vector<CString> astrRows;
    astrRows.reserve(static_cast<size_t>(m_pDest->count()));
    for (int nRow = 0; nRow < m_pDest->count(); ++nRow)
        astrRows.push_back(FromQString(m_pDest->item(nRow)->text()));
    ExportOrderOfRows(m_pNames, m_nCount, astrRows, m_pOrder);
    CDialog::OnOK();
}
