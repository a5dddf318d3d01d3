#include "statistics/StoredExperimentalVariograms.h"

#include "data/ProjectSettings.h"
#include "platform/core/MessageBox.h"
#include "statistics/VariogramSettingsChanges.h"
#include "support/platform/ScriptedInteraction.h"

#include <gtest/gtest.h>

namespace
{
constexpr const char* kAssayMessage =
    "The assay in that stored direction is not valid.\nThe direction can not be "
    "loaded.";
constexpr const char* kParametersMessage =
    "The stored direction parameters do not match\nthe currently defined "
    "direction of that name.\nThe direction can not be loaded.";

// Point i of kind k and assay a of a direction: (tag + 100 k + 10 a + i, i, 0).
DPoint3D Point(double dTag, int k, int a, int i)
{
    return DPoint3D(dTag + 100 * k + 10 * a + i, i, 0);
}

Direction MakeDirection(const char* pszName, double dTag)
{
    Direction direction(2);
    direction.m_strName = pszName;
    direction.m_nNbLags = 3;
    direction.m_dAzimuth = 45;
    direction.m_dDip = 5;
    direction.m_dTolerance = 22.5;
    direction.m_dLag = 10;
    direction.SizeTables(3, 2);
    direction.m_aGraphPoints.SetSize(4);
    for (int k = 0; k < 4; ++k)
    {
        direction.m_aGraphPoints[k].SetSize(2);
        for (int a = 0; a < 2; ++a)
            for (int i = 0; i < 3; ++i)
                direction.m_aGraphPoints[k][a].Add(Point(dTag, k, a, i));
    }
    return direction;
}

// Assays "Cu" and "Au", direction N45 (tag 1000); the logarithmic points of Au
// of N45 stored, then the current N45 given points of tag 5000.
ProjectSettings StoredProject()
{
    ProjectSettings settings;
    settings.m_nNbAssays = 2;
    settings.m_aAssays.SetSize(2);
    settings.m_aAssays[0].m_strName = "Cu";
    settings.m_aAssays[1].m_strName = "Au";
    settings.m_aDirections.Add(MakeDirection("N45", 1000));
    settings.m_nNbDirections = 1;
    EXPECT_TRUE(StoreExperimentalVariogram(settings, 0, 1, 1));
    settings.m_aDirections[0] = MakeDirection("N45", 5000);
    return settings;
}

void ExpectPoints(const Direction& direction, int k, int a, double dTag)
{
    ASSERT_EQ(direction.m_aGraphPoints[k][a].GetSize(), 3) << k << " " << a;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(direction.m_aGraphPoints[k][a][i], Point(dTag, k, a, i)) << k << " " << a << " " << i;
}
} // namespace

TEST(RestoreExperimentalVariogram, YesReplacesOnlyTheStoredKindAndAssayAndNoNothing)
{
    ProjectSettings settings = StoredProject();
    ScriptedInteraction& scripted = ScriptedInteraction::Installed();
    scripted.QueueAnswer(IDNO);
    EXPECT_FALSE(RestoreExperimentalVariogram(settings, 0));
    for (int k = 0; k < 4; ++k)
        for (int a = 0; a < 2; ++a)
            ExpectPoints(settings.m_aDirections[0], k, a, 5000);

    scripted.QueueAnswer(IDYES);
    EXPECT_TRUE(RestoreExperimentalVariogram(settings, 0));
    for (int k = 0; k < 4; ++k)
        for (int a = 0; a < 2; ++a)
            ExpectPoints(settings.m_aDirections[0], k, a, k == 1 && a == 1 ? 1000 : 5000);
    ASSERT_EQ(scripted.Messages().size(), 2u);
    EXPECT_EQ(scripted.Messages()[0].strText,
              "Replace the current values for this direction/component/assay with the saved values?");
    EXPECT_EQ(scripted.Messages()[0].nType, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(scripted.UnscriptedCount(), 0);
}

TEST(RestoreExperimentalVariogram, ADirectionOfAnotherNameIsAppendedWithZerosWhereEmptied)
{
    ProjectSettings settings = StoredProject();
    settings.m_aDirections[0].m_strName = "E";
    EXPECT_TRUE(RestoreExperimentalVariogram(settings, 0));
    ASSERT_EQ(settings.m_aDirections.GetSize(), 2);
    EXPECT_EQ(settings.m_nNbDirections, 1);
    const Direction& added = settings.m_aDirections[1];
    EXPECT_EQ(added.m_strName, "N45");
    for (int k = 0; k < 4; ++k)
        for (int a = 0; a < 2; ++a)
        {
            if ((k == 1 && a == 1) || k == 3)
                ExpectPoints(added, k, a, 1000);
            else
            {
                ASSERT_EQ(added.m_aGraphPoints[k][a].GetSize(), 3);
                for (const DPoint3D& point : added.m_aGraphPoints[k][a])
                    EXPECT_EQ(point, DPoint3D(0, 0, 0));
            }
        }
    EXPECT_TRUE(ScriptedInteraction::Installed().Messages().empty());
}

TEST(RestoreExperimentalVariogram, RefusedWithItsMessageAndNothingChanged)
{
    const struct
    {
        const char* pszCase;
        void (*change)(ProjectSettings&);
        const char* pszMessage;
    } cases[] = {
        {"assay renamed", [](ProjectSettings& s) { s.m_aAssays[1].m_strName = "Ag"; }, kAssayMessage},
        {"copy without the assay",
         [](ProjectSettings& s) { s.m_aSavedDirections[0].m_aGraphPoints[1].SetSize(1); }, kAssayMessage},
        {"copy short of lags",
         [](ProjectSettings& s) { s.m_aSavedDirections[0].m_aGraphPoints[1][1].SetSize(2); }, kAssayMessage},
        {"copy of an unknown kind", [](ProjectSettings& s) { s.m_aSavedDirections[0].m_nStoredType = 3; },
         kAssayMessage},
        {"other lag", [](ProjectSettings& s) { s.m_aDirections[0].m_dLag = 10.5; }, kParametersMessage},
        {"other tolerance", [](ProjectSettings& s) { s.m_aDirections[0].m_dTolerance = 20; },
         kParametersMessage},
        {"other lag count", [](ProjectSettings& s) { s.m_aDirections[0].m_nNbLags = 4; }, kParametersMessage},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        ScriptedInteraction& scripted = ScriptedInteraction::Install();
        ProjectSettings settings = StoredProject();
        c.change(settings);
        const ProjectSettings before = settings;
        EXPECT_FALSE(RestoreExperimentalVariogram(settings, 0));
        ASSERT_EQ(scripted.Messages().size(), 1u);
        EXPECT_EQ(scripted.Messages()[0].strText, c.pszMessage);
        EXPECT_EQ(scripted.Messages()[0].nType, static_cast<UINT>(MB_ICONEXCLAMATION));
        ASSERT_EQ(settings.m_aDirections.GetSize(), before.m_aDirections.GetSize());
        for (int k = 0; k < 4; ++k)
            for (int a = 0; a < 2; ++a)
                EXPECT_EQ(settings.m_aDirections[0].m_aGraphPoints[k][a].GetSize(),
                          before.m_aDirections[0].m_aGraphPoints[k][a].GetSize());
        ExpectPoints(settings.m_aDirections[0], 1, 1, 5000);
    }
}
