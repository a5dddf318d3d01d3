#include "platform/core/BugReportMail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> SplitCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// Decodes quoted-printable lines as a mail reader does: soft breaks join
// lines, "=XX" gives its byte; lines are joined by "\n".
std::string DecodeQuotedPrintable(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
    {
        bool bSoft = false;
        for (size_t i = 0; i < line.size(); ++i)
        {
            if (line[i] != '=')
            {
                text += line[i];
                continue;
            }
            if (i + 1 == line.size())
            {
                bSoft = true;
                break;
            }
            text += static_cast<char>(std::stoi(line.substr(i + 1, 2), nullptr, 16));
            i += 2;
        }
        if (!bSoft)
            text += '\n';
    }
    text.pop_back();
    return text;
}
} // namespace

TEST(BugReportMail, IsMultipartMimeWithThePartsTextsAndCrLfLineEnds)
{
    const std::string mail =
        ComposeBugReportMail("\nInner()\n\nOuter()\n     [called by FILE / NEW]\n").str();
    for (size_t i = 0; i < mail.size(); ++i)
    {
        if (mail[i] == '\n')
        {
            ASSERT_EQ(mail[i - 1], '\r') << "bare line feed at byte " << i;
        }
    }

    const std::vector<std::string> lines = SplitCrLf(mail);
    const std::vector<std::string> head = {
        "To: \"Veltrix Works Inc.\" <support@veltrix-works.example>",
        "Subject: Veltrix+ bug",
        "MIME-Version: 1.0",
        "Content-Type: multipart/alternative;",
        "\tboundary=\"----=_NextPart_000_002E_01C5C45B.D001E3E0\"",
        "X-Priority: 3",
        "X-MSMail-Priority: Normal",
        "X-Unsent: 1",
        "",
        "------=_NextPart_000_002E_01C5C45B.D001E3E0",
        "Content-Type: text/plain;",
        "\tcharset=\"iso-8859-1\"",
        "Content-Transfer-Encoding: quoted-printable",
        "",
        "Comments :",
        "",
        "",
        std::string(47, '-'),
        "",
        "Inner()",
        "",
        "Outer()",
        "     [called by FILE / NEW]",
        "",
        "",
        std::string(47, '-'),
        "------=_NextPart_000_002E_01C5C45B.D001E3E0--",
        "",
    };
    EXPECT_EQ(lines, head);
}

TEST(BugReportMail, QuotedPrintableKeepsLinesShortAndDecodesToTheText)
{
    const std::string longName =
        "ProjectSettings::operator=(ProjectSettings &p)" + std::string(70, 'x') + "\t ";
    const std::string text = "a=b\n" + longName + "\n\xE9t\xE9\nend ";
    const std::string encoded = EncodeQuotedPrintable(CString(text)).str();
    const std::vector<std::string> lines = SplitCrLf(encoded);
    for (const std::string& line : lines)
    {
        EXPECT_LE(line.size(), 76u) << line;
        EXPECT_TRUE(line.empty() || (line.back() != ' ' && line.back() != '\t')) << line;
        for (unsigned char ch : line)
            EXPECT_TRUE((ch >= 32 && ch <= 126) || ch == '\t') << line;
    }
    EXPECT_EQ(lines.front(), "a=3Db");
    EXPECT_EQ(lines.back(), "end=20");
    EXPECT_EQ(DecodeQuotedPrintable(lines), text);
}
