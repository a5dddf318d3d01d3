#pragma once
// The "Sample Screening" page: how a calculation screens its samples (none, an
// ".L3D" block-limit file, a ".dig" contour file or a block file), each chosen
// file test-opened at once, the layouts of the block and ".dig" files and the
// ".dig" rotation edited by the "Format..." buttons. The page edits only the
// working copy of its sheet; one variant serves every sheet that shows it.

#include "dialogs/analysis/ScreeningPageVariant.h"
#include "platform/core/CString.h"
#include "platform/qt/CPropertyPage.h"

class CPropertySheet;
class QButtonGroup;

class CSettingsSampleScreeningPage : public CPropertyPage
{
public:
    enum ControlID
    {
        IDC_BLOCK_FILENAME_EDIT = 1006,
        IDC_NONE_RADIO = 1007,
        IDC_L3D_RADIO = 1008,
        IDC_DIG_RADIO = 1009,
        IDC_BLOCK_RADIO = 1010,
        IDC_L3D_FILENAME_EDIT = 1041,
        IDC_DIG_FILENAME_EDIT = 1042,
        IDC_L3D_BROWSE_BUTTON = 1044,
        IDC_DIG_BROWSE_BUTTON = 1045,
        IDC_BLOCK_BROWSE_BUTTON = 1046,
        IDC_FORMATDIG_BUTTON = 1049,
        IDC_FORMATBLOCK_BUTTON = 1050,
        IDC_METHOD_CHECK = 1169,
    };

    explicit CSettingsSampleScreeningPage(
        const ScreeningPageVariant& variant = ScreeningPageVariant::Variogram());

    // Binds the page to the fields of the sheet's working copy and adds it to the sheet.
    void AddTo(CPropertySheet& sheet, const ScreeningFields& fields);

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    void OnNoneRadio();
    void OnL3dRadio();
    void OnDigRadio();
    void OnBlockRadio();
    void OnChangeBlockFilenameEdit();
    void OnChangeDigFilenameEdit();
    void OnL3dBrowseButton();
    void OnDigBrowseButton();
    void OnBlockBrowseButton();
    // The block file's layout in the layout dialog, taken back unless cancelled.
    virtual void OnFormatblockButton();
    void OnFormatdigButton();

    int m_nScreeningMethod = 0;
    CString m_strBlockFile;
    CString m_strDIGFile;
    CString m_strL3DFile;
    int m_bMethodCheck = 0;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // Enables the controls of the page's method, and its "Format..." buttons
    // by the variant's rule for a radio click or for showing the page.
    void EnableMethodControls(bool bShowingPage);
    void EnableControl(int nID, bool bEnable);
    void OnRadio();
    // Picks a file; a file that opens is written into the copy at once, one
    // that does not is reported and its page name emptied.
    void BrowseFile(const char* pszFilter, const char* pszTitle, const char* pszExt, CString& strPageName,
                    CString& strCopyName, int nFormatID);

    // The file a "Format..." button describes: the page's name of it, read
    // from the controls, or the copy's, as the variant says.
    const CString& FormatFileName(const CString& strPageName, const CString& strCopyName);

    ScreeningPageVariant m_variant;
    ScreeningFields m_fields;
    QButtonGroup* m_pMethodGroup = nullptr;
};
