/*
 * Runs the in-place edit that renames an item. Begin creates a child edit over the label, puts
 * EditProcedure in front of its window procedure and files it in a map by owner; keys, loss of
 * focus and the owner's destruction then lead to End, which passes the text or null to the owner's
 * callback and destroys the edit. The map entry lives until the edit's WM_NCDESTROY, with its
 * ending flag keeping the messages sent in between from ending the edit twice.
 */
#include "platform/mfc/detail/LabelEditor.h"

#include "platform/mfc/WinControls.h"
#include "platform/mfc/detail/CommonControlNotify.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinPaint.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WinWindowClass.h"

#include <unordered_map>

namespace Mfc::detail {

namespace {

struct OpenEdit
{
    HWND edit = nullptr;
    WNDPROC former = nullptr;
    LabelEditor::Finish finish = nullptr;
    bool ending = false;
};

// By owner.
std::unordered_map<HWND, OpenEdit>& OpenEdits()
{
    static std::unordered_map<HWND, OpenEdit> edits;
    return edits;
}

// A message brings just the edit's handle, so the owner is found by a scan of the open edits; null
// once the entry is gone.
HWND OwnerOf(HWND edit)
{
    for (const auto& [owner, open] : OpenEdits())
        if (open.edit == edit) return owner;
    return nullptr;
}

} // namespace

HWND LabelEditor::Begin(HWND owner, const RECT& rect, const std::string& text, Finish finish)
{
    End(owner, false);
    const HWND edit =
        CreateWindowEx(0, "Edit", text.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect.left, rect.top,
                       rect.right - rect.left, rect.bottom - rect.top, owner, nullptr, nullptr, nullptr);
    if (edit == nullptr) return nullptr;
    SendMessage(edit, WM_SETFONT, static_cast<WPARAM>(SendMessage(owner, WM_GETFONT, 0, 0)), FALSE);
    const auto former =
        reinterpret_cast<WNDPROC>(SetWindowLongPtr(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditProcedure)));
    OpenEdits()[owner] = OpenEdit{edit, former, finish, false};
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, -1);
    return edit;
}

void LabelEditor::End(HWND owner, bool cancel)
{
    const auto found = OpenEdits().find(owner);
    if (found == OpenEdits().end() || found->second.ending) return;
    // Set before the callback and SetFocus below, since both can make the edit lose the focus, and
    // the WM_KILLFOCUS that follows calls End again.
    found->second.ending = true;
    // A copy, since the callback may destroy the owner, and the edit's WM_NCDESTROY then erases
    // the entry.
    const OpenEdit open = found->second;
    // One byte more than the length gives GetWindowText room for its terminator; the resize then
    // cuts it off.
    std::string text(static_cast<std::size_t>(GetWindowTextLength(open.edit)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowText(open.edit, text.data(), static_cast<int>(text.size()))));
    open.finish(owner, cancel ? nullptr : &text);
    if (GetFocus() == open.edit && IsWindow(owner)) SetFocus(owner);
    DestroyWindow(open.edit);
}

HWND LabelEditor::EditOf(HWND owner)
{
    const auto found = OpenEdits().find(owner);
    return found != OpenEdits().end() && !found->second.ending ? found->second.edit : nullptr;
}

LRESULT CALLBACK LabelEditor::EditProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND owner = OwnerOf(edit);
    if (owner == nullptr) return DefWindowProc(edit, message, wParam, lParam);
    const WNDPROC former = OpenEdits()[owner].former;
    switch (message) {
    // Enter and Escape are the edit's, not the dialog's.
    case WM_GETDLGCODE:
        return CallWindowProc(former, edit, message, wParam, lParam) | DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
            End(owner, wParam == VK_ESCAPE);
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == '\r' || wParam == 0x1B) return 0;
        break;
    case WM_KILLFOCUS: {
        // The former procedure handles the loss first, because End destroys the edit.
        const LRESULT result = CallWindowProc(former, edit, message, wParam, lParam);
        End(owner, false);
        return result;
    }
    case WM_NCDESTROY: {
        OpenEdits().erase(owner);
        return CallWindowProc(former, edit, message, wParam, lParam);
    }
    default:
        break;
    }
    return CallWindowProc(former, edit, message, wParam, lParam);
}

bool LabelEditor::HandleOwnerMessage(HWND owner, UINT message, LRESULT& result)
{
    switch (message) {
    case WM_GETDLGCODE:
        result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return true;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The focus frame shows only while the control has the focus.
        InvalidateRect(owner, nullptr, FALSE);
        SendNotifyCode(owner, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
        result = 0;
        return true;
    case WM_DESTROY:
        // The edit, a child, is still there now: children are destroyed after their parent's
        // WM_DESTROY.
        End(owner, true);
        result = 0;
        return true;
    default:
        return false;
    }
}

} // namespace Mfc::detail
