#pragma once
// The base of the GDI object wrappers: a wrapper deletes the handle it created or attached when it goes, and any
// handle can be given its wrapper (a borrowed, temporary one when nothing created it).

#include "platform/mfc/CObject.h"
#include "platform/mfc/detail/GdiHandleMap.h"
#include "platform/win/WinGdi.h"

class CGdiObject : public CObject
{
public:
    CGdiObject() = default;
    ~CGdiObject() override;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    static CGdiObject* FromHandle(HGDIOBJ handle);
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    operator HGDIOBJ() const { return m_hObject; }
    // FALSE when this wrapper already holds a handle or the handle is null.
    BOOL Attach(HGDIOBJ handle);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    int GetObject(int size, LPVOID buffer) const;
    BOOL CreateStockObject(int index);

    HGDIOBJ m_hObject = nullptr;

    DECLARE_DYNAMIC(CGdiObject)
};

namespace Mfc::detail {
using GdiObjectMap = GdiHandleMap<HGDIOBJ, CGdiObject, &CGdiObject::m_hObject>;
} // namespace Mfc::detail
