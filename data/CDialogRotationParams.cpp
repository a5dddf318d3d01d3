#include "data/CDialogRotationParams.h"

#include "data/RotationParamsDialogHandler.h"
#include "platform/core/MessageBox.h"

INT_PTR CDialogRotationParams::DoModal()
{
    RotationParamsDialogHandler* pHandler = GetRotationParamsDialogHandler();
    if (!pHandler)
        return IDCANCEL;
    return pHandler->RunRotationParamsDialog(*this);
}
