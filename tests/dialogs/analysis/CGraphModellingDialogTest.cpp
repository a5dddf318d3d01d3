#include "dialogs/analysis/CGraphModellingDialog.h"
#include "data/ProjectSettings.h"
#include "data/ViewHandle.h"
#include "dialogs/analysis/CInfoEntryDialog.h"
#include "dialogs/analysis/CVariogramRestoreDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/DialogControls.h"
#include "support/GraphToolWindowTest.h"
#include "support/ModalDriver.h"
#include "support/PressLater.h"
#include "support/StoreModelAs.h"
#include "support/core/StoredNugget.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <memory>

namespace
{
using Dialog = CGraphModellingDialog;

VariogramComponent Structure(LONG nType, double dSill, double dRange = 0.0)
{
    VariogramComponent component;
    component.m_nType = nType;
    component.m_dSill = dSill;
    component.m_dRangeMax = component.m_dRangeInt = component.m_dRangeMin = dRange;
    return component;
}

// One assay, variograms calculated, the absolute model of the assay holding the structures.
class ModellingDialog : public GraphToolWindowTest<Dialog>
{
protected:
    void SetUp() override
    {
        g_projectSettings.m_aAssays.SetSize(1);
        g_projectSettings.m_aModelVariograms.SetSize(4);
        for (CArray<Variogram>& models : g_projectSettings.m_aModelVariograms)
            models.SetSize(1);
        g_projectSettings.m_bVariogramsCalculated = 1;
        g_projectSettings.m_nVariogramType = 0;
        g_projectSettings.m_nActiveItem = 0;
    }

    static CArray<VariogramComponent>& Model()
    {
        return g_projectSettings.m_aModelVariograms[0][0].m_aComponents;
    }

    Dialog& Open(std::initializer_list<VariogramComponent> structures, int nKeptComponent = -1)
    {
        for (const VariogramComponent& component : structures)
            Model().Add(component);
        g_projectSettings.m_nModellingComponent = nKeptComponent;
        return OpenWindow();
    }

    QLineEdit& Edit(int nID) { return *qobject_cast<QLineEdit*>(m_pDialog->GetDlgItem(nID)); }
    QString Label() { return Edit(Dialog::IDC_COMPONENT).text(); }
    void Press(int nID) { qobject_cast<QPushButton*>(m_pDialog->GetDlgItem(nID))->click(); }
    void Spin(int nSteps)
    {
        auto* pSpin = qobject_cast<QSpinBox*>(m_pDialog->GetDlgItem(Dialog::IDC_COMPONENT_SPIN));
        for (int i = 0; i < std::abs(nSteps); ++i)
            nSteps > 0 ? pSpin->stepUp() : pSpin->stepDown();
    }
};
} // namespace

TEST_F(ModellingDialog, ShowingAnEmptyModelAddsANuggetAndAStaleIndexShowsComponent1)
{
    Open({});
    ASSERT_EQ(Model().GetSize(), 1);
    EXPECT_EQ(Model()[0].m_nType, VariogramStructure::Nugget);
    EXPECT_EQ(Model()[0].m_dSill, 0.0);
    EXPECT_EQ(Label(), "Component 1");

    m_pDialog.reset();
    Model().RemoveAll();
    Open({Structure(0, 0.2), Structure(2, 0.8, 100)}, 5);
    EXPECT_EQ(Label(), "Component 1");
    EXPECT_EQ(Edit(Dialog::IDC_SILL).text(), "0.2");
    EXPECT_FALSE(Edit(Dialog::IDC_MAX_RANGE).isEnabled());
}

