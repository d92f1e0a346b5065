// The routing editor's templates and the links page's. The graph, the three lists and their hints share one place:
// the display rules show one of them at a time.

#include "resources/tables/RoutingEditor.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

// For a template embedded in another window: it has no caption or frame, and DS_CONTROL lets the
// keyboard move through its controls as if they belonged to the parent.
constexpr DWORD EditorStyle = WS_CHILD | DS_CONTROL | DS_SETFONT;
// Adds a caption to the embedded style so that the template can carry a title, here "Links".
constexpr DWORD PageStyle = WS_CHILD | WS_CAPTION | DS_CONTROL | DS_SETFONT;
constexpr DWORD Group = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
// Without ES_NUMBER the edit accepts any characters, including signs and decimal points, so
// whatever reads it must parse and range-check the text.
constexpr DWORD Number = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// Opens a radio set. WS_GROUP marks its start and WS_TABSTOP gives Tab one way in, after which the
// arrow keys move within the set.
constexpr DWORD FirstRadio = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON;
// Continues the set opened by the nearest earlier FirstRadio. Having no WS_GROUP is what keeps it
// there, and BS_AUTORADIOBUTTON then clears the other members when one is chosen.
constexpr DWORD Radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
// Has its own WS_GROUP, so a check box placed after radio buttons ends their set instead of
// joining it.
constexpr DWORD Check = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD Button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD Report = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS;
// Limits the target list to one selected row, while the entity and final-destination lists, which
// use Report directly, allow several.
constexpr DWORD TargetList = Report | LVS_SINGLESEL;

// Spans x 7 to 297 and y 72 to 190. That leaves room for the message line at y 193 and the button
// column at x 304, so enlarging it means moving those too.
constexpr Resources::DialogRect Place{7, 72, 290, 118};

