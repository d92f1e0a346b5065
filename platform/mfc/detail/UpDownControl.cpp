/*
 * Runs a pair of arrows that steps a number within a range and can show it in a buddy window.
 * Procedure takes the messages and leaves those about range and position to RangeAndPosition. With
 * UDS_SETBUDDYINT the buddy's text counts as the latest value, so a step or a position query reads
 * it first, and a step that changes the position writes it back. Mouse presses, timer ticks and
 * the buddy's arrow keys meet in Step, which asks through UDN_DELTAPOS before it moves and sends a
 * scroll message after. That notification may destroy the window, so Step fetches the state again.
 */
#include "platform/mfc/detail/UpDownControl.h"

#include "platform/mfc/detail/CommonControlNotify.h"
#include "platform/mfc/detail/UpDownPaint.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinTimers.h"
#include "platform/win/WinUpDown.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

namespace Mfc::detail {

struct UpDownState : ControlState
{
    // The default range runs from 100 down to 0, so the up arrow counts down.
    int lower = 100;
    int upper = 0;
    // Kept between lower and upper, whichever of the two is larger.
    int position = 0;
    int base = 10;
    HWND buddy = nullptr;
    // Seconds held and the increment from then on. IncrementAfter relies on ascending seconds.
    std::vector<UDACCEL> accelerations{{0, 1}, {2, 5}, {5, 20}};
    int held = 0; // the arrow held down: +1 up, -1 down
    // Headless::Now() at the press, in milliseconds; timer ticks measure the hold from it.
    std::uint64_t heldSince = 0;
};

namespace {

constexpr UINT_PTR RepeatTimer = 1;

// The buddies whose arrow keys step an up-down control, with the procedure each had before.
struct ArrowKeyBuddy
{
    // Null once the up-down control has let go while another subclass still calls BuddyProcedure;
    // keys are then only passed on.
    HWND upDown;
    WNDPROC former;
};

std::unordered_map<HWND, ArrowKeyBuddy>& ArrowKeyBuddies()
{
    static std::unordered_map<HWND, ArrowKeyBuddy> buddies;
    return buddies;
}

std::string TextOf(HWND window)
{
    // One character more than the length, for the terminator GetWindowText writes. The resize
    // below cuts to what was really copied, as the reported length may be too large.
    std::string text(static_cast<std::size_t>(GetWindowTextLength(window)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowText(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::string Grouped(int value)
{
    // Widened before the negation, since the lowest int has no positive counterpart in int.
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    // Works from the right, so earlier insertions don't shift later ones: 1234567 gets commas at 4
    // and then 1, giving 1,234,567. At 0 the loop stops, so 999 gets none.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return value < 0 ? "-" + digits : digits;
}

} // namespace

void UpDownControl::Register()
{
    ControlWindow::Register(ClassName, Procedure, LoadCursor(nullptr, IDC_ARROW));
}

// The last entry whose time has passed wins, in list order. With the default list a hold of 2500
// ms passes 0 and 2 seconds but not 5, which gives 2. If no entry applies, the increment is 1.
UINT UpDownControl::IncrementAfter(const UpDownState& state, std::uint64_t held)
{
    UINT increment = 1;
    for (const UDACCEL& step : state.accelerations)
        if (static_cast<std::uint64_t>(step.nSec) * 1000 <= held) increment = step.nInc;
    return increment;
}

// Takes the position from the buddy's text. False means the text is no whole number in the current
// base, and the position then stays as it was. Without a buddy or UDS_SETBUDDYINT there is nothing
// to read, which counts as success.
bool UpDownControl::ReadBuddy(HWND window, UpDownState& state)
{
    if (state.buddy == nullptr || !(StyleOf(window) & UDS_SETBUDDYINT)) return true;
    std::string text = TextOf(state.buddy);
    // Undoes the separators that Grouped puts in, so 1,234 reads as 1234.
    std::erase(text, ',');
    const bool negative = !text.empty() && text.front() == '-';
    std::string_view digits(text);
    if (negative) digits.remove_prefix(1);
    if (state.base == 16 && (digits.starts_with("0x") || digits.starts_with("0X"))) digits.remove_prefix(2);
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, state.base);
    // The end check refuses trailing characters: 12a in base 10 stops after 12 and fails.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return false;
    const int low = std::min(state.lower, state.upper);
    const int high = std::max(state.lower, state.upper);
    // Clamped while still a long long, so a number too big for int becomes the nearest limit
    // instead of being cut: 5000000000 in 0 to 100 gives 100.
    state.position = static_cast<int>(std::clamp<long long>(negative ? -value : value, low, high));
    return true;
}

void UpDownControl::ShowInBuddy(HWND window, const UpDownState& state)
{
    if (state.buddy == nullptr || !(StyleOf(window) & UDS_SETBUDDYINT)) return;
    std::string text;
    if (state.base == 16) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%X", static_cast<unsigned>(state.position));
        text = hex;
    } else {
        text = (StyleOf(window) & UDS_NOTHOUSANDS) ? std::to_string(state.position) : Grouped(state.position);
    }
    SetWindowText(state.buddy, text.c_str());
}

void UpDownControl::Step(HWND window, UpDownState& state, int direction, UINT increment)
{
    // A number typed since the last step is the one to step from.
    ReadBuddy(window, state);
    // Up means toward upper, even when upper is the smaller number. In the default range from 100
    // to 0 this is -1, so the up arrow with increment 1 gives a delta of -1.
    const int towardUpper = state.upper >= state.lower ? 1 : -1;
    NMUPDOWN change{};
    change.iPos = state.position;
    change.iDelta = direction * towardUpper * static_cast<int>(increment);
    // A nonzero answer from the parent refuses the step.
    if (SendNotify(window, UDN_DELTAPOS, change) != 0) return;
    UpDownState* alive = StateOf(window);
    if (alive == nullptr) return;
    const int low = std::min(alive->lower, alive->upper);
    const int high = std::max(alive->lower, alive->upper);
    long long moved =
        static_cast<long long>(alive->position) + direction * towardUpper * static_cast<long long>(increment);
    // In a range of 0 to 100, 98 plus 5 gives 103: with UDS_WRAP that becomes 0, otherwise 100.
    // The excess is not carried over the end.
    if (moved < low || moved > high) {
        if (StyleOf(window) & UDS_WRAP)
            moved = moved < low ? high : low;
        else
            moved = std::clamp<long long>(moved, low, high);
    }
    // At the end of a range without wrapping nothing moves, so the parent gets no scroll message.
    if (moved == alive->position) return;
    alive->position = static_cast<int>(moved);
    ShowInBuddy(window, *alive);
    const UINT scroll = (StyleOf(window) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
    SendMessage(GetParent(window), scroll, MAKEWPARAM(SB_THUMBPOSITION, static_cast<UINT>(alive->position)),
                reinterpret_cast<LPARAM>(window));
}

void UpDownControl::EndSteps(HWND window)
{
    const UINT scroll = (StyleOf(window) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
    SendMessage(GetParent(window), scroll, MAKEWPARAM(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(window));
}

// The control moves inside the buddy's edge, which gives up the room it takes.
void UpDownControl::Align(HWND window, HWND buddy)
{
    const DWORD style = StyleOf(window);
    if (!(style & (UDS_ALIGNLEFT | UDS_ALIGNRIGHT)) || GetParent(buddy) != GetParent(window)) return;
    RECT own{};
    GetWindowRect(window, &own);
    RECT place{};
    GetWindowRect(buddy, &place);
    // SetWindowPos places a child in its parent's client coordinates, while GetWindowRect answers
    // in screen coordinates.
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    const int width = std::max<int>(own.right - own.left, GetSystemMetrics(SM_CXVSCROLL));
    const int height = place.bottom - place.top;
    // A buddy 100 wide at x 10 with a control 20 wide shrinks to 80; UDS_ALIGNRIGHT then puts the
    // control at x 90.
    const int buddyWidth = std::max<int>(0, place.right - place.left - width);
    if (style & UDS_ALIGNRIGHT) {
        SetWindowPos(buddy, nullptr, place.left, place.top, buddyWidth, height, SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(window, nullptr, place.left + buddyWidth, place.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        SetWindowPos(buddy, nullptr, place.left + width, place.top, buddyWidth, height, SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(window, nullptr, place.left, place.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Lets go of the old buddy before taking the new one. Null or a dead window handle leaves the
// control without a buddy.
void UpDownControl::SetBuddy(HWND window, UpDownState& state, HWND buddy)
{
    if (state.buddy != nullptr) {
        const auto found = ArrowKeyBuddies().find(state.buddy);
        if (found != ArrowKeyBuddies().end() && found->second.upDown == window) {
            // Someone who subclassed the buddy after us still calls our procedure: it keeps passing everything on.
            if (reinterpret_cast<WNDPROC>(GetWindowLongPtr(state.buddy, GWLP_WNDPROC)) == &BuddyProcedure) {
                SetWindowLongPtr(state.buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(found->second.former));
                ArrowKeyBuddies().erase(found);
            } else {
                // The entry must stay, because BuddyProcedure finds the former procedure through
                // it.
                found->second.upDown = nullptr;
            }
        }
    }
    state.buddy = IsWindow(buddy) ? buddy : nullptr;
    if (state.buddy == nullptr) return;
    Align(window, state.buddy);
    // A buddy that still has an entry is not subclassed again: the chain would lead back to
    // BuddyProcedure and the call would never end. Its entry is pointed at this control instead.
    if ((StyleOf(window) & UDS_ARROWKEYS) && !ArrowKeyBuddies().contains(state.buddy)) {
        const auto former = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(state.buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BuddyProcedure)));
        ArrowKeyBuddies()[state.buddy] = ArrowKeyBuddy{window, former};
    } else if (const auto found = ArrowKeyBuddies().find(state.buddy); found != ArrowKeyBuddies().end()) {
        found->second.upDown = (StyleOf(window) & UDS_ARROWKEYS) ? window : nullptr;
    }
    ShowInBuddy(window, state);
}

// The buddy still sees the arrow keys: an edit that steps its own fields on them keeps working.
LRESULT CALLBACK UpDownControl::BuddyProcedure(HWND buddy, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto found = ArrowKeyBuddies().find(buddy);
    if (found == ArrowKeyBuddies().end()) return DefWindowProc(buddy, message, wParam, lParam);
    // A copy, because the entry may be erased below or by a handler that runs during the step, and
    // the former procedure is still needed at the end.
    const ArrowKeyBuddy entry = found->second;
    if (message == WM_NCDESTROY) ArrowKeyBuddies().erase(buddy);
    const bool arrow = wParam == VK_UP || wParam == VK_DOWN;
    // wParam is a key code only in key messages, so the branches below also check the message.
    if (arrow && entry.upDown != nullptr && IsWindowEnabled(entry.upDown)) {
        if (UpDownState* state = StateOf(entry.upDown); state != nullptr && message == WM_KEYDOWN)
            Step(entry.upDown, *state, wParam == VK_UP ? 1 : -1, IncrementAfter(*state, 0));
        else if (message == WM_KEYUP && IsWindow(entry.upDown))
            EndSteps(entry.upDown);
    }
    return CallWindowProc(entry.former, buddy, message, wParam, lParam);
}

LRESULT UpDownControl::RangeAndPosition(HWND window, UpDownState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    // std::clamp needs its limits in ascending order, and lower may be the larger one.
    const auto clampPosition = [&state] {
        state.position =
            std::clamp(state.position, std::min(state.lower, state.upper), std::max(state.lower, state.upper));
    };
    switch (message) {
    case UDM_SETRANGE:
        // The words are signed 16-bit numbers, upper in the low one: 0xFFFF means -1.
        state.upper = static_cast<SHORT>(LOWORD(static_cast<std::uintmax_t>(lParam)));
        state.lower = static_cast<SHORT>(HIWORD(static_cast<std::uintmax_t>(lParam)));
        clampPosition();
        return 0;
    case UDM_GETRANGE:
        return MAKELONG(static_cast<WORD>(state.upper), static_cast<WORD>(state.lower));
    case UDM_SETRANGE32:
        state.lower = static_cast<int>(static_cast<INT_PTR>(wParam));
        state.upper = static_cast<int>(lParam);
        clampPosition();
        return 0;
    case UDM_GETRANGE32:
        if (wParam != 0) *reinterpret_cast<int*>(wParam) = state.lower;
        if (lParam != 0) *reinterpret_cast<int*>(lParam) = state.upper;
        return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
        // Read first so that the previous position returned includes what the user typed.
        ReadBuddy(window, state);
        const int previous = state.position;
        state.position = message == UDM_SETPOS ? static_cast<SHORT>(LOWORD(static_cast<std::uintmax_t>(lParam)))
                                               : static_cast<int>(lParam);
        clampPosition();
        ShowInBuddy(window, state);
        return previous;
    }
    case UDM_GETPOS: {
        const bool read = ReadBuddy(window, state);
        // A nonzero high word tells the caller that the buddy's text could not be read; the low
        // word then holds the last known position.
        return MAKELONG(static_cast<WORD>(state.position), read ? 0 : 1);
    }
    case UDM_GETPOS32: {
        const bool read = ReadBuddy(window, state);
        if (lParam != 0) *reinterpret_cast<BOOL*>(lParam) = read ? FALSE : TRUE;
        return state.position;
    }
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK UpDownControl::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleLifeAndFont(window, message, wParam, lParam, result)) return result;
    UpDownState* state = StateOf(window);
    if (state == nullptr) return DefWindowProc(window, message, wParam, lParam);

    switch (message) {
    case WM_CREATE:
        if (StyleOf(window) & UDS_AUTOBUDDY) SetBuddy(window, *state, GetWindow(window, GW_HWNDPREV));
        return 0;
    case WM_DESTROY:
        // Gives the buddy its former procedure back while this window still exists.
        SetBuddy(window, *state, nullptr);
        return 0;
    case WM_PAINT:
        UpDownPaint::Paint(window, state->held);
        return 0;
    case WM_LBUTTONDOWN: {
        RECT client{};
        GetClientRect(window, &client);
        const int x = static_cast<SHORT>(LOWORD(static_cast<std::uintmax_t>(lParam)));
        const int y = static_cast<SHORT>(HIWORD(static_cast<std::uintmax_t>(lParam)));
        // Vertical: the upper half is the up arrow. Horizontal: the right half counts up.
        const bool up = (StyleOf(window) & UDS_HORZ) ? x >= client.right / 2 : y < client.bottom / 2;
        state->held = up ? 1 : -1;
        InvalidateRect(window, nullptr, FALSE);
        state->heldSince = Headless::Now();
        SetCapture(window);
        // Started before the first step, so that if the parent's handler takes the capture,
        // WM_CAPTURECHANGED finds the timer and stops it.
        SetTimer(window, RepeatTimer, RepeatDelay, nullptr);
        // The calls above can run other handlers, so the state is looked up again.
        if ((state = StateOf(window)) != nullptr) Step(window, *state, up ? 1 : -1, IncrementAfter(*state, 0));
        return 0;
    }
    case WM_TIMER:
        if (wParam != RepeatTimer || state->held == 0) return 0;
        // The same timer id replaces the longer first wait with the repeat interval.
        SetTimer(window, RepeatTimer, RepeatInterval, nullptr);
        Step(window, *state, state->held, IncrementAfter(*state, Headless::Now() - state->heldSince));
        return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        if (state->held == 0) return 0;
        // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back here; that message
        // then returns at once and the parent gets a single SB_ENDSCROLL.
        state->held = 0;
        InvalidateRect(window, nullptr, FALSE);
        KillTimer(window, RepeatTimer);
        if (message == WM_LBUTTONUP && GetCapture() == window) ReleaseCapture();
        EndSteps(window);
        return 0;
    case UDM_SETBUDDY: {
        const HWND previous = state->buddy;
        SetBuddy(window, *state, reinterpret_cast<HWND>(wParam));
        return reinterpret_cast<LRESULT>(previous);
    }
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(state->buddy);
    case UDM_SETACCEL: {
        const auto* steps = reinterpret_cast<const UDACCEL*>(lParam);
        // An empty list is refused and the current one kept.
        if (wParam == 0 || steps == nullptr) return FALSE;
        state->accelerations.assign(steps, steps + wParam);
        return TRUE;
    }
    case UDM_GETACCEL: {
        auto* steps = reinterpret_cast<UDACCEL*>(lParam);
        if (steps != nullptr)
            std::copy_n(state->accelerations.begin(), std::min<std::size_t>(wParam, state->accelerations.size()),
                        steps);
        // The full count, even if fewer entries were copied, so a caller can pass null to learn
        // the size it needs.
        return static_cast<LRESULT>(state->accelerations.size());
    }
    case UDM_SETBASE: {
        // Zero means refused; other bases leave everything as it was.
        if (wParam != 10 && wParam != 16) return 0;
        const int previous = state->base;
        state->base = static_cast<int>(wParam);
        ShowInBuddy(window, *state);
        return previous;
    }
    case UDM_GETBASE:
        return state->base;
    default:
        return RangeAndPosition(window, *state, message, wParam, lParam);
    }
}

} // namespace Mfc::detail
