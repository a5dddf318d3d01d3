#include "platform/core/WmfBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace
{
// Record functions of the Windows metafile format.
constexpr std::uint16_t META_EOF = 0x0000;
constexpr std::uint16_t META_SAVEDC = 0x001E;
constexpr std::uint16_t META_SETBKMODE = 0x0102;
constexpr std::uint16_t META_SETMAPMODE = 0x0103;
constexpr std::uint16_t META_SETPOLYFILLMODE = 0x0106;
constexpr std::uint16_t META_RESTOREDC = 0x0127;
constexpr std::uint16_t META_SELECTOBJECT = 0x012D;
constexpr std::uint16_t META_SETTEXTALIGN = 0x012E;
constexpr std::uint16_t META_DELETEOBJECT = 0x01F0;
constexpr std::uint16_t META_SETBKCOLOR = 0x0201;
constexpr std::uint16_t META_SETTEXTCOLOR = 0x0209;
constexpr std::uint16_t META_SETWINDOWORG = 0x020B;
constexpr std::uint16_t META_SETWINDOWEXT = 0x020C;
constexpr std::uint16_t META_LINETO = 0x0213;
constexpr std::uint16_t META_MOVETO = 0x0214;
constexpr std::uint16_t META_CREATEPENINDIRECT = 0x02FA;
constexpr std::uint16_t META_CREATEFONTINDIRECT = 0x02FB;
constexpr std::uint16_t META_CREATEBRUSHINDIRECT = 0x02FC;
constexpr std::uint16_t META_POLYGON = 0x0324;
constexpr std::uint16_t META_POLYLINE = 0x0325;
constexpr std::uint16_t META_INTERSECTCLIPRECT = 0x0416;
constexpr std::uint16_t META_ELLIPSE = 0x0418;
constexpr std::uint16_t META_RECTANGLE = 0x041B;
constexpr std::uint16_t META_TEXTOUT = 0x0521;

constexpr std::uint16_t ALTERNATE = 1;
constexpr std::uint32_t PLACEABLE_KEY = 0x9AC6CDD7;
// Words of a record before its parameters: its size (two words) and its function.
constexpr std::uint32_t RECORD_HEADER_WORDS = 3;
constexpr std::uint16_t METAFILE_HEADER_WORDS = 9;
constexpr std::uint16_t METAFILE_VERSION = 0x0300;
// A polyline record holds at most this many points; a longer one is split.
constexpr size_t MAX_RECORD_POINTS = 8000;

// Coordinates and sizes are 16-bit in the records.
std::uint16_t Word(LONG value)
{
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp<LONG>(value, -32768, 32767)));
}

std::uint16_t LowWord(std::uint32_t value)
{
    return static_cast<std::uint16_t>(value & 0xFFFF);
}

std::uint16_t HighWord(std::uint32_t value)
{
    return static_cast<std::uint16_t>(value >> 16);
}

LONG Rounded(double value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<LONG>(std::lround(std::clamp(value, -32768.0, 32767.0)));
}

// Bytes packed two to a word, low byte first, the last word padded with 0.
void AppendBytes(std::vector<std::uint16_t>& aWords, const std::vector<unsigned char>& aBytes)
{
    for (size_t i = 0; i < aBytes.size(); i += 2)
    {
        const std::uint16_t high = i + 1 < aBytes.size() ? aBytes[i + 1] : 0;
        aWords.push_back(static_cast<std::uint16_t>(aBytes[i] | (high << 8)));
    }
}

// The metafile's text is in the Western code page: UTF-8 becomes Latin-1, and
// a character beyond it a question mark.
std::vector<unsigned char> ToLatin1(std::string_view text)
{
    std::vector<unsigned char> aBytes;
    for (size_t i = 0; i < text.size();)
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t nLength = 1;
        unsigned int code = lead;
        if (lead >= 0xC0 && lead < 0xE0 && i + 1 < text.size())
        {
            nLength = 2;
            code = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
        }
        else if (lead >= 0xE0)
        {
            nLength = lead < 0xF0 ? 3 : 4;
            code = 0x100; // beyond Latin-1
        }
        else if (lead >= 0x80)
            code = '?';
        aBytes.push_back(code <= 0xFF ? static_cast<unsigned char>(code) : '?');
        i += nLength;
    }
    return aBytes;
}

