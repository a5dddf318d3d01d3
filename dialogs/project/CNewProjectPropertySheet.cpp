#include "dialogs/project/CNewProjectPropertySheet.h"

CNewProjectPropertySheet::CNewProjectPropertySheet(const char* pszCaption, QWidget* pParentWnd,
                                                   UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage)
{
}