TEST_F(ModellingDialog, SpinningWrapsAndRemovingShowsThePreviousOrTheLast)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    Open({Structure(0, 0.1), Structure(2, 0.2, 10), Structure(3, 0.3, 20)}, 2);
    EXPECT_EQ(Label(), "Component 3");
    Spin(1);
    EXPECT_EQ(Label(), "Component 1");
    Spin(-1);
    EXPECT_EQ(Label(), "Component 3");
    EXPECT_EQ(m_nRedraws, 0);

    Spin(1); // component 1
    Press(Dialog::IDC_REMOVE);
    ASSERT_EQ(Model().GetSize(), 2);
    EXPECT_EQ(Model()[0].m_dSill, 0.2);
    EXPECT_EQ(Label(), "Component 2");
    EXPECT_EQ(Edit(Dialog::IDC_SILL).text(), "0.3");
    Press(Dialog::IDC_REMOVE);
    EXPECT_EQ(Label(), "Component 1");
    EXPECT_EQ(m_nRedraws, 2);

    Press(Dialog::IDC_REMOVE);
    ASSERT_EQ(Model().GetSize(), 1);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].strText,
              "Cannot remove this variogram component.\nAt least one variogram component must be present.");

    Press(Dialog::IDC_ADD);
    EXPECT_EQ(Model().GetSize(), 2);
    EXPECT_EQ(Label(), "Component 2");
}

TEST_F(ModellingDialog, EditTextRules)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    Open({Structure(2, 0.5, 40)});
    QLineEdit& sill = Edit(Dialog::IDC_SILL);
    sill.setText(".");
    EXPECT_EQ(sill.text(), "0.");
    EXPECT_EQ(sill.cursorPosition(), 2);
    EXPECT_EQ(Model()[0].m_dSill, 0.0);

    Model()[0].m_dAzimuth = 7.0;
    QLineEdit& azimuth = Edit(Dialog::IDC_AZIMUTH);
    for (const char* pszSign : {"-", "", "-00"})
    {
        azimuth.setText(pszSign);
        EXPECT_EQ(Model()[0].m_dAzimuth, 7.0) << pszSign;
    }
    azimuth.setText("-5");
    EXPECT_EQ(Model()[0].m_dAzimuth, -5.0);
    EXPECT_TRUE(ui.Messages().empty());

    Edit(Dialog::IDC_MIN_RANGE).setText("-");
    ASSERT_EQ(ui.Messages().size(), 1u);

    qobject_cast<QCheckBox*>(m_pDialog->GetDlgItem(Dialog::IDC_ISOTROPIC))->click();
    EXPECT_FALSE(Edit(Dialog::IDC_MID_RANGE).isEnabled());
    EXPECT_EQ(Model()[0].m_dAzimuth, 0.0);
    Edit(Dialog::IDC_MAX_RANGE).setText("120");
    EXPECT_EQ(Model()[0].m_dRangeMax, 120.0);
    EXPECT_EQ(Model()[0].m_dRangeInt, 120.0);
    EXPECT_EQ(Model()[0].m_dRangeMin, 120.0);
    EXPECT_EQ(Model()[0].m_bIsotropic, 1);

    qobject_cast<QComboBox*>(m_pDialog->GetDlgItem(Dialog::IDC_TYPE))->setCurrentIndex(1);
    EXPECT_EQ(Model()[0].m_nType, VariogramStructure::Linear);
    EXPECT_FALSE(sill.isEnabled());
}

TEST_F(ModellingDialog, AutoSillTakesTheKindSillLessTheOtherStructuresRoundedDown)
{
    struct Case
    {
        double dPower;
        int nMethod;
        double dOtherSill;
        double dExpected;
    } cases[] = {
        {1.0, 0, 0.2, 1.23456 - 0.2}, // power sill
        {2.0, 0, 0.2, 0.98765 - 0.2}, // variance
        {2.0, 2, 0.2, 0.8},           // correlogram
        {2.0, 0, 5.0, 0.0},           // other sills above the target
    };
    for (const Case& c : cases)
    {
        AssayInfo& assay = g_projectSettings.m_aAssays[0];
        assay.m_dPower = c.dPower;
        assay.m_nCalculationMethod = c.nMethod;
        assay.m_dVarioPowerVariance = 1.23456;
        assay.m_dVarioVariance = 0.98765;
        m_pDialog.reset();
        Model().RemoveAll();
        Open({Structure(0, c.dOtherSill), Structure(2, 0.0, 50)}, 1);
        Press(Dialog::IDC_AUTO);
        const double dFloor = std::floor(c.dExpected * 1e4) / 1e4;
        EXPECT_NEAR(Model()[1].m_dSill, dFloor, 1e-12) << c.dPower << " " << c.nMethod;
        EXPECT_EQ(Model()[0].m_dSill, c.dOtherSill);
    }
}

