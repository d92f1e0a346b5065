#pragma once
// The items of a combo box (an extended one too) or a list box as a person sees them: their texts, which are
// selected, and where each shows.

#include "platform/win/WinTypes.h"

#include <string>
#include <vector>

class ComboListItems
{
public:
    // Either kind of control; an extended combo box is read through its inner combo box.
    explicit ComboListItems(HWND control);
    static bool Handles(HWND control);

    bool IsComboBox() const;
    int Count() const;
    std::string Text(int index) const;
    bool IsSelected(int index) const;
    std::vector<int> Selected() const;
    // The combo box, or the list box itself; for a combo box the window of its list.
    HWND Window() const;
    HWND ListWindow() const;
    // The middle of the item in the list's client coordinates, scrolling it into view first.
    POINT Centre(int index) const;

    // A window dump's state of a combo box or list box: its kind, 'item "Gate 1"', 'item "Gate 2" selected', ...
    static void Describe(HWND control, std::vector<std::string>& states);

private:
    HWND m_window;
    bool m_combo;
};
