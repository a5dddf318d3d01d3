#include "dialogs/analysis/CSaveExperimentalVariogramDialog.h"

#include "data/ProjectSettings.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtText.h"
#include "statistics/VariogramSettingsChanges.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CSaveExperimentalVariogramDialog::CSaveExperimentalVariogramDialog(QWidget* pParentWnd)
    : CDialog(IDD, pParentWnd)
{
    setWindowTitle(QStringLiteral("Save Experimental Variogram"));
}

CSaveExperimentalVariogramDialog::~CSaveExperimentalVariogramDialog() = default;

void CSaveExperimentalVariogramDialog::CreateControls()
{
    QComboBox* pType = MakeComboBox(this, IDC_TYPE_COMBO);
    pType->addItems({QStringLiteral("Absolute"), QStringLiteral("Logarithmic"), QStringLiteral("Relative")});
    auto* pForm = new QFormLayout;
    pForm->addRow(MakeStatic(this, IDC_STATIC, "Variable"), MakeComboBox(this, IDC_ASSAY_COMBO));
    pForm->addRow(MakeStatic(this, IDC_STATIC, "Variogram"), pType);
    pForm->addRow(MakeStatic(this, IDC_STATIC, "Direction"), MakeComboBox(this, IDC_DIRECTION_COMBO));

    QPushButton* pStore = MakeButton(this, IDC_SAVE_BUTTON, "Store Variogram");
    QPushButton* pClose = MakeButton(this, IDCANCEL, "Close");
    connect(pStore, &QPushButton::clicked, this, [this] { OnSaveButton(); });
    connect(pClose, &QPushButton::clicked, this, [this] { reject(); });
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    pButtons->addWidget(pStore);
    pButtons->addWidget(pClose);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pForm);
    pLayout->addLayout(pButtons);
}

void CSaveExperimentalVariogramDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, IDC_ASSAY_COMBO, m_nAssay);
    DDX_CBIndex(pDX, IDC_TYPE_COMBO, m_nType);
    DDX_CBIndex(pDX, IDC_DIRECTION_COMBO, m_nDirection);
}

BOOL CSaveExperimentalVariogramDialog::OnInitDialog()
{
    TraceScope trace("CSaveExperimentalVariogramDialog::OnInitDialog()");
    CDialog::OnInitDialog();
    const ProjectSettings& settings = g_projectSettings;
    auto* pAssays = qobject_cast<QComboBox*>(GetDlgItem(IDC_ASSAY_COMBO));
    for (int a = 0; a < settings.m_nNbAssays && a < settings.m_aAssays.GetSize(); ++a)
        pAssays->addItem(ToQString(settings.m_aAssays[a].m_strName));
    auto* pDirections = qobject_cast<QComboBox*>(GetDlgItem(IDC_DIRECTION_COMBO));
    for (int d = 0; d < settings.m_nNbDirections && d < settings.m_aDirections.GetSize(); ++d)
        pDirections->addItem(ToQString(settings.m_aDirections[d].m_strName));
    m_nAssay = m_nType = m_nDirection = 0;
    UpdateData(FALSE);
    return TRUE;
}

void CSaveExperimentalVariogramDialog::OnSaveButton()
{
    TraceScope trace("CSaveExperimentalVariogramDialog::OnSaveButton()");
    UpdateData(TRUE);
    // Without a direction or a variable chosen nothing is stored.
    StoreExperimentalVariogram(g_projectSettings, m_nDirection, m_nType, m_nAssay);
}
