// The gate editor's queue-parameters and delay pages.

#include "resources/tables/GateQueuePages.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using Resources::DialogControl;
using Resources::DialogTemplate;

// Labels here carry real ids instead of -1, so each can be enabled or disabled along with its half
// of the page.
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
// No WS_GROUP is needed, as the page has no radio buttons to keep apart.
constexpr DWORD Group = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
// ES_NUMBER is left out because it accepts digits only and would refuse the decimal point in a
// rigidity such as 0.1. The edit therefore takes any text, and the ranges printed beside it are
// labels, not limits; checking falls to the code that reads the field.
constexpr DWORD Number = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// A click only notifies the parent, since BS_3STATE does not advance by itself; the handler has to
// set the next state.
constexpr DWORD Check = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_3STATE;

// The OUT half repeats the IN half 130 units lower.
constexpr DialogControl kQueueControls[] = {
    {5314, "Button", "Queue Options IN", Group, 0, {7, 7, 288, 125}},
    {5316, "Button", "Direction, Rigidity, Alignment and Proximity", Group, 0, {14, 20, 274, 80}},
    {5317, "Static", "Direction of growth", Label, 0, {22, 34, 80, 8}},
    {5304, "Edit", "", Number, 0, {105, 32, 60, 14}},
    {5320, "Static", "degrees", Label, 0, {170, 34, 40, 8}},
    {5318, "Static", "Rigidity", Label, 0, {22, 50, 80, 8}},
    {5305, "Edit", "", Number, 0, {105, 48, 60, 14}},
    {5319, "Static", "0.1 -> 1", Label, 0, {170, 50, 40, 8}},
    {5321, "Static", "Alignment factor", Label, 0, {22, 66, 80, 8}},
    {5306, "Edit", "", Number, 0, {105, 64, 60, 14}},
    {5323, "Static", "0 -> 1", Label, 0, {170, 66, 40, 8}},
    {5322, "Static", "Proximity factor", Label, 0, {22, 82, 80, 8}},
    {5307, "Edit", "", Number, 0, {105, 80, 60, 14}},
    {5324, "Static", "0 -> 1", Label, 0, {170, 82, 40, 8}},
    {5325, "Button", "Joining", Group, 0, {14, 104, 274, 24}},
    {5308, "Button", "Use queue visibility", Check, 0, {22, 114, 120, 10}},
    {5315, "Button", "Queue Options OUT", Group, 0, {7, 137, 288, 125}},
    {5326, "Button", "Direction, Rigidity, Alignment and Proximity", Group, 0, {14, 150, 274, 80}},
    {5327, "Static", "Direction of growth", Label, 0, {22, 164, 80, 8}},
    {5309, "Edit", "", Number, 0, {105, 162, 60, 14}},
    {5330, "Static", "degrees", Label, 0, {170, 164, 40, 8}},
    {5328, "Static", "Rigidity", Label, 0, {22, 180, 80, 8}},
    {5310, "Edit", "", Number, 0, {105, 178, 60, 14}},
    {5329, "Static", "0.1 -> 1", Label, 0, {170, 180, 40, 8}},
    {5331, "Static", "Alignment factor", Label, 0, {22, 196, 80, 8}},
    {5311, "Edit", "", Number, 0, {105, 194, 60, 14}},
    {5333, "Static", "0 -> 1", Label, 0, {170, 196, 40, 8}},
    {5332, "Static", "Proximity factor", Label, 0, {22, 212, 80, 8}},
    {5312, "Edit", "", Number, 0, {105, 210, 60, 14}},
    {5334, "Static", "0 -> 1", Label, 0, {170, 212, 40, 8}},
    {5335, "Button", "Joining", Group, 0, {14, 234, 274, 24}},
    {5313, "Button", "Use queue visibility", Check, 0, {22, 244, 120, 10}},
};

// One group box without WS_VISIBLE, so it paints nothing and serves as an id with a rectangle: 5 +
// 288 and 8 + 137 put its far corner at (293, 145). Changing these numbers moves whatever is laid
// over it.
constexpr DialogControl kDelayControls[] = {
    {Resources::Control::IDC_GATE_DELAYS_PLACEHOLDER, "Button", "", WS_CHILD | BS_GROUPBOX, 0, {5, 8, 288, 137}},
};

// Both pages share one size and font, so their dialog units match and either fits the same area.
// They are told apart by id; the caption "Parameters" is not unique among the gate editor's pages.
// The queue table writes its control ids as plain numbers, 5304 for IDC_GATE_QUEUE_IN_DIRECTION
// for instance, so renumbering a constant in the header means changing the table as well.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_GATE_QUEUE_PARAMETERS,
     "Queue Parameters",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 302, 320},
     {8, "Microsoft Sans Serif"},
     kQueueControls},
    {Resources::Dialog::IDD_GATE_DELAYS,
     "Parameters",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 302, 320},
     {8, "Microsoft Sans Serif"},
     kDelayControls},
};

const Resources::ResourceTable kTable{"gate queue and delay pages", kDialogs, {}, {}, nullptr};
// Construction during static initialisation is what hands over the table; nothing else in the file
// uses it. It has to stay below kTable, which must be built first.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