bool SamePen(const DevicePen& a, const DevicePen& b)
{
    return a.nStyle == b.nStyle && a.nWidth == b.nWidth && a.crColor == b.crColor;
}

bool SameBrush(const DeviceBrush& a, const DeviceBrush& b)
{
    return a.nStyle == b.nStyle && (a.nStyle == BS_NULL || a.crColor == b.crColor);
}

bool SameFont(const LOGFONT& a, const LOGFONT& b)
{
    return std::memcmp(&a, &b, sizeof(LOGFONT)) == 0;
}

bool SameRect(const RECT& a, const RECT& b)
{
    return a == b;
}
} // namespace

WmfBackend::WmfBackend(const DrawBackend& attributes)
    : m_attributes(attributes), m_sizeFrame{attributes.GetDeviceCaps(HORZRES),
                                            attributes.GetDeviceCaps(VERTRES)}
{
    // The picture's logical space is the device's pixels, so that a reader
    // scales it to whatever size it shows it at.
    Record(META_SETMAPMODE, {MM_ANISOTROPIC});
    Record(META_SETWINDOWORG, {0, 0});
    Record(META_SETWINDOWEXT, {Word(m_sizeFrame.cy), Word(m_sizeFrame.cx)});
    Record(META_SETPOLYFILLMODE, {ALTERNATE});
}

int WmfBackend::GetDeviceCaps(int nIndex) const
{
    return m_attributes.GetDeviceCaps(nIndex);
}

SIZE WmfBackend::GetTextExtent(const LOGFONT& font, std::string_view text) const
{
    return m_attributes.GetTextExtent(font, text);
}

std::vector<unsigned char> WmfBackend::Bytes() const
{
    std::vector<std::uint16_t> aWords;
    const std::uint16_t aPlaceable[10] = {LowWord(PLACEABLE_KEY),
                                          HighWord(PLACEABLE_KEY),
                                          0,
                                          0,
                                          0,
                                          Word(m_sizeFrame.cx),
                                          Word(m_sizeFrame.cy),
                                          Word(std::max(1, GetDeviceCaps(LOGPIXELSX))),
                                          0,
                                          0};
    std::uint16_t checksum = 0;
    for (const std::uint16_t w : aPlaceable)
        checksum ^= w;
    aWords.assign(std::begin(aPlaceable), std::end(aPlaceable));
    aWords.push_back(checksum);

    const std::uint32_t nTotalWords =
        METAFILE_HEADER_WORDS + static_cast<std::uint32_t>(m_aRecords.size()) + RECORD_HEADER_WORDS;
    const auto nObjects = static_cast<std::uint16_t>(std::max<size_t>(1, m_aSlotUsed.size()));
    const std::uint32_t nMaxRecord = std::max(m_nMaxRecordWords, RECORD_HEADER_WORDS);
    const std::uint16_t aHeader[METAFILE_HEADER_WORDS] = {1, // in memory
                                                          METAFILE_HEADER_WORDS,
                                                          METAFILE_VERSION,
                                                          LowWord(nTotalWords),
                                                          HighWord(nTotalWords),
                                                          nObjects,
                                                          LowWord(nMaxRecord),
                                                          HighWord(nMaxRecord),
                                                          0};
    aWords.insert(aWords.end(), std::begin(aHeader), std::end(aHeader));
    aWords.insert(aWords.end(), m_aRecords.begin(), m_aRecords.end());
    aWords.insert(aWords.end(), {LowWord(RECORD_HEADER_WORDS), HighWord(RECORD_HEADER_WORDS), META_EOF});

    std::vector<unsigned char> aBytes;
    aBytes.reserve(aWords.size() * 2);
    for (const std::uint16_t w : aWords)
    {
        aBytes.push_back(static_cast<unsigned char>(w & 0xFF));
        aBytes.push_back(static_cast<unsigned char>(w >> 8));
    }
    return aBytes;
}

