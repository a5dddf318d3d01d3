#include "platform/core/BugReportMail.h"

namespace
{
const char* const kBoundary = "----=_NextPart_000_002E_01C5C45B.D001E3E0";
const char* const kCrLf = "\r\n";
constexpr int kMaxEncodedLine = 76;

bool IsLiteral(unsigned char ch)
{
    return (ch >= 33 && ch <= 126 && ch != '=') || ch == ' ' || ch == '\t';
}

CString Escaped(unsigned char ch)
{
    CString strCode;
    strCode.Format("=%02X", ch);
    return strCode;
}

// One line of text, without its line end.
CString EncodeLine(const std::string& line)
{
    CString strEncoded;
    int nLength = 0;
    for (size_t i = 0; i < line.size(); ++i)
    {
        const unsigned char ch = static_cast<unsigned char>(line[i]);
        const bool bLast = i + 1 == line.size();
        // A blank at the end of a line would be taken away by mail transport.
        const CString strPiece = IsLiteral(ch) && !(bLast && (ch == ' ' || ch == '\t'))
                                     ? CString(static_cast<char>(ch))
                                     : Escaped(ch);
        // Room is kept for the "=" of a soft break, except after the last piece.
        const int nRoom = bLast ? kMaxEncodedLine : kMaxEncodedLine - 1;
        if (nLength + strPiece.GetLength() > nRoom)
        {
            strEncoded += "=";
            strEncoded += kCrLf;
            nLength = 0;
        }
        strEncoded += strPiece;
        nLength += strPiece.GetLength();
    }
    return strEncoded;
}
} // namespace

CString EncodeQuotedPrintable(const CString& strText)
{
    CString strEncoded;
    const std::string& text = strText.str();
    size_t nStart = 0;
    while (nStart <= text.size())
    {
        const size_t nEnd = text.find('\n', nStart);
        const size_t nStop = nEnd == std::string::npos ? text.size() : nEnd;
        strEncoded += EncodeLine(text.substr(nStart, nStop - nStart));
        if (nEnd == std::string::npos)
            break;
        strEncoded += kCrLf;
        nStart = nEnd + 1;
    }
    return strEncoded;
}

CString ComposeBugReportMail(const CString& strReport)
{
    const CString strRule('-', 47);
    CString strMail;
    strMail.Format("To: \"Veltrix Works Inc.\" <%s>\r\n", kSupportMailAddress);
    strMail += "Subject: Veltrix+ bug\r\n";
    strMail += "MIME-Version: 1.0\r\n";
    // The parameters continue their header on lines of their own, which
    // mail requires to begin with a blank.
    strMail += "Content-Type: multipart/alternative;\r\n";
    strMail.AppendFormat("\tboundary=\"%s\"\r\n", kBoundary);
    strMail += "X-Priority: 3\r\n";
    strMail += "X-MSMail-Priority: Normal\r\n";
    strMail += "X-Unsent: 1\r\n";
    strMail += kCrLf;
    strMail.AppendFormat("--%s\r\n", kBoundary);
    strMail += "Content-Type: text/plain;\r\n";
    strMail += "\tcharset=\"iso-8859-1\"\r\n";
    strMail += "Content-Transfer-Encoding: quoted-printable\r\n";
    strMail += kCrLf;

    CString strBody = "Comments :\n\n\n";
    strBody += strRule + "\n";
    strBody += strReport + "\n\n";
    strBody += strRule;
    strMail += EncodeQuotedPrintable(strBody);
    strMail += kCrLf;
    strMail.AppendFormat("--%s--\r\n", kBoundary);
    return strMail;
}
