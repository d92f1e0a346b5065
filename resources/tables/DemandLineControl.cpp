// The demand-line control's child template. Its OnOK and OnCancel do nothing, so Return and Escape never close it.

#include "resources/tables/DemandLineControl.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD Button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// The placeholder starts at 16, below the 12-unit buttons, and ends at 16 + 174 = 190, the
// template's height. There is no outer margin, so any spacing has to come from the page that
// embeds the control.
constexpr DialogControl kControls[] = {
    {IDC_DEMAND_LINES_CAPTION, "Static", "Demand Lines", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, {0, 2, 52, 11}},
    {IDC_DEMAND_LINE_NEW, "Button", "New", Button, 0, {55, 0, 34, 12}},
    {IDC_DEMAND_LINE_DELETE, "Button", "Delete", Button, 0, {95, 0, 34, 12}},
    {IDC_DEMAND_LINE_GRID_PLACEHOLDER, "Static", "", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, 0, {0, 16, 291, 174}},
};

constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_DEMAND_LINE_CONTROL,
     "",
     WS_CHILD | DS_SETFONT,
     0,
     {0, 0, 292, 190},
     {8, "Microsoft Sans Serif"},
     kControls},
};

// Other table files define a kTable too; the unnamed namespace keeps each one private to its file,
// so the names do not clash.
const Resources::ResourceTable kTable{"demand-line control", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
