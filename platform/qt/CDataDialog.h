#pragma once
// What a dialog and a property page share: controls built once from the
// dialog's template (its code), found by their ids, and exchanged with the
// dialog's members by its DoDataExchange.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CDataExchange;
class QWidget;

class CDataDialog
{
public:
    CDataDialog(const CDataDialog&) = delete;
    CDataDialog& operator=(const CDataDialog&) = delete;
    virtual ~CDataDialog() = default;

    UINT GetTemplateID() const { return m_nIDTemplate; }

    // Fills the controls from the members (FALSE), or reads and validates the
    // controls into the members (TRUE); FALSE when a value was refused.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // The control of the id; null when the dialog has none (or none yet).
    QWidget* GetDlgItem(int nID) const;
    void SetDlgItemText(int nID, const CString& strText);
    CString GetDlgItemText(int nID) const;

    // Builds the controls, the first time only.
    void EnsureControls();
    bool HasControls() const { return m_bControlsCreated; }

protected:
    CDataDialog(QWidget& window, UINT nIDTemplate) : m_window(window), m_nIDTemplate(nIDTemplate) {}

    // Creates the child controls and their layout, each named after its id.
    virtual void CreateControls() {}
    // Runs once the controls exist, before the dialog shows: fills them.
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);

private:
    QWidget& m_window;
    UINT m_nIDTemplate;
    bool m_bControlsCreated = false;
};
