#pragma once
// The modal "Rotation Parameters" dialog: an inverse flag, a centre of rotation
// and three angles. The caller fills the members, runs DoModal and reads them
// back after OK. Which window shows it is the installed
// RotationParamsDialogHandler's business, so the core reaches it without UI code.

#include "platform/core/Types.h"

class CParamsRotation;

class CDialogRotationParams
{
public:
    // The angles the dialog accepts, in degrees.
    static constexpr double kMinAngle = -360.0;
    static constexpr double kMaxAngle = 360.0;

    // IDOK with the members as the user left them, or IDCANCEL with the members
    // unchanged; IDCANCEL when no handler is installed.
    INT_PTR DoModal();

    int m_bInverse = 0; // "Inverse Rotation"
    double m_dCentreX = 0.0;
    double m_dCentreY = 0.0;
    double m_dCentreZ = 0.0;
    double m_dPhi = 0.0;   // "Phi (around rotated Y)"
    double m_dPsi = 0.0;   // "Psi (around rotated X)"
    double m_dTheta = 0.0; // "Theta (around Z)"
};

// Shows the dialog filled from the rotation and, on OK, stores its inverse flag,
// angles and centre back into it; the dialog's result.
INT_PTR EditRotation(CParamsRotation& rotation);
