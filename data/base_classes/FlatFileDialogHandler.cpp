#include "data/base_classes/FlatFileDialogHandler.h"

namespace
{
std::unique_ptr<FlatFileDialogHandler> s_pHandler;
}

std::unique_ptr<FlatFileDialogHandler>
InstallFlatFileDialogHandler(std::unique_ptr<FlatFileDialogHandler> pHandler)
{
    s_pHandler.swap(pHandler);
    return pHandler;
}

FlatFileDialogHandler* GetFlatFileDialogHandler()
{
    return s_pHandler.get();
}
