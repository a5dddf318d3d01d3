#pragma once
// The running main window with a project whose variogram is shown: Cu grows
// along X on a 6 x 6 grid, 10 apart, so that its variogram rises; one
// east-west direction of 4 lags of 10 is calculated and drawn once.

#include "data/ProjectSettings.h"
#include "platform/core/MessageBox.h"
#include "support/app/RunningMainWindow.h"
#include "support/base/ScriptedFlatFileDialogs.h"
#include "support/core/VariogramTestProject.h"
#include "support/platform/ScriptedInteraction.h"

#include <sstream>
#include <string>

class VariogramShownWindow : public RunningMainWindow
{
protected:
    static std::string CompositeTable()
    {
        std::ostringstream table;
        table << "Name,X,Y,Z,Cu\n";
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                table << "S" << i << "_" << j << "," << 10 * i << "," << 10 * j << ",0,"
                      << 1.0 + 0.1 * i + 0.02 * j << "\n";
        return table.str();
    }

    void VariogramShown() const
    {
        NewProject({"Cu"});
        ImportComposites(CompositeTable());
        g_projectSettings.m_bSettingsDefined = 1;
        OpenDataLimits(g_projectSettings);
        AddTestDirection(g_projectSettings, "EW", 4, 90.0, 0.0, 22.5, 10.0);
        ASSERT_TRUE(Command(ID_VARIOGRAMS_CREATEPAIRS));
        ASSERT_EQ(g_projectSettings.m_bVariogramsCalculated, 1);
        Draw();
    }

    CVeltrixDoc& Document() const { return *View().GetDocument(); }
};
