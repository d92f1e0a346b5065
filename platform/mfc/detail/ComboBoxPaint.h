#pragma once
// The plain look of the "ComboBox" window class: a sunken selection field with the drop arrow button at its right,
// pushed while the list is dropped (the simple kind has no button: its list is a child below the field). A drop-down
// list shows the selected item's text in the field (with no focus highlight); in the other kinds the edit child
// paints the text. The dropped list is a popup of its own and paints itself.

#include "platform/win/WinTypes.h"

#include <string>

namespace Mfc::detail {

class ComboBoxPaint
{
public:
    // fieldBottom: where the field's edge ends; selection: the field's text for a drop-down list, else null.
    static void Paint(HWND window, LONG fieldBottom, const std::string* selection, bool dropped);
};

} // namespace Mfc::detail
