#pragma once
// The import and export dialogs of the flat-file library: the file, its
// delimiter and whether its first row holds the column names, over the list
// of the columns that the description expects.

#include "data/base_classes/FlatFileDialogHandler.h"
#include "platform/core/CString.h"
#include "platform/qt/CDialog.h"

class CFlatFileDialog : public CDialog
{
public:
    enum ControlID
    {
        IDC_FLAT_FILE_PATH = 2001,
        IDC_FLAT_FILE_BROWSE = 2002,
        IDC_FLAT_FILE_DELIMITER = 2003,
        IDC_FLAT_FILE_HEADER = 2004,
        IDC_FLAT_FILE_COLUMNS = 2005,
    };
    enum Direction
    {
        import,
        exportFile,
    };

    CFlatFileDialog(Direction direction, const VelUserFlatFile& description, const std::string& strLabel,
                    const std::string& strExtension);

    // The file, its form; filled in by the caller and read back after OK.
    CString m_strPath;
    int m_nDelimiter = 0; // index of kDelimiters
    int m_bHeaderRow = 1;

    static constexpr char kDelimiters[] = {',', ';', '\t', ' '};

protected:
    void CreateControls() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    void OnBrowse();

    Direction m_direction;
    const VelUserFlatFile& m_description;
    CString m_strLabel;
    CString m_strExtension;
    // The export file that the user agreed to replace through Browse: OK does not ask again.
    CString m_strReplaceConfirmed;
};

// The windowed flat-file dialogs that the program installs.
class CFlatFileDialogHandler : public FlatFileDialogHandler
{
public:
    bool RunImportDialog(const VelUserFlatFile& description, const std::string& strLabel,
                         const std::string& strExtension, FlatFileChoice& choice) override;
    bool RunExportDialog(const VelUserFlatFile& description, const std::string& strLabel,
                         const std::string& strExtension, FlatFileChoice& choice) override;
};
