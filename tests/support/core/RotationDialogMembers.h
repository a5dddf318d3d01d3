#pragma once
// Rotation Parameters dialogs for tests: one filled member by member, and the
// comparison of every member.

#include "data/CDialogRotationParams.h"

#include <gtest/gtest.h>

// The members in their order: inverse flag, centre, then phi, psi and theta.
inline CDialogRotationParams Filled(int bInverse, double dCentreX, double dCentreY, double dCentreZ,
                                    double dPhi, double dPsi, double dTheta)
{
    CDialogRotationParams dialog;
    dialog.m_bInverse = bInverse;
    dialog.m_dCentreX = dCentreX;
    dialog.m_dCentreY = dCentreY;
    dialog.m_dCentreZ = dCentreZ;
    dialog.m_dPhi = dPhi;
    dialog.m_dPsi = dPsi;
    dialog.m_dTheta = dTheta;
    return dialog;
}

inline void ExpectSameMembers(const CDialogRotationParams& actual, const CDialogRotationParams& expected)
{
    EXPECT_EQ(actual.m_bInverse, expected.m_bInverse);
    EXPECT_EQ(actual.m_dCentreX, expected.m_dCentreX);
    EXPECT_EQ(actual.m_dCentreY, expected.m_dCentreY);
    EXPECT_EQ(actual.m_dCentreZ, expected.m_dCentreZ);
    EXPECT_EQ(actual.m_dPhi, expected.m_dPhi);
    EXPECT_EQ(actual.m_dPsi, expected.m_dPsi);
    EXPECT_EQ(actual.m_dTheta, expected.m_dTheta);
}
