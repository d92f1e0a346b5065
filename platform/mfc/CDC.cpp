/*
 * Wraps a device context handle. Drawing and state calls pass m_hDC to the GDI function of the
 * same name, and the overloads for rectangles, points and strings unpack their argument and call
 * the plain form. Attach and Detach change m_hDC and the handle map together, so that FromHandle
 * can lead from a handle back to its object. The object deletes the context it holds when it is
 * destroyed, so a context that must be released in another way has to be detached first.
 */
#include "platform/mfc/CDC.h"

#include "platform/mfc/CBitmap.h"
#include "platform/mfc/CBrush.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/CPen.h"
#include "platform/mfc/CRgn.h"
#include "platform/mfc/CString.h"
#include "platform/win/WinUserDraw.h"

IMPLEMENT_DYNAMIC(CDC, CObject)

namespace {

// Lets the calls below take a null object and pass GDI a null handle without a test of their own.
HGDIOBJ HandleOf(const CGdiObject* object)
{
    return object ? object->GetSafeHandle() : nullptr;
}

HDC HandleOf(const CDC* dc)
{
    return dc ? dc->GetSafeHdc() : nullptr;
}

} // namespace

CDC::~CDC()
{
    // An object without a context makes no GDI call here, as DeleteDC tests m_hDC first.
    DeleteDC();
}

CDC* CDC::FromHandle(HDC handle)
{
    return Mfc::detail::DcMap::Instance().FromHandle<CDC>(handle);
}

BOOL CDC::Attach(HDC handle)
{
    // An object holds one context at a time; a second Attach answers FALSE and leaves the first in
    // place.
    if (m_hDC || !handle) return FALSE;
    m_hDC = handle;
    Mfc::detail::DcMap::Instance().AddPermanent(handle, this);
    return TRUE;
}

HDC CDC::Detach()
{
    const HDC handle = m_hDC;
    // The map entry goes along with the handle; left behind, it would lead FromHandle to an object
    // that no longer holds that context.
    if (handle) Mfc::detail::DcMap::Instance().RemovePermanent(handle, this);
    m_hDC = nullptr;
    return handle;
}

BOOL CDC::DeleteDC()
{
    // Detach runs before the GDI call, as its argument, so neither m_hDC nor the map still names
    // the context once it is deleted.
    return m_hDC ? ::DeleteDC(Detach()) : FALSE;
}

BOOL CDC::CreateCompatibleDC(CDC* reference)
{
    // A null reference gives a memory context that suits the screen.
    return Attach(::CreateCompatibleDC(HandleOf(reference)));
}

CPen* CDC::SelectObject(CPen* pen)
{
    // The answer is the pen selected before. Callers keep it and select it back before they delete
    // the new pen, because a pen must not be deleted while a context uses it. The brush, font and
    // bitmap forms work the same way.
    return CPen::FromHandle(static_cast<HPEN>(::SelectObject(m_hDC, HandleOf(pen))));
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    return CBrush::FromHandle(static_cast<HBRUSH>(::SelectObject(m_hDC, HandleOf(brush))));
}

CFont* CDC::SelectObject(CFont* font)
{
    return CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, HandleOf(font))));
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    // GDI takes a bitmap only into a memory context, and only into one context at a time.
    return CBitmap::FromHandle(static_cast<HBITMAP>(::SelectObject(m_hDC, HandleOf(bitmap))));
}

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    return CGdiObject::FromHandle(::SelectObject(m_hDC, HandleOf(object)));
}

int CDC::SelectObject(CRgn* region)
{
    // A region is not swapped like the other objects: GDI copies it as the clip region, so the
    // answer is a region type such as SIMPLEREGION and there is no former object to select back.
    return SelectClipRgn(region);
}

CGdiObject* CDC::SelectStockObject(int index)
{
    // Stock objects belong to the system, so there is nothing for the caller to delete.
    return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(index)));
}

CPen* CDC::GetCurrentPen() const
{
    return CPen::FromHandle(static_cast<HPEN>(::GetCurrentObject(m_hDC, OBJ_PEN)));
}

CBrush* CDC::GetCurrentBrush() const
{
    return CBrush::FromHandle(static_cast<HBRUSH>(::GetCurrentObject(m_hDC, OBJ_BRUSH)));
}

