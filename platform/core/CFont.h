#pragma once
// A font described by its LOGFONT; lfHeight is in the logical units of the device
// context it is drawn in (negative: the character height, as point fonts make it).

#include "platform/core/CGdiObject.h"
#include "platform/core/GdiTypes.h"

class CDC;

class CFont : public CGdiObject
{
public:
    BOOL CreateFontIndirect(const LOGFONT* pLogFont);
    // nPointSize in tenths of a point. The height is converted for pDC's resolution
    // and mapping; without a device context, for a 96-dpi screen in MM_TEXT.
    BOOL CreatePointFont(int nPointSize, const char* pszFaceName, CDC* pDC = nullptr);
    // As CreatePointFont, with every other member taken from pLogFont, whose
    // lfHeight is in tenths of a point.
    BOOL CreatePointFontIndirect(const LOGFONT* pLogFont, CDC* pDC = nullptr);

    int GetLogFont(LOGFONT* pLogFont) const;
    const LOGFONT& GetLogFont() const { return m_logFont; }

private:
    LOGFONT m_logFont;
};

// Copies pszFaceName into the face name of logFont, cut to fit with its terminator.
void SetFaceName(LOGFONT& logFont, const char* pszFaceName);
