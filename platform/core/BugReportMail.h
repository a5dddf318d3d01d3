#pragma once
// The error report as an unsent mail: MIME headers, one plain-text part holding
// the trace report, quoted-printable, every line ended by CR LF.

#include "platform/core/CString.h"

// The support address that the report is addressed to.
inline constexpr const char* kSupportMailAddress = "support@veltrix-works.example";

// The whole mail around the report text (lines separated by "\n").
CString ComposeBugReportMail(const CString& strReport);

// Quoted-printable encoding of text whose lines are separated by "\n": "=",
// bytes outside printable ASCII and blanks at a line's end become "=XX", lines
// longer than 76 characters are broken by soft line breaks; lines end with CR LF.
CString EncodeQuotedPrintable(const CString& strText);
