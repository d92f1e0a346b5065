#pragma once
// The "Edit" window class: single- and multi-line text with a selection, a limit on what the user may type,
// read-only and number-only modes, and the EN_ notifications Windows sends. A click puts the caret after the last
// character (there is no text layout to hit-test against).

#include "platform/mfc/detail/ControlWindow.h"

#include <string>

namespace Mfc::detail {

struct EditState;

class EditControl : private ControlWindow<EditState>
{
public:
    static constexpr LPCTSTR ClassName = "Edit";
    static void Register();
    // What the edit wants of the dialog's keys: Enter and Tab too when it is multi-line with ES_WANTRETURN.
    static LRESULT DialogCode(DWORD style);
    // The caret after an arrow, Home or End key over the whole text; false for another key.
    static bool MoveCaret(const std::string& text, WPARAM key, std::size_t& caret);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static void TypeCharacter(HWND window, EditState& state, unsigned character);
    static void PressKey(HWND window, EditState& state, WPARAM key);
    // Replaces the selection, cut to the limit when the user typed it; the parent hears EN_UPDATE and EN_CHANGE.
    static void Replace(HWND window, EditState& state, const std::string& text, bool byUser);
    static void SetText(HWND window, EditState& state, LPCTSTR text);
};

} // namespace Mfc::detail
