#include "dialogs/analysis/CGraphModellingDialog.h"

#include "data/NumericHelpers.h"
#include "data/ProjectSettings.h"
#include "data/VariogramComponent.h"
#include "data/VariogramSill.h"
#include "dialogs/analysis/CVariogramRestoreDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TraceScope.h"
#include "platform/qt/CDataExchange.h"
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
#include <QSpinBox>

#include <algorithm>

namespace
{
constexpr double kMaxAngle = 360.0;

bool IsSignOnly(const QString& text)
{
    if (text.isEmpty())
        return true;
    if (!text.startsWith('-'))
        return false;
    return std::all_of(text.begin() + 1, text.end(), [](QChar c) { return c == '0'; });
}
} // namespace

CGraphModellingDialog::CGraphModellingDialog()
    : CGraphToolDialog(IDD, &ProjectSettings::m_bModellingDialogOpen)
{
}

CGraphModellingDialog::~CGraphModellingDialog()
{
    KeepLeaveState();
}

void CGraphModellingDialog::KeepLeaveState()
{
    ForgetView();
    g_projectSettings.m_nModellingComponent = m_nComponent;
}

void CGraphModellingDialog::CreateControls()
{
    setWindowTitle(QStringLiteral("Modelling"));
    auto* pLayout = new QGridLayout(this);

    QLineEdit* pComponent = MakeEdit(this, IDC_COMPONENT);
    pComponent->setReadOnly(true);
    pComponent->setAlignment(Qt::AlignCenter);
    m_pComponentSpin = new QSpinBox(this);
    m_pComponentSpin->setObjectName(ControlName(IDC_COMPONENT_SPIN));
    m_pComponentSpin->setRange(-1, 1);
    m_pComponentSpin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    m_pComponentSpin->setFixedWidth(18);
    connect(m_pComponentSpin, &QSpinBox::valueChanged, this,
            [this](int nValue)
            {
                if (nValue == 0)
                    return;
                {
                    const QSignalBlocker blocker(m_pComponentSpin);
                    m_pComponentSpin->setValue(0);
                }
                OnDeltaposComponentSpin(nValue);
            });
    auto* pHeader = new QHBoxLayout;
    pHeader->addWidget(pComponent);
    pHeader->addWidget(m_pComponentSpin);
    pLayout->addLayout(pHeader, 0, 0);
    QPushButton* pAdd = MakeButton(this, IDC_ADD, "Add/Update");
    QPushButton* pRemove = MakeButton(this, IDC_REMOVE, "Remove");
    pLayout->addWidget(pAdd, 0, 1);
    pLayout->addWidget(pRemove, 1, 1);
    connect(pAdd, &QPushButton::clicked, this, [this] { OnAddButton(); });
    connect(pRemove, &QPushButton::clicked, this, [this] { OnRemoveButton(); });

    QCheckBox* pIsotropic = MakeCheckBox(this, IDC_ISOTROPIC, "Model Isotropically");
    pLayout->addWidget(pIsotropic, 2, 0, 1, 2);
    connect(pIsotropic, &QCheckBox::clicked, this, [this] { OnIsotropicCheck(); });

    QComboBox* pType = MakeComboBox(this, IDC_TYPE);
    pType->addItems({"Nugget", "Linear", "Spherical", "Exponential", "Gaussian"});
    pLayout->addWidget(MakeStatic(this, IDC_STATIC, "Type"), 3, 0);
    pLayout->addWidget(pType, 3, 1);
    connect(pType, &QComboBox::currentIndexChanged, this, [this] { OnSelchangeComponentTypeCombo(); });

    struct LabelledEdit
    {
        int nLabelID;
        const char* pszLabel;
        int nID;
        Field field;
    };
    const LabelledEdit edits[] = {
        {1059, "C", IDC_SILL, Field::Sill},
        {1056, "Max Range", IDC_MAX_RANGE, Field::MaxRange},
        {1057, "Mid Range", IDC_MID_RANGE, Field::MidRange},
        {1058, "Min Range", IDC_MIN_RANGE, Field::MinRange},
        {1060, "Azimuth", IDC_AZIMUTH, Field::Azimuth},
        {1062, "Dip", IDC_DIP, Field::Dip},
        {1061, "Spin", IDC_SPIN, Field::Spin},
    };
    int nRow = 4;
    for (const LabelledEdit& edit : edits)
    {
        QLineEdit* pEdit = MakeEdit(this, edit.nID);
        pLayout->addWidget(MakeStatic(this, edit.nLabelID, edit.pszLabel), nRow, 0);
        pLayout->addWidget(pEdit, nRow, 1);
        const Field field = edit.field;
        connect(pEdit, &QLineEdit::textChanged, this, [this, pEdit, field] { OnNumericEdit(*pEdit, field); });
        ++nRow;
        if (edit.nID == IDC_SILL)
        {
            QPushButton* pAuto = MakeButton(this, IDC_AUTO, "Auto");
            connect(pAuto, &QPushButton::clicked, this, [this] { OnAutosillButton(); });
            pLayout->addWidget(pAuto, nRow++, 1);
        }
    }

    QGroupBox* pStored = MakeGroupBox(this, "Stored Variograms");
    auto* pStoredLayout = new QHBoxLayout(pStored);
    QPushButton* pSave = MakeButton(pStored, IDC_SAVE, "Save");
    QPushButton* pLoad = MakeButton(pStored, IDC_LOAD, "Load");
    pStoredLayout->addWidget(pSave);
    pStoredLayout->addWidget(pLoad);
    connect(pSave, &QPushButton::clicked, this, [this] { OnSaveButton(); });
    connect(pLoad, &QPushButton::clicked, this, [this] { OnRestoreButton(); });
    pLayout->addWidget(pStored, nRow, 0, 1, 2);
    // The window has no default button: Enter while typing a value presses nothing.
    for (QPushButton* pButton : findChildren<QPushButton*>())
        pButton->setAutoDefault(false);
}

void CGraphModellingDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_COMPONENT, m_strComponent);
    DDX_CBIndex(pDX, IDC_TYPE, m_nComponentType);
    DDX_Check(pDX, IDC_ISOTROPIC, m_bIsotropic);
    DDX_Text(pDX, IDC_SILL, m_dC);
    DDX_Text(pDX, IDC_MAX_RANGE, m_dMajorLength);
    DDX_Text(pDX, IDC_MID_RANGE, m_dMedianLength);
    DDX_Text(pDX, IDC_MIN_RANGE, m_dMinorLength);
    DDX_Text(pDX, IDC_AZIMUTH, m_dAngle1);
    DDV_MinMaxDouble(pDX, m_dAngle1, -kMaxAngle, kMaxAngle);
    DDX_Text(pDX, IDC_DIP, m_dAngle2);
    DDV_MinMaxDouble(pDX, m_dAngle2, -kMaxAngle, kMaxAngle);
    DDX_Text(pDX, IDC_SPIN, m_dAngle3);
    DDV_MinMaxDouble(pDX, m_dAngle3, -kMaxAngle, kMaxAngle);
}

Variogram* CGraphModellingDialog::ActiveModel()
{
    CArray<CArray<Variogram>>& table = g_projectSettings.m_aModelVariograms;
    const int nKind = g_projectSettings.m_nVariogramType;
    const int nItem = g_projectSettings.m_nActiveItem;
    if (nKind < 0 || nKind >= table.GetSize() || nItem < 0 || nItem >= table[nKind].GetSize())
        return nullptr;
    return &table[nKind][nItem];
}

VariogramComponent* CGraphModellingDialog::CurrentComponent()
{
    Variogram* pModel = ActiveModel();
    if (!pModel || pModel->m_aComponents.IsEmpty())
        return nullptr;
    m_nComponent = std::clamp(m_nComponent, 0, static_cast<int>(pModel->m_aComponents.GetSize()) - 1);
    return &pModel->m_aComponents[m_nComponent];
}

