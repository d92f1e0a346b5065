/*
 * Supplies the two dialog templates that the hosted-control window tests open: one with only an OK
 * button, one that also has three framed statics. Both go into a single resource table, and a
 * registrar object built from that table at static initialisation takes it over, so a test only
 * needs a template id.
 */
#include "tests/controls/HostedControlsFixture.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace ControlsTest {

namespace {

using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD PopupStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE;

constexpr DialogControl kHostControls[] = {
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {360, 280, 50, 14}},
};
// The frames must not overlap: the histogram ends at y 130 and the grid starts at 140, while both
// end at x 210 and the panel starts at 220.
constexpr DialogControl kPlaceholderControls[] = {
    {IDC_HISTOGRAM, "Static", "", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, 0, {10, 10, 200, 120}},
    {IDC_GRID, "Static", "", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, 0, {10, 140, 200, 80}},
    {IDC_PANEL, "Static", "", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, 0, {220, 10, 100, 60}},
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {360, 280, 50, 14}},
};

constexpr DialogTemplate kDialogs[] = {
    {HostedTemplate, "Hosted controls", PopupStyle, 0, {0, 0, 420, 300}, {8, "MS Shell Dlg"}, kHostControls},
    {PlaceholderTemplate, "Placeholders", PopupStyle, 0, {0, 0, 420, 300}, {8, "MS Shell Dlg"}, kPlaceholderControls},
};

const Resources::ResourceTable kTable{"hosted control window tests", kDialogs, {}, {}, nullptr};
// Must stay below kTable, since objects in one source file are initialised in the order of their
// definitions.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace

} // namespace ControlsTest
