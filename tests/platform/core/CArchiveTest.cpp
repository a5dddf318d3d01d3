#include "platform/core/CArchive.h"
#include "platform/core/CArray.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
std::vector<BYTE> Bytes(std::initializer_list<int> values)
{
    std::vector<BYTE> out;
    for (int v : values)
        out.push_back(static_cast<BYTE>(v));
    return out;
}
} // namespace

TEST(CArchiveEncoding, PrimitivesAreLittleEndianWithFixedWidths)
{
    std::vector<BYTE> buffer;
    {
        CArchive ar(buffer);
        ar << static_cast<BYTE>(0xAB) << static_cast<WORD>(0x1234) << static_cast<LONG>(-2)
           << static_cast<COLORREF>(RGB(1, 2, 3)) << 1.0;
    }
    const auto expected = Bytes({0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x03, 0x00, 0x00, 0x00,
                                 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F});
    EXPECT_EQ(buffer, expected);

    CArchive in(buffer.data(), buffer.size());
    BYTE b = 0;
    WORD w = 0;
    LONG l = 0;
    COLORREF c = 0;
    double d = 0;
    in >> b >> w >> l >> c >> d;
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(l, -2);
    EXPECT_EQ(c, RGB(1, 2, 3));
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(in.BytesLeft(), 0u);
}

struct StringLengthCase
{
    int length;
    std::vector<BYTE> prefix;
};

class CArchiveStringLength : public testing::TestWithParam<StringLengthCase>
{
};

TEST_P(CArchiveStringLength, PrefixClassAndRoundTrip)
{
    const auto& param = GetParam();
    const CString text(std::string(static_cast<size_t>(param.length), 'x'));
    std::vector<BYTE> buffer;
    {
        CArchive ar(buffer);
        ar << text;
    }
    ASSERT_EQ(buffer.size(), param.prefix.size() + static_cast<size_t>(param.length));
    EXPECT_TRUE(std::equal(param.prefix.begin(), param.prefix.end(), buffer.begin()));

    CArchive in(buffer.data(), buffer.size());
    CString back;
    in >> back;
    EXPECT_EQ(back, text);
    EXPECT_EQ(in.BytesLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    AllClasses, CArchiveStringLength,
    testing::Values(StringLengthCase{0, Bytes({0x00})}, StringLengthCase{254, Bytes({0xFE})},
                    StringLengthCase{255, Bytes({0xFF, 0xFF, 0x00})},
                    StringLengthCase{65533, Bytes({0xFF, 0xFD, 0xFF})},
                    StringLengthCase{65534, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
                    StringLengthCase{65535, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
                    StringLengthCase{70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})}),
    [](const testing::TestParamInfo<StringLengthCase>& caseInfo)
    { return "Length" + std::to_string(caseInfo.param.length); });

TEST(CArchiveEncoding, ArrayCountsUseTwoOrSixBytes)
{
    const struct
    {
        size_t count;
        std::vector<BYTE> bytes;
    } cases[] = {
        {0, Bytes({0x00, 0x00})},
        {0xFFFE, Bytes({0xFE, 0xFF})},
        {0xFFFF, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
        {0x12345, Bytes({0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00})},
    };
    for (const auto& c : cases)
    {
        std::vector<BYTE> buffer;
        CArchive ar(buffer);
        ar.WriteCount(c.count);
        EXPECT_EQ(buffer, c.bytes) << c.count;

        // Reading the count alone: zero bytes per element are needed after it.
        CArchive in(buffer.data(), buffer.size());
        EXPECT_EQ(in.ReadCount(0), c.count);
    }
}

TEST(CArchiveBounds, TruncatedReadsThrow)
{
    const auto bytes = Bytes({0x01, 0x02, 0x03});
    CArchive in(bytes.data(), bytes.size());
    LONG value = 0;
    EXPECT_THROW(in >> value, CArchiveException);

    const auto shortString = Bytes({0x05, 'a', 'b'});
    CArchive in2(shortString.data(), shortString.size());
    CString text;
    EXPECT_THROW(in2 >> text, CArchiveException);
}

TEST(CArchiveBounds, InflatedCountsThrowBeforeAllocating)
{
    const auto hugeString = Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0x7F, 'a'});
    CArchive in(hugeString.data(), hugeString.size());
    CString text;
    EXPECT_THROW(in >> text, CArchiveException);

    const auto hugeCount = Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0});
    CArchive in2(hugeCount.data(), hugeCount.size());
    EXPECT_THROW(in2.ReadCount(8), CArchiveException);
}

TEST(CArchiveBounds, WideStringMarkerIsRejected)
{
    const auto wide = Bytes({0xFF, 0xFE, 0xFF, 0x01, 'a', 0});
    CArchive in(wide.data(), wide.size());
    CString text;
    EXPECT_THROW(in >> text, CArchiveException);
}

