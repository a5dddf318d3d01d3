#include "view/FittedFont.h"

#include "platform/core/CDC.h"
#include "platform/core/CFont.h"

namespace
{
// Each try takes a font this much smaller, down to about a quarter of its size.
constexpr double kFontShrink = 0.9;
constexpr int kFontTries = 12;
} // namespace

LOGFONT SelectFittedFont(CDC& dc, const LOGFONT& lfStored, CFont& font, const std::function<bool()>& fits)
{
    LOGFONT lf = lfStored;
    for (int nTry = 0; nTry < kFontTries; ++nTry)
    {
        font.CreatePointFontIndirect(&lf, &dc);
        dc.SelectObject(&font);
        if (fits() || nTry + 1 == kFontTries)
            break;
        lf.lfHeight = static_cast<LONG>(lf.lfHeight * kFontShrink);
    }
    return lf;
}