// --- Records ---

void WmfBackend::Record(std::uint16_t wFunction, const std::vector<std::uint16_t>& aParams)
{
    const auto nWords = static_cast<std::uint32_t>(RECORD_HEADER_WORDS + aParams.size());
    m_nMaxRecordWords = std::max(m_nMaxRecordWords, nWords);
    m_aRecords.insert(m_aRecords.end(), {LowWord(nWords), HighWord(nWords), wFunction});
    m_aRecords.insert(m_aRecords.end(), aParams.begin(), aParams.end());
}

void WmfBackend::RecordPoints(std::uint16_t wFunction, std::span<const POINT> aPoints)
{
    std::vector<std::uint16_t> aParams{static_cast<std::uint16_t>(aPoints.size())};
    for (const POINT& point : aPoints)
        aParams.insert(aParams.end(), {Word(point.x), Word(point.y)});
    Record(wFunction, aParams);
}

// Rectangles are stored bottom, right, top, left.
void WmfBackend::RecordRect(std::uint16_t wFunction, const RECT& rect)
{
    Record(wFunction, {Word(rect.bottom), Word(rect.right), Word(rect.top), Word(rect.left)});
}

// --- Object table ---

int WmfBackend::CreateObject(std::uint16_t wFunction, const std::vector<std::uint16_t>& aParams)
{
    // A new object takes the lowest free place of the table, as a reader fills it.
    const auto free = std::find(m_aSlotUsed.begin(), m_aSlotUsed.end(), false);
    const auto nSlot = static_cast<int>(free - m_aSlotUsed.begin());
    if (free == m_aSlotUsed.end())
        m_aSlotUsed.push_back(true);
    else
        *free = true;
    Record(wFunction, aParams);
    Record(META_SELECTOBJECT, {static_cast<std::uint16_t>(nSlot)});
    return nSlot;
}

void WmfBackend::DeleteObject(int nSlot)
{
    Record(META_DELETEOBJECT, {static_cast<std::uint16_t>(nSlot)});
    m_aSlotUsed[static_cast<size_t>(nSlot)] = false;
}

void WmfBackend::Replace(int nCurrentSlot, int nSlot)
{
    if (nCurrentSlot >= 0 && nCurrentSlot != nSlot)
    {
        if (m_bClip)
            m_aDeleteOnRestore.push_back(nCurrentSlot);
        else
            DeleteObject(nCurrentSlot);
    }
}

void WmfBackend::RestoreAttributes()
{
    // The restored state selects the objects of its time: the current ones
    // come back before any replaced one goes, so no selected object is deleted.
    for (const int nSlot :
         {m_pen ? m_pen->nSlot : -1, m_brush ? m_brush->nSlot : -1, m_font ? m_font->nSlot : -1})
        if (nSlot >= 0)
            Record(META_SELECTOBJECT, {static_cast<std::uint16_t>(nSlot)});
    for (const int nSlot : std::exchange(m_aDeleteOnRestore, {}))
        DeleteObject(nSlot);
    m_crText.reset();
    m_crBk.reset();
    m_nBkMode.reset();
    m_nTextAlign.reset();
}

// --- Attributes ---

// A clip is set inside a saved state, so that restoring it removes the clip.
void WmfBackend::PrepareClip(const DrawState& state)
{
    if (state.bClip == m_bClip && (!m_bClip || SameRect(state.rcClip, m_rcClip)))
        return;
    if (m_bClip)
    {
        Record(META_RESTOREDC, {static_cast<std::uint16_t>(-1)});
        m_bClip = false;
        RestoreAttributes();
    }
    if (state.bClip)
    {
        Record(META_SAVEDC, {});
        RecordRect(META_INTERSECTCLIPRECT, state.rcClip);
        m_bClip = true;
        m_rcClip = state.rcClip;
    }
}

