#include "dialogs/analysis/AssayCutoffLimits.h"

#include "platform/core/MessageBox.h"

bool RefuseInvertedCutoffs(const CString& strAssay, double dMinimum, double dMaximum)
{
    if (!(dMinimum > dMaximum))
        return false;
    CString strMessage;
    strMessage.Format("The Minimum Value for Assay %s cut-offs can not be greater than the Maximum Value.",
                      strAssay.GetString());
    AfxMessageBox(strMessage, MB_ICONINFORMATION);
    return true;
}
