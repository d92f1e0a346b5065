#pragma once
// The process-wide drag-and-drop layer. While a drag runs it holds the mouse; when the button is released over a
// registered window that takes the objects, it sends that window "GODD_DRAG_ARRAY_AVAILABLE" and then the window the
// drag started from "GODD_DROP_COMPLETE", both with the dragged array, telling either who the source and the target
// are while the messages are on their way.

#include "platform/win/WinTypes.h"

#include <map>
#include <vector>

class CGenericObjectArray;
class CWnd;
struct CRuntimeClass;

class CGenericDragDropWindowManager
{
public:
    static CGenericDragDropWindowManager& GetDragDropWindowManager();

    // The window classes the next drop may go to; with none listed, any registered window.
    void ResetDropTargetClasses();
    void AddValidDropTargetClass(CRuntimeClass* windowClass);

    // Set only while a drop is delivered.
    CWnd* GetDragSource() const;
    CWnd* GetDropTarget() const;
    bool IsDragging() const;

private:
    friend class CGenericDragDropInterface;

    CGenericDragDropWindowManager();

    // The procedure of the hidden window that holds the mouse during a drag.
    static LRESULT TrackerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void RegisterTarget(CWnd* window);
    void RevokeTarget(HWND window);
    bool Begin(CWnd* source, CGenericObjectArray* objects);
    void Drop(POINT screen);
    void EndDrag();
    // The registered window under the point that takes the objects; null when there is none.
    CWnd* TargetAt(HWND source, POINT screen, const CGenericObjectArray& objects) const;
    bool IsValidTargetClass(const CWnd& window) const;

    std::map<HWND, CWnd*> m_targets;
    std::vector<CRuntimeClass*> m_validTargetClasses;
    HWND m_tracker = nullptr;
    HWND m_dragSource = nullptr;
    CGenericObjectArray* m_dragged = nullptr;
    CWnd* m_deliveringFrom = nullptr;
    CWnd* m_deliveringTo = nullptr;
};
