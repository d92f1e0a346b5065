#pragma once
// A memory context with a black bitmap of its own selected, for tests that draw and then look at the pixels or at
// what was recorded.

#include "platform/win/DrawingRecord.h"
#include "platform/win/WinGdi.h"

class MemoryCanvas
{
public:
    MemoryCanvas(int width, int height)
        : m_dc(CreateCompatibleDC(nullptr)), m_bitmap(CreateCompatibleBitmap(m_dc, width, height)),
          m_previous(SelectObject(m_dc, m_bitmap))
    {
    }
    ~MemoryCanvas()
    {
        SelectObject(m_dc, m_previous);
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;

    HDC Dc() const { return m_dc; }
    HBITMAP Bitmap() const { return m_bitmap; }
    COLORREF At(int x, int y) const { return GetPixel(m_dc, x, y); }
    const Headless::DrawingRecord& Record() const { return Headless::RecordOf(m_bitmap); }

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_previous;
};