CFont* CDC::GetCurrentFont() const
{
    return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT)));
}

CBitmap* CDC::GetCurrentBitmap() const
{
    return CBitmap::FromHandle(static_cast<HBITMAP>(::GetCurrentObject(m_hDC, OBJ_BITMAP)));
}

UINT CDC::RealizePalette()
{
    return ::RealizePalette(m_hDC);
}

int CDC::SaveDC()
{
    // The answer is the level to give RestoreDC later; 0 means failure.
    return ::SaveDC(m_hDC);
}

BOOL CDC::RestoreDC(int level)
{
    // A positive level is one that SaveDC answered, and restoring it drops the later saves too; -1
    // undoes the latest save.
    return ::RestoreDC(m_hDC, level);
}

int CDC::GetDeviceCaps(int index) const
{
    return ::GetDeviceCaps(m_hDC, index);
}

COLORREF CDC::SetTextColor(COLORREF colour)
{
    return ::SetTextColor(m_hDC, colour);
}

COLORREF CDC::GetTextColor() const
{
    return ::GetTextColor(m_hDC);
}

COLORREF CDC::SetBkColor(COLORREF colour)
{
    return ::SetBkColor(m_hDC, colour);
}

COLORREF CDC::GetBkColor() const
{
    return ::GetBkColor(m_hDC);
}

int CDC::SetBkMode(int mode)
{
    return ::SetBkMode(m_hDC, mode);
}

int CDC::GetBkMode() const
{
    return ::GetBkMode(m_hDC);
}

UINT CDC::SetTextAlign(UINT align)
{
    return ::SetTextAlign(m_hDC, align);
}

UINT CDC::GetTextAlign() const
{
    return ::GetTextAlign(m_hDC);
}

int CDC::SetStretchBltMode(int mode)
{
    return ::SetStretchBltMode(m_hDC, mode);
}

int CDC::GetStretchBltMode() const
{
    return ::GetStretchBltMode(m_hDC);
}

int CDC::SelectClipRgn(CRgn* region)
{
    // A null region removes the clip region, so drawing is no longer limited by it.
    return ::SelectClipRgn(m_hDC, region ? static_cast<HRGN>(*region) : nullptr);
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    return ::IntersectClipRect(m_hDC, left, top, right, bottom);
}

int CDC::IntersectClipRect(LPCRECT rect)
{
    // The edges are read straight from rect, so it must not be null; this holds for the other
    // overloads that unpack a rectangle too.
    return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom);
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom)
{
    return ::ExcludeClipRect(m_hDC, left, top, right, bottom);
}

int CDC::ExcludeClipRect(LPCRECT rect)
{
    return ExcludeClipRect(rect->left, rect->top, rect->right, rect->bottom);
}

int CDC::GetClipBox(LPRECT box) const
{
    return ::GetClipBox(m_hDC, box);
}

CPoint CDC::MoveTo(int x, int y)
{
    // Zeroed first, so that a failed call answers (0, 0) and not stray values.
    POINT previous{};
    ::MoveToEx(m_hDC, x, y, &previous);
    return previous;
}

CPoint CDC::MoveTo(POINT point)
{
    return MoveTo(point.x, point.y);
}

BOOL CDC::LineTo(int x, int y)
{
    // The line stops just short of the end point, whose own pixel is not drawn, and the current
    // position moves there.
    return ::LineTo(m_hDC, x, y);
}

BOOL CDC::LineTo(POINT point)
{
    return LineTo(point.x, point.y);
}

BOOL CDC::Polyline(const POINT* points, int count)
{
    return ::Polyline(m_hDC, points, count);
}

BOOL CDC::Polygon(const POINT* points, int count)
{
    // The last point is joined to the first and the inside is filled with the current brush;
    // Polyline does neither.
    return ::Polygon(m_hDC, points, count);
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    return ::Rectangle(m_hDC, left, top, right, bottom);
}

