/*
 * Reads list items by sending list-box messages to one list window, whether the control is a list
 * box or a combo box. The constructor settles which window stands for the control, and ListWindow
 * finds its list again at each call. Count, Text, IsSelected and Centre go through that list, and
 * no item data is cached, so the answers follow the control as it is now. Describe builds a
 * temporary object over the control and turns the same answers into dump text.
 */
#include "platform/ui-driver/ComboListItems.h"

#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/WindowDump.h"
#include "platform/win/WinComboBoxEx.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WinWindowClass.h"

#include <strings.h>

namespace {

std::string ClassOf(HWND window)
{
    char name[64] = {};
    GetClassName(window, name, sizeof name);
    return name;
}

bool IsClass(HWND window, const char* name)
{
    return strcasecmp(ClassOf(window).c_str(), name) == 0;
}

DWORD StyleOf(HWND window)
{
    return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
}

} // namespace

bool ComboListItems::Handles(HWND control)
{
    return IsClass(control, "ComboBox") || IsClass(control, WC_COMBOBOXEX) || IsClass(control, "ListBox");
}

// Whatever is not a "ListBox" is taken for a combo box, so callers need to ask Handles first.
ComboListItems::ComboListItems(HWND control) : m_window(control), m_combo(!IsClass(control, "ListBox"))
{
    // The extended control only wraps a real combo box; the styles and CB_ messages used below
    // belong to the inner one.
    if (IsClass(control, WC_COMBOBOXEX))
        m_window = reinterpret_cast<HWND>(SendMessage(control, CBEM_GETCOMBOCONTROL, 0, 0));
}

bool ComboListItems::IsComboBox() const
{
    return m_combo;
}

HWND ComboListItems::Window() const
{
    return m_window;
}

HWND ComboListItems::ListWindow() const
{
    if (!m_combo) return m_window;
    COMBOBOXINFO info{};
    // The size must be filled in before the message is sent, as it tells the receiver which
    // structure it gets. The zeroed structure leaves the list null if nothing is filled in.
    info.cbSize = sizeof info;
    SendMessage(m_window, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return info.hwndList;
}

int ComboListItems::Count() const
{
    return static_cast<int>(SendMessage(ListWindow(), LB_GETCOUNT, 0, 0));
}

std::string ComboListItems::Text(int index) const
{
    const HWND list = ListWindow();
    const auto length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    // An index out of range gives LB_ERR, which is negative and would turn into a huge size below.
    if (length < 0) return {};
    // LB_GETTEXT also writes a terminating null: "Gate" has length 4, needs 5 bytes and is cut
    // back to 4 afterwards.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

bool ComboListItems::IsSelected(int index) const
{
    const HWND list = ListWindow();
    // In a multiple-selection list LB_GETCURSEL tells the item with the focus, not what is
    // selected, so each item is asked. LB_GETSEL is negative on error, hence the test for more
    // than zero.
    if (StyleOf(list) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL))
        return SendMessage(list, LB_GETSEL, static_cast<WPARAM>(index), 0) > 0;
    return SendMessage(list, LB_GETCURSEL, 0, 0) == index;
}

std::vector<int> ComboListItems::Selected() const
{
    std::vector<int> selected;
    for (int i = 0; i < Count(); ++i)
        if (IsSelected(i)) selected.push_back(i);
    return selected;
}

POINT ComboListItems::Centre(int index) const
{
    const HWND list = ListWindow();
    RECT client{};
    GetClientRect(list, &client);
    RECT item{};
    SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    // An item cut off at either edge is scrolled too. In a client area 100 high, an item from 96
    // to 112 becomes the top one, and its rectangle must be read again because scrolling moved it.
    if (item.top < 0 || item.bottom > client.bottom) {
        SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
        SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    }
    return POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
}

void ComboListItems::Describe(HWND control, std::vector<std::string>& states)
{
    const ComboListItems items(control);
    if (items.IsComboBox()) {
        static constexpr const char* Kinds[] = {"combo box", "simple combo box", "drop-down combo box",
                                                "drop-down list"};
        // The kind bits index the names: CBS_SIMPLE is 1, CBS_DROPDOWN 2 and CBS_DROPDOWNLIST 3.
        states.emplace_back(Kinds[StyleOf(items.Window()) & CBS_KINDMASK]);
        if (StyleOf(items.Window()) & CBS_SORT) states.emplace_back("sorted");
        if (SendMessage(items.Window(), CB_GETDROPPEDSTATE, 0, 0)) states.emplace_back("dropped down");
    } else {
        const DWORD style = StyleOf(control);
        states.emplace_back((style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) ? "multiple-selection list box" : "list box");
        if (style & LBS_SORT) states.emplace_back("sorted");
    }
    for (int i = 0; i < items.Count(); ++i)
        states.push_back("item " + WindowDump::Quoted(items.Text(i)) + (items.IsSelected(i) ? " selected" : ""));
}
