// The exit editor's parameters page.

#include "resources/tables/ExitEditor.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinComboBoxEx.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"
#include "resources/tables/ImportedDataPages.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

// The name may be typed or picked (CBS_DROPDOWN), while the profile can only be picked
// (CBS_DROPDOWNLIST). The name's id is the one the evacuation-zone page also uses, and is not
// declared in the exit editor's header. "Use exit profile" is BS_3STATE without automatic
// toggling, so the page's code must answer its click.
constexpr DialogControl kExitControls[] = {
    {-1, "Static", "Name", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE, 0, {44, 12, 20, 8}},
    {IDC_OBJECT_DESCRIPTION,
     "ComboBox",
     "",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL,
     0,
     {71, 10, 242, 64}},
    {IDC_USE_EXIT_PROFILE,
     "Button",
     "Use exit profile",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_3STATE,
     0,
     {5, 30, 62, 10}},
    {IDC_EXIT_PROFILE,
     WC_COMBOBOXEX,
     "",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT,
     0,
     {71, 28, 242, 64}},
};

// The page is 53 units high although the profile list reaches 28 + 64 = 92, because only the
// closed field takes up room on it.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_EXIT_PAGE,
     "Parameters",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 318, 53},
     {8, "Microsoft Sans Serif"},
     kExitControls},
};

const Resources::ResourceTable kTable{"exit editor", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
