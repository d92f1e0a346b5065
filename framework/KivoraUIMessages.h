#pragma once
// The ids of the registered messages the library's trees and lists exchange with their parents and the drag-and-drop
// layer, obtained by name once as the library loads, before any window can send one.

#include "platform/win/WinTypes.h"

namespace KivoraUIMessages {

extern UINT g_deleteRequest;
extern UINT g_dragArrayAvailable;
extern UINT g_dropComplete;

} // namespace KivoraUIMessages
