#include "dialogs/analysis/CGraphDirectionsDialog.h"

#include "data/Direction.h"
#include "data/ProjectSettings.h"
#include "dialogs/analysis/CStaticColorControl.h"
#include "dialogs/analysis/GraphAppearanceRules.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CColorDialog.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/CSpinButtonCtrl.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace
{
constexpr LONG kSmallestTypedSize = 2;
constexpr LONG kLargestSize = 20;
constexpr int kSmallestSpinSize = 4;

bool HoldsVariable(const Direction& direction, int nVariable)
{
    return nVariable >= 0 && nVariable < direction.m_aColour.GetSize() &&
           nVariable < direction.m_aMarkerType.GetSize() && nVariable < direction.m_aMarkerSize.GetSize() &&
           nVariable < direction.m_aLineType.GetSize() && nVariable < direction.m_aVisible.GetSize() &&
           nVariable < direction.m_aShowLabels.GetSize();
}
} // namespace

CGraphDirectionsDialog::CGraphDirectionsDialog()
    : CGraphToolDialog(IDD, &ProjectSettings::m_bDirectionsDialogOpen)
{
}

void CGraphDirectionsDialog::CreateControls()
{
    setWindowTitle(QStringLiteral("Directions"));
    auto* pLayout = new QVBoxLayout(this);
    auto* pDirectionRow = new QHBoxLayout;
    pDirectionRow->addWidget(MakeStatic(this, IDC_STATIC, "Direction"));
    QComboBox* pDirection = MakeComboBox(this, IDC_DIRECTION);
    connect(pDirection, &QComboBox::currentIndexChanged, this, [this] { OnSelchangeDirectionCombo(); });
    pDirectionRow->addWidget(pDirection, 1);
    pLayout->addLayout(pDirectionRow);

    QGroupBox* pGroup = MakeGroupBox(this, "");
    auto* pGrid = new QGridLayout(pGroup);
    pGrid->addWidget(MakeStatic(pGroup, IDC_STATIC, "Colour"), 0, 0);
    m_pSwatch = new CStaticColorControl(pGroup, IDC_COLOUR_SWATCH);
    m_pSwatch->setEnabled(false);
    pGrid->addWidget(m_pSwatch, 0, 1);
    QPushButton* pSelect = MakeButton(pGroup, IDC_SELECT_COLOUR, "Select...");
    connect(pSelect, &QPushButton::clicked, this, [this] { OnSelectColor(); });
    pGrid->addWidget(pSelect, 0, 2);

    pGrid->addWidget(MakeStatic(pGroup, IDC_STATIC, "Line Type"), 1, 0);
    QComboBox* pLine = MakeComboBox(pGroup, IDC_LINE);
    pLine->addItems({"Solid                _______________", "Dashed           _ _ _ _ _ _ _ _ _ _",
                     "Dotted             . . . . . . . . . . . . . . . ",
                     "Dash-Dot         _ . _ . _ . _ . _  . _ . ", "Dash-Dot-Dot  _ . . _ . . _ . . _ . . _ ",
                     "None"});
    connect(pLine, &QComboBox::currentIndexChanged, this, [this] { OnSelchangeLineCombo(); });
    pGrid->addWidget(pLine, 1, 1, 1, 2);

    pGrid->addWidget(MakeStatic(pGroup, IDC_STATIC, "Marker Type"), 2, 0);
    QComboBox* pSymbol = MakeComboBox(pGroup, IDC_SYMBOL);
    pSymbol->addItem(QStringLiteral("None"));
    for (const char* pszName : kMarkerTypeNames)
        pSymbol->addItem(QString::fromUtf8(pszName));
    connect(pSymbol, &QComboBox::currentIndexChanged, this, [this] { OnSelchangeSymbolCombo(); });
    pGrid->addWidget(pSymbol, 2, 1, 1, 2);

    pGrid->addWidget(MakeStatic(pGroup, IDC_SIZE_LABEL, "Marker Size"), 3, 0);
    QLineEdit* pSize = MakeEdit(pGroup, IDC_SYMBOL_SIZE);
    connect(pSize, &QLineEdit::textChanged, this, [this] { OnChangeSymbolsizeEdit(); });
    m_pSizeSpin =
        new CSpinButtonCtrl(pGroup, IDC_SYMBOL_SIZE_SPIN, pSize, [this](int) { OnDeltaposSymbolsizeSpin(); });
    pGrid->addLayout(m_pSizeSpin->BuddyRow(), 3, 1, 1, 2);

    QCheckBox* pLabels = MakeCheckBox(pGroup, IDC_LABELS, "Display Point Labels");
    connect(pLabels, &QCheckBox::clicked, this, [this] { OnLabelsCheck(); });
    pGrid->addWidget(pLabels, 4, 0, 1, 3);
    QCheckBox* pVisible = MakeCheckBox(pGroup, IDC_VISIBLE, "Direction Visible");
    connect(pVisible, &QCheckBox::clicked, this, [this] { OnVisibleCheck(); });
    pGrid->addWidget(pVisible, 5, 0, 1, 3);
    pLayout->addWidget(pGroup);

    QPushButton* pMirror = MakeButton(this, IDC_MIRROR, "Apply to all Variables for this Direction");
    connect(pMirror, &QPushButton::clicked, this, [this] { OnMirrorButton(); });
    pLayout->addWidget(pMirror);
    for (QPushButton* pButton : findChildren<QPushButton*>())
        pButton->setAutoDefault(false);
}

void CGraphDirectionsDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_VISIBLE, m_bVisible);
    DDX_CBIndex(pDX, IDC_DIRECTION, m_nDirection);
    DDX_CBIndex(pDX, IDC_SYMBOL, m_nMarkerType);
    DDX_CBIndex(pDX, IDC_LINE, m_nLineType);
    DDX_Text(pDX, IDC_SYMBOL_SIZE, m_nMarkerSize);
    DDV_MinMaxLong(pDX, m_nMarkerSize, kSmallestTypedSize, kLargestSize);
    DDX_Check(pDX, IDC_LABELS, m_bLabels);
}

BOOL CGraphDirectionsDialog::OnInitDialog()
{
    TraceScope trace("CGraphDirectionsDialog::OnInitDialog()");
    CDialog::OnInitDialog();
    if (g_projectSettings.m_bVariogramsCalculated == 0)
    {
        m_nMarkerSize = kSmallestSpinSize;
        return TRUE;
    }
    FillDirections();
    return TRUE;
}

void CGraphDirectionsDialog::OnShowWindow(BOOL)
{
    TraceScope trace("CGraphDirectionsDialog::OnShowWindow(BOOL bShow, UINT nStatus)");
    FillDirections();
}

void CGraphDirectionsDialog::OnClose()
{
    TraceScope trace("CGraphDirectionsDialog::OnClose()");
    CGraphToolDialog::OnClose();
}

void CGraphDirectionsDialog::FillDirections()
{
    auto* pCombo = qobject_cast<QComboBox*>(GetDlgItem(IDC_DIRECTION));
    {
        const QSignalBlocker blocker(pCombo);
        pCombo->clear();
        for (const Direction& direction : g_projectSettings.m_aDirections)
            pCombo->addItem(ToQString(direction.m_strName));
    }
    m_nDirection = 0;
    m_pSizeSpin->SetRange(kSmallestSpinSize, kLargestSize);
    UpdateData(FALSE);
    OnSelchangeDirectionCombo();
}

Direction* CGraphDirectionsDialog::SelectedDirection()
{
    ProjectSettings& s = g_projectSettings;
    if (m_nDirection < 0 || m_nDirection >= s.m_aDirections.GetSize())
        return nullptr;
    Direction& direction = s.m_aDirections[m_nDirection];
    return HoldsVariable(direction, s.m_nActiveItem) ? &direction : nullptr;
}

void CGraphDirectionsDialog::OnSelchangeDirectionCombo()
{
    TraceScope trace("CGraphDirectionsDialog::OnSelchangeDirectionCombo()");
    // Whatever the controls hold is replaced by the direction's entries below.
    UpdateData(TRUE);
    ProjectSettings& s = g_projectSettings;
    if (m_nDirection < 0 || m_nDirection >= s.m_aDirections.GetSize())
        m_nDirection = 0;
    if (s.m_nActiveItem < 0 || s.m_nActiveItem >= s.m_nNbAssays)
        s.m_nActiveItem = 0;
    if (const Direction* pDirection = SelectedDirection())
    {
        const int v = s.m_nActiveItem;
        m_crColour = pDirection->m_aColour[v];
        m_pSwatch->SetColor(m_crColour);
        m_nMarkerType = pDirection->m_aMarkerType[v];
        m_nLineType = pDirection->m_aLineType[v];
        m_bVisible = pDirection->m_aVisible[v];
        m_bLabels = pDirection->m_aShowLabels[v];
        m_nMarkerSize = ShownDirectionMarkerSize(pDirection->m_aMarkerSize[v]);
    }
    UpdateData(FALSE);
}