TEST_F(ModellingDialog, SaveAppendsOrOverwritesAfterTheQuestionAndEnablesLoad)
{
    ScriptedInteraction& ui = ScriptedInteraction::Installed();
    Open({Structure(0, 0.1), Structure(2, 0.9, 100)});
    EXPECT_FALSE(m_pDialog->GetDlgItem(Dialog::IDC_LOAD)->isEnabled());
    auto saveAs = [this](const char* pszName) { StoreModelAs(*m_pDialog, pszName); };
    saveAs("First");
    CArray<Variogram>& library = g_projectSettings.m_aSavedVariograms;
    ASSERT_EQ(library.GetSize(), 1);
    EXPECT_EQ(library[0].m_strName, "First");
    EXPECT_EQ(library[0].m_aComponents.GetSize(), 2);
    EXPECT_TRUE(m_pDialog->GetDlgItem(Dialog::IDC_LOAD)->isEnabled());

    Edit(Dialog::IDC_SILL).setText("0.25");
    ui.QueueAnswer(IDYES);
    saveAs("First");
    ASSERT_EQ(library.GetSize(), 1);
    EXPECT_EQ(library[0].m_aComponents[0].m_dSill, 0.25);
    EXPECT_EQ(ui.Messages().size(), 1u);
    saveAs("Second");
    EXPECT_EQ(library.GetSize(), 2);
}

TEST_F(ModellingDialog, LoadReplacesTheModelAndCancelStillShowsComponent1AndMarks)
{
    Variogram stored;
    stored.m_strName = "Stored";
    stored.m_aComponents.Add(Structure(0, 0.4));
    g_projectSettings.m_aSavedVariograms.Add(stored);
    g_projectSettings.m_aSavedVariograms.Add(Variogram());
    Open({Structure(0, 0.1), Structure(2, 0.9, 100)}, 1);
    EXPECT_EQ(Label(), "Component 2");

    auto load = [this](int nRow)
    {
        ModalDriver driver;
        driver.Then<CVariogramRestoreDialog>(
            [nRow](CVariogramRestoreDialog& restore)
            {
                if (nRow < 0)
                    return qobject_cast<QPushButton*>(FindControl(restore, IDCANCEL))->click();
                auto* pList = FindControl(restore, CVariogramRestoreDialog::IDC_VARIOGRAM_LIST);
                qobject_cast<QTableWidget*>(pList)->selectRow(nRow);
                qobject_cast<QPushButton*>(FindControl(restore, CVariogramRestoreDialog::IDC_LOADSAVE))
                    ->click();
            });
        Press(Dialog::IDC_LOAD);
    };
    const int nBefore = m_nRedraws;
    load(-1);
    EXPECT_EQ(Label(), "Component 1");
    EXPECT_EQ(Model().GetSize(), 2);
    EXPECT_EQ(m_nRedraws, nBefore + 1);

    load(0);
    ASSERT_EQ(Model().GetSize(), 1);
    EXPECT_EQ(Model()[0].m_dSill, 0.4);
    EXPECT_FALSE(Edit(Dialog::IDC_MAX_RANGE).isEnabled()); // the loaded nugget has no range
    EXPECT_EQ(g_projectSettings.m_aModelVariograms[0][0].m_strName, "Stored");

    load(1); // a stored model without structures gets a nugget to edit
    ASSERT_EQ(Model().GetSize(), 1);
    EXPECT_EQ(Model()[0].m_dSill, 0.0);
}

