#include "dialogs/analysis/GraphAppearanceRules.h"

#include <gtest/gtest.h>

TEST(GraphAppearanceRules, FontHeightsToTheFontDialogAndBack)
{
    struct Case
    {
        LONG nStored, nBound, nDialog, nStoredBack;
    };
    const Case cases[] = {
        {120, kTitleFontBound, 12, 120},
        {-15, kTitleFontBound, -2, -20}, // -1.5 truncates to -1, the
                                         // smallest size is 2
        {-7, kTitleFontBound, 2, 20},    // the tenth is 0, which counts as positive
        {450, kAxisFontBound, 30, 300},
        {-450, kAxisFontBound, -30, -300},
        {0, kLabelFontBound, 2, 20},
        {199, kLabelFontBound, 19, 190},
        {5000, kLabelFontBound, 20, 200},
    };
    for (const Case& c : cases)
    {
        const LONG nDialog = FontDialogHeight(c.nStored, c.nBound);
        EXPECT_EQ(nDialog, c.nDialog) << c.nStored;
        EXPECT_EQ(StoredFontHeight(nDialog, c.nBound), c.nStoredBack) << c.nStored;
    }
    // A size beyond the bound chosen in the dialog is stored at the bound.
    EXPECT_EQ(StoredFontHeight(72, kAxisFontBound), 300);
    EXPECT_EQ(StoredFontHeight(-1, kTitleFontBound), -20);
}

TEST(GraphAppearanceRules, MarkerSizesShownInPointsAndStoredInTenths)
{
    struct Case
    {
        LONG nStored, nShown, nDirectionShown;
    };
    const Case cases[] = {
        {60, 6, 6}, {5, 2, 4}, {30, 3, 4}, {40, 4, 4}, {250, 20, 20}, {200, 20, 20}, {-10, 2, 4},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ShownMarkerSize(c.nStored), c.nShown) << c.nStored;
        EXPECT_EQ(ShownDirectionMarkerSize(c.nStored), c.nDirectionShown) << c.nStored;
    }
    struct StoreCase
    {
        LONG nShown, nStored, nDirectionStored;
    };
    const StoreCase stores[] = {{8, 80, 80}, {25, 200, 200}, {1, 20, 40},
                                {3, 30, 40}, {2, 20, 40},    {20, 200, 200}};
    for (const StoreCase& c : stores)
    {
        EXPECT_EQ(StoredMarkerSize(c.nShown), c.nStored) << c.nShown;
        EXPECT_EQ(StoredDirectionMarkerSize(c.nShown), c.nDirectionStored) << c.nShown;
    }
}
