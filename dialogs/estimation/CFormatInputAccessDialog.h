#pragma once
// "Import  Data from Access Database": the table to import and how its columns
// map onto the program's fields.

#include "dialogs/estimation/CFormatInputSourceDialog.h"

class CFormatInputAccessDialog : public CFormatInputSourceDialog
{
public:
    static constexpr UINT IDD = 193;

    CFormatInputAccessDialog();

    CString m_strTableName;

protected:
    void CreateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const CString& SourceName() const override { return m_strTableName; }
    CString UnavailableText() const override;
};
