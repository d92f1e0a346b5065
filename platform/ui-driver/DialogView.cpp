/*
 * Works a dialog the way a person does, with mouse and key messages posted to its windows and the
 * message loop run after each step. Each call looks its control up afresh through Control; the
 * verbs then check that it can be used and end in ClickAt or Stroke, which call Settle. The
 * queries read window state directly and work on hidden or disabled controls too. Only the window
 * handle is kept, so the view can outlive the dialog, and failures are thrown as UiDriverFailure.
 */
#include "platform/ui-driver/DialogView.h"

#include "platform/mfc/CWnd.h"
#include "platform/mfc/KeyTranslation.h"
#include "platform/mfc/ModalLoop.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/UiDriverFailure.h"
#include "platform/ui-driver/WindowDump.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WinWindowClass.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A child dialog that keeps its keyboard to itself (no WS_EX_CONTROLPARENT) is embedded all the same.
bool IsChildDialog(HWND window)
{
    // "#32770" is the system's window class for dialogs. A longer class name is cut to 15
    // characters, which still cannot equal it.
    char className[16] = {};
    return GetClassName(window, className, sizeof className) > 0 && std::string_view(className) == "#32770";
}

// The controls of the dialog and of the dialogs embedded in it; the inner windows of a control (a combo box's edit)
// are the control's own business.
void CollectControls(HWND parent, std::vector<HWND>& out)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        // A parent is listed before the controls inside it.
        out.push_back(child);
        if ((GetWindowLong(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) || IsChildDialog(child))
            CollectControls(child, out);
    }
}

// A disabled ancestor blocks input although the control's own enabled flag stays set, so the climb
// checks each window up to and including the dialog.
bool EnabledUpTo(HWND control, HWND dialog)
{
    for (HWND window = control; window != nullptr; window = GetParent(window)) {
        if (!IsWindowEnabled(window)) return false;
        if (window == dialog) break;
    }
    return true;
}

// Code points of UTF-8 text; a broken sequence stands for itself byte by byte.
std::vector<char32_t> CodePoints(std::string_view text)
{
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the sequence length: 0x41 gives 1, 0xC3 gives 2, 0xE2
        // gives 3, 0xF0 gives 4. A stray continuation byte such as 0xA9 gives 0 and counts as
        // broken.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // The length is held against the text's end before any continuation byte is read, so a
        // sequence cut off at the end is not read past it.
        bool whole = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!whole) {
            points.push_back(lead);
            // Only the lead byte is passed over; the bytes after it get their own try as the start
            // of a sequence.
            ++i;
            continue;
        }
        // The shift leaves just the payload bits of the lead byte. For 0xC3 0xA9 the mask is 0x1F,
        // which leaves 3; 3 shifted by 6 is 192, and adding 0x29 gives 233, the letter U+00E9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

} // namespace

std::string DialogRefName(const char* word, bool byNumber, int number, const std::string& text)
{
    return std::string(word) + " " + (byNumber ? std::to_string(number) : WindowDump::Quoted(text));
}

DialogView::DialogView(HWND dialog) : m_dialog(dialog) {}

DialogView::DialogView(const CWnd& dialog) : DialogView(dialog.GetSafeHwnd()) {}

HWND DialogView::Window() const
{
    return m_dialog;
}

std::string DialogView::Caption() const
{
    return WindowDump::TextOf(m_dialog);
}

bool DialogView::IsOpen() const
{
    return IsWindow(m_dialog) && IsWindowVisible(m_dialog);
}

std::string DialogView::Dump() const
{
    return WindowDump::Of(m_dialog);
}

void DialogView::Fail(const std::string& what) const
{
    throw UiDriverFailure(what + "\n" + WindowDump::Of(m_dialog));
}

void DialogView::RequireOpen(const char* action) const
{
    // A destroyed window cannot be dumped, so this case throws without Fail; a hidden one still
    // can.
    if (!IsWindow(m_dialog)) throw UiDriverFailure(std::string("cannot ") + action + ": the dialog is gone");
    if (!IsWindowVisible(m_dialog)) Fail(std::string("cannot ") + action + ": the dialog is closed");
}

