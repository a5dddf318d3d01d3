#pragma once
// A page of the "Statistics" sheet: one report text, read-only, in a fixed
// font on screen, and printed on the printer's own font, page after page.

#include "platform/core/CString.h"
#include "platform/qt/CPropertyPage.h"

class QPlainTextEdit;
class QPagedPaintDevice;
class QPrinter;

class CInformationPage : public CPropertyPage
{
public:
    static constexpr UINT IDD = 164;
    enum ControlID
    {
        IDC_TEXT = 1105,
        IDC_PRINT_BUTTON = 1118,
    };

    explicit CInformationPage(const char* pszCaption = "Information", UINT nIDTemplate = IDD);

    BOOL OnSetActive() override;
    // Prints the text as the control holds it on the printer the user chooses;
    // a print that failed is told.
    void OnPrintButton();

    // Prints the text on the printer: lines in the printer's font, each one line
    // height below the one before, a new page where the next would pass the page.
    // False when the print job could not be started.
    static bool PrintText(QPagedPaintDevice& device, const CString& strText);

    CString m_strText;

protected:
    void CreateControls() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The print dialog: true with the printer set up when the user pressed OK.
    virtual bool ChoosePrinter(QPrinter& printer);

private:
    QPlainTextEdit* m_pText = nullptr;
};
