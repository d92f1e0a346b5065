/*
 * Makes solid brushes through GDI and attaches them to the object; the colour constructor cannot
 * report a failure, while a direct call of CreateSolidBrush answers it.
 */
#include "platform/mfc/CBrush.h"

IMPLEMENT_DYNAMIC(CBrush, CGdiObject)

CBrush::CBrush(COLORREF colour)
{
    CreateSolidBrush(colour);
}

CBrush* CBrush::FromHandle(HBRUSH handle)
{
    return Mfc::detail::GdiObjectMap::Instance().FromHandle<CBrush>(handle);
}

BOOL CBrush::CreateSolidBrush(COLORREF colour)
{
    return Attach(::CreateSolidBrush(colour));
}

int CBrush::GetLogBrush(LOGBRUSH* brush) const
{
    return GetObject(sizeof *brush, brush);
}
