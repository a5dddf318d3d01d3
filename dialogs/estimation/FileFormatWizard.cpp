#include "dialogs/estimation/FileFormatWizard.h"

#include "platform/qt/CPropertySheet.h"

DWORD InputFormatWizardButtons(int nPageCount, int nPageIndex)
{
    if (nPageCount == 1)
        return PSWIZB_FINISH;
    if (nPageCount > 1 && nPageIndex == nPageCount - 1)
        return PSWIZB_BACK | PSWIZB_FINISH;
    return PSWIZB_NEXT;
}

DWORD OutputFormatWizardButtons(int nPageCount)
{
    return nPageCount > 1 ? PSWIZB_BACK | PSWIZB_FINISH : PSWIZB_FINISH;
}
