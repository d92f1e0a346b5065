/*
 * Implements an edit control whose text stays in the window's own storage while the caret,
 * selection, limit and flags live in an EditState. Procedure receives the messages; typing,
 * deleting and EM_REPLACESEL all meet in Replace, which rewrites the whole text, puts the caret
 * after the insertion and tells the parent. Positions are byte offsets into UTF-8 text, and
 * Replace relies on them lying within it, so code that changes the text must move them too.
 * Read-only and password modes are window style bits, read afresh when needed.
 */
#include "platform/mfc/detail/EditControl.h"

#include "platform/mfc/WinControls.h"
#include "platform/mfc/detail/EditPaint.h"
#include "platform/mfc/detail/Utf8Steps.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageBox.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace Mfc::detail {

struct EditState : ControlState
{
    std::size_t anchor = 0; // the selection runs from anchor to caret
    std::size_t caret = 0;
    std::size_t limit = DefaultLimit;
    bool modified = false;
    char passwordChar = '*';
    std::vector<int> tabStops; // dialog units

    static constexpr std::size_t DefaultLimit = 32767;

    std::size_t SelectionStart() const { return std::min(anchor, caret); }
    std::size_t SelectionEnd() const { return std::max(anchor, caret); }
};

namespace {

// The text itself is the window manager's, kept through the default procedure, so every reader sees the same.
std::string StoredText(HWND window)
{
    // The extra byte is for the terminating null, which WM_GETTEXT counts in the buffer size but
    // not in its result: "abc" needs 4 bytes and is cut back to 3.
    std::string text(static_cast<std::size_t>(DefWindowProc(window, WM_GETTEXTLENGTH, 0, 0)) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        DefWindowProc(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

void Store(HWND window, const std::string& text)
{
    // Calling the default procedure directly keeps this out of Procedure, whose WM_SETTEXT would
    // reset the caret and the modified flag.
    DefWindowProc(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::size_t Clamp(LPARAM position, std::size_t size)
{
    // In a text of 5 bytes, -1 and 9 both give 5, and 2 stays 2.
    return position < 0 ? size : std::min(static_cast<std::size_t>(position), size);
}

} // namespace

void EditControl::Register()
{
    ControlWindow::Register(ClassName, Procedure, LoadCursor(nullptr, IDC_IBEAM));
}

void EditControl::Replace(HWND window, EditState& state, const std::string& text, bool byUser)
{
    std::string now = StoredText(window);
    const std::size_t start = state.SelectionStart();
    const std::size_t kept = now.size() - (state.SelectionEnd() - start);
    std::string inserted = text;
    // With a limit of 10 and 10 bytes of which 3 are selected, kept is 7 and up to 3 bytes fit.
    // The program may have stored more than the limit, so the comparison below keeps the unsigned
    // subtraction from wrapping.
    if (byUser && kept + inserted.size() > state.limit) {
        inserted.resize(state.limit > kept ? state.limit - kept : 0);
        NotifyParent(window, EN_MAXTEXT);
        // Nothing fits and nothing is selected, so the text stays unmodified. With a selection the
        // work goes on and removes it.
        if (inserted.empty() && state.SelectionEnd() == start) return;
    }
    now.replace(start, state.SelectionEnd() - start, inserted);
    Store(window, now);
    state.anchor = state.caret = start + inserted.size();
    state.modified = true;
    InvalidateRect(window, nullptr, TRUE);
    // Text, caret and flag are already in place, so a parent that reads the edit from its handler
    // sees the new state.
    NotifyParent(window, EN_UPDATE);
    NotifyParent(window, EN_CHANGE);
}

// Window text set by the program: selection gone, not modified. A multi-line edit does not report it as a change.
void EditControl::SetText(HWND window, EditState& state, LPCTSTR text)
{
    Store(window, text != nullptr ? text : "");
    state.anchor = state.caret = 0;
    state.modified = false;
    InvalidateRect(window, nullptr, TRUE);
    NotifyParent(window, EN_UPDATE);
    if (!(StyleOf(window) & ES_MULTILINE)) NotifyParent(window, EN_CHANGE);
}

void EditControl::TypeCharacter(HWND window, EditState& state, unsigned character)
{
    const DWORD style = StyleOf(window);
    if (style & ES_READONLY) return;
    if (character == VK_BACK) {
        // Backspace without a selection selects the character before the caret and deletes that;
        // if this selects nothing, the parent hears nothing.
        if (state.anchor == state.caret) state.anchor = Utf8Steps::Previous(StoredText(window), state.caret);
        if (state.anchor != state.caret) Replace(window, state, "", true);
        return;
    }
    if (character == '\r' && (style & ES_MULTILINE)) {
        Replace(window, state, "\r\n", true);
        return;
    }
    // Other control characters type nothing; bytes above 0x7F are pieces of UTF-8 characters.
    if (character < 0x20 || character > 0xFF) return;
    // Checked for typing only: SetText and EM_REPLACESEL can still put other characters in.
    if ((style & ES_NUMBER) && (character < '0' || character > '9')) {
        MessageBeep(MB_OK);
        return;
    }
    // A character of several bytes arrives as one message for each; Replace leaves the caret
    // behind the byte it inserted, so the pieces end up side by side.
    Replace(window, state, std::string(1, static_cast<char>(character)), true);
}

LRESULT EditControl::DialogCode(DWORD style)
{
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    if ((style & (ES_MULTILINE | ES_WANTRETURN)) == (ES_MULTILINE | ES_WANTRETURN)) code |= DLGC_WANTALLKEYS;
    return code;
}

bool EditControl::MoveCaret(const std::string& text, WPARAM key, std::size_t& caret)
{
    switch (key) {
    case VK_LEFT:
        caret = Utf8Steps::Previous(text, caret);
        return true;
    case VK_RIGHT:
        caret = Utf8Steps::Next(text, caret);
        return true;
    case VK_HOME:
        caret = 0;
        return true;
    case VK_END:
        caret = text.size();
        return true;
    default:
        return false;
    }
}

void EditControl::PressKey(HWND window, EditState& state, WPARAM key)
{
    const bool extend = GetKeyState(VK_SHIFT) < 0;
    const std::string text = StoredText(window);
    if (key == VK_DELETE) {
        if (StyleOf(window) & ES_READONLY) return;
        if (state.anchor == state.caret) state.caret = Utf8Steps::Next(text, state.caret);
        if (state.anchor != state.caret) Replace(window, state, "", true);
        return;
    }
    std::size_t caret = state.caret;
    // Only a key that moves the caret touches the state. In a text of 5 bytes with anchor and
    // caret at 2, End moves both to 5, while Shift+End leaves the anchor and selects 2 to 5.
    if (!MoveCaret(text, key, caret)) return;
    state.caret = caret;
    if (!extend) state.anchor = caret;
    InvalidateRect(window, nullptr, FALSE);
}

LRESULT CALLBACK EditControl::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleLifeAndFont(window, message, wParam, lParam, result)) return result;
    EditState* state = StateOf(window);
    if (state == nullptr) return DefWindowProc(window, message, wParam, lParam);

    switch (message) {
    case WM_GETDLGCODE:
        return DialogCode(StyleOf(window));
    case WM_SETTEXT:
        SetText(window, *state, reinterpret_cast<LPCTSTR>(lParam));
        return TRUE;
    case WM_PAINT:
        EditPaint::Paint(window, state->passwordChar, state->tabStops, GetFocus() == window ? &state->caret : nullptr);
        return 0;
    case WM_CHAR:
        TypeCharacter(window, *state, static_cast<unsigned>(wParam));
        return 0;
    case WM_KEYDOWN:
        PressKey(window, *state, wParam);
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(window);
        // SetFocus sends messages before it returns, and a handler may destroy this edit, so the
        // state is fetched again.
        if ((state = StateOf(window)) != nullptr) state->anchor = state->caret = StoredText(window).size();
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    // The caret shows only while the edit has the focus.
    case WM_SETFOCUS:
        InvalidateRect(window, nullptr, FALSE);
        NotifyParent(window, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        InvalidateRect(window, nullptr, FALSE);
        NotifyParent(window, EN_KILLFOCUS);
        return 0;
    case EM_GETSEL: {
        const auto start = static_cast<DWORD>(state->SelectionStart());
        const auto end = static_cast<DWORD>(state->SelectionEnd());
        if (wParam != 0) *reinterpret_cast<DWORD*>(wParam) = start;
        if (lParam != 0) *reinterpret_cast<DWORD*>(lParam) = end;
        // The packed answer has 16 bits for each end, so a position past 65535 gives -1; the two
        // pointers receive the 32-bit values.
        return start > 0xFFFF || end > 0xFFFF ? -1 : MAKELRESULT(start, end);
    }
    case EM_SETSEL: {
        const auto start = static_cast<LPARAM>(static_cast<INT_PTR>(wParam));
        const std::size_t size = StoredText(window).size();
        const std::size_t end = Clamp(lParam, size);
        // 0 and -1 select everything, with the caret at the end; a start of -1 drops the
        // selection. The order of the two is kept: 4 and 1 put the anchor at 4 and the caret at 1.
        state->caret = end;
        state->anchor = start < 0 ? end : Clamp(start, size);
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    }
    case EM_REPLACESEL:
        // The program's insertion is held back by neither the limit nor ES_READONLY, but it still
        // sets the modified flag.
        Replace(window, *state, lParam != 0 ? reinterpret_cast<LPCTSTR>(lParam) : "", false);
        return 0;
    // The whole text is always in view: there is nothing to scroll.
    case EM_SCROLLCARET:
        return TRUE;
    case EM_GETMODIFY:
        return state->modified ? TRUE : FALSE;
    case EM_SETMODIFY:
        state->modified = wParam != 0;
        return 0;
    case EM_LIMITTEXT:
        // 0 lifts the limit to the largest signed 32-bit value. Text that is already longer is not
        // cut.
        state->limit = wParam != 0 ? static_cast<std::size_t>(wParam) : std::numeric_limits<std::int32_t>::max();
        return 0;
    case EM_GETLIMITTEXT:
        return static_cast<LRESULT>(state->limit);
    case EM_SETREADONLY: {
        const DWORD style = StyleOf(window);
        SetWindowLong(window, GWL_STYLE, static_cast<LONG>(wParam ? style | ES_READONLY : style & ~ES_READONLY));
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    }
    case EM_SETPASSWORDCHAR: {
        state->passwordChar = static_cast<char>(wParam);
        const DWORD style = StyleOf(window);
        SetWindowLong(window, GWL_STYLE, static_cast<LONG>(wParam ? style | ES_PASSWORD : style & ~ES_PASSWORD));
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    }
    case EM_SETTABSTOPS: {
        const auto* stops = reinterpret_cast<const int*>(lParam);
        if (wParam != 0 && stops == nullptr) return FALSE;
        // Copied, so the caller's array may go away afterwards. A count of 0 clears the list and
        // may come with a null pointer.
        state->tabStops.assign(stops, stops + wParam);
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    }
    case EM_GETPASSWORDCHAR:
        // Through unsigned char, so a byte above 0x7F comes back positive where char is signed.
        return (StyleOf(window) & ES_PASSWORD) ? static_cast<unsigned char>(state->passwordChar) : 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace Mfc::detail
