#pragma once
// The characters keys type, for a US keyboard: which key (and whether Shift) types a character, and the WM_CHAR
// messages a key press posts, as TranslateMessage makes them. Characters without a key of their own (punctuation
// and everything beyond ASCII) arrive the way an input method sends them: VK_PACKET, the code point in the high word
// of lParam, typed as its UTF-8 bytes (one WM_CHAR each, as a multi-byte window receives them).

#include "platform/win/WinMessageQueue.h"

constexpr int VK_PACKET = 0xE7;

struct KeyStroke
{
    int virtualKey;
    bool shift;
    LPARAM lParam; // the code point in the high word for VK_PACKET, else 0
};

class KeyTranslation
{
public:
    static KeyStroke KeyFor(char32_t character);
    // Posts to the message's window the WM_CHARs a WM_KEYDOWN types with the keyboard state as it is (Shift, Caps
    // Lock); nothing for a key that types no character, a key pressed with Control or Alt, or any other message.
    // TRUE when it posted.
    static BOOL Translate(const MSG& message);
};
