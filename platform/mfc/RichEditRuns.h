#pragma once
// What a rich edit shows: its text cut into runs of one look each, in order, with every format resolved (the
// default's where a range set nothing of its own, the window-text colour for automatic colour). Tests read them; the
// control paints from them.

#include "platform/win/WinTypes.h"

#include <string>
#include <vector>

struct RichEditRun
{
    LONG start = 0; // byte offset of the run's first character
    std::string text;
    COLORREF colour = 0;
    DWORD effects = 0; // CFE_BOLD, CFE_ITALIC, CFE_UNDERLINE, CFE_STRIKEOUT, CFE_PROTECTED
    LONG height = 0;   // twips
    BYTE charSet = 0;
    std::string face;

    bool operator==(const RichEditRun&) const = default;
};

class RichEditRuns
{
public:
    // Empty for a window that is no rich edit, or an empty one.
    static std::vector<RichEditRun> Of(HWND richEdit);
};
