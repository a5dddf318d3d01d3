#include "data/RotationParamsDialogHandler.h"

namespace
{
std::unique_ptr<RotationParamsDialogHandler> s_pHandler;
}

std::unique_ptr<RotationParamsDialogHandler>
InstallRotationParamsDialogHandler(std::unique_ptr<RotationParamsDialogHandler> pHandler)
{
    s_pHandler.swap(pHandler);
    return pHandler;
}

RotationParamsDialogHandler* GetRotationParamsDialogHandler()
{
    return s_pHandler.get();
}
