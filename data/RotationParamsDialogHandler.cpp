#include "data/RotationParamsDialogHandler.h"

namespace
{
std::unique_ptr<RotationParamsDialogHandler> s_pHandler;
}

void InstallRotationParamsDialogHandler(std::unique_ptr<RotationParamsDialogHandler> pHandler)
{
    s_pHandler = std::move(pHandler);
}

RotationParamsDialogHandler* GetRotationParamsDialogHandler()
{
    return s_pHandler.get();
}
