#include "dialogs/estimation/CKrigingPropertySheet.h"

CKrigingPropertySheet::CKrigingPropertySheet(const char* pszCaption) : CPropertySheet(pszCaption)
{
}
