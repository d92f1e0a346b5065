/*
 * Maps a control to the functions that put its state into words. For looks up the window's class
 * name in a fixed table and, failing that, asks whether the window is a host. The describers for
 * buttons and edits are here; the other control families bring their own. Each describer here
 * appends to the caller's list without clearing it, so the order of its statements is the order in
 * the dump.
 */
#include "platform/ui-driver/ControlHooks.h"

#include "platform/halvix/CGridCtrl.h"
#include "platform/mfc/WinControls.h"
#include "platform/mfc/WinTabControl.h"
#include "platform/ui-driver/ComboListItems.h"
#include "platform/ui-driver/GridCells.h"
#include "platform/ui-driver/HostedControls.h"
#include "platform/ui-driver/ListViewRows.h"
#include "platform/ui-driver/RangeControls.h"
#include "platform/ui-driver/TabStrip.h"
#include "platform/ui-driver/TreeItems.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinTrackbar.h"
#include "platform/win/WinUpDown.h"
#include "platform/win/WinWindow.h"
#include "platform/win/WinWindowClass.h"

#include <strings.h>

namespace {

DWORD StyleOf(HWND control)
{
    return static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
}

void DescribeButton(HWND button, std::vector<std::string>& states)
{
    static constexpr const char* Kinds[] = {"push button", "default push button", "check box",    "auto check box",
                                            "3-state box", "auto 3-state box",    "radio button", "group box",
                                            "user button", "auto radio button",   "push box",     "owner-draw button"};
    const DWORD style = StyleOf(button);
    const DWORD type = style & BS_TYPEMASK;
    // The type mask leaves values 0 to 15 but only 0 to 11 have names; the rest read as plain
    // "button" instead of running past the array.
    states.emplace_back(type < std::size(Kinds) ? Kinds[type] : "button");
    if (style & BS_PUSHLIKE) states.emplace_back("push-like");
    const bool checkable = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
                           type == BS_AUTO3STATE || type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
    // Other types, such as push buttons and group boxes, hold no check state, and "unchecked"
    // would mislead there.
    if (!checkable) return;
    switch (SendMessage(button, BM_GETCHECK, 0, 0)) {
    case BST_CHECKED:
        states.emplace_back("checked");
        break;
    case BST_INDETERMINATE:
        states.emplace_back("indeterminate");
        break;
    default:
        states.emplace_back("unchecked");
        break;
    }
}

void DescribeEdit(HWND edit, std::vector<std::string>& states)
{
    // These styles are independent bits, so one edit can report several of them.
    const DWORD style = StyleOf(edit);
    if (style & ES_MULTILINE) states.emplace_back("multi-line");
    if (style & ES_READONLY) states.emplace_back("read-only");
    if (style & ES_PASSWORD) states.emplace_back("password");
    if (style & ES_NUMBER) states.emplace_back("numbers only");
}

struct ClassHooks
{
    const char* className;
    ControlHooks hooks;
};

// An entry that gives only describe leaves rows null; the grid is the one that sets both.
constexpr ClassHooks Table[] = {
    {"Button", {&DescribeButton}},
    {"Edit", {&DescribeEdit}},
    {"RichEdit20A", {&DescribeEdit}},
    {WC_TABCONTROL, {&TabStrip::Describe}},
    {"ComboBox", {&ComboListItems::Describe}},
    {"ListBox", {&ComboListItems::Describe}},
    {WC_LISTVIEW, {&ListViewRows::Describe}},
    {WC_TREEVIEW, {&TreeItems::Describe}},
    {UPDOWN_CLASS, {&RangeControls::Describe}},
    {TRACKBAR_CLASS, {&RangeControls::Describe}},
    {CGridCtrl::GRIDCTRL_CLASSNAME, {&GridCells::Describe, &GridCells::Rows}},
};

} // namespace

const ControlHooks* ControlHooks::For(HWND control)
{
    // The buffer starts zeroed, so if the class name cannot be read it stays empty and matches no
    // entry.
    char name[64] = {};
    GetClassName(control, name, sizeof name);
    for (const ClassHooks& entry : Table)
        if (strcasecmp(entry.className, name) == 0) return &entry.hooks;
    // Host windows take their class names from their hosts, so they are known by what they hold.
    static constexpr ControlHooks Hosted{&HostedControls::Describe};
    // Table and Hosted both have static storage, so callers may keep the pointer and must not free
    // it.
    return HostedControls::IsHost(control) ? &Hosted : nullptr;
}
