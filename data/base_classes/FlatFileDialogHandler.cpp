#include "data/base_classes/FlatFileDialogHandler.h"

namespace
{
FlatFileDialogHandler* g_pFlatFileDialogHandler = nullptr;
}

void SetFlatFileDialogHandler(FlatFileDialogHandler* pHandler)
{
    g_pFlatFileDialogHandler = pHandler;
}

FlatFileDialogHandler* GetFlatFileDialogHandler()
{
    return g_pFlatFileDialogHandler;
}
