/*
 * Registers a dialog template built from constant tables and turns the messages its controls send
 * into readable log entries. Commands, WM_NOTIFY messages and scroll messages each have their own
 * way in, but all end as an id, a code name and a detail in one shared log, which Trace filters
 * and joins into strings. For WM_NOTIFY the sender's window class, or else the code, decides how
 * the data behind the header is read. An entry is written before a test's handler or the base
 * class acts, so the log also shows what was later refused.
 */
#include "tests/platform/controls/ControlsDialog.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/TreeItems.h"
#include "platform/win/WinComboBoxEx.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinCustomDraw.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinTrackbar.h"
#include "platform/win/WinTreeView.h"
#include "platform/win/WinUpDown.h"
#include "platform/win/WinWindow.h"
#include "resources/ResourceTable.h"

#include <algorithm>
#include <strings.h>

namespace ControlsTest {

namespace {

using Resources::DialogControl;
using Resources::DialogTemplate;

// What nearly all the controls share. The up-down leaves it out because it should not be a tab
// stop.
constexpr DWORD Child = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

// The order matters: it is the tab order, and UDS_AUTOBUDDY takes the control created just before
// the up-down as its buddy. A control put between IDC_COUNT and IDC_SPIN would become the buddy
// instead. Places and sizes are in dialog units.
constexpr DialogControl kControls[] = {
    {IDC_KIND, "ComboBox", "", Child | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT, 0, {7, 7, 100, 80}},
    {IDC_NAME, "ComboBox", "", Child | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0, {115, 7, 100, 80}},
    {IDC_CHOICES, "ListBox", "", Child | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 0, {7, 25, 100, 40}},
    {IDC_REPORT,
     WC_LISTVIEW,
     "",
     Child | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_EDITLABELS,
     0,
     {115, 25, 150, 60}},
    {IDC_TREE,
     WC_TREEVIEW,
     "",
     Child | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS,
     0,
     {7, 90, 120, 60}},
    {IDC_COUNT, "Edit", "", Child | WS_BORDER | ES_AUTOHSCROLL, 0, {135, 90, 40, 14}},
    {IDC_SPIN,
     UPDOWN_CLASS,
     "",
     WS_CHILD | WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS,
     0,
     {175, 90, 10, 14}},
    {IDC_WEIGHT, TRACKBAR_CLASS, "", Child | TBS_AUTOTICKS, 0, {135, 110, 120, 20}},
    {IDC_OBJECT, WC_COMBOBOXEX, "", Child | WS_VSCROLL | CBS_DROPDOWNLIST, 0, {135, 135, 100, 60}},
    {IDOK, "Button", "OK", Child | WS_GROUP | BS_DEFPUSHBUTTON, 0, {150, 165, 50, 14}},
    {IDCANCEL, "Button", "Cancel", Child | BS_PUSHBUTTON, 0, {205, 165, 50, 14}},
};

constexpr DialogTemplate kDialogs[] = {
    {ControlsTemplate,
     "Controls Test",
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE,
     0,
     {0, 0, 280, 185},
     {8, "MS Shell Dlg"},
     kControls},
};

// The table has to stand before the registrar that takes it, because objects of one source file
// are initialised in the order of their definitions.
const Resources::ResourceTable kTable{"control tests", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

// Pairs a notification code with the name the log shows. WM_NOTIFY codes are negative numbers kept
// in an unsigned field.
struct CodeName
{
    UINT code;
    const char* name;
};

// Combo boxes and list boxes need a table each, since their codes overlap: 4 is CBN_KILLFOCUS in
// one and LBN_SETFOCUS in the other.
constexpr CodeName kComboCodes[] = {
    {CBN_SELCHANGE, "CBN_SELCHANGE"},       {CBN_DBLCLK, "CBN_DBLCLK"},         {CBN_SETFOCUS, "CBN_SETFOCUS"},
    {CBN_KILLFOCUS, "CBN_KILLFOCUS"},       {CBN_EDITCHANGE, "CBN_EDITCHANGE"}, {CBN_EDITUPDATE, "CBN_EDITUPDATE"},
    {CBN_DROPDOWN, "CBN_DROPDOWN"},         {CBN_CLOSEUP, "CBN_CLOSEUP"},       {CBN_SELENDOK, "CBN_SELENDOK"},
    {CBN_SELENDCANCEL, "CBN_SELENDCANCEL"},
};

constexpr CodeName kListBoxCodes[] = {
    {LBN_SELCHANGE, "LBN_SELCHANGE"}, {LBN_DBLCLK, "LBN_DBLCLK"},       {LBN_SELCANCEL, "LBN_SELCANCEL"},
    {LBN_SETFOCUS, "LBN_SETFOCUS"},   {LBN_KILLFOCUS, "LBN_KILLFOCUS"},
};

// One table serves all the WM_NOTIFY senders, because the common controls have separate code
// ranges. A code missing here is still logged, but by number.
constexpr CodeName kNotifyCodes[] = {
    {NM_CLICK, "NM_CLICK"},
    {NM_DBLCLK, "NM_DBLCLK"},
    {NM_RCLICK, "NM_RCLICK"},
    {NM_RETURN, "NM_RETURN"},
    {NM_SETFOCUS, "NM_SETFOCUS"},
    {NM_KILLFOCUS, "NM_KILLFOCUS"},
    {LVN_ITEMCHANGING, "LVN_ITEMCHANGING"},
    {LVN_ITEMCHANGED, "LVN_ITEMCHANGED"},
    {LVN_INSERTITEM, "LVN_INSERTITEM"},
    {LVN_DELETEITEM, "LVN_DELETEITEM"},
    {LVN_DELETEALLITEMS, "LVN_DELETEALLITEMS"},
    {LVN_BEGINLABELEDIT, "LVN_BEGINLABELEDIT"},
    {LVN_ENDLABELEDIT, "LVN_ENDLABELEDIT"},
    {LVN_BEGINDRAG, "LVN_BEGINDRAG"},
    {LVN_ITEMACTIVATE, "LVN_ITEMACTIVATE"},
    {LVN_KEYDOWN, "LVN_KEYDOWN"},
    {TVN_SELCHANGING, "TVN_SELCHANGING"},
    {TVN_SELCHANGED, "TVN_SELCHANGED"},
    {TVN_ITEMEXPANDING, "TVN_ITEMEXPANDING"},
    {TVN_ITEMEXPANDED, "TVN_ITEMEXPANDED"},
    {TVN_BEGINDRAG, "TVN_BEGINDRAG"},
    {TVN_DELETEITEM, "TVN_DELETEITEM"},
    {TVN_BEGINLABELEDIT, "TVN_BEGINLABELEDIT"},
    {TVN_ENDLABELEDIT, "TVN_ENDLABELEDIT"},
    {TVN_KEYDOWN, "TVN_KEYDOWN"},
    {UDN_DELTAPOS, "UDN_DELTAPOS"},
    {CBEN_INSERTITEM, "CBEN_INSERTITEM"},
    {CBEN_DELETEITEM, "CBEN_DELETEITEM"},
};

// The cast to int keeps an unknown WM_NOTIFY code readable: -20 gives "code -20" and not "code
// 4294967276".
template <std::size_t N> std::string NameIn(const CodeName (&names)[N], UINT code)
{
    const auto found =
        std::find_if(std::begin(names), std::end(names), [code](const CodeName& c) { return c.code == code; });
    return found != std::end(names) ? found->name : "code " + std::to_string(static_cast<int>(code));
}

// Window class names are compared without regard to case, as Windows does. The buffer starts
// zeroed, so a call that fails leaves an empty name that matches none of the classes asked for.
bool IsClass(HWND window, const char* name)
{
    char actual[64] = {};
    GetClassName(window, actual, sizeof actual);
    return strcasecmp(actual, name) == 0;
}

// Joins the state bits the tests care about with "|": 0x2003 gives "selected|focused|image 2", and
// a state without any of them gives "0", so that both sides of an arrow are filled.
std::string States(UINT state)
{
    std::string names;
    for (const auto& [bit, name] : {std::pair{LVIS_SELECTED, "selected"}, std::pair{LVIS_FOCUSED, "focused"}})
        if (state & bit) names += (names.empty() ? "" : "|") + std::string(name);
    // The state image index is in bits 12 to 15, and 0 means no image.
    const UINT image = (state & LVIS_STATEIMAGEMASK) >> 12;
    if (image != 0) names += (names.empty() ? "image " : "|image ") + std::to_string(image);
    return names.empty() ? "0" : names;
}

// A label edit that is cancelled sends a null text, which must not reach std::string.
std::string Quoted(const char* text)
{
    return text != nullptr ? "\"" + std::string(text) + "\"" : "cancelled";
}

// Reads the text from the tree at the time of the notification, so the item must still exist. That
// holds for TVN_DELETEITEM too, which is sent before the item goes.
std::string TreeText(HWND tree, HTREEITEM item)
{
    return item != nullptr ? "\"" + TreeItems(tree).Text(item) + "\"" : "none";
}

// Each notification structure starts with its NMHDR, so the header can be cast to the full
// structure, but only to the one that belongs to the code. A new code needs a case here if it does
// not come with NMLISTVIEW.
std::string ListViewDetail(const NMHDR& header)
{
    switch (header.code) {
    case LVN_ITEMCHANGING:
    case LVN_ITEMCHANGED: {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        std::string detail = "item " + std::to_string(change.iItem);
        // One message can report several changes, so the parts are added up: selecting row 1 with
        // the focus may read "item 1 0 -> selected|focused".
        if (change.uChanged & LVIF_STATE) detail += " " + States(change.uOldState) + " -> " + States(change.uNewState);
        if (change.uChanged & LVIF_TEXT) detail += " text";
        if (change.uChanged & LVIF_PARAM) detail += " data";
        return detail;
    }
    case LVN_BEGINLABELEDIT:
    case LVN_ENDLABELEDIT: {
        const auto& edit = reinterpret_cast<const NMLVDISPINFO&>(header);
        return "item " + std::to_string(edit.item.iItem) + " " + Quoted(edit.item.pszText);
    }
    case LVN_KEYDOWN:
        return "key " + std::to_string(reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey);
    // A click that hits no row has the item -1 and is logged that way.
    case NM_CLICK:
    case NM_DBLCLK:
    case NM_RCLICK:
    case LVN_ITEMACTIVATE:
        return "item " + std::to_string(reinterpret_cast<const NMITEMACTIVATE&>(header).iItem);
    // These come with the bare header, so there is no item to read behind it.
    case NM_SETFOCUS:
    case NM_KILLFOCUS:
        return "";
    default:
        return "item " + std::to_string(reinterpret_cast<const NMLISTVIEW&>(header).iItem);
    }
}

// The reference to NMTREEVIEW is made for every code but read only in the cases that really send
// one. Label edits and keys use structures of their own.
std::string TreeDetail(const NMHDR& header)
{
    const HWND tree = header.hwndFrom;
    const auto& change = reinterpret_cast<const NMTREEVIEW&>(header);
    switch (header.code) {
    case TVN_SELCHANGING:
    case TVN_SELCHANGED: {
        // Indexed by the action: 0 unknown, 1 mouse, 2 keyboard. The remainder keeps any other
        // value inside the array.
        static constexpr const char* How[] = {"unknown", "by mouse", "by keyboard"};
        return TreeText(tree, change.itemOld.hItem) + " -> " + TreeText(tree, change.itemNew.hItem) + " " +
               How[change.action % 3];
    }
    case TVN_ITEMEXPANDING:
    case TVN_ITEMEXPANDED:
        return TreeText(tree, change.itemNew.hItem) + (change.action == TVE_EXPAND ? " expand" : " collapse");
    case TVN_BEGINDRAG:
        return TreeText(tree, change.itemNew.hItem);
    // A deletion fills in itemOld, while expansions and drags fill in itemNew.
    case TVN_DELETEITEM:
        return TreeText(tree, change.itemOld.hItem);
    case TVN_BEGINLABELEDIT:
    case TVN_ENDLABELEDIT: {
        const auto& edit = reinterpret_cast<const NMTVDISPINFO&>(header);
        return TreeText(tree, edit.item.hItem) + " " + Quoted(edit.item.pszText);
    }
    case TVN_KEYDOWN:
        return "key " + std::to_string(reinterpret_cast<const NMTVKEYDOWN&>(header).wVKey);
    // NM_CLICK and the other plain notifications end here, so their trace entry is the code name
    // alone.
    default:
        return "";
    }
}

// The class is asked first, because list and tree views share codes such as NM_CLICK but send
// different structures with them. The codes tested after that belong to one kind of control each,
// so there the code is enough.
std::string Detail(const NMHDR& header)
{
    if (IsClass(header.hwndFrom, WC_LISTVIEW)) return ListViewDetail(header);
    if (IsClass(header.hwndFrom, WC_TREEVIEW)) return TreeDetail(header);
    if (header.code == UDN_DELTAPOS) {
        const auto& step = reinterpret_cast<const NMUPDOWN&>(header);
        return "pos " + std::to_string(step.iPos) + " delta " + std::to_string(step.iDelta);
    }
    if (header.code == CBEN_INSERTITEM || header.code == CBEN_DELETEITEM)
        return "item " + std::to_string(reinterpret_cast<const NMCOMBOBOXEX&>(header).ceItem.iItem);
    return "";
}

} // namespace

// Only these three messages go through the map; WM_COMMAND and WM_NOTIFY arrive in the overridden
// OnCommand and OnNotify.
BEGIN_MESSAGE_MAP(ControlsDialog, CDialog)
ON_WM_CONTEXTMENU()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
END_MESSAGE_MAP()

ControlsDialog::ControlsDialog() : CDialog(ControlsTemplate) {}

// Codes are compared whole. A scroll entry's code holds both the message and the request, so it is
// found by "WM_HSCROLL TB_THUMBTRACK" and not by "WM_HSCROLL".
std::vector<std::string> ControlsDialog::Trace(int id, std::initializer_list<const char*> codes) const
{
    std::vector<std::string> trace;
    for (const Notification& entry : m_log) {
        const bool wanted =
            entry.id == id && (codes.size() == 0 || std::any_of(codes.begin(), codes.end(),
                                                                [&](const char* code) { return entry.code == code; }));
        if (wanted) trace.push_back(entry.detail.empty() ? entry.code : entry.code + " " + entry.detail);
    }
    return trace;
}

BOOL ControlsDialog::OnInitDialog()
{
    // Must run before the base class, which moves the members into the controls: an index or text
    // can only be selected in a list that has its entries.
    if (onInit) onInit(*this);
    return CDialog::OnInitDialog();
}

void ControlsDialog::DoDataExchange(CDataExchange* pDX)
{
    // The indexes use -1 for no selection in both directions. Each control must exist under its id
    // when this runs.
    DDX_CBIndex(pDX, IDC_KIND, m_kind);
    DDX_CBString(pDX, IDC_NAME, m_name);
    DDX_LBIndex(pDX, IDC_CHOICES, m_choice);
}

BOOL ControlsDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const auto control = reinterpret_cast<HWND>(lParam);
    const UINT code = HIWORD(wParam);
    // A command without a control window comes from a menu or an accelerator. Buttons and edit
    // controls match none of the classes below, so their commands go on to the base class
    // unlogged.
    if (control == nullptr)
        m_log.push_back(Notification{LOWORD(wParam), "COMMAND", ""});
    else if (IsClass(control, "ListBox"))
        m_log.push_back(Notification{LOWORD(wParam), NameIn(kListBoxCodes, code), ""});
    else if (IsClass(control, "ComboBox") || IsClass(control, WC_COMBOBOXEX))
        m_log.push_back(Notification{LOWORD(wParam), NameIn(kComboCodes, code), ""});
    return CDialog::OnCommand(wParam, lParam);
}

BOOL ControlsDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto& header = *reinterpret_cast<NMHDR*>(lParam);
    // Painting comes whenever the pump is idle: it would only clutter the log.
    if (header.code != NM_CUSTOMDRAW)
        m_log.push_back(
            Notification{static_cast<int>(header.idFrom), NameIn(kNotifyCodes, header.code), Detail(header)});
    if (onNotify) {
        // An empty optional means that the test has no answer, while an answer of 0 still counts
        // as one and keeps the base class out. TRUE tells the framework that *pResult is the reply
        // to the control.
        if (const std::optional<LRESULT> answer = onNotify(header)) {
            *pResult = *answer;
            return TRUE;
        }
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

void ControlsDialog::OnContextMenu(CWnd* pWnd, CPoint pos)
{
    // The message ends here whether or not a handler is set; the base class is not called.
    if (onContextMenu) onContextMenu(pWnd, pos);
}

// Shared by both scroll directions. The sender is null when the window's own scroll bar moved, and
// the entry then gets the id 0.
void ControlsDialog::Scrolled(const char* message, UINT code, UINT position, CScrollBar* sender)
{
    const HWND from =
        reinterpret_cast<CWnd*>(sender) != nullptr ? reinterpret_cast<CWnd*>(sender)->GetSafeHwnd() : nullptr;
    // The trackbar codes have the same numbers as the scroll bar codes, 0 to 8, so the code serves
    // as the index into either list. Both must keep this order and the same length.
    static constexpr const char* Trackbar[] = {"TB_LINEUP",   "TB_LINEDOWN",      "TB_PAGEUP",
                                               "TB_PAGEDOWN", "TB_THUMBPOSITION", "TB_THUMBTRACK",
                                               "TB_TOP",      "TB_BOTTOM",        "TB_ENDTRACK"};
    static constexpr const char* Bar[] = {"SB_LINEUP",   "SB_LINEDOWN",      "SB_PAGEUP",
                                          "SB_PAGEDOWN", "SB_THUMBPOSITION", "SB_THUMBTRACK",
                                          "SB_TOP",      "SB_BOTTOM",        "SB_ENDSCROLL"};
    const bool trackbar = from != nullptr && IsClass(from, TRACKBAR_CLASS);
    // The bound is checked before either list is read; a code above 8 is logged as its number.
    const std::string name = code < std::size(Bar) ? (trackbar ? Trackbar[code] : Bar[code]) : std::to_string(code);
    // Only these two requests carry a position. For the others the value means nothing and is left
    // out of the detail.
    const bool positioned = code == SB_THUMBPOSITION || code == SB_THUMBTRACK;
    m_log.push_back(Notification{from != nullptr ? ::GetDlgCtrlID(from) : 0, std::string(message) + " " + name,
                                 positioned ? std::to_string(position) : ""});
}

void ControlsDialog::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // Logged before the base class passes the message on. A trackbar dragged to 5 gives the code
    // "WM_HSCROLL TB_THUMBTRACK" and the detail "5".
    Scrolled("WM_HSCROLL", nSBCode, nPos, pScrollBar);
    CDialog::OnHScroll(nSBCode, nPos, pScrollBar);
}

void ControlsDialog::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // A vertical up-down, like the one in the template, also reports its steps this way, and as it
    // is no trackbar they get the SB_ names.
    Scrolled("WM_VSCROLL", nSBCode, nPos, pScrollBar);
    CDialog::OnVScroll(nSBCode, nPos, pScrollBar);
}

} // namespace ControlsTest
