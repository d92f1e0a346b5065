/*
 * Ties a wrapper to a GDI handle and records the pair in a shared map, where FromHandle looks a
 * handle up. Attach adds the entry and Detach takes it out.
 */
#include "platform/mfc/CGdiObject.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle)
{
    return Mfc::detail::GdiObjectMap::Instance().FromHandle<CGdiObject>(handle);
}

BOOL CGdiObject::Attach(HGDIOBJ handle)
{
    if (m_hObject || !handle) return FALSE;
    m_hObject = handle;
    Mfc::detail::GdiObjectMap::Instance().AddPermanent(handle, this);
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    const HGDIOBJ handle = m_hObject;
    if (handle) Mfc::detail::GdiObjectMap::Instance().RemovePermanent(handle, this);
    m_hObject = nullptr;
    return handle;
}

BOOL CGdiObject::DeleteObject()
{
    // Detach runs first, as the argument, so the map entry is gone before the handle is freed and
    // its value can be reused.
    return m_hObject ? ::DeleteObject(Detach()) : FALSE;
}

int CGdiObject::GetObject(int size, LPVOID buffer) const
{
    return ::GetObject(m_hObject, size, buffer);
}

BOOL CGdiObject::CreateStockObject(int index)
{
    return Attach(::GetStockObject(index));
}
