// The "Dispersion" page.

#include "resources/tables/DispersionPage.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

// Includes WS_TABSTOP, unlike GroupBox, so the Tab key stops on the buttons and passes over the
// frames.
constexpr DWORD Button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD GroupBox = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;

// Table order is the tab order, and -1 goes to frames that need no lookup by id. LVS_EDITLABELS
// lets the user edit an item's first column in place, and LVS_SHOWSELALWAYS keeps the selection
// visible once focus moves to the Delete button. The warning is created visible, so code must hide
// it while the weights add up.
constexpr DialogControl kDispersionControls[] = {
    {-1, "Button", "Dispersal Point(s)", GroupBox, 0, {7, 7, 288, 150}},
    {IDC_DISPERSION_LIST,
     "SysListView32",
     "",
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_EDITLABELS,
     0,
     {14, 19, 274, 112}},
    {IDC_DISPERSION_DELETE, "Button", "Delete selected", Button, 0, {14, 136, 70, 14}},
    {IDC_DISPERSION_WARNING,
     "Static",
     "Warning: The dispersal weights must add up to 100%",
     WS_CHILD | WS_VISIBLE | SS_LEFT,
     0,
     {90, 139, 200, 8}},
    {-1, "Button", "Modify weighting", GroupBox, 0, {7, 163, 288, 40}},
    {IDC_DISPERSION_UNIFORM, "Button", "Uniform weighting", Button, 0, {14, 178, 80, 14}},
    {IDC_DISPERSION_MAKE_100, "Button", "Make up to 100%", Button, 0, {100, 178, 80, 14}},
};

constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_DISPERSION,
     "Dispersion",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 302, 237},
     {8, "Microsoft Sans Serif"},
     kDispersionControls},
};

const Resources::ResourceTable kTable{"dispersion page", kDialogs, {}, {}, nullptr};
// Objects in one source file are initialised in the order they are defined, so kTable has to stay
// above the registrar that takes it.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