void CGraphModellingDialog::LoadComponent()
{
    m_strComponent.Format("Component %d", m_nComponent + 1);
    const VariogramComponent* pComponent = CurrentComponent();
    if (!pComponent)
        return EnableControls();
    m_bIsotropic = pComponent->m_bIsotropic;
    m_dAngle1 = pComponent->m_dAzimuth;
    m_dAngle2 = pComponent->m_dDip;
    m_dAngle3 = pComponent->m_dPlunge;
    m_dC = pComponent->m_dSill;
    m_dMajorLength = pComponent->m_dRangeMax;
    m_dMedianLength = pComponent->m_dRangeInt;
    m_dMinorLength = pComponent->m_dRangeMin;
    m_nComponentType = pComponent->m_nType;
}

void CGraphModellingDialog::ShowStep()
{
    LoadComponent();
    UpdateData(FALSE);
    EnableControls();
}

void CGraphModellingDialog::EnableControls()
{
    const bool bHasComponent = CurrentComponent() != nullptr;
    const bool bShaped = bHasComponent && m_nComponentType > 0;
    const bool bAnisotropic = bShaped && m_bIsotropic == 0;
    const std::pair<int, bool> enabling[] = {
        {IDC_SILL, bHasComponent && m_nComponentType != 1},
        {IDC_MAX_RANGE, bShaped},
        {IDC_MID_RANGE, bAnisotropic},
        {IDC_MIN_RANGE, bAnisotropic},
        {IDC_AZIMUTH, bAnisotropic},
        {IDC_DIP, bAnisotropic},
        {IDC_SPIN, bAnisotropic},
        // An empty model offers only Add: nothing else has a structure to act on.
        {IDC_TYPE, bHasComponent},
        {IDC_ISOTROPIC, bHasComponent},
        {IDC_REMOVE, bHasComponent},
        {IDC_AUTO, bHasComponent},
        {IDC_SAVE, bHasComponent},
        {IDC_COMPONENT_SPIN, bHasComponent},
    };
    for (const auto& [nID, bEnable] : enabling)
        GetDlgItem(nID)->setEnabled(bEnable);
}

void CGraphModellingDialog::EnableLoadButton()
{
    GetDlgItem(IDC_LOAD)->setEnabled(!g_projectSettings.m_aSavedVariograms.IsEmpty());
}

void CGraphModellingDialog::ChooseComponentOnShow()
{
    m_nComponent = g_projectSettings.m_nModellingComponent;
    ShowActiveModel();
}

void CGraphModellingDialog::ShowActiveModel()
{
    if (Variogram* pModel = ActiveModel())
    {
        if (m_nComponent < 0 || m_nComponent >= pModel->m_aComponents.GetSize())
            m_nComponent = 0;
        if (pModel->m_aComponents.IsEmpty())
            pModel->m_aComponents.Add(VariogramComponent());
    }
    ShowStep();
}

BOOL CGraphModellingDialog::OnInitDialog()
{
    TraceScope trace("CGraphModellingDialog::OnInitDialog()");
    CDialog::OnInitDialog();
    if (g_projectSettings.m_bVariogramsCalculated == 0)
        return TRUE;
    ChooseComponentOnShow();
    return TRUE;
}

void CGraphModellingDialog::OnShowWindow(BOOL)
{
    TraceScope trace("void CGraphModellingDialog::OnShowWindow(BOOL bShow, UINT nStatus)");
    ChooseComponentOnShow();
    EnableLoadButton();
}

void CGraphModellingDialog::OnClose()
{
    TraceScope trace("CGraphModellingDialog::OnClose()");
    KeepLeaveState();
}

void CGraphModellingDialog::StoreField(VariogramComponent& component, Field field) const
{
    switch (field)
    {
    case Field::MinRange:
        component.m_dRangeMin = m_dMinorLength;
        break;
    case Field::MidRange:
        component.m_dRangeInt = m_dMedianLength;
        break;
    case Field::MaxRange:
        component.m_dRangeMax = m_dMajorLength;
        break;
    case Field::Sill:
        component.m_dSill = m_dC;
        break;
    case Field::Azimuth:
        component.m_dAzimuth = m_dAngle1;
        break;
    case Field::Dip:
        component.m_dDip = m_dAngle2;
        break;
    case Field::Spin:
        component.m_dPlunge = m_dAngle3;
        break;
    }
}

