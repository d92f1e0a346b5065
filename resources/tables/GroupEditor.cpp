// The object-group editor's pages.

#include "resources/tables/GroupEditor.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"
#include "resources/tables/ImportedDataPages.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

// DS_CONTROL lets the page act as part of a parent dialog, so that the Tab key can move in and out
// of its controls.
constexpr DWORD PageStyle = WS_CHILD | WS_CAPTION | DS_CONTROL | DS_SETFONT;
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;

// CBS_DROPDOWN allows a typed name as well as a listed one, and CBS_SORT means an added string's
// index is not its order of insertion. The placeholder ends at 38 + 122 = 160, leaving 4 units
// above the Edit button at 164, and both end at 281 on the right.
constexpr DialogControl kMembersControls[] = {
    {-1, "Static", "Name:", Label, 0, {7, 9, 40, 8}},
    {IDC_OBJECT_DESCRIPTION,
     "ComboBox",
     "",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL,
     0,
     {50, 7, 230, 64}},
    {-1, "Button", "Group Members", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, {7, 26, 282, 158}},
    {IDC_GROUP_SELECTION_PLACEHOLDER, "Static", "Object Selection Panel Placeholder", Label, 0, {15, 38, 266, 122}},
    {IDC_GROUP_EDIT_MEMBERS,
     "Button",
     "Edit",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
     0,
     {231, 164, 50, 14}},
};

// The placeholder covers the full 400 by 254 page, so resize the two together.
constexpr DialogControl kLinksInControls[] = {
    {IDC_GROUP_ROUTING_PLACEHOLDER, "Static", "Route Type Panel Placeholder", Label, 0, {0, 0, 400, 254}},
};

// Reuses both placeholder ids from the other pages, which works because an id is looked up within
// one dialog. The routing area keeps its 400 by 254 size but starts at 136, below the box that
// ends at 132, and so ends at 390, the page height.
constexpr DialogControl kLinksOutControls[] = {
    {IDC_GROUP_LINKING_OBJECT_BOX,
     "Button",
     "Linking Object",
     WS_CHILD | WS_VISIBLE | BS_GROUPBOX,
     0,
     {7, 4, 386, 128}},
    {IDC_GROUP_SELECTION_PLACEHOLDER, "Static", "Object Selection Panel Placeholder", Label, 0, {15, 16, 370, 110}},
    {IDC_GROUP_ROUTING_PLACEHOLDER, "Static", "Route Type Panel Placeholder", Label, 0, {0, 136, 400, 254}},
};

constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_GROUP_MEMBERS_PAGE,
     "Parameters",
     PageStyle,
     0,
     {0, 0, 296, 190},
     {8, "Microsoft Sans Serif"},
     kMembersControls},
    {Resources::Dialog::IDD_GROUP_LINKS_IN_PAGE,
     "Links In",
     PageStyle,
     0,
     {0, 0, 400, 254},
     {8, "MS Shell Dlg"},
     kLinksInControls},
    {Resources::Dialog::IDD_GROUP_LINKS_OUT_PAGE,
     "Links Out",
     PageStyle,
     0,
     {0, 0, 400, 390},
     {8, "MS Shell Dlg"},
     kLinksOutControls},
};

// Only the name and the dialogs are filled in; the remaining members are left empty or null.
const Resources::ResourceTable kTable{"object-group editor", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