// The three lists are created visible and the graph's static is not, so code has to hide the lists
// that do not apply. The warning and the two hints likewise share the line at y 193. WS_GROUP on
// the two option boxes at the right closes the radio set before each: the four linking methods
// form one set, and distance and occupants another. Those boxes have ids so that they can be found
// at run time, unlike "Linking Method", which has -1.
constexpr DialogControl kLinksControls[] = {
    {-1, "Button", "Linking Method", Group, 0, {7, 4, 180, 62}},
    {IDC_ROUTE_PERCENTAGE, "Button", "Link by percentage weighting", FirstRadio, 0, {14, 16, 165, 10}},
    {IDC_ROUTE_TYPE, "Button", "Link by entity type", Radio, 0, {14, 28, 165, 10}},
    {IDC_ROUTE_CHOICE, "Button", "Link by entity choice", Radio, 0, {14, 40, 165, 10}},
    {IDC_ROUTE_FINAL_DESTINATION, "Button", "Link by final destination", Radio, 0, {14, 52, 165, 10}},
    {IDC_ROUTE_DECISION_GROUP, "Button", "Entity Choice Decision Method", Group | WS_GROUP, 0, {194, 4, 130, 38}},
    {IDC_ROUTE_SHORTEST_DISTANCE, "Button", "Shortest distance", FirstRadio, 0, {202, 16, 115, 10}},
    {IDC_ROUTE_FEWEST_OCCUPANTS, "Button", "Fewest occupants", Radio, 0, {202, 28, 115, 10}},
    {IDC_ROUTE_AVAILABILITY_GROUP, "Button", "Availability Options", Group | WS_GROUP, 0, {194, 44, 130, 24}},
    {IDC_ROUTE_USE_TARGET_AVAILABILITY, "Button", "Use Target Availability", Check, 0, {202, 54, 115, 10}},
    {IDC_ROUTE_GRAPH_PLACE, "Static", "Static", WS_CHILD | SS_LEFT | WS_GROUP, 0, Place},
    {IDC_ROUTE_ENTITY_LIST, WC_LISTVIEW, "", Report, WS_EX_CLIENTEDGE, Place},
    {IDC_ROUTE_FINAL_DESTINATION_LIST, WC_LISTVIEW, "", Report, WS_EX_CLIENTEDGE, Place},
    {IDC_ROUTE_TARGET_LIST, WC_LISTVIEW, "", TargetList, WS_EX_CLIENTEDGE, Place},
    {IDC_ROUTE_WARNING, "Static", "", Label, 0, {7, 193, 290, 8}},
    {IDC_ROUTE_ENTITY_HINT, "Static", "Double click a row to modify a link's entity types", Label, 0, {7, 193, 290, 8}},
    {IDC_ROUTE_FINAL_DESTINATION_HINT,
     "Static",
     "Double click a row to modify a link's final destination",
     Label,
     0,
     {7, 193, 290, 8}},
    {IDC_ROUTE_UNIFORM, "Button", "Uniform Distribution", Button, 0, {304, 72, 90, 14}},
    {IDC_ROUTE_ADD_LINK, "Button", "Add Link...", Button, 0, {304, 90, 90, 14}},
    {IDC_ROUTE_DELETE_LINK, "Button", "Delete Link...", Button, 0, {304, 108, 90, 14}},
    {IDC_ROUTE_COPY_GROUP, "Button", "Link Copying", Group, 0, {304, 128, 90, 62}},
    {IDC_ROUTE_COPY_FROM, "Button", "Copy from...*", Button, 0, {310, 140, 78, 14}},
    {IDC_ROUTE_COPY_TO, "Button", "Copy to...*", Button, 0, {310, 158, 78, 14}},
    {IDC_ROUTE_COPY_NOTE, "Static", "*Overwrites existing links", Label, 0, {310, 177, 82, 8}},
    {IDC_ROUTE_LEADERS, "Edit", "", Number, WS_EX_CLIENTEDGE, {7, 205, 30, 14}},
    {IDC_ROUTE_LEADERS_LABEL, "Static", "% of people consider congestion ahead", Label, 0, {42, 208, 200, 8}},
    {IDC_ROUTE_FOLLOWERS, "Edit", "", Number, WS_EX_CLIENTEDGE, {7, 223, 30, 14}},
    {IDC_ROUTE_FOLLOWERS_LABEL, "Static", "% of people follow the majority", Label, 0, {42, 226, 200, 8}},
    {-1,
     "Static",
     "Note: Any Entities without links specified will revert to their Final Destination",
     Label,
     0,
     {7, 242, 387, 8}},
};

// Uses the same ids as the links template for the controls they have in common, so one piece of
// code can drive either. It has no entity-type or final-destination radio, no decision box with
// its two choices, no entity or final-destination list and no hints, so a lookup of those ids
// finds nothing here. The graph and the target list repeat one rectangle, 48 + 142 = 190, which
// ends at the same y as Place; change both together.
constexpr DialogControl kFinalDestinationControls[] = {
    {-1, "Button", "Assignment Method", Group, 0, {7, 4, 180, 38}},
    {IDC_ROUTE_PERCENTAGE, "Button", "Assign by percentage weighting", FirstRadio, 0, {14, 16, 165, 10}},
    {IDC_ROUTE_CHOICE, "Button", "Assign by entity choice: shortest distance", Radio, 0, {14, 28, 165, 10}},
    {IDC_ROUTE_AVAILABILITY_GROUP, "Button", "Availability Options", Group | WS_GROUP, 0, {194, 4, 130, 24}},
    {IDC_ROUTE_USE_TARGET_AVAILABILITY, "Button", "Use Target Availability", Check, 0, {202, 14, 115, 10}},
    {IDC_ROUTE_GRAPH_PLACE, "Static", "Static", WS_CHILD | SS_LEFT | WS_GROUP, 0, {7, 48, 290, 142}},
    {IDC_ROUTE_TARGET_LIST, WC_LISTVIEW, "", TargetList, WS_EX_CLIENTEDGE, {7, 48, 290, 142}},
    {IDC_ROUTE_WARNING, "Static", "", Label, 0, {7, 193, 290, 8}},
    {IDC_ROUTE_UNIFORM, "Button", "Uniform Distribution", Button, 0, {304, 48, 90, 14}},
    {IDC_ROUTE_ADD_LINK, "Button", "Add Destination...", Button, 0, {304, 66, 90, 14}},
    {IDC_ROUTE_DELETE_LINK, "Button", "Delete Destination...", Button, 0, {304, 84, 90, 14}},
    {IDC_ROUTE_COPY_GROUP, "Button", "Destination Copying", Group, 0, {304, 104, 90, 70}},
    {IDC_ROUTE_COPY_FROM, "Button", "Copy from...*", Button, 0, {310, 116, 78, 14}},
    {IDC_ROUTE_COPY_TO, "Button", "Copy to...*", Button, 0, {310, 134, 78, 14}},
    {IDC_ROUTE_COPY_NOTE, "Static", "*Overwrites existing destinations", Label, 0, {310, 153, 82, 16}},
    {IDC_ROUTE_LEADERS, "Edit", "", Number, WS_EX_CLIENTEDGE, {7, 205, 30, 14}},
    {IDC_ROUTE_LEADERS_LABEL, "Static", "% of people consider congestion ahead", Label, 0, {42, 208, 200, 8}},
    {IDC_ROUTE_FOLLOWERS, "Edit", "", Number, WS_EX_CLIENTEDGE, {7, 223, 30, 14}},
    {IDC_ROUTE_FOLLOWERS_LABEL, "Static", "% of people follow the majority", Label, 0, {42, 226, 200, 8}},
};

