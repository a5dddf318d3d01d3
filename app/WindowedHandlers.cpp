#include "app/WindowedHandlers.h"

#include "data/RotationParamsDialogHandler.h"
#include "dialogs/estimation/CRotationParamsWindow.h"
#include "dialogs/project/CFlatFileDialog.h"
#include "platform/qt/QtUserInteraction.h"

void InstallWindowedHandlers()
{
    InstallQtUserInteraction();
    InstallFlatFileDialogHandler(std::make_unique<CFlatFileDialogHandler>());
    InstallRotationParamsDialogHandler(std::make_unique<CRotationParamsWindowHandler>());
}
