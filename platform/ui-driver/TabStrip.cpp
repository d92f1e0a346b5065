/*
 * Reads a tab control through its TCM_ messages, apart from whether a tab is enabled, which it
 * asks of the CTabCtrlWithDisable object behind the window. The handle is the only state, and
 * Describe combines the answers into one line per tab.
 */
#include "platform/ui-driver/TabStrip.h"

#include "platform/halvix/CTabCtrlWithDisable.h"
#include "platform/mfc/WinTabControl.h"
#include "platform/ui-driver/WindowDump.h"
#include "platform/win/WinMessageQueue.h"

TabStrip::TabStrip(HWND tabControl) : m_window(tabControl) {}

int TabStrip::Count() const
{
    return static_cast<int>(SendMessage(m_window, TCM_GETITEMCOUNT, 0, 0));
}

std::string TabStrip::Text(int index) const
{
    // Longer texts are cut to fit; the zeroed buffer gives an empty string if nothing is written.
    char text[256] = {};
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessage(m_window, TCM_GETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return text;
}

int TabStrip::Selected() const
{
    return static_cast<int>(SendMessage(m_window, TCM_GETCURSEL, 0, 0));
}

bool TabStrip::IsEnabled(int index) const
{
    const auto* withDisable = dynamic_cast<const CTabCtrlWithDisable*>(CWnd::FromHandlePermanent(m_window));
    // With another class of object behind the window, or none attached, every tab counts as
    // enabled.
    return withDisable == nullptr || withDisable->IsTabEnabled(index);
}

POINT TabStrip::Centre(int index) const
{
    RECT rect{};
    SendMessage(m_window, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void TabStrip::Describe(HWND tabControl, std::vector<std::string>& states)
{
    const TabStrip tabs(tabControl);
    for (int i = 0; i < tabs.Count(); ++i) {
        std::string state = "tab " + WindowDump::Quoted(tabs.Text(i));
        // Without a selection Selected gives -1, which matches no index, so no tab is marked.
        if (i == tabs.Selected()) state += " selected";
        if (!tabs.IsEnabled(i)) state += " disabled";
        states.push_back(std::move(state));
    }
}