// The placeholder fills the page at 400 by 254, the size of the two editor templates, so an editor
// laid over it fits exactly.
constexpr DialogControl kPageControls[] = {
    {IDC_ROUTE_PLACEHOLDER, "Static", "[Property Page Link Control Placeholder]", Label, 0, {0, 0, 400, 254}},
};

// A captioned pop-up with a system menu and a dialog frame, in contrast to the child styles above.
constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// The placeholder is again 400 by 254, set in by 7 units: it ends at x 407 and y 261, and the
// dialog is 414 wide to keep the same margin. BS_DEFPUSHBUTTON can be combined with Button because
// BS_PUSHBUTTON is zero. IDOK and IDCANCEL are the standard ids that Enter and Esc produce in a
// dialog.
constexpr DialogControl kDialogControls[] = {
    {IDC_ROUTE_PLACEHOLDER, "Static", "[Dialog Box Link Control Placeholder]", Label, 0, {7, 7, 400, 254}},
    {IDOK, "Button", "OK", Button | BS_DEFPUSHBUTTON, 0, {303, 267, 50, 14}},
    {IDCANCEL, "Button", "Cancel", Button, 0, {357, 267, 50, 14}},
};

// All four templates use the same font and size. Dialog units scale with the font, so giving an
// editor a different one from its host would stop equal numbers from meaning equal sizes. The
// first two have empty titles because their style has no caption to show one.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_ROUTE_TYPE, "", EditorStyle, 0, {0, 0, 400, 254}, {8, "MS Shell Dlg"}, kLinksControls},
    {Resources::Dialog::IDD_ROUTE_TYPE_FINAL_DESTINATIONS,
     "",
     EditorStyle,
     0,
     {0, 0, 400, 254},
     {8, "MS Shell Dlg"},
     kFinalDestinationControls},
    {Resources::Dialog::IDD_LINKING_PAGE, "Links", PageStyle, 0, {0, 0, 400, 254}, {8, "MS Shell Dlg"}, kPageControls},
    {Resources::Dialog::IDD_FINAL_DESTINATION_DIALOG,
     "[Dialog-style link editing]",
     DialogStyle,
     0,
     {0, 0, 414, 288},
     {8, "MS Shell Dlg"},
     kDialogControls},
};

// Fills in the dialogs and leaves the remaining slots empty. A new template for this editor goes
// into kDialogs and needs no registration of its own.
const Resources::ResourceTable kTable{"routing editor", kDialogs, {}, {}, nullptr};
// The constructor receives kTable, so kTable has to stay defined above this line.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
