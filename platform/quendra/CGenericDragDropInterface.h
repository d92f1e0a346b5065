#pragma once
// A window's handle on the drag-and-drop layer: it registers the window as a place objects may be dropped, and
// starts drags of objects out of it. A window keeps one as a member; the registration ends with it.

#include "platform/win/WinTypes.h"

class CGenericObjectArray;
class CWnd;

class CGenericDragDropInterface
{
public:
    CGenericDragDropInterface();
    ~CGenericDragDropInterface();
    CGenericDragDropInterface(const CGenericDragDropInterface&) = delete;
    CGenericDragDropInterface& operator=(const CGenericDragDropInterface&) = delete;

    // The window must exist and also be a CGenericDragDropWnd, which says what it takes.
    BOOL RegisterDropTarget(CWnd* window);
    // The drag follows the mouse until the left button is released: over a window that takes the objects the
    // drop is delivered; anywhere else, or when the drag loses the mouse, nothing happens. objects must live until
    // the drop is delivered.
    BOOL BeginDragDrop(CWnd* source, CGenericObjectArray* objects);

private:
    HWND m_registered = nullptr;
};