void WmfBackend::PreparePen(const DevicePen& pen)
{
    if (m_pen && SamePen(m_pen->attributes, pen))
        return;
    const std::uint16_t nStyle = pen.nStyle >= PS_SOLID && pen.nStyle <= PS_INSIDEFRAME
                                     ? static_cast<std::uint16_t>(pen.nStyle)
                                     : static_cast<std::uint16_t>(PS_SOLID);
    const int nSlot = CreateObject(META_CREATEPENINDIRECT, {nStyle, Word(std::max(0, pen.nWidth)), 0,
                                                            LowWord(pen.crColor), HighWord(pen.crColor)});
    Replace(m_pen ? m_pen->nSlot : -1, nSlot);
    m_pen = Selected<DevicePen>{pen, nSlot};
}

void WmfBackend::PrepareBrush(const DeviceBrush& brush)
{
    if (m_brush && SameBrush(m_brush->attributes, brush))
        return;
    const auto nStyle = static_cast<std::uint16_t>(brush.nStyle == BS_NULL ? BS_NULL : BS_SOLID);
    const int nSlot =
        CreateObject(META_CREATEBRUSHINDIRECT, {nStyle, LowWord(brush.crColor), HighWord(brush.crColor), 0});
    Replace(m_brush ? m_brush->nSlot : -1, nSlot);
    m_brush = Selected<DeviceBrush>{brush, nSlot};
}

void WmfBackend::PrepareFont(const LOGFONT& font)
{
    if (m_font && SameFont(m_font->attributes, font))
        return;
    std::vector<std::uint16_t> aParams{Word(font.lfHeight), Word(font.lfWidth), Word(font.lfEscapement),
                                       Word(font.lfOrientation), Word(font.lfWeight)};
    std::vector<unsigned char> aBytes{font.lfItalic,  font.lfUnderline,     font.lfStrikeOut,
                                      font.lfCharSet, font.lfOutPrecision,  font.lfClipPrecision,
                                      font.lfQuality, font.lfPitchAndFamily};
    const size_t nFace = strnlen(font.lfFaceName, LF_FACESIZE - 1);
    aBytes.insert(aBytes.end(), font.lfFaceName, font.lfFaceName + nFace);
    aBytes.push_back(0);
    AppendBytes(aParams, aBytes);
    const int nSlot = CreateObject(META_CREATEFONTINDIRECT, aParams);
    Replace(m_font ? m_font->nSlot : -1, nSlot);
    m_font = Selected<LOGFONT>{font, nSlot};
}

void WmfBackend::PrepareBackground(const DrawState& state)
{
    if (m_nBkMode != state.nBkMode)
    {
        Record(META_SETBKMODE, {static_cast<std::uint16_t>(state.nBkMode)});
        m_nBkMode = state.nBkMode;
    }
    if (m_crBk != state.crBk)
    {
        Record(META_SETBKCOLOR, {LowWord(state.crBk), HighWord(state.crBk)});
        m_crBk = state.crBk;
    }
}

void WmfBackend::PrepareText(const DrawState& state)
{
    PrepareClip(state);
    PrepareFont(state.font);
    PrepareBackground(state);
    if (m_crText != state.crText)
    {
        Record(META_SETTEXTCOLOR, {LowWord(state.crText), HighWord(state.crText)});
        m_crText = state.crText;
    }
    if (m_nTextAlign != state.nTextAlign)
    {
        Record(META_SETTEXTALIGN, {static_cast<std::uint16_t>(state.nTextAlign)});
        m_nTextAlign = state.nTextAlign;
    }
}

void WmfBackend::PrepareFigure(const DrawState& state)
{
    PrepareClip(state);
    PreparePen(state.pen);
    PrepareBrush(state.brush);
    // The background fills the gaps of dashed lines.
    PrepareBackground(state);
}

// --- Drawing ---

