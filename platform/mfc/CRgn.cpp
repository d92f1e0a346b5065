/*
 * Forwards region work to GDI: the two create methods make a new region and give its handle to
 * Attach, and the others pass the attached handle through the HRGN conversion. A region therefore
 * has to be created or attached before it is changed, combined into or queried.
 */
#include "platform/mfc/CRgn.h"

IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

CRgn* CRgn::FromHandle(HRGN handle)
{
    return Mfc::detail::GdiObjectMap::Instance().FromHandle<CRgn>(handle);
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    return Attach(::CreateRectRgn(left, top, right, bottom));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect)
{
    return Attach(::CreateRectRgnIndirect(rect));
}

void CRgn::SetRectRgn(int left, int top, int right, int bottom)
{
    ::SetRectRgn(*this, left, top, right, bottom);
}

void CRgn::SetRectRgn(LPCRECT rect)
{
    SetRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

// GDI writes the result into this object's existing region rather than making one. A null operand
// goes on as a null handle, which suits RGN_COPY, where the second is not used.
int CRgn::CombineRgn(const CRgn* first, const CRgn* second, int mode)
{
    return ::CombineRgn(*this, first ? static_cast<HRGN>(*first) : nullptr,
                        second ? static_cast<HRGN>(*second) : nullptr, mode);
}

int CRgn::CopyRgn(const CRgn* source)
{
    return CombineRgn(source, nullptr, RGN_COPY);
}

int CRgn::OffsetRgn(int dx, int dy)
{
    return ::OffsetRgn(*this, dx, dy);
}

int CRgn::OffsetRgn(POINT delta)
{
    return OffsetRgn(delta.x, delta.y);
}

int CRgn::GetRgnBox(LPRECT box) const
{
    return ::GetRgnBox(*this, box);
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    return ::PtInRegion(*this, x, y);
}

BOOL CRgn::PtInRegion(POINT point) const
{
    return PtInRegion(point.x, point.y);
}

BOOL CRgn::RectInRegion(LPCRECT rect) const
{
    return ::RectInRegion(*this, rect);
}
