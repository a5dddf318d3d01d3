#pragma once
// The project wizard "Project Setup": it only collects the assay names and the
// kind of input data; the document applies them after Finish.

#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/qt/CPropertySheet.h"

class CNewProjectPropertySheet : public CPropertySheet
{
public:
    explicit CNewProjectPropertySheet(const char* pszCaption, QWidget* pParentWnd = nullptr,
                                      UINT iSelectPage = 0);

    CArray<CString> m_astrAssayNames;
    // 0 3-D (X, Y, Z), 1 2-D (X, Y), 2 grade times thickness (X, Y, thickness).
    int m_nInputType = 0;
};
