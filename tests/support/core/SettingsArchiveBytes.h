#pragma once
// What the graph settings records share in their archives and defaults, built
// by hand for tests: fonts as their 60 bytes and fixed-column layouts as a row
// count and rows, with the default layouts of the screening files.

#include "data/ColumnLayout.h"
#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "support/core/ExpectedBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

inline LOGFONT Font(LONG nHeight, LONG nWeight, const char* pszFace)
{
    LOGFONT font;
    font.lfHeight = nHeight;
    font.lfWeight = nWeight;
    std::strncpy(font.lfFaceName, pszFace, LF_FACESIZE - 1);
    return font;
}

inline bool SameBytes(const LOGFONT& a, const LOGFONT& b)
{
    return std::memcmp(&a, &b, sizeof(LOGFONT)) == 0;
}

// A font as its 60 archived bytes: height, width, escapement, orientation,
// weight, eight single bytes, then the 32 bytes of the face name.
inline void AppendFont(ExpectedBytes& bytes, std::int32_t nHeight, std::int32_t nWidth, std::int32_t nWeight,
                       BYTE nItalic, const std::string& face)
{
    bytes.Int32(nHeight).Int32(nWidth).Int32(0).Int32(0).Int32(nWeight);
    bytes.Byte(nItalic);
    for (int i = 0; i < 7; ++i)
        bytes.Byte(0);
    char faceName[32] = {};
    face.copy(faceName, face.size());
    bytes.Raw(faceName, sizeof(faceName));
}

struct LayoutRow
{
    std::string name;
    std::int32_t position, length, decimals;
};

inline void AppendLayout(ExpectedBytes& bytes, const std::vector<LayoutRow>& rows)
{
    bytes.Int32(static_cast<std::int32_t>(rows.size()));
    for (const LayoutRow& row : rows)
        bytes.ShortString(row.name).Int32(row.position).Int32(row.length).Int32(row.decimals);
}

inline const std::vector<LayoutRow> kDefaultBlockLayout = {
    {"IX (Column)", 1, 3, 0}, {"IY (Row)", 4, 3, 0}, {"IZ (Bench)", 7, 3, 0}};
inline const std::vector<LayoutRow> kDefaultDigLayout = {
    {"X Coordinate", 2, 10, 0}, {"Y Coordinate", 12, 10, 0}, {"Z Coordinate", 22, 10, 0}};

inline void ExpectLayout(const ColumnLayout& layout, const std::vector<LayoutRow>& expected)
{
    const auto nRows = static_cast<INT_PTR>(expected.size());
    ASSERT_EQ(layout.m_astrNames.GetSize(), nRows);
    ASSERT_EQ(layout.m_anPositions.GetSize(), nRows);
    ASSERT_EQ(layout.m_anLengths.GetSize(), nRows);
    ASSERT_EQ(layout.m_anDecimals.GetSize(), nRows);
    for (INT_PTR i = 0; i < nRows; ++i)
    {
        const LayoutRow& row = expected[static_cast<size_t>(i)];
        EXPECT_EQ(layout.m_astrNames[i], row.name.c_str()) << i;
        EXPECT_EQ(layout.m_anPositions[i], row.position) << i;
        EXPECT_EQ(layout.m_anLengths[i], row.length) << i;
        EXPECT_EQ(layout.m_anDecimals[i], row.decimals) << i;
    }
}
