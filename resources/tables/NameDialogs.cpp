// The rename and replace-name dialogs' templates. The scope's radio group starts at "Selected objects", so the
// scope's value follows the order in which the buttons are listed, not their ids.

#include "resources/tables/NameDialogs.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

// Describes two modal dialogs as constant data, sharing one set of styles, and passes them in one
// resource table to a registrar during static initialisation. The order of the controls matters as
// much as their ids, because it sets the tab order and, together with WS_GROUP, the extent of the
// radio group.
constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD Group = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Text = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD FirstRadio = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON;
// Has no WS_TABSTOP, so Tab enters the group once and the arrow keys move within it.
constexpr DWORD Radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
// WS_GROUP ends the scope's radio group before OK. Without it the two closing buttons would count
// as part of that group.
constexpr DWORD DefaultButton = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD Button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

constexpr DialogControl kRenameControls[] = {
    {IDC_RENAME_NAME, "Edit", "", Text, WS_EX_CLIENTEDGE, {7, 7, 170, 14}},
    {IDOK, "Button", "OK", DefaultButton, 0, {183, 7, 50, 14}},
    {IDCANCEL, "Button", "Cancel", Button, 0, {183, 24, 50, 14}},
};

// By position the scope is 0 for selected objects, 1 for search results and 2 for all objects,
// although "All objects" has the lowest id (4167). Reordering these rows changes what a stored or
// compared scope value means.
constexpr DialogControl kReplaceNameControls[] = {
    {-1, "Button", "Text", Group, 0, {7, 7, 146, 50}},
    {-1, "Static", "Replace:", Label, 0, {14, 21, 30, 8}},
    {IDC_REPLACE_TEXT, "Edit", "", Text, WS_EX_CLIENTEDGE, {48, 19, 98, 14}},
    {-1, "Static", "With:", Label, 0, {14, 39, 30, 8}},
    {IDC_REPLACE_WITH, "Edit", "", Text, WS_EX_CLIENTEDGE, {48, 37, 98, 14}},
    {-1, "Button", "Scope", Group | WS_GROUP, 0, {7, 63, 146, 68}},
    {IDC_REPLACE_SCOPE_SELECTED, "Button", "Selected objects", FirstRadio, 0, {14, 77, 132, 10}},
    {IDC_REPLACE_SCOPE_SEARCH_RESULTS, "Button", "Selected search results", Radio, 0, {14, 94, 132, 10}},
    {IDC_REPLACE_SCOPE_ALL, "Button", "All objects", Radio, 0, {14, 111, 132, 10}},
    {IDOK, "Button", "OK", DefaultButton, 0, {160, 7, 50, 14}},
    {IDCANCEL, "Button", "Cancel", Button, 0, {160, 24, 50, 14}},
};

constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_RENAME, "Edit Name", DialogStyle, 0, {0, 0, 240, 44}, {8, "MS Shell Dlg"}, kRenameControls},
    {Resources::Dialog::IDD_REPLACE_NAME,
     "Rename",
     DialogStyle,
     0,
     {0, 0, 217, 138},
     {8, "MS Shell Dlg"},
     kReplaceNameControls},
};

const Resources::ResourceTable kTable{"name dialogs", kDialogs, {}, {}, nullptr};
// Takes kTable in its constructor, so it has to stay below it.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
