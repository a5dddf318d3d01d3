#pragma once
// A project whose one assay, Cu, has the value limits 0 to 10 in its three
// analyses, with composites loaded, beside a composites file whose Cu runs
// from 100 to 200: the file a settings sheet's "Browse ..." takes as an
// external distribution. What the project holds of Cu's limits, to see that
// such a load leaves them alone.

#include "data/AssayInfo.h"
#include "data/CompositeSet.h"
#include "data/ProjectSettings.h"
#include "platform/core/MessageBox.h"
#include "support/TempDir.h"
#include "support/base/ScriptedFlatFileDialogs.h"
#include "support/core/CompositeProject.h"
#include "support/core/SimulationTestProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <array>

class DistributionFileProject
{
public:
    DistributionFileProject()
    {
        UseProject(0, {{"Cu", -999.0}});
        AddComposite(g_compositeSet, 1.0, 1.0, 0.0, 2.5);
        AddComposite(g_compositeSet, 9.0, 4.0, 0.0, 7.5);
        AssayInfo& cu = g_projectSettings.m_aAssays[0];
        cu.m_dVarioMinValue = cu.m_dHistMinValue = cu.m_dScatMinValue = 0.0;
        cu.m_dVarioMaxValue = cu.m_dHistMaxValue = cu.m_dScatMaxValue = 10.0;
        cu.m_bNormalizedVariogram = 1;
        g_projectSettings.m_bCompositesLoaded = 1;
        m_file = m_dir.Write("distribution.csv",
                             "Name,X,Y,Z,Cu\nA,110,200,5,100\nB,100,230,-7,150\nC,97,196,0,200\n");
    }

    // The file is the next one chosen, its coordinates not rotated.
    void ChooseFileNext() const
    {
        ScriptedFlatFileDialogs::Install().ChooseFile(m_file.str());
        ScriptedInteraction::Installed().QueueAnswer(IDNO);
    }

    // Cu's limits: variogram, histogram and scattergram, each minimum then maximum.
    static std::array<double, 6> CopperLimits()
    {
        const AssayInfo& cu = g_projectSettings.m_aAssays[0];
        return {cu.m_dVarioMinValue, cu.m_dVarioMaxValue, cu.m_dHistMinValue,
                cu.m_dHistMaxValue,  cu.m_dScatMinValue,  cu.m_dScatMaxValue};
    }
    static constexpr std::array<double, 6> kProjectLimits = {0.0, 10.0, 0.0, 10.0, 0.0, 10.0};

private:
    TempDir m_dir;
    CString m_file;
};