void CGraphModellingDialog::OnNumericEdit(QLineEdit& edit, Field field)
{
    static constexpr const char* kTraces[] = {
        "CGraphModellingDialog::OnChangeMinorLengthEdit()",
        "CGraphModellingDialog::OnChangeMedianLengthEdit()",
        "CGraphModellingDialog::OnChangeMajorLengthEdit()",
        "CGraphModellingDialog::OnChangeCEdit()",
        "CGraphModellingDialog::OnChangeAngle1Edit()",
        "CGraphModellingDialog::OnChangeAngle2Edit()",
        "CGraphModellingDialog::OnChangeAngle3Edit()",
    };
    TraceScope trace(kTraces[static_cast<int>(field)]);
    if (edit.text() == QLatin1String("."))
    {
        // Setting the text runs this handler again, with "0.".
        edit.setText(QStringLiteral("0."));
        edit.setSelection(2, 0);
        return;
    }
    const bool bAngle = field == Field::Azimuth || field == Field::Dip || field == Field::Spin;
    if (bAngle && IsSignOnly(edit.text()))
        return;
    UpdateData(TRUE);
    VariogramComponent* pComponent = CurrentComponent();
    if (!pComponent)
        return EnableControls();
    StoreField(*pComponent, field);
    if (field == Field::MaxRange && m_bIsotropic == 1)
    {
        m_dAngle1 = m_dAngle2 = m_dAngle3 = 0.0;
        pComponent->m_dAzimuth = pComponent->m_dDip = pComponent->m_dPlunge = 0.0;
        m_dMedianLength = m_dMinorLength = m_dMajorLength;
        pComponent->m_dRangeInt = pComponent->m_dRangeMin = m_dMajorLength;
    }
    pComponent->UpdateDerivedFields();
    MarkAndRedraw();
}

void CGraphModellingDialog::OnSelchangeComponentTypeCombo()
{
    TraceScope trace("CGraphModellingDialog::OnSelchangeComponentTypeCombo()");
    UpdateData(TRUE);
    VariogramComponent* pComponent = CurrentComponent();
    if (!pComponent)
        return EnableControls();
    pComponent->m_nType = m_nComponentType;
    pComponent->UpdateDerivedFields();
    EnableControls();
    MarkAndRedraw();
}

void CGraphModellingDialog::OnIsotropicCheck()
{
    TraceScope trace("CGraphModellingDialog::OnIsotropicCheck()");
    UpdateData(TRUE);
    VariogramComponent* pComponent = CurrentComponent();
    if (!pComponent)
        return EnableControls();
    pComponent->m_bIsotropic = m_bIsotropic;
    pComponent->m_dAzimuth = pComponent->m_dDip = pComponent->m_dPlunge = 0.0;
    m_dAngle1 = m_dAngle2 = m_dAngle3 = 0.0;
    m_dMajorLength = pComponent->m_dRangeMax;
    pComponent->m_dRangeInt = pComponent->m_dRangeMin = m_dMajorLength;
    m_dMedianLength = m_dMinorLength = m_dMajorLength;
    pComponent->UpdateDerivedFields();
    UpdateData(FALSE);
    EnableControls();
}

void CGraphModellingDialog::OnAddButton()
{
    TraceScope trace("CGraphModellingDialog::OnAddButton()");
    UpdateData(TRUE);
    Variogram* pModel = ActiveModel();
    if (!pModel)
        return;
    m_nComponent = static_cast<int>(pModel->m_aComponents.Add(VariogramComponent()));
    ShowStep();
    MarkAndRedraw();
}

void CGraphModellingDialog::OnRemoveButton()
{
    TraceScope trace("CGraphModellingDialog::OnRemoveButton()");
    UpdateData(TRUE);
    Variogram* pModel = ActiveModel();
    if (!pModel || !CurrentComponent())
        return EnableControls();
    if (pModel->m_aComponents.GetSize() == 1)
    {
        AfxMessageBox(
            "Cannot remove this variogram component.\nAt least one variogram component must be present.",
            MB_OK);
        return;
    }
    pModel->m_aComponents.RemoveAt(m_nComponent);
    --m_nComponent;
    if (m_nComponent < 0)
        m_nComponent = static_cast<int>(pModel->m_aComponents.GetSize()) - 1;
    ShowStep();
    MarkAndRedraw();
}

