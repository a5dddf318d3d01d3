#include "data/LoadDataItem.h"

#include "platform/core/CArchive.h"
#include "support/core/ExpectedBytes.h"

#include <gtest/gtest.h>

TEST(LoadDataItem, DefaultsAndArchiveInFieldOrder)
{
    LoadDataItem item;
    EXPECT_EQ(item.m_nIndex, -1);
    EXPECT_EQ(item.m_dValue, -1.0);
    EXPECT_EQ(item.m_nCode, -1);

    item.m_strName = "X";
    item.m_nIndex = 1;
    item.m_strText = "col";
    item.m_dValue = 2.5;
    item.m_nCode = 3;
    std::vector<BYTE> bytes;
    CArchive out(bytes);
    item.Serialize(out);
    EXPECT_EQ(bytes,
              ExpectedBytes().ShortString("X").Int32(1).ShortString("col").Double(2.5).Int32(3).Bytes());

    LoadDataItem loaded;
    CArchive in(bytes.data(), bytes.size());
    loaded.Serialize(in);
    EXPECT_EQ(loaded.m_strName, "X");
    EXPECT_EQ(loaded.m_nIndex, 1);
    EXPECT_EQ(loaded.m_strText, "col");
    EXPECT_EQ(loaded.m_dValue, 2.5);
    EXPECT_EQ(loaded.m_nCode, 3);
}
