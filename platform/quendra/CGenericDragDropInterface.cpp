/*
 * Ties a window's registration with the shared drag-and-drop manager to this object's lifetime,
 * and passes drags on to that manager. The handle is remembered so that the destructor can revoke
 * it without the window.
 */
#include "platform/quendra/CGenericDragDropInterface.h"

#include "platform/mfc/CWnd.h"
#include "platform/quendra/CGenericDragDropWindowManager.h"
#include "platform/win/WinWindow.h"

CGenericDragDropInterface::CGenericDragDropInterface() = default;

CGenericDragDropInterface::~CGenericDragDropInterface()
{
    if (m_registered != nullptr) CGenericDragDropWindowManager::GetDragDropWindowManager().RevokeTarget(m_registered);
}

BOOL CGenericDragDropInterface::RegisterDropTarget(CWnd* window)
{
    if (window == nullptr || !IsWindow(window->GetSafeHwnd())) return FALSE;
    auto& manager = CGenericDragDropWindowManager::GetDragDropWindowManager();
    // One interface holds one registration; without this, the earlier window's entry would outlive
    // the object.
    if (m_registered != nullptr) manager.RevokeTarget(m_registered);
    m_registered = window->GetSafeHwnd();
    manager.RegisterTarget(window);
    return TRUE;
}

BOOL CGenericDragDropInterface::BeginDragDrop(CWnd* source, CGenericObjectArray* objects)
{
    if (source == nullptr || objects == nullptr) return FALSE;
    return CGenericDragDropWindowManager::GetDragDropWindowManager().Begin(source, objects) ? TRUE : FALSE;
}
