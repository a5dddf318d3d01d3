#pragma once
// The project wizard as its user works it: names typed into the name edit,
// the buttons of the page and of the wizard pressed, the kind of data chosen.

#include "app/Resource.h"
#include "dialogs/project/CNewProjectPropertySheet.h"
#include "platform/qt/CPropertyPage.h"
#include "platform/qt/DialogControls.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <initializer_list>

class WizardUser
{
public:
    explicit WizardUser(CNewProjectPropertySheet& wizard) : m_wizard(wizard) {}

    template <class Control> Control& Find(int nID) const
    {
        // The shown page's control, else the wizard's own button: the other
        // pages' controls exist too and may carry the same ids.
        QWidget* pFound = FindControl(*m_wizard.GetActivePage(), nID);
        if (!pFound)
            pFound = m_wizard.findChild<QWidget*>(ControlName(nID), Qt::FindDirectChildrenOnly);
        auto* pControl = qobject_cast<Control*>(pFound);
        if (!pControl)
            throw std::logic_error("the wizard shows no control " + std::to_string(nID));
        return *pControl;
    }

    QLineEdit& NameEdit() const { return Find<QLineEdit>(IDC_ASSAY_NAME); }
    QListWidget& NameList() const { return Find<QListWidget>(IDC_ASSAY_NAMES_LIST); }

    // Types the name and presses Enter, which adds it.
    void EnterName(const char* pszName) const
    {
        NameEdit().clear();
        QTest::keyClicks(&NameEdit(), pszName);
        QTest::keyClick(&NameEdit(), Qt::Key_Return);
    }
    void EnterNames(std::initializer_list<const char*> names) const
    {
        for (const char* pszName : names)
            EnterName(pszName);
    }
    // The whole wizard: the names, Next, the kind of data, Finish.
    void Define(std::initializer_list<const char*> names, int nInputRadioID) const
    {
        EnterNames(names);
        Press(ID_WIZNEXT);
        Choose(nInputRadioID);
        Press(ID_WIZFINISH);
    }
    QStringList ListedNames() const
    {
        QStringList names;
        for (int i = 0; i < NameList().count(); ++i)
            names << NameList().item(i)->text();
        return names;
    }
    void Press(int nID) const { Find<QPushButton>(nID).click(); }
    // Clicks the button with the mouse, which also gives it the focus.
    void Click(int nID) const
    {
        QPushButton& button = Find<QPushButton>(nID);
        QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, button.rect().center());
    }
    // Enter where the focus is.
    void PressEnter() const
    {
        QWidget* pFocus = m_wizard.focusWidget();
        QTest::keyClick(pFocus ? pFocus : &m_wizard, Qt::Key_Return);
    }
    void Choose(int nRadioID) const { Find<QRadioButton>(nRadioID).click(); }
    bool IsChecked(int nRadioID) const { return Find<QRadioButton>(nRadioID).isChecked(); }
    bool CanPress(int nID) const
    {
        return Find<QPushButton>(nID).isVisible() && Find<QPushButton>(nID).isEnabled();
    }

private:
    CNewProjectPropertySheet& m_wizard;
};
