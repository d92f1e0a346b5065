// The link dialog's template, one group per routing method (the dialog shows the one it is opened in), and the
// copy-conflict dialog's, which has only OK.

#include "resources/tables/LinkDialogs.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinTreeView.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

// A popup with a close box: closing it, like pressing Esc, arrives as IDCANCEL.
constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD Group = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Number = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD Button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// WS_GROUP makes OK start a new group, which keeps arrow-key movement in the controls before it
// from running on into the buttons.
constexpr DWORD DefaultButton = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON;
// A report view shows no rows until a column has been inserted, even with the header hidden, so
// code must add one before filling the list. LVS_SHOWSELALWAYS keeps the selection visible when
// the focus moves to a button, and without LVS_SINGLESEL several rows can be picked at once.
constexpr DWORD ObjectList =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS;
// Sets window styles only, so expand buttons and connecting lines appear only if code adds the
// tree-view styles for them.
constexpr DWORD Tree = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;
constexpr DWORD FirstRadio = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON;
constexpr DWORD Radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
// BS_AUTOCHECKBOX toggles itself on a click, so code needs only to read it. WS_GROUP ends the
// radio run before it.
constexpr DWORD Check = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX;

// Three method groups are stacked with gaps of 4 units: 33 + 36 = 69, then 73 + 110 = 183, then
// 187. The four move buttons exist once, beside the entity-type lists; the destination lists lie
// 114 units lower (95 to 209), so that is the shift that would set the buttons beside them. They
// span 142 to 172, 8 units clear of the lists on both sides. The From and To names start empty,
// and the limit line starts with a fixed 100.00%, so code must set the text for any other maximum.
constexpr DialogControl kLinkControls[] = {
    {-1, "Static", "Linking From:", Label, 0, {7, 7, 50, 8}},
    {IDC_LINK_FROM, "Static", "", Label, 0, {60, 7, 200, 8}},
    {-1, "Static", "Linking To:", Label, 0, {7, 19, 50, 8}},
    {IDC_LINK_TO, "Static", "", Label, 0, {60, 19, 200, 8}},
    {IDC_LINK_PERCENTAGE_GROUP, "Button", "Linking by Percentage Weighting", Group, 0, {7, 33, 300, 36}},
    {IDC_LINK_PERCENTAGE_LABEL, "Static", "Percentage", Label, 0, {14, 47, 40, 8}},
    {IDC_LINK_PERCENTAGE, "Edit", "", Number, WS_EX_CLIENTEDGE, {58, 45, 40, 14}},
    {IDC_LINK_LIMIT, "Static", "Maximum available for this link: 100.00%", Label, 0, {104, 47, 196, 8}},
    {IDC_LINK_TYPES_GROUP, "Button", "Linking by Entity Type", Group, 0, {7, 73, 300, 110}},
    {IDC_LINK_AVAILABLE_TYPES_LABEL, "Static", "Entity Types available", Label, 0, {14, 85, 120, 8}},
    {IDC_LINK_SELECTED_TYPES_LABEL, "Static", "Entity Types selected", Label, 0, {180, 85, 120, 8}},
    {IDC_LINK_AVAILABLE_TYPES, WC_LISTVIEW, "", ObjectList, WS_EX_CLIENTEDGE, {14, 95, 120, 82}},
    {IDC_LINK_SELECTED_TYPES, WC_LISTVIEW, "", ObjectList, WS_EX_CLIENTEDGE, {180, 95, 120, 82}},
    {IDC_LINK_DESTINATIONS_GROUP, "Button", "Linking by Final Destination", Group, 0, {7, 187, 300, 110}},
    {IDC_LINK_AVAILABLE_DESTINATIONS_LABEL, "Static", "Destinations available", Label, 0, {14, 199, 120, 8}},
    {IDC_LINK_SELECTED_DESTINATIONS_LABEL, "Static", "Destinations selected", Label, 0, {180, 199, 120, 8}},
    {IDC_LINK_AVAILABLE_DESTINATIONS, WC_TREEVIEW, "", Tree, WS_EX_CLIENTEDGE, {14, 209, 120, 82}},
    {IDC_LINK_SELECTED_DESTINATIONS, WC_TREEVIEW, "", Tree, WS_EX_CLIENTEDGE, {180, 209, 120, 82}},
    {IDC_LINK_SELECT, "Button", ">", Button, 0, {142, 110, 30, 14}},
    {IDC_LINK_DESELECT, "Button", "<", Button, 0, {142, 128, 30, 14}},
    {IDC_LINK_SELECT_ALL, "Button", ">>", Button, 0, {142, 146, 30, 14}},
    {IDC_LINK_DESELECT_ALL, "Button", "<<", Button, 0, {142, 164, 30, 14}},
    {IDOK, "Button", "OK", DefaultButton, 0, {196, 303, 50, 14}},
    {IDCANCEL, "Button", "Cancel", Button, 0, {257, 303, 50, 14}},
};

