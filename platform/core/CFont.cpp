#include "platform/core/CFont.h"

#include "platform/core/CDC.h"

#include <cstring>

namespace
{
// Resolution assumed for fonts made without a device context.
constexpr int SCREEN_LOGPIXELS = 96;
} // namespace

void SetFaceName(LOGFONT& logFont, const char* pszFaceName)
{
    std::memset(logFont.lfFaceName, 0, sizeof(logFont.lfFaceName));
    if (pszFaceName)
        std::strncpy(logFont.lfFaceName, pszFaceName, LF_FACESIZE - 1);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* pLogFont)
{
    if (!pLogFont)
        return FALSE;
    m_logFont = *pLogFont;
    m_bCreated = true;
    return TRUE;
}

BOOL CFont::CreatePointFont(int nPointSize, const char* pszFaceName, CDC* pDC)
{
    LOGFONT logFont;
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfHeight = nPointSize;
    SetFaceName(logFont, pszFaceName);
    return CreatePointFontIndirect(&logFont, pDC);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* pLogFont, CDC* pDC)
{
    if (!pLogFont)
        return FALSE;
    LOGFONT logFont = *pLogFont;
    const int nLogPixelsY = pDC ? pDC->GetDeviceCaps(LOGPIXELSY) : SCREEN_LOGPIXELS;
    // Tenths of a point to device pixels, then the same distance in logical units
    // measured from the logical origin, so that any mapping gives a positive height.
    POINT pt{0, MulDiv(nLogPixelsY, logFont.lfHeight, 720)};
    POINT ptOrigin{0, 0};
    if (pDC)
    {
        pDC->DPtoLP(&pt);
        pDC->DPtoLP(&ptOrigin);
    }
    logFont.lfHeight = -std::abs(pt.y - ptOrigin.y);
    return CreateFontIndirect(&logFont);
}

int CFont::GetLogFont(LOGFONT* pLogFont) const
{
    if (!m_bCreated || !pLogFont)
        return 0;
    *pLogFont = m_logFont;
    return static_cast<int>(sizeof(LOGFONT));
}
