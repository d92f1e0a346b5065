// The queue-group editor's parameters page.

#include "resources/tables/QueueGroupEditor.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinTrackbar.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

// Plain styles for captions. Labels that code must reach later differ by having an id of their own
// in the table, not by their style.
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Group = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
constexpr DWORD Edit = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD Push = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// BS_3STATE, unlike BS_AUTO3STATE, does not change its mark on a click. The code handling the
// click has to set the next state itself, and it can also show the indeterminate mark.
constexpr DWORD ThreeState = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_3STATE;
// Report view draws items only once a column exists, so a column must be inserted even though its
// header is hidden. LVS_SHOWSELALWAYS keeps the selected rows marked when a click on an arrow
// button takes the focus away from the list.
constexpr DWORD ObjectList =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS;
// Unlike the two object lists, this one shows its column headers, and LVS_EDITLABELS permits
// in-place editing. That built-in editing covers the first column's text; other columns need
// handling of their own.
constexpr DWORD Report =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_EDITLABELS;

// Rectangles are x, y, width and height in dialog units: the lists span 14 to 129 and 173 to 288,
// with the arrow buttons from 134 to 168 between them. Order matters for the radio buttons.
// WS_GROUP on "Shortest distance" opens their set and WS_GROUP on the leaders edit closes it, so a
// control put between them joins the set. Entries with id -1 share that id and cannot be told
// apart by a lookup.
constexpr DialogControl kControls[] = {
    {-1, "Static", "Name", Label, 0, {7, 9, 30, 8}},
    {IDC_QGROUP_NAME, "Edit", "", Edit, 0, {40, 7, 255, 14}},
    {-1, "Button", "Queue Group Members", Group, 0, {7, 26, 288, 108}},
    {-1, "Static", "Available queues:", Label, 0, {14, 38, 110, 8}},
    {IDC_QGROUP_AVAILABLE, WC_LISTVIEW, "", ObjectList, WS_EX_CLIENTEDGE, {14, 48, 115, 80}},
    {IDC_QGROUP_ADD, "Button", ">", Push, 0, {134, 52, 34, 14}},
    {IDC_QGROUP_REMOVE, "Button", "<", Push, 0, {134, 69, 34, 14}},
    {IDC_QGROUP_ADD_ALL, "Button", ">>", Push, 0, {134, 92, 34, 14}},
    {IDC_QGROUP_REMOVE_ALL, "Button", "<<", Push, 0, {134, 109, 34, 14}},
    {-1, "Static", "Group members:", Label, 0, {173, 38, 110, 8}},
    {IDC_QGROUP_MEMBERS, WC_LISTVIEW, "", ObjectList, WS_EX_CLIENTEDGE, {173, 48, 115, 80}},
    {-1, "Button", "Linking Method", Group, 0, {7, 138, 288, 70}},
    {-1, "Button", "Entity Choice Decision Method", Group, 0, {14, 150, 120, 50}},
    {IDC_QGROUP_SHORTEST_DISTANCE,
     "Button",
     "Shortest distance",
     WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON,
     0,
     {20, 164, 100, 10}},
    {IDC_QGROUP_SHORTEST_QUEUE,
     "Button",
     "Shortest queue",
     WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON,
     0,
     {20, 180, 100, 10}},
    {IDC_QGROUP_LEADERS, "Edit", "", Edit | WS_GROUP, 0, {142, 160, 30, 14}},
    {IDC_QGROUP_LEADERS_LABEL, "Static", "% of people consider congestion ahead", Label, 0, {176, 163, 115, 16}},
    {IDC_QGROUP_FOLLOWERS, "Edit", "", Edit, 0, {142, 182, 30, 14}},
    {IDC_QGROUP_FOLLOWERS_LABEL, "Static", "% of people follow the majority", Label, 0, {176, 185, 115, 8}},
    {-1, "Button", "Queue Management", Group, 0, {7, 212, 288, 188}},
    {IDC_QGROUP_MANAGEMENT, "Button", "Use queue management", ThreeState, 0, {14, 224, 120, 10}},
    {IDC_QGROUP_ROWS, WC_LISTVIEW, "", Report, WS_EX_CLIENTEDGE, {14, 238, 274, 90}},
    {-1, "Button", "Queue Closing Scheme", Group, 0, {14, 332, 274, 62}},
    {IDC_QGROUP_CLOSING, "Button", "Use queue closing scheme", ThreeState, 0, {20, 344, 120, 10}},
    {IDC_QGROUP_THRESHOLD_LABEL, "Static", "Threshold", Label, 0, {20, 360, 40, 8}},
    {IDC_QGROUP_THRESHOLD, TRACKBAR_CLASS, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | TBS_HORZ, 0, {62, 356, 170, 16}},
    {IDC_QGROUP_THRESHOLD_TEXT, "Edit", "", Edit | ES_READONLY, 0, {238, 358, 40, 14}},
    {IDC_QGROUP_REDIRECT, "Button", "Redirect entities to remaining queues", ThreeState, 0, {20, 378, 180, 10}},
};

// There is no WS_VISIBLE here, so the page stays hidden until its creator shows it. The font also
// sets the size of a dialog unit, so changing it rescales the whole layout.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_QUEUE_GROUP_PAGE,
     "Parameters",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 302, 406},
     {8, "Microsoft Sans Serif"},
     kControls},
};

const Resources::ResourceTable kTable{"queue-group editor", kDialogs, {}, {}, nullptr};
// Constructing this object during static initialisation is its whole purpose here, as nothing else
// in the file names it. It must follow kTable, because objects in one file are initialised from
// top to bottom.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
