// The event-timers editor's timer page.

#include "resources/tables/EventTimersEditor.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinComboBoxEx.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD GroupBox = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
// CBS_DROPDOWNLIST allows a choice from the list but no typed text, so the selection is one of the
// entries or none.
constexpr DWORD ObjectCombo = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT;

// The heights of the combo boxes include their dropped lists. The second would reach 70 + 100 =
// 170 on a page 120 high; this works because the list opens as a window of its own and is not
// clipped by the page. The reassign box is BS_AUTOCHECKBOX, so a click toggles it without help
// from the page's code.
constexpr DialogControl kControls[] = {
    {-1, "Button", "Event Graph", GroupBox, 0, {5, 5, 292, 46}},
    {IDC_TIMER_EVENT_PROFILE, WC_COMBOBOXEX, "", ObjectCombo, 0, {16, 24, 269, 91}},
    {-1, "Button", "Entity Redistribution", GroupBox, 0, {5, 54, 292, 38}},
    {IDC_TIMER_REASSIGN,
     "Button",
     "Reassign Entity Supplies to",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
     0,
     {9, 69, 101, 14}},
    {IDC_TIMER_SUPPLY_TYPE, WC_COMBOBOXEX, "", ObjectCombo, 0, {117, 70, 174, 100}},
};

constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_EVENT_TIMER,
     "Edit Event Timers",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 302, 120},
     {8, "Microsoft Sans Serif"},
     kControls},
};

const Resources::ResourceTable kTable{"event-timers editor", kDialogs, {}, {}, nullptr};
// Passes the table on at start-up; no other code in this file refers to it.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
