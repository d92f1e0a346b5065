/*
 * Reads and selects the tabs of the property sheet in the dialog. The verbs find the tab control
 * by its fixed ID, and TabIndex turns a TabRef into an index from 0, which TabStrip then uses for
 * the text, state and place of the tab.
 */
#include "platform/ui-driver/DialogView.h"

#include "platform/mfc/WinPropertySheet.h"
#include "platform/ui-driver/TabStrip.h"
#include "platform/ui-driver/WindowDump.h"

// The tab control of the dialog's one property sheet.
HWND DialogView::SheetTabs() const
{
    return Control(AFX_IDC_TAB_CONTROL);
}

int DialogView::TabIndex(HWND tabs, const TabRef& tab) const
{
    const TabStrip strip(tabs);
    if (tab.ByNumber()) {
        if (tab.Number() < 0 || tab.Number() >= strip.Count()) Fail("the sheet has no " + tab.Name());
        return tab.Number();
    }
    // The first tab with exactly this text wins. The function ends in Fail without a return value,
    // so Fail must not return.
    for (int i = 0; i < strip.Count(); ++i)
        if (strip.Text(i) == tab.Text()) return i;
    Fail("the sheet has no " + tab.Name());
}

std::vector<std::string> DialogView::Tabs() const
{
    const TabStrip strip(SheetTabs());
    std::vector<std::string> texts;
    for (int i = 0; i < strip.Count(); ++i)
        texts.push_back(strip.Text(i));
    return texts;
}

int DialogView::SelectedTab() const
{
    return TabStrip(SheetTabs()).Selected();
}

bool DialogView::IsTabEnabled(const TabRef& tab) const
{
    const HWND tabs = SheetTabs();
    return TabStrip(tabs).IsEnabled(TabIndex(tabs, tab));
}

void DialogView::SelectTab(const TabRef& tab)
{
    const HWND tabs = Usable(AFX_IDC_TAB_CONTROL, "select a tab of");
    const int index = TabIndex(tabs, tab);
    const TabStrip strip(tabs);
    // The state is read before the click, which may change it. A disabled tab is clicked all the
    // same, so the sheet gets the click before the verb fails.
    const bool enabled = strip.IsEnabled(index);
    ClickAt(tabs, strip.Centre(index));
    if (!enabled) Fail("cannot select " + tab.Name() + ": it is disabled");
}

void DialogView::Apply()
{
    PressOwnButton(ID_APPLY_NOW, "Apply");
}
