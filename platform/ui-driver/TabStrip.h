#pragma once
// The tabs of a tab control as a person sees them: their texts, which is selected, and which are greyed out because
// the controls library's tab control has them disabled.

#include "platform/win/WinTypes.h"

#include <string>
#include <vector>

class TabStrip
{
public:
    explicit TabStrip(HWND tabControl);

    int Count() const;
    std::string Text(int index) const;
    // -1 when none is.
    int Selected() const;
    bool IsEnabled(int index) const;
    // The middle of the tab, in the control's client coordinates.
    POINT Centre(int index) const;

    // A window dump's state of a tab control: 'tab "Main" selected', 'tab "Links" disabled', ...
    static void Describe(HWND tabControl, std::vector<std::string>& states);

private:
    HWND m_window;
};
