#pragma once
// The framework's dialog over a QDialog: DoModal builds the controls, runs
// OnInitDialog (which fills them) and shows the dialog modally; OK reads and
// validates the controls and ends the dialog only when every value is taken,
// Cancel (also Escape and the close box) ends it without reading.

#include "platform/qt/CDataDialog.h"

#include <QDialog>

class CDialog : public QDialog, public CDataDialog
{
    Q_OBJECT

public:
    explicit CDialog(UINT nIDTemplate, QWidget* pParentWnd = nullptr);

    // IDOK, IDCANCEL or the value given to EndDialog.
    virtual INT_PTR DoModal();
    // A modeless dialog: builds and fills it without showing it.
    BOOL Create(QWidget* pParentWnd = nullptr);
    void EndDialog(int nResult);
    // The push button that Enter presses.
    void SetDefID(int nID);

protected:
    virtual void OnOK();
    virtual void OnCancel();

    void accept() override;
    void reject() override;
};
