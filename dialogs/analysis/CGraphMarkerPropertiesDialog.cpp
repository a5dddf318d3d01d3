#include "dialogs/analysis/CGraphMarkerPropertiesDialog.h"

#include "dialogs/analysis/GraphAppearanceRules.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/CSpinButtonCtrl.h"
#include "platform/qt/DialogControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace
{
constexpr LONG kSmallestShownSize = 2;
constexpr LONG kLargestShownSize = 20;
} // namespace

CGraphMarkerPropertiesDialog::CGraphMarkerPropertiesDialog(UINT nIDTemplate, OpenFlag openFlag,
                                                           const char* pszTraceClass, int nMarkerType,
                                                           LONG nMarkerSize)
    : CGraphAppearanceDialog(nIDTemplate, openFlag, pszTraceClass), m_nMarkerType(nMarkerType),
      m_nMarkerSize(nMarkerSize)
{
}

void CGraphMarkerPropertiesDialog::AddMarkerRows(QGridLayout& layout, int nRow)
{
    layout.addWidget(MakeStatic(this, IDC_STATIC, "Marker Type"), nRow, 0);
    QComboBox* pType = MakeComboBox(this, IDC_SYMBOL);
    for (const char* pszName : kMarkerTypeNames)
        pType->addItem(QString::fromUtf8(pszName));
    connect(pType, &QComboBox::currentIndexChanged, this, [this] { OnSelchangeSymbolCombo(); });
    layout.addWidget(pType, nRow, 1, 1, 2);

    layout.addWidget(MakeStatic(this, IDC_STATIC, "Marker Size"), nRow + 1, 0);
    QLineEdit* pSize = MakeEdit(this, IDC_SYMBOL_SIZE);
    connect(pSize, &QLineEdit::textChanged, this, [this] { OnChangeSymbolsizeEdit(); });
    m_pSizeSpin =
        new CSpinButtonCtrl(this, IDC_SYMBOL_SIZE_SPIN, pSize, [this](int) { OnDeltaposSymbolsizeSpin(); });
    layout.addLayout(m_pSizeSpin->BuddyRow(), nRow + 1, 1, 1, 2);
}

void CGraphMarkerPropertiesDialog::ExchangeMarker(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, IDC_SYMBOL, m_nMarkerType);
    DDX_Text(pDX, IDC_SYMBOL_SIZE, m_nMarkerSize);
    DDV_MinMaxLong(pDX, m_nMarkerSize, kSmallestShownSize, kLargestShownSize);
}

void CGraphMarkerPropertiesDialog::LoadOwnMembers()
{
    m_nMarkerType = MarkerTypeField();
    m_nMarkerSize = ShownMarkerSize(MarkerSizeField());
    m_pSizeSpin->SetRange(kSmallestShownSize, kLargestShownSize);
}

void CGraphMarkerPropertiesDialog::OnSelchangeSymbolCombo()
{
    auto trace = Trace("OnSelchangeSymbolCombo()");
    StoreControls([this] { MarkerTypeField() = m_nMarkerType; });
}

void CGraphMarkerPropertiesDialog::OnChangeSymbolsizeEdit()
{
    auto trace = Trace("OnChangeSymbolsizeEdit()");
    StoreControls([this] { MarkerSizeField() = StoredMarkerSize(m_nMarkerSize); });
}

void CGraphMarkerPropertiesDialog::OnDeltaposSymbolsizeSpin()
{
    auto trace = Trace("OnDeltaposSymbolsizeSpin(NMHDR* pNMHDR, LRESULT* pResult)");
    OnChangeSymbolsizeEdit();
}