template <class Store> void CGraphDirectionsDialog::StoreEntry(Store&& store)
{
    if (!UpdateData(TRUE))
        return;
    Direction* pDirection = SelectedDirection();
    if (!pDirection)
        return;
    store(*pDirection, g_projectSettings.m_nActiveItem);
    UpdateData(FALSE);
    MarkAndRedraw();
}

void CGraphDirectionsDialog::OnSelectColor()
{
    TraceScope trace("CGraphDirectionsDialog::OnSelectColor()");
    StoreEntry(
        [this](Direction& direction, int v)
        {
            CColorDialog dialog(direction.m_aColour[v], 0);
            if (dialog.DoModal() != IDOK)
                return;
            m_crColour = dialog.GetColor();
            direction.m_aColour[v] = m_crColour;
            m_pSwatch->SetColor(m_crColour);
        });
}

void CGraphDirectionsDialog::OnSelchangeSymbolCombo()
{
    TraceScope trace("CGraphDirectionsDialog::OnSelchangeSymbolCombo()");
    StoreEntry([this](Direction& direction, int v) { direction.m_aMarkerType[v] = m_nMarkerType; });
    const bool bSized = m_nMarkerType != 0;
    GetDlgItem(IDC_SYMBOL_SIZE)->setEnabled(bSized);
    GetDlgItem(IDC_SYMBOL_SIZE_SPIN)->setEnabled(bSized);
}

void CGraphDirectionsDialog::OnSelchangeLineCombo()
{
    TraceScope trace("CGraphDirectionsDialog::OnSelchangeLineCombo()");
    StoreEntry([this](Direction& direction, int v) { direction.m_aLineType[v] = m_nLineType; });
}

void CGraphDirectionsDialog::OnVisibleCheck()
{
    TraceScope trace("CGraphDirectionsDialog::OnVisibleCheck()");
    StoreEntry([this](Direction& direction, int v) { direction.m_aVisible[v] = m_bVisible; });
}

void CGraphDirectionsDialog::OnLabelsCheck()
{
    TraceScope trace("CGraphDirectionsDialog::OnLabelsCheck()");
    StoreEntry([this](Direction& direction, int v) { direction.m_aShowLabels[v] = m_bLabels; });
}

void CGraphDirectionsDialog::OnChangeSymbolsizeEdit()
{
    TraceScope trace("CGraphDirectionsDialog::OnChangeSymbolsizeEdit()");
    StoreEntry(
        [this](Direction& direction, int v)
        {
            direction.m_aMarkerSize[v] = StoredDirectionMarkerSize(m_nMarkerSize);
            m_nMarkerSize = ShownDirectionMarkerSize(direction.m_aMarkerSize[v]);
        });
}

void CGraphDirectionsDialog::OnDeltaposSymbolsizeSpin()
{
    TraceScope trace("CGraphDirectionsDialog::OnDeltaposSymbolsizeSpin(NMHDR* pNMHDR, LRESULT* pResult)");
    OnChangeSymbolsizeEdit();
}

void CGraphDirectionsDialog::OnMirrorButton()
{
    TraceScope trace("CGraphDirectionsDialog::OnMirrorButton()");
    if (!UpdateData(TRUE) || !SelectedDirection())
        return;
    Direction& direction = *SelectedDirection();
    for (int v = 0; v < g_projectSettings.m_nNbAssays; ++v)
    {
        if (!HoldsVariable(direction, v))
            continue;
        direction.m_aShowLabels[v] = m_bLabels;
        direction.m_aMarkerSize[v] = StoredDirectionMarkerSize(m_nMarkerSize);
        direction.m_aLineType[v] = m_nLineType;
        direction.m_aVisible[v] = m_bVisible;
        direction.m_aMarkerType[v] = m_nMarkerType;
        direction.m_aColour[v] = m_crColour;
    }
    UpdateData(FALSE);
}