HWND DialogView::Control(const ControlRef& control) const
{
    if (!IsWindow(m_dialog)) throw UiDriverFailure("cannot find " + control.Name() + ": the dialog is gone");
    std::vector<HWND> all;
    CollectControls(m_dialog, all);
    std::vector<HWND> found;
    for (HWND window : all) {
        // Ids compare as 16-bit words, so -1 and 65535 name the same control. A text matches
        // either exactly as stored or with its mnemonic marks removed.
        const bool matches = control.ByNumber()
                                 ? static_cast<WORD>(GetDlgCtrlID(window)) == static_cast<WORD>(control.Number())
                                 : WindowDump::TextOf(window) == control.Text() ||
                                       WindowDump::WithoutMnemonics(WindowDump::TextOf(window)) == control.Text();
        if (matches) found.push_back(window);
    }
    if (found.empty()) Fail("the dialog has no " + control.Name());
    if (found.size() > 1) {
        // Pages of a sheet reuse control ids; the one on the page a person sees is meant.
        std::vector<HWND> visible;
        for (HWND window : found)
            if (IsWindowVisible(window)) visible.push_back(window);
        // One visible match settles it. With none or several visible the name stays ambiguous, and
        // the message counts all matches, hidden ones included.
        if (visible.size() == 1) return visible.front();
        Fail(control.Name() + " is ambiguous: " + std::to_string(found.size()) + " controls match");
    }
    return found.front();
}

// Control reports by throwing, so false covers an ambiguous name and a destroyed dialog as well as
// a missing control.
bool DialogView::Has(const ControlRef& control) const
{
    try {
        Control(control);
        return true;
    } catch (const UiDriverFailure&) {
        return false;
    }
}

std::string DialogView::Text(const ControlRef& control) const
{
    return WindowDump::TextOf(Control(control));
}

int DialogView::CheckState(const ControlRef& control) const
{
    // The values are 0 for unchecked, 1 for checked and 2 for indeterminate; SetCheck uses them as
    // indexes into its names.
    return static_cast<int>(SendMessage(Control(control), BM_GETCHECK, 0, 0));
}

bool DialogView::IsChecked(const ControlRef& control) const
{
    return CheckState(control) == BST_CHECKED;
}

bool DialogView::IsEnabled(const ControlRef& control) const
{
    return EnabledUpTo(Control(control), m_dialog);
}

bool DialogView::IsVisible(const ControlRef& control) const
{
    return IsWindowVisible(Control(control)) != FALSE;
}

bool DialogView::HasFocus(const ControlRef& control) const
{
    return GetFocus() == Control(control);
}

