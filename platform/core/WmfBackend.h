#pragma once
// A drawing back-end that records a Windows metafile: every call becomes the
// standard records (objects, attributes, figures, text, clipping) in device
// pixels, and Bytes() gives the file, a placeable metafile that other programs
// read. Like the framework's metafile context it has an attribute device: the
// resolution, the size and the text metrics are those of that back-end (the
// screen, for a graph copied from the view).

#include "platform/core/DrawBackend.h"

#include <cstdint>
#include <optional>
#include <vector>

class WmfBackend : public DrawBackend
{
public:
    // The attribute back-end must outlive this one; its HORZRES x VERTRES pixels
    // are the picture's frame.
    explicit WmfBackend(const DrawBackend& attributes);

    // The whole file: the placeable header, the metafile header, the records
    // drawn so far and the end record.
    std::vector<unsigned char> Bytes() const;

    int GetDeviceCaps(int nIndex) const override;
    SIZE GetTextExtent(const LOGFONT& font, std::string_view text) const override;
    void DrawLine(const DrawState& state, POINT ptFrom, POINT ptTo) override;
    void DrawPolyline(const DrawState& state, std::span<const POINT> aPoints) override;
    void DrawPolygon(const DrawState& state, std::span<const POINT> aPoints) override;
    void DrawRectangle(const DrawState& state, const RECT& rect) override;
    void DrawEllipse(const DrawState& state, const RECT& rect) override;
    void FillRect(const DrawState& state, const RECT& rect, COLORREF crColor) override;
    void DrawText(const DrawState& state, POINT ptRef, std::string_view text) override;
    void DrawMarker(const DrawState& state, const MarkerShape& shape) override;

private:
    // One selected object of the metafile's object table. Every one is made
    // with both members given (clang 14 cannot build a member template's
    // default member initializer here).
    template <class Attributes> struct Selected
    {
        Attributes attributes;
        int nSlot;
    };

    void Record(std::uint16_t wFunction, const std::vector<std::uint16_t>& aParams);
    void RecordPoints(std::uint16_t wFunction, std::span<const POINT> aPoints);
    void RecordRect(std::uint16_t wFunction, const RECT& rect);

    // Brings the metafile's clip, pen, brush and the attributes a figure or a
    // text uses to those of the call, recording only what changed.
    void PrepareClip(const DrawState& state);
    void PreparePen(const DevicePen& pen);
    void PrepareBrush(const DeviceBrush& brush);
    void PrepareFont(const LOGFONT& font);
    void PrepareText(const DrawState& state);
    void PrepareBackground(const DrawState& state);
    void PrepareFigure(const DrawState& state);

    int CreateObject(std::uint16_t wFunction, const std::vector<std::uint16_t>& aParams);
    // Drops the object of slot nCurrentSlot (-1 for none) that nSlot replaces.
    void Replace(int nCurrentSlot, int nSlot);
    void DeleteObject(int nSlot);
    // After the saved context came back: selects the current objects again and
    // records the attributes anew at their next use.
    void RestoreAttributes();

    const DrawBackend& m_attributes;
    SIZE m_sizeFrame;
    std::vector<std::uint16_t> m_aRecords;
    std::uint32_t m_nMaxRecordWords = 0;
    std::vector<bool> m_aSlotUsed;
    // Objects replaced while the context was saved: the saved state may still
    // select them, so they are deleted once it is restored.
    std::vector<int> m_aDeleteOnRestore;

    std::optional<Selected<DevicePen>> m_pen;
    std::optional<Selected<DeviceBrush>> m_brush;
    std::optional<Selected<LOGFONT>> m_font;
    std::optional<COLORREF> m_crText;
    std::optional<COLORREF> m_crBk;
    std::optional<int> m_nBkMode;
    std::optional<UINT> m_nTextAlign;
    bool m_bClip = false;
    RECT m_rcClip;
};
