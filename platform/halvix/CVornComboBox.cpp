/*
 * Widens a combo box's drop-down list by measuring the items it holds at the time of the call.
 */
#include "platform/halvix/CVornComboBox.h"

#include "platform/mfc/CDC.h"
#include "platform/mfc/CRect.h"
#include "platform/win/WinSystem.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVornComboBox, CComboBox)

namespace {

// Room either side of an item's text in the list.
constexpr int TextMargin = 4;

} // namespace

CVornComboBox::CVornComboBox() = default;

void CVornComboBox::AdjustDropListForContent()
{
    CRect box;
    GetWindowRect(&box);
    int width = box.Width();
    CDC* dc = GetDC();
    for (int index = 0; index < GetCount(); ++index) {
        CString text;
        GetLBText(index, text);
        // With a 17-pixel scroll bar, a 120-pixel text needs 120 + 8 + 17 = 145; a 200-pixel box
        // keeps 200.
        width = std::max(width, dc->GetTextExtent(text).cx + 2 * TextMargin + GetSystemMetrics(SM_CXVSCROLL));
    }
    ReleaseDC(dc);
    SetDroppedWidth(static_cast<UINT>(width));
}
