#pragma once
// What shows the "Rotation Parameters" dialog. The application installs the
// windowed implementation at start-up, tests a scripted one. With none
// installed every such dialog is cancelled.

#include "platform/core/Types.h"

#include <memory>

class CDialogRotationParams;

class RotationParamsDialogHandler
{
public:
    virtual ~RotationParamsDialogHandler() = default;

    // Shows the dialog over the members of dialog and returns IDOK with them
    // edited, or IDCANCEL with them unchanged.
    virtual INT_PTR RunRotationParamsDialog(CDialogRotationParams& dialog) = 0;
};

// Installs pHandler (null: none) and returns the one it replaces.
std::unique_ptr<RotationParamsDialogHandler>
InstallRotationParamsDialogHandler(std::unique_ptr<RotationParamsDialogHandler> pHandler);
RotationParamsDialogHandler* GetRotationParamsDialogHandler();