// The bracketed names are template text that shows until code replaces it. The three copy choices
// form one group, closed by the WS_GROUP on "Apply to all"; a template cannot preselect a radio,
// so the initial choice must be set when the dialog opens. Although there is no Cancel button, Esc
// and the close box still send IDCANCEL, so the caller has to give that result a meaning.
constexpr DialogControl kCopyErrorControls[] = {
    {IDC_COPY_ERROR_MESSAGE,
     "Static",
     "Some Entity Types used by the link shown are not available in the object being copied to.",
     Label,
     0,
     {7, 7, 260, 18}},
    {-1, "Static", "Selected Object:", Label, 0, {7, 31, 70, 8}},
    {IDC_COPY_ERROR_RECEIVER, "Static", "[ Selected object name here ]", Label, 0, {80, 31, 187, 8}},
    {-1, "Static", "Link Target:", Label, 0, {7, 43, 70, 8}},
    {IDC_COPY_ERROR_TARGET, "Static", "[ Link target name here ]", Label, 0, {80, 43, 187, 8}},
    {-1, "Static", "Unavailable Entity Type(s):", Label, 0, {7, 55, 100, 8}},
    {IDC_COPY_ERROR_TYPES, WC_LISTVIEW, "", ObjectList, WS_EX_CLIENTEDGE, {7, 65, 260, 50}},
    {IDC_COPY_ERROR_PROMPT, "Static", "Please select the how the link should be copied:", Label, 0, {7, 121, 260, 8}},
    {IDC_COPY_ERROR_EXACTLY,
     "Button",
     "Copy the link exactly, including the unavailable Entity Types",
     FirstRadio,
     0,
     {14, 133, 250, 10}},
    {IDC_COPY_ERROR_WITHOUT_UNAVAILABLE,
     "Button",
     "Copy the link excluding the unavailable Entity Types",
     Radio,
     0,
     {14, 145, 250, 10}},
    {IDC_COPY_ERROR_DONT_COPY, "Button", "Don't copy the link", Radio, 0, {14, 157, 250, 10}},
    {IDC_COPY_ERROR_APPLY_TO_ALL, "Button", "Apply to all", Check, 0, {7, 175, 100, 10}},
    {IDOK, "Button", "OK", DefaultButton, 0, {217, 173, 50, 14}},
};

// Each height leaves 7 units below OK: 303 + 14 + 7 = 324 and 173 + 14 + 7 = 194. "MS Shell Dlg"
// is a logical name that Windows maps to an installed font.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_ROUTE_LINK,
     "Link Properties",
     DialogStyle,
     0,
     {0, 0, 314, 324},
     {8, "MS Shell Dlg"},
     kLinkControls},
    {Resources::Dialog::IDD_COPY_LINKS_TO_ERROR,
     "\"Copy Links To...\" Error",
     DialogStyle,
     0,
     {0, 0, 274, 194},
     {8, "MS Shell Dlg"},
     kCopyErrorControls},
};

const Resources::ResourceTable kTable{"link dialogs", kDialogs, {}, {}, nullptr};
// Its constructor runs at program start and takes kTable, so the table must remain the earlier
// definition. Both names are local to this file, so no other source can refer to them directly.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
