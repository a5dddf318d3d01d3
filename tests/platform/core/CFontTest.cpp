#include "platform/core/CFont.h"
#include "platform/core/CDC.h"
#include "platform/core/RecordingBackend.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
struct PointFontCase
{
    const char* name;
    int nLogPixels;
    bool bViewMapping; // the graph view's 32000 x 32000 window over 800 x 600 pixels
    int nPointSize;    // tenths of a point
    LONG lfHeight;     // worked out by hand
};

// pixels = round(dpi * tenths / 720); in the view's mapping, logical = round(pixels * 32000 / 600).
const PointFontCase POINT_FONT_CASES[] = {
    {"TenPointsOnScreen", 96, false, 100, -13},            // 13.33
    {"FourPointMarker", 96, false, 40, -5},                // 5.33
    {"SixPointMarker", 96, false, 60, -8},                 // 8
    {"TenPointsInTheView", 96, true, 100, -693},           // 13 px -> 693.3
    {"TwentyPointsOnAPrinter", 600, false, 200, -167},     // 166.67
    {"TwentyPointsOnAPrinterView", 600, true, 200, -8907}, // 167 px -> 8906.7
};

class CFontPointSize : public testing::TestWithParam<PointFontCase>
{
};
} // namespace

TEST_P(CFontPointSize, HeightIsTheCharacterHeightInLogicalUnits)
{
    const PointFontCase& c = GetParam();
    RecordingBackend backend(c.nLogPixels);
    CDC dc(backend);
    if (c.bViewMapping)
    {
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(32000, 32000);
        dc.SetViewportExt(800, 600);
    }
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(c.nPointSize, "Veltrix", &dc));
    LOGFONT logFont;
    ASSERT_EQ(font.GetLogFont(&logFont), static_cast<int>(sizeof(LOGFONT)));
    EXPECT_EQ(logFont.lfHeight, c.lfHeight);
    EXPECT_STREQ(logFont.lfFaceName, "Veltrix");
}

INSTANTIATE_TEST_SUITE_P(Cases, CFontPointSize, testing::ValuesIn(POINT_FONT_CASES),
                         [](const testing::TestParamInfo<PointFontCase>& caseInfo)
                         { return caseInfo.param.name; });

TEST(CFont, PointFontIndirectKeepsEveryOtherMember)
{
    LOGFONT record;
    record.lfHeight = 100;
    record.lfEscapement = 3250;
    record.lfOrientation = 3250;
    record.lfWeight = FW_BOLD;
    record.lfItalic = 1;
    SetFaceName(record, "Courier New");
    record.lfFaceName[20] = 'z'; // bytes after the terminator travel with the record

    CFont font;
    ASSERT_TRUE(font.CreatePointFontIndirect(&record)); // no context: a 96-dpi screen
    const LOGFONT& made = font.GetLogFont();
    EXPECT_EQ(made.lfHeight, -13);
    EXPECT_EQ(made.lfEscapement, 3250);
    EXPECT_EQ(made.lfOrientation, 3250);
    EXPECT_EQ(made.lfWeight, FW_BOLD);
    EXPECT_EQ(made.lfItalic, 1);
    EXPECT_EQ(std::memcmp(made.lfFaceName, record.lfFaceName, LF_FACESIZE), 0);
}

TEST(CFont, FaceNamesAreCutToFitWithTheirTerminator)
{
    LOGFONT logFont;
    SetFaceName(logFont, "A face name that is much longer than thirty-one characters");
    EXPECT_EQ(std::strlen(logFont.lfFaceName), static_cast<size_t>(LF_FACESIZE - 1));
    CFont uncreated;
    EXPECT_EQ(uncreated.GetLogFont(&logFont), 0);
}
