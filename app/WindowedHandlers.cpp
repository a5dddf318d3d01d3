#include "app/WindowedHandlers.h"

#include "app/CFlatFileDialog.h"
#include "data/RotationParamsDialogHandler.h"
#include "dialogs/estimation/CRotationParamsWindow.h"
#include "platform/qt/QtUserInteraction.h"

void InstallWindowedHandlers()
{
    InstallQtUserInteraction();
    static CFlatFileDialogHandler s_flatFileDialogs;
    SetFlatFileDialogHandler(&s_flatFileDialogs);
    InstallRotationParamsDialogHandler(std::make_unique<CRotationParamsWindowHandler>());
}
