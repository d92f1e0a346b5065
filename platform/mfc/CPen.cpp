/*
 * Wraps a GDI pen handle: the constructor goes through CreatePen, which attaches the new handle
 * and answers with Attach's result.
 */
#include "platform/mfc/CPen.h"

IMPLEMENT_DYNAMIC(CPen, CGdiObject)

CPen::CPen(int style, int width, COLORREF colour)
{
    CreatePen(style, width, colour);
}

CPen* CPen::FromHandle(HPEN handle)
{
    return Mfc::detail::GdiObjectMap::Instance().FromHandle<CPen>(handle);
}

BOOL CPen::CreatePen(int style, int width, COLORREF colour)
{
    return Attach(::CreatePen(style, width, colour));
}

int CPen::GetLogPen(LOGPEN* pen) const
{
    return GetObject(sizeof *pen, pen);
}
