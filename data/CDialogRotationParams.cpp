#include "data/CDialogRotationParams.h"

#include "data/CParamsRotation.h"
#include "data/RotationParamsDialogHandler.h"
#include "platform/core/MessageBox.h"

INT_PTR CDialogRotationParams::DoModal()
{
    RotationParamsDialogHandler* pHandler = GetRotationParamsDialogHandler();
    if (!pHandler)
        return IDCANCEL;
    return pHandler->RunRotationParamsDialog(*this);
}

INT_PTR EditRotation(CParamsRotation& rotation)
{
    CDialogRotationParams dialog;
    const DPoint3D centre = rotation.GetCentre();
    dialog.m_bInverse = rotation.GetInverse();
    dialog.m_dTheta = rotation.GetTheta();
    dialog.m_dPhi = rotation.GetPhi();
    dialog.m_dPsi = rotation.GetPsi();
    dialog.m_dCentreX = centre.m_dX;
    dialog.m_dCentreY = centre.m_dY;
    dialog.m_dCentreZ = centre.m_dZ;
    const INT_PTR nResult = dialog.DoModal();
    if (nResult == IDCANCEL)
        return nResult;
    rotation.SetInverse(dialog.m_bInverse);
    rotation.SetAngles(dialog.m_dTheta, dialog.m_dPhi, dialog.m_dPsi);
    rotation.SetCentre(DPoint3D(dialog.m_dCentreX, dialog.m_dCentreY, dialog.m_dCentreZ));
    return nResult;
}
