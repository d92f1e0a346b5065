#pragma once
// The registered messages by which the object lists and trees and the drag-and-drop layer talk to the windows
// around them. Ids are one per name in the process, so whoever registers the same name gets the same id.

#include "platform/win/WinTypes.h"

namespace GenericObjectMessages {

// To a list's parent on the Delete key: wParam the list's window, lParam the CGenericObjectArray of the objects to
// delete; a nonzero answer lets the list remove them.
constexpr const char* DeleteRequestName = "GOLV_DELETE_REQUEST";
// To the window objects were dropped on, then to the window they were dragged from: wParam the control id of the
// window they were dropped on, lParam the dragged CGenericObjectArray.
constexpr const char* DragArrayAvailableName = "GODD_DRAG_ARRAY_AVAILABLE";
constexpr const char* DropCompleteName = "GODD_DROP_COMPLETE";

UINT DeleteRequest();
UINT DragArrayAvailable();
UINT DropComplete();

} // namespace GenericObjectMessages
