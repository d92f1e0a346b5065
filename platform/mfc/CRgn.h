#pragma once
// A region, for clipping and hit tests; regions are unions of rectangles.

#include "platform/mfc/CGdiObject.h"

class CRgn : public CGdiObject
{
public:
    static CRgn* FromHandle(HRGN handle);
    operator HRGN() const { return static_cast<HRGN>(m_hObject); }
    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(LPCRECT rect);
    void SetRectRgn(int left, int top, int right, int bottom);
    void SetRectRgn(LPCRECT rect);
    // The region becomes first combined with second; the answer is its complexity, or ERROR.
    int CombineRgn(const CRgn* first, const CRgn* second, int mode);
    int CopyRgn(const CRgn* source);
    int OffsetRgn(int dx, int dy);
    int OffsetRgn(POINT delta);
    int GetRgnBox(LPRECT box) const;
    BOOL PtInRegion(int x, int y) const;
    BOOL PtInRegion(POINT point) const;
    BOOL RectInRegion(LPCRECT rect) const;

    DECLARE_DYNAMIC(CRgn)
};
