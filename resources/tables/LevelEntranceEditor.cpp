// The level-entrance editor's page. The radio group ends at the template's end.

#include "resources/tables/LevelEntranceEditor.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinComboBoxEx.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
// Has neither WS_GROUP nor WS_TABSTOP; the first radio of the run adds both where it is listed.
constexpr DWORD Radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;

// The combo's height of 100 includes its dropped list, so it overlaps the check box at 45 only
// while open. That check box starts disabled and, being BS_3STATE, changes only when code sets it.
// A control added after the last radio needs WS_GROUP, or it joins the radios' group and the arrow
// keys can move onto it.
constexpr DialogControl kLevelEntranceControls[] = {
    {-1, "Static", "Name", Label, 0, {7, 9, 50, 8}},
    {IDC_LEVEL_ENTRANCE_NAME,
     "Edit",
     "",
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
     WS_EX_CLIENTEDGE,
     {60, 7, 235, 14}},
    {-1, "Static", "Level Exit", Label, 0, {7, 28, 50, 8}},
    {IDC_LEVEL_EXIT,
     WC_COMBOBOXEX,
     "",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN,
     0,
     {60, 26, 235, 100}},
    {IDC_SAME_SIZE_AS_EXIT,
     "Button",
     "Make size and shape consistent with level exit",
     WS_CHILD | WS_VISIBLE | WS_DISABLED | WS_TABSTOP | BS_3STATE,
     0,
     {60, 45, 200, 10}},
    {-1, "Button", "Link Properties", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, {7, 62, 288, 62}},
    {IDC_LINK_DO_NOT_CHANGE_TARGET,
     "Button",
     "Do not change target",
     Radio | WS_GROUP | WS_TABSTOP,
     0,
     {15, 75, 150, 10}},
    {IDC_LINK_REVERT_TO_FINAL_DESTINATION, "Button", "Revert to final destination", Radio, 0, {15, 90, 150, 10}},
    {IDC_LINK_SPECIFY_LINKS, "Button", "Specify links", Radio, 0, {15, 105, 150, 10}},
};

// The size leaves a margin of 7 units: the link box ends at 7 + 288 = 295 across and 62 + 62 = 124
// down, giving 302 by 131.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_LEVEL_ENTRANCE,
     "Parameters",
     WS_CHILD | WS_CAPTION | DS_CONTROL | DS_SETFONT,
     0,
     {0, 0, 302, 131},
     {8, "Microsoft Sans Serif"},
     kLevelEntranceControls},
};

const Resources::ResourceTable kTable{"level-entrance editor", kDialogs, {}, {}, nullptr};
// Defined after kTable because its constructor takes that table, and definition order is
// initialisation order.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