void WmfBackend::DrawLine(const DrawState& state, POINT ptFrom, POINT ptTo)
{
    PrepareFigure(state);
    Record(META_MOVETO, {Word(ptFrom.y), Word(ptFrom.x)});
    Record(META_LINETO, {Word(ptTo.y), Word(ptTo.x)});
}

void WmfBackend::DrawPolyline(const DrawState& state, std::span<const POINT> aPoints)
{
    if (aPoints.size() < 2)
        return;
    PrepareFigure(state);
    // Pieces share their end points, so the line stays unbroken.
    for (size_t nStart = 0; nStart + 1 < aPoints.size(); nStart += MAX_RECORD_POINTS - 1)
        RecordPoints(META_POLYLINE,
                     aPoints.subspan(nStart, std::min(MAX_RECORD_POINTS, aPoints.size() - nStart)));
}

void WmfBackend::DrawPolygon(const DrawState& state, std::span<const POINT> aPoints)
{
    if (aPoints.size() < 2)
        return;
    PrepareFigure(state);
    RecordPoints(META_POLYGON, aPoints.first(std::min(aPoints.size(), MAX_RECORD_POINTS)));
}

void WmfBackend::DrawRectangle(const DrawState& state, const RECT& rect)
{
    PrepareFigure(state);
    RecordRect(META_RECTANGLE, rect);
}

void WmfBackend::DrawEllipse(const DrawState& state, const RECT& rect)
{
    PrepareFigure(state);
    RecordRect(META_ELLIPSE, rect);
}

void WmfBackend::FillRect(const DrawState& state, const RECT& rect, COLORREF crColor)
{
    PrepareClip(state);
    PreparePen(DevicePen{PS_NULL, 0, crColor});
    PrepareBrush(DeviceBrush{BS_SOLID, crColor});
    // Without a pen a rectangle leaves out its last column and row.
    RecordRect(META_RECTANGLE, RECT{rect.left, rect.top, rect.right + 1, rect.bottom + 1});
}

void WmfBackend::DrawText(const DrawState& state, POINT ptRef, std::string_view text)
{
    if (text.empty())
        return;
    PrepareText(state);
    const std::vector<unsigned char> aText = ToLatin1(text);
    std::vector<std::uint16_t> aParams{static_cast<std::uint16_t>(aText.size())};
    AppendBytes(aParams, aText);
    aParams.insert(aParams.end(), {Word(ptRef.y), Word(ptRef.x)});
    Record(META_TEXTOUT, aParams);
}

void WmfBackend::DrawMarker(const DrawState& state, const MarkerShape& shape)
{
    PrepareClip(state);
    const DevicePen pen{PS_SOLID, Rounded(shape.dStrokeWidth), shape.crColor};
    for (const MarkerPart& part : shape.aParts)
    {
        PreparePen(pen);
        PrepareBrush(DeviceBrush{part.bFilled ? BS_SOLID : BS_NULL, shape.crColor});
        std::vector<POINT> aPoints;
        for (const MarkerPoint& p : part.aPoints)
            aPoints.push_back(POINT{Rounded(p.x), Rounded(p.y)});
        switch (part.kind)
        {
        case MarkerPartKind::Polygon:
            if (aPoints.size() >= 2)
                RecordPoints(META_POLYGON, aPoints);
            break;
        case MarkerPartKind::Ellipse:
            if (aPoints.size() == 2)
                RecordRect(META_ELLIPSE,
                           RECT{std::min(aPoints[0].x, aPoints[1].x), std::min(aPoints[0].y, aPoints[1].y),
                                std::max(aPoints[0].x, aPoints[1].x), std::max(aPoints[0].y, aPoints[1].y)});
            break;
        case MarkerPartKind::Lines:
            for (size_t i = 0; i + 1 < aPoints.size(); i += 2)
            {
                Record(META_MOVETO, {Word(aPoints[i].y), Word(aPoints[i].x)});
                Record(META_LINETO, {Word(aPoints[i + 1].y), Word(aPoints[i + 1].x)});
            }
            break;
        }
    }
}
