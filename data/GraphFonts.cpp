#include "data/GraphFonts.h"

#include "platform/core/CFont.h"

LOGFONT CourierNewFont(LONG nHeight)
{
    LOGFONT font;
    font.lfHeight = nHeight;
    font.lfWeight = FW_NORMAL;
    SetFaceName(font, "Courier New");
    return font;
}