std::pair<int, int> DialogView::Selection(const ControlRef& control) const
{
    DWORD start = 0;
    DWORD end = 0;
    // The positions come back through the pointers because the message's return value has only 16
    // bits for each.
    SendMessage(Control(control), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

void DialogView::CheckUsable(HWND control, const std::string& name, const char* action) const
{
    RequireOpen(action);
    if (!IsWindowVisible(control)) Fail(std::string("cannot ") + action + " " + name + ": it is hidden");
    if (!EnabledUpTo(control, m_dialog)) Fail(std::string("cannot ") + action + " " + name + ": it is disabled");
}

HWND DialogView::Usable(const ControlRef& control, const char* action) const
{
    // The lookup comes first, so a control that does not exist is reported as such even when the
    // dialog is closed.
    const HWND window = Control(control);
    CheckUsable(window, control.Name(), action);
    return window;
}

// The first pump handles the input just posted; the second handles whatever the idle work has
// queued in turn.
void DialogView::Settle()
{
    Headless::PumpWaitingMessages();
    // A person acts again only after the loop has fallen idle, which updates the controls' command state.
    ModalLoop::KickInnermostIdle();
    Headless::PumpWaitingMessages();
}

void DialogView::ClickWindow(HWND control) const
{
    RECT client{};
    GetClientRect(control, &client);
    // A client rectangle starts at 0,0, so half its right and bottom edges is the middle: 80 by 24
    // gives 40,12.
    ClickAt(control, POINT{client.right / 2, client.bottom / 2});
}

// The button goes down and up where the cursor is; the release goes to whoever captured the mouse.
void DialogView::ClickAt(HWND control, POINT point) const
{
    // The screen position is kept because the release may go to another window, whose client
    // coordinates differ.
    POINT screen = point;
    ClientToScreen(control, &screen);
    SetCursorPos(screen.x, screen.y);
    // The button state is set before the message is handled, so code that asks for it during the
    // press finds the button down.
    Headless::SetKeyDown(VK_LBUTTON, true);
    PostMessage(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    Settle();
    Headless::SetKeyDown(VK_LBUTTON, false);
    // Read only after the press has been handled, since that is when a control takes the capture.
    const HWND target = GetCapture() != nullptr ? GetCapture() : control;
    // The press itself may have destroyed the window; then nothing is left to receive the release.
    if (!IsWindow(target)) return;
    POINT release = screen;
    ScreenToClient(target, &release);
    PostMessage(target, WM_LBUTTONUP, 0, MAKELPARAM(release.x, release.y));
    Settle();
}

void DialogView::Click(const ControlRef& control)
{
    ClickWindow(Usable(control, "click"));
}

void DialogView::SetCheck(const ControlRef& control, int state)
{
    static constexpr const char* Names[] = {"unchecked", "checked", "indeterminate"};
    // Checked up front so that a hidden or disabled control fails even if it already shows the
    // wanted state and needs no click.
    Usable(control, "click");
    // An automatic three-state box goes from unchecked to checked to indeterminate and round
    // again, so two clicks reach any state from any other. The limit ends the loop for a control
    // that does not change, such as a radio button asked to become unchecked.
    for (int clicks = 0; clicks < 3 && CheckState(control) != state; ++clicks)
        Click(control);
    const int shown = CheckState(control);
    if (shown != state)
        Fail("clicking " + control.Name() + " does not make it " + Names[state % 3] + ": it stays " + Names[shown % 3]);
}

void DialogView::Check(const ControlRef& control)
{
    SetCheck(control, BST_CHECKED);
}

void DialogView::Uncheck(const ControlRef& control)
{
    SetCheck(control, BST_UNCHECKED);
}

void DialogView::ClickInto(const ControlRef& control) const
{
    const HWND window = Usable(control, "type into");
    // The click is what moves the focus. Keys go to the focus window, so without the check below
    // they could land in another control.
    ClickWindow(window);
    // An editable combo box gives the focus to its edit.
    if (GetFocus() != window && !IsChild(window, GetFocus()))
        Fail("cannot type into " + control.Name() + ": it does not take the focus");
}

void DialogView::SetText(const ControlRef& control, std::string_view text)
{
    ClickInto(control);
    // In a single-line edit, Home and then Shift+End select the whole text, and the first
    // character typed replaces it.
    PressKey(VK_HOME);
    PressKey(VK_END, WithShift);
    if (!text.empty()) {
        Type(text);
        return;
    }
    // Empty text has no first character to replace the selection, so Delete removes it, and is
    // pressed only if something is selected.
    const auto [start, end] = Selection(control);
    if (start != end) PressKey(VK_DELETE);
}

void DialogView::Type(const ControlRef& control, std::string_view text)
{
    ClickInto(control);
    Type(text);
}

void DialogView::Type(std::string_view text)
{
    const std::vector<char32_t> points = CodePoints(text);
    // Typed text is text: a control character would arrive as a key (Enter, Escape) and act on the dialog. Only a
    // control that takes the character as text gets it: a new line in a multi-line edit that wants Enter, a tab in
    // a control that wants Tab.
    const HWND typedInto = GetFocus();
    const auto takesLiterally = [typedInto](char32_t point) {
        if (typedInto == nullptr) return false;
        const auto code = static_cast<UINT>(SendMessage(typedInto, WM_GETDLGCODE, 0, 0));
        if (point == '\t') return (code & DLGC_WANTTAB) != 0;
        if (point != '\n') return false;
        const auto style = static_cast<DWORD>(GetWindowLong(typedInto, GWL_STYLE));
        // DLGC_HASSETSEL marks an edit control; the ES_ bits have their meaning only in such a
        // window's style.
        return (code & DLGC_HASSETSEL) != 0 && (style & ES_MULTILINE) && (style & ES_WANTRETURN);
    };
    // The whole text is checked before the first key is pressed, so a text with one refused
    // character is not typed in part.
    for (const char32_t point : points) {
        if ((point < 0x20 || point == 0x7F) && !takesLiterally(point)) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned>(point));
            Fail(std::string("cannot type the control character ") + code + ": a control key is pressed, not typed");
        }
        // A character message carries one 16-bit unit, and code points above 0xFFFF need two.
        if (point > 0xFFFF)
            Fail("cannot type U+" + std::to_string(static_cast<unsigned long>(point)) + ": no key types it");
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The rest must not land in whatever has the focus once the control that took the text has gone.
        if (i > 0 && typedInto != nullptr && !IsWindow(typedInto))
            Fail("the control typed into closed after " + std::to_string(i) + " of the characters");
        const KeyStroke stroke = KeyTranslation::KeyFor(points[i]);
        // Shift is held only for characters whose key stroke asks for it.
        Stroke(stroke, stroke.shift ? WithShift : NoModifiers);
    }
}

void DialogView::PressKey(int virtualKey, unsigned modifiers)
{
    // The modifiers come from the argument alone; Stroke does not look at the shift member.
    Stroke(KeyStroke{virtualKey, false, 0}, modifiers);
}

void DialogView::HoldKey(int virtualKey)
{
    RequireOpen("hold a key");
    // The key stays down for later actions until ReleaseKey is called with the same key, so the
    // two calls belong in pairs.
    Headless::SetKeyDown(virtualKey, true);
    PostMessage(GetFocus() != nullptr ? GetFocus() : m_dialog, WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 1);
    Settle();
}

void DialogView::ReleaseKey(int virtualKey)
{
    RequireOpen("release a key");
    Headless::SetKeyDown(virtualKey, false);
    // The low word is a repeat count of 1; 0xC000 sets the two top bits, which mark a key that was
    // down and is now going up.
    PostMessage(GetFocus() != nullptr ? GetFocus() : m_dialog, WM_KEYUP, static_cast<WPARAM>(virtualKey),
                MAKELPARAM(1, 0xC000));
    Settle();
}

// Key messages go to the focus window (to the dialog when nothing has the focus), the key held meanwhile.
void DialogView::Stroke(const KeyStroke& stroke, unsigned modifiers) const
{
    RequireOpen("press a key");
    // Worked out anew at each use, because handling the key-down may move the focus; the key-up
    // then goes to the new focus window.
    const auto target = [this] { return GetFocus() != nullptr ? GetFocus() : m_dialog; };
    // The modifiers are set in the key state only, with no messages of their own. They go down
    // before the key and up after the last Settle, so handlers see them held throughout.
    if (modifiers & WithShift) Headless::SetKeyDown(VK_SHIFT, true);
    if (modifiers & WithControl) Headless::SetKeyDown(VK_CONTROL, true);
    Headless::SetKeyDown(stroke.virtualKey, true);
    PostMessage(target(), WM_KEYDOWN, static_cast<WPARAM>(stroke.virtualKey), stroke.lParam | 1);
    Settle();
    Headless::SetKeyDown(stroke.virtualKey, false);
    // A key such as Enter or Escape can destroy the dialog on its way down, and then no key-up is
    // sent.
    if (IsWindow(target()))
        PostMessage(target(), WM_KEYUP, static_cast<WPARAM>(stroke.virtualKey), MAKELPARAM(1, 0xC000));
    Settle();
    if (modifiers & WithControl) Headless::SetKeyDown(VK_CONTROL, false);
    if (modifiers & WithShift) Headless::SetKeyDown(VK_SHIFT, false);
}

void DialogView::PressOwnButton(int id, const char* name)
{
    RequireOpen(name);
    // GetDlgItem looks only among the dialog's direct children, so a button with this id in an
    // embedded dialog is not taken.
    const HWND button = GetDlgItem(m_dialog, id);
    if (button == nullptr) Fail(std::string("cannot press ") + name + ": the dialog has no " + name + " button");
    CheckUsable(button, std::string("the ") + name + " button", "click");
    ClickWindow(button);
}

void DialogView::Ok()
{
    PressOwnButton(IDOK, "OK");
}

void DialogView::Cancel()
{
    PressOwnButton(IDCANCEL, "Cancel");
}

void DialogView::Close()
{
    RequireOpen("close the dialog");
    // WM_CLOSE is a request the dialog may turn down, so a return from here does not prove it
    // closed; IsOpen tells.
    PostMessage(m_dialog, WM_CLOSE, 0, 0);
    Settle();
}
