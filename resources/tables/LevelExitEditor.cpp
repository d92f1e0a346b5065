// The level-exit editor's two pages of its own.

#include "resources/tables/LevelExitEditor.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinComboBoxEx.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

// Shared by both pages, so a change here affects the two alike.
constexpr DWORD PageStyle = WS_CHILD | WS_CAPTION | DS_CONTROL | DS_SETFONT;

// The check box runs from 7 to 69 and the combo starts at 71, so a longer caption needs the combo
// and the name edit moved right. BS_3STATE leaves the check mark to the click handler. The combo's
// height of 64 is mostly room for the dropped list.
constexpr DialogControl kLevelExitControls[] = {
    {-1, "Static", "Name", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, {7, 9, 40, 8}},
    {IDC_LEVEL_EXIT_NAME,
     "Edit",
     "",
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
     WS_EX_CLIENTEDGE,
     {71, 7, 240, 14}},
    {IDC_LEVEL_EXIT_USE_PROFILE,
     "Button",
     "Use exit profile",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_3STATE,
     0,
     {7, 28, 62, 10}},
    {IDC_LEVEL_EXIT_PROFILE,
     WC_COMBOBOXEX,
     "",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN,
     0,
     {71, 26, 240, 64}},
};

// The cost label has its own id so that code can reach it together with the edit; the surrounding
// box, at -1, is fixed. The edit accepts any text, so the reader of the value must validate it.
constexpr DialogControl kAdditionalControls[] = {
    {-1, "Button", "Navigation", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, {7, 7, 304, 36}},
    {IDC_TRANSITION_COST_LABEL, "Static", "Transition Cost", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, {15, 22, 60, 8}},
    {IDC_TRANSITION_COST,
     "Edit",
     "",
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
     WS_EX_CLIENTEDGE,
     {80, 20, 60, 14}},
};

// Both pages are 318 units wide, 7 more than the right edge of their widest controls at 311; only
// the heights differ.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_LEVEL_EXIT,
     "Parameters",
     PageStyle,
     0,
     {0, 0, 318, 120},
     {8, "Microsoft Sans Serif"},
     kLevelExitControls},
    {Resources::Dialog::IDD_LEVEL_EXIT_ADDITIONAL,
     "Additional Parameters",
     PageStyle,
     0,
     {0, 0, 318, 183},
     {8, "Microsoft Sans Serif"},
     kAdditionalControls},
};

const Resources::ResourceTable kTable{"level-exit editor", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