// Load derives a stored model's structures as the model page's Load does:
// the nugget keeps what it holds, the spherical gets its factors and rotation.
TEST_F(ModellingDialog, LoadDerivesTheStoredStructuresAsReadingDoes)
{
    Variogram stored;
    stored.m_strName = "Written elsewhere";
    stored.m_aComponents.Add(StoredNugget());
    VariogramComponent spherical = Structure(2, 1.0, 120.0);
    spherical.m_dRangeInt = 60.0;
    spherical.m_dAzimuth = 30.0;
    stored.m_aComponents.Add(spherical);
    g_projectSettings.m_aSavedVariograms.Add(stored);
    Open({Structure(0, 0.1)});

    ModalDriver driver;
    LoadStoredModel(driver, "Written elsewhere");
    Press(Dialog::IDC_LOAD);
    EXPECT_TRUE(driver.AllStepsRan());
    ASSERT_EQ(Model().GetSize(), 2);
    EXPECT_TRUE(HoldsStoredNugget(Model()[0]));
    EXPECT_EQ(Model()[1].m_dRatioInt, 2.0);
    EXPECT_EQ(Model()[1].m_dRatioMin, 1.0);
    EXPECT_EQ(Model()[1].m_dInvRangeMax, 1.0 / 120.0);
    EXPECT_EQ(Model()[1].m_bRotated, 1);
    // The major axis along azimuth 30: east sin 30, north cos 30.
    EXPECT_NEAR(Model()[1].m_dMatrix[0][0], 0.5, 1e-12);
    EXPECT_NEAR(Model()[1].m_dMatrix[0][1], std::sqrt(0.75), 1e-12);
}

TEST_F(ModellingDialog, AVariableChangeToAnEmptyModelIsNeverIndexedAndOffersOnlyAdd)
{
    Open({Structure(0, 0.1), Structure(2, 0.2, 10), Structure(3, 0.3, 20)}, 2);
    g_projectSettings.m_aModelVariograms[1][0].m_aComponents.Add(Structure(2, 0.6, 30));
    g_projectSettings.m_nVariogramType = 1; // the kind shown changes while the window stays open
    Edit(Dialog::IDC_SILL).setText("0.5");
    EXPECT_EQ(g_projectSettings.m_aModelVariograms[1][0].m_aComponents[0].m_dSill, 0.5);
    Spin(1);
    EXPECT_EQ(Label(), "Component 1");

    g_projectSettings.m_nVariogramType = 2; // a kind without structures
    Edit(Dialog::IDC_SILL).setText("0.7");
    Spin(1);
    Press(Dialog::IDC_REMOVE);
    Press(Dialog::IDC_AUTO);
    CArray<VariogramComponent>& empty = g_projectSettings.m_aModelVariograms[2][0].m_aComponents;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(ScriptedInteraction::Installed().Messages().empty());
    Press(Dialog::IDC_ADD);
    ASSERT_EQ(empty.GetSize(), 1);
    EXPECT_EQ(Label(), "Component 1");

    empty.RemoveAll();
    Press(Dialog::IDC_REMOVE);
    for (int nID : {Dialog::IDC_SILL, Dialog::IDC_MAX_RANGE, Dialog::IDC_TYPE, Dialog::IDC_ISOTROPIC,
                    Dialog::IDC_REMOVE, Dialog::IDC_AUTO, Dialog::IDC_SAVE, Dialog::IDC_COMPONENT_SPIN})
        EXPECT_FALSE(m_pDialog->GetDlgItem(nID)->isEnabled()) << nID;
    EXPECT_TRUE(m_pDialog->GetDlgItem(Dialog::IDC_ADD)->isEnabled());
}

TEST_F(ModellingDialog, ClosingHidesClearsTheOpenFlagAndKeepsTheComponentShown)
{
    g_projectSettings.m_bModellingDialogOpen = 1;
    Open({Structure(0, 0.1), Structure(2, 0.2, 10)}, 1);
    QTest::keyClick(&Edit(Dialog::IDC_SILL), Qt::Key_Return);
    EXPECT_TRUE(m_pDialog->isVisible());
    m_pDialog->close();
    EXPECT_FALSE(m_pDialog->isVisible());
    EXPECT_EQ(g_projectSettings.m_bModellingDialogOpen, 0);
    EXPECT_EQ(g_projectSettings.m_nModellingComponent, 1);
    EXPECT_EQ(m_pDialog->m_pView, nullptr);
    Edit(Dialog::IDC_SILL).setText("0.3");
    EXPECT_EQ(m_nRedraws, 0);
    EXPECT_EQ(Model()[1].m_dSill, 0.3);
}
