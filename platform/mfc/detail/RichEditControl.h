#pragma once
// The "RichEdit20A" window class: text in paragraphs ended by "\r", a selection, character formats per range over a
// default format, tab stops, an undo step, and the notifications the event mask asks for.
//
// How it behaves where callers rely on it:
// - Every change of the text, typed or made by the program (WM_SETTEXT, EM_REPLACESEL), sends EN_UPDATE and EN_CHANGE
//   under ENM_UPDATE and ENM_CHANGE; formatting sends nothing. A caller that rewrites the text from its own EN_CHANGE
//   handler must tell its own rewrites apart.
// - Every move of the selection sends EN_SELCHANGE under ENM_SELCHANGE, once per message that moved it.
// - EN_CORRECTTEXT answers a pen's correction gesture; there is no pen, so it is never sent, under any mask.
// - A range keeps only the formats set on it; the rest shows the default, which a default change moves. Text typed
//   or inserted takes the formats of the character before it (none at the start), or those set on the empty
//   selection it replaces. WM_SETTEXT drops all formats of ranges.
// - WM_SETFONT makes the font's face, size (in whole points), character set and weight the default format.
// - Protected text is marked only: without ENM_PROTECTED (not kept here) nothing stops its editing.
// - WM_GETTEXT answers each paragraph end as "\r\n"; text set or inserted may end lines with "\r\n", "\n" or "\r".
//   A single-line control keeps only the first line. The limit and read-only bind the user only.
// - One undo step: typing and undoable replacements keep the state before them; a replacement that may not be
//   undone empties it.
// - The caret keys move over the whole text as in the plain edit (Home and End to its ends); a click puts the caret
//   after the last character.

#include "platform/mfc/RichEditRuns.h"
#include "platform/mfc/detail/ControlWindow.h"

#include <string>
#include <vector>

namespace Mfc::detail {

struct RichEditState;

class RichEditControl : private ControlWindow<RichEditState>
{
public:
    static constexpr LPCTSTR ClassName = "RichEdit20A";
    static void Register();
    static std::vector<RichEditRun> Runs(HWND window);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT Handle(HWND window, RichEditState& state, UINT message, WPARAM wParam, LPARAM lParam);
    static void TypeCharacter(HWND window, RichEditState& state, unsigned character);
    static void PressKey(HWND window, RichEditState& state, WPARAM key);
    static void Replace(HWND window, RichEditState& state, std::string text, bool byUser, bool canUndo);
    static void SetText(HWND window, RichEditState& state, LPCTSTR text);
    // The parent hears of a change of text, then of a moved selection.
    static void NotifyChange(HWND window, const RichEditState& state);
    static void NotifySelection(HWND window, RichEditState& state);
};

} // namespace Mfc::detail
