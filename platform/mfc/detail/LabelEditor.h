#pragma once
// The edit a list view or tree view lays over an item's label while the user renames it. Enter, or the focus moving
// elsewhere, ends the edit keeping the text; Escape ends it cancelled. The owner hears of the end through its
// callback, with the text or null for a cancel, before the edit goes.

#include "platform/win/WinWindowClass.h"

#include <string>

namespace Mfc::detail {

class LabelEditor
{
public:
    using Finish = void (*)(HWND owner, const std::string* text);

    // The edit, focused with its text selected; one per owner.
    static HWND Begin(HWND owner, const RECT& rect, const std::string& text, Finish finish);
    // Ends the owner's edit, if one is open.
    static void End(HWND owner, bool cancel);
    static HWND EditOf(HWND owner);
    // The messages a list view and a tree view answer alike: they want arrow keys and characters, tell the parent
    // when they gain or lose the focus (and repaint their focus frame), and end an open label edit cancelled as they
    // go. False for any other.
    static bool HandleOwnerMessage(HWND owner, UINT message, LRESULT& result);

private:
    static LRESULT CALLBACK EditProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);
};

} // namespace Mfc::detail
