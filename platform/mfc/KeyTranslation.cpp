/*
 * Converts in both directions between characters and key presses. KeyFor picks a virtual key, a
 * Shift flag and an lParam for a character; Translate turns a WM_KEYDOWN back into posted WM_CHAR
 * messages. The two must agree on VK_PACKET, whose code point travels in the high word of lParam.
 * Translate keeps no state of its own and reads Shift, Control, Alt and Caps Lock through
 * GetKeyState when called.
 */
#include "platform/mfc/KeyTranslation.h"

#include "platform/win/WinInput.h"
#include "platform/win/WinMessages.h"

#include <string>

namespace {

// Shift with the digit keys of a US keyboard.
constexpr char ShiftedDigits[] = ")!@#$%^&*(";

// Encodes in one to three bytes, enough for a 16-bit code point: U+20AC becomes E2 82 AC.
std::string Utf8(char32_t codePoint)
{
    std::string bytes;
    if (codePoint < 0x80) {
        bytes += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        bytes += static_cast<char>(0xC0 | (codePoint >> 6));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        bytes += static_cast<char>(0xE0 | (codePoint >> 12));
        bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return bytes;
}

bool IsDown(int key)
{
    // The high bit means held down and makes the result negative; the low bit is only the toggle
    // state.
    return GetKeyState(key) < 0;
}

} // namespace

KeyStroke KeyTranslation::KeyFor(char32_t character)
{
    if (character >= 'a' && character <= 'z') return {static_cast<int>(character - 'a' + 'A'), false, 0};
    // The Shift flag presumes Caps Lock is off, since Translate lets the two cancel out.
    if (character >= 'A' && character <= 'Z') return {static_cast<int>(character), true, 0};
    if (character >= '0' && character <= '9') return {static_cast<int>(character), false, 0};
    switch (character) {
    case ' ':
        return {VK_SPACE, false, 0};
    case '\b':
        return {VK_BACK, false, 0};
    case '\t':
        return {VK_TAB, false, 0};
    case '\r':
    // A line feed does not survive the round trip: Translate types Return as '\r'.
    case '\n':
        return {VK_RETURN, false, 0};
    case 0x1B:
        return {VK_ESCAPE, false, 0};
    default:
        // Shifted digits such as '!' also go this way, although Translate can type them from
        // Shift+1.
        return {VK_PACKET, false, MAKELPARAM(0, character)};
    }
}

BOOL KeyTranslation::Translate(const MSG& message)
{
    if (message.message != WM_KEYDOWN || IsDown(VK_CONTROL) || IsDown(VK_MENU)) return FALSE;
    const auto key = static_cast<int>(message.wParam);
    const bool shift = IsDown(VK_SHIFT);
    std::string typed;
    if (key >= 'A' && key <= 'Z') {
        // Shift and Caps Lock together give lower case again.
        const bool upper = shift != ((GetKeyState(VK_CAPITAL) & 1) != 0);
        typed += static_cast<char>(upper ? key : key - 'A' + 'a');
    } else if (key >= '0' && key <= '9') {
        typed += shift ? ShiftedDigits[key - '0'] : static_cast<char>(key);
    } else if (key == VK_PACKET) {
        // Code points beyond the basic plane do not fit the high word and never reach here.
        typed = Utf8(HIWORD(static_cast<std::uintmax_t>(message.lParam)));
    } else {
        switch (key) {
        case VK_SPACE:
            typed = " ";
            break;
        case VK_BACK:
            typed = "\b";
            break;
        case VK_TAB:
            typed = "\t";
            break;
        case VK_RETURN:
            typed = "\r";
            break;
        case VK_ESCAPE:
            typed = "\x1B";
            break;
        default:
            return FALSE;
        }
    }
    // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended in wParam.
    for (const char byte : typed)
        PostMessage(message.hwnd, WM_CHAR, static_cast<unsigned char>(byte), message.lParam);
    return TRUE;
}