TEST(CArchiveFont, SixtyBytesInFieldOrderAndBack)
{
    LOGFONT font;
    font.lfHeight = -120;
    font.lfWidth = 7;
    font.lfEscapement = 900;
    font.lfOrientation = 450;
    font.lfWeight = FW_BOLD;
    font.lfItalic = 1;
    font.lfUnderline = 2;
    font.lfStrikeOut = 3;
    font.lfCharSet = 4;
    font.lfOutPrecision = 5;
    font.lfClipPrecision = 6;
    font.lfQuality = 7;
    font.lfPitchAndFamily = 8;
    for (int i = 0; i < LF_FACESIZE; ++i)
        font.lfFaceName[i] = static_cast<char>('A' + i);

    std::vector<BYTE> buffer;
    {
        CArchive ar(buffer);
        ar << font;
    }
    std::vector<BYTE> expected = Bytes({0x88, 0xFF, 0xFF, 0xFF, 7, 0, 0, 0, 0x84, 0x03, 0, 0, 0xC2, 0x01,
                                        0,    0,    0xBC, 0x02, 0, 0, 1, 2, 3,    4,    5, 6, 7,    8});
    for (int i = 0; i < LF_FACESIZE; ++i)
        expected.push_back(static_cast<BYTE>('A' + i));
    EXPECT_EQ(buffer, expected);

    LOGFONT back;
    CArchive in(buffer.data(), buffer.size());
    in >> back;
    EXPECT_EQ(std::memcmp(&back, &font, sizeof(LOGFONT)), 0);

    CArchive truncated(buffer.data(), 59);
    EXPECT_THROW(truncated >> back, CArchiveException);
}

TEST(CArchiveBounds, IntCountsRefuseNegativeAndOversizedValues)
{
    std::vector<BYTE> buffer;
    {
        CArchive ar(buffer);
        ar.WriteIntCount(2);
        ar << 1.0 << 2.0;
    }
    EXPECT_EQ(buffer.size(), 4u + 16u);
    CArchive in(buffer.data(), buffer.size());
    EXPECT_EQ(in.ReadIntCount(8), 2u);

    CArchive tooMany(buffer.data(), buffer.size());
    EXPECT_THROW(tooMany.ReadIntCount(9), CArchiveException);

    const auto negative = Bytes({0xFF, 0xFF, 0xFF, 0xFF});
    CArchive in2(negative.data(), negative.size());
    EXPECT_THROW(in2.ReadIntCount(0), CArchiveException);

    std::vector<BYTE> out;
    CArchive ar(out);
    EXPECT_THROW(ar.WriteIntCount(-1), CArchiveException);
}

TEST(CArchiveExchange, GoesBothWaysInOneOrder)
{
    int count = 3;
    double value = 2.5;
    CString name = "DH";
    std::vector<BYTE> bytes;
    {
        CArchive ar(bytes);
        ar.Exchange(count, value, name);
    }
    EXPECT_EQ(bytes.size(), 4u + 8u + 3u);
    int countBack = 0;
    double valueBack = 0.0;
    CString nameBack;
    CArchive in(bytes.data(), bytes.size());
    in.Exchange(countBack, valueBack, nameBack);
    EXPECT_EQ(countBack, 3);
    EXPECT_EQ(valueBack, 2.5);
    EXPECT_EQ(nameBack, "DH");
}

TEST(CArchiveCounts, CountReadAsAFieldIsCheckedLikeAnIntCount)
{
    const std::vector<BYTE> bytes(16, 0);
    CArchive in(bytes.data(), bytes.size());
    EXPECT_NO_THROW(in.CheckIntCount(2, 8));
    EXPECT_THROW(in.CheckIntCount(3, 8), CArchiveException);
    EXPECT_THROW(in.CheckIntCount(-1, 0), CArchiveException);
}

TEST(CArchiveBounds, ExchangeIntCountSizesTheArrayToACheckedCount)
{
    CArray<double, double> stored;
    stored.SetSize(3);
    std::vector<BYTE> buffer;
    CArchive out(buffer);
    EXPECT_EQ(out.ExchangeIntCount(stored, 8), 3);
    EXPECT_EQ(buffer, Bytes({3, 0, 0, 0}));

    buffer.resize(buffer.size() + 3 * 8);
    CArray<double, double> loaded;
    CArchive in(buffer.data(), buffer.size());
    EXPECT_EQ(in.ExchangeIntCount(loaded, 8), 3);
    EXPECT_EQ(loaded.GetSize(), 3);

    CArchive tooMany(buffer.data(), buffer.size());
    EXPECT_THROW(tooMany.ExchangeIntCount(loaded, 9), CArchiveException);
}