BOOL CDC::Rectangle(LPCRECT rect)
{
    return Rectangle(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    return ::Ellipse(m_hDC, left, top, right, bottom);
}

BOOL CDC::Ellipse(LPCRECT rect)
{
    return Ellipse(rect->left, rect->top, rect->right, rect->bottom);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF colour)
{
    return ::SetPixel(m_hDC, x, y, colour);
}

COLORREF CDC::GetPixel(int x, int y) const
{
    // A point outside the clip region gives CLR_INVALID, which is not a colour.
    return ::GetPixel(m_hDC, x, y);
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    ::FillRect(m_hDC, rect, brush ? static_cast<HBRUSH>(*brush) : nullptr);
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    ::FrameRect(m_hDC, rect, brush ? static_cast<HBRUSH>(*brush) : nullptr);
}

// The background colour of the context stays set to this colour afterwards, so callers that draw
// opaque text next must set their own again.
void CDC::FillSolidRect(LPCRECT rect, COLORREF colour)
{
    ::SetBkColor(m_hDC, colour);
    // The brush is handed to FillRect and never selected into the context, so it can be deleted
    // straight after the fill.
    const HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(m_hDC, rect, brush);
    ::DeleteObject(brush);
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF colour)
{
    // Right and bottom lie just outside the filled area: x 10 and width 5 give edges 10 and 15 and
    // fill columns 10 to 14.
    const RECT rect = {x, y, x + width, y + height};
    FillSolidRect(&rect, colour);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

// Draws a frame one pixel thick from four filled strips and leaves the inside alone. Since each
// strip goes through FillSolidRect, the background colour ends up as bottomRight.
void CDC::Draw3dRect(int x, int y, int width, int height, COLORREF topLeft, COLORREF bottomRight)
{
    // The top and left strips stop one pixel short, and the other two run the full length and own
    // the shared corners. At (0, 0) with size 10 by 6, the top covers columns 0 to 8 and the left
    // rows 0 to 4, while column 9 and row 5 are wholly bottomRight.
    FillSolidRect(x, y, width - 1, 1, topLeft);
    FillSolidRect(x, y, 1, height - 1, topLeft);
    FillSolidRect(x + width - 1, y, 1, height, bottomRight);
    FillSolidRect(x, y + height - 1, width, 1, bottomRight);
}

BOOL CDC::DrawEdge(LPRECT rect, UINT edge, UINT flags)
{
    return ::DrawEdge(m_hDC, rect, edge, flags);
}

BOOL CDC::DrawFrameControl(LPRECT rect, UINT type, UINT state)
{
    return ::DrawFrameControl(m_hDC, rect, type, state);
}

void CDC::DrawFocusRect(LPCRECT rect)
{
    ::DrawFocusRect(m_hDC, rect);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR text, int length)
{
    return ::TextOut(m_hDC, x, y, text, length);
}

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    // The count comes from the string itself, because TextOut does not look for a terminator.
    return TextOut(x, y, text, text.GetLength());
}

int CDC::DrawText(LPCTSTR text, int length, LPRECT rect, UINT format)
{
    // With DT_CALCRECT nothing is drawn and the measured size is written into rect, so the
    // caller's rectangle can change.
    return ::DrawText(m_hDC, text, length, rect, format);
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format)
{
    return DrawText(text, text.GetLength(), rect, format);
}

CSize CDC::GetTextExtent(LPCTSTR text, int length) const
{
    // Zeroed so that a failed measurement answers an empty size.
    SIZE size{};
    ::GetTextExtentPoint32(m_hDC, text, length, &size);
    return size;
}

CSize CDC::GetTextExtent(const CString& text) const
{
    return GetTextExtent(text, text.GetLength());
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC metrics) const
{
    return ::GetTextMetrics(m_hDC, metrics);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop)
{
    // A null source becomes a null handle, which suits only raster operations that read no source,
    // such as PATCOPY.
    return ::BitBlt(m_hDC, x, y, width, height, HandleOf(source), sourceX, sourceY, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                     int sourceHeight, DWORD rop)
{
    // When the sizes differ, the stretch mode of this context, not of the source, decides how rows
    // and columns are combined.
    return ::StretchBlt(m_hDC, x, y, width, height, HandleOf(source), sourceX, sourceY, sourceWidth, sourceHeight, rop);
}

BOOL CDC::TransparentBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                         int sourceHeight, UINT transparent)
{
    // Source pixels of exactly the transparent colour are skipped and the destination shows
    // through; a near match is still copied.
    return ::TransparentBlt(m_hDC, x, y, width, height, HandleOf(source), sourceX, sourceY, sourceWidth, sourceHeight,
                            transparent);
}