void CGraphModellingDialog::OnDeltaposComponentSpin(int nDelta)
{
    TraceScope trace("void CGraphModellingDialog::OnDeltaposComponentSpin(NMHDR* pNMHDR, LRESULT* pResult)");
    const Variogram* pModel = ActiveModel();
    if (!pModel || pModel->m_aComponents.IsEmpty())
        return EnableControls();
    const int nCount = static_cast<int>(pModel->m_aComponents.GetSize());
    m_nComponent += nDelta;
    if (m_nComponent < 0)
        m_nComponent = nCount - 1;
    else if (m_nComponent >= nCount)
        m_nComponent = 0;
    ShowStep();
}

void CGraphModellingDialog::OnSaveButton()
{
    TraceScope trace("CGraphModellingDialog::OnSaveButton()");
    UpdateData(TRUE);
    CVariogramRestoreDialog dialog;
    dialog.m_bSaveMode = 1;
    const Variogram* pModel = ActiveModel();
    if (dialog.DoModal() == IDOK && pModel)
    {
        CArray<Variogram>& library = g_projectSettings.m_aSavedVariograms;
        int nIndex = dialog.m_nSelected;
        if (nIndex < 0 || nIndex >= library.GetSize())
            nIndex = static_cast<int>(library.Add(*pModel));
        else
            library[nIndex] = *pModel;
        library[nIndex].m_strName = dialog.m_strName;
    }
    EnableLoadButton();
    MarkAndRedraw();
}

void CGraphModellingDialog::OnRestoreButton()
{
    TraceScope trace("CGraphModellingDialog::OnRestoreButton()");
    const CArray<Variogram>& library = g_projectSettings.m_aSavedVariograms;
    if (library.IsEmpty())
        return;
    UpdateData(TRUE);
    CVariogramRestoreDialog dialog;
    dialog.m_bSaveMode = 0;
    const INT_PTR nResult = dialog.DoModal();
    Variogram* pModel = ActiveModel();
    if (nResult == IDOK)
    {
        if (dialog.m_nSelected < 0 || dialog.m_nSelected >= library.GetSize() || !pModel)
            return;
        *pModel = library[dialog.m_nSelected];
        // As the model page loads it: one put in the stored models by other means draws as shown too.
        UpdateDerivedFieldsOnLoading(pModel->m_aComponents);
        // A stored model may have no structure; it gets one to edit.
        if (pModel->m_aComponents.IsEmpty())
            pModel->m_aComponents.Add(VariogramComponent());
    }
    m_nComponent = 0;
    LoadComponent();
    MarkAndRedraw();
    UpdateData(FALSE);
    // The loaded structure may be of another type than the one shown before.
    EnableControls();
}

void CGraphModellingDialog::OnAutosillButton()
{
    TraceScope trace("CGraphModellingDialog::OnAutosillButton()");
    UpdateData(TRUE);
    Variogram* pModel = ActiveModel();
    VariogramComponent* pComponent = CurrentComponent();
    const int nItem = g_projectSettings.m_nActiveItem;
    if (!pModel || !pComponent || nItem < 0 || nItem >= g_projectSettings.m_aAssays.GetSize())
        return EnableControls();
    double dOthers = 0.0;
    for (INT_PTR i = 0; i < pModel->m_aComponents.GetSize(); ++i)
        if (i != m_nComponent)
            dOthers += pModel->m_aComponents[i].m_dSill;
    const double dTarget =
        VariogramKindSill(g_projectSettings.m_aAssays[nItem], g_projectSettings.m_nVariogramType);
    m_dC = RoundDouble(std::max(dTarget - dOthers, 0.0), 4);
    pComponent->m_dSill = m_dC;
    UpdateData(FALSE);
    MarkAndRedraw();
}
