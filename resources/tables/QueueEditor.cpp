// The queue editor's parameters page.

#include "resources/tables/QueueEditor.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

// Describes the queue page as constant data, from styles to controls to template, and passes it
// through a resource table to a registrar during static initialisation. The ranges beside the
// fields are only static text, so enforcing them is up to the code that reads the values.
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Group = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
// Without ES_NUMBER the box accepts any text, which the name and decimal values such as 0.1 need.
constexpr DWORD Number = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;

// Rows are 18 units apart, with fields at 42, 60, 78 and 96. A fifth at 114 would end at 128, past
// the frame's bottom at 118 and into the next frame at 126. The ids run in a different order from
// the rows, so match fields by id, not by sequence.
constexpr DialogControl kQueueControls[] = {
    {-1, "Static", "Name:", Label, 0, {7, 9, 40, 8}},
    {IDC_QUEUE_NAME, "Edit", "", Number, 0, {50, 7, 245, 14}},
    {-1, "Button", "Direction, Rigidity, Alignment and Proximity", Group, 0, {7, 28, 288, 90}},
    {-1, "Static", "Direction of growth", Label, 0, {15, 44, 80, 8}},
    {IDC_QUEUE_DIRECTION, "Edit", "", Number, 0, {100, 42, 60, 14}},
    {-1, "Static", "degrees", Label, 0, {166, 44, 40, 8}},
    {-1, "Static", "Rigidity", Label, 0, {15, 62, 80, 8}},
    {IDC_QUEUE_RIGIDITY, "Edit", "", Number, 0, {100, 60, 60, 14}},
    {-1, "Static", "0.1 -> 1", Label, 0, {166, 62, 40, 8}},
    {-1, "Static", "Alignment factor", Label, 0, {15, 80, 80, 8}},
    {IDC_QUEUE_ALIGNMENT, "Edit", "", Number, 0, {100, 78, 60, 14}},
    {-1, "Static", "0 -> 1", Label, 0, {166, 80, 40, 8}},
    {-1, "Static", "Proximity factor", Label, 0, {15, 98, 80, 8}},
    {IDC_QUEUE_PROXIMITY, "Edit", "", Number, 0, {100, 96, 60, 14}},
    {-1, "Static", "0 -> 1", Label, 0, {166, 98, 40, 8}},
    {-1, "Button", "Joining", Group, 0, {7, 126, 288, 34}},
    {IDC_QUEUE_VISIBILITY,
     "Button",
     "Use queue visibility",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_3STATE,
     0,
     {15, 141, 120, 10}},
};

constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_QUEUE_PAGE,
     "Parameters",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 302, 186},
     {8, "Microsoft Sans Serif"},
     kQueueControls},
};

const Resources::ResourceTable kTable{"queue editor", kDialogs, {}, {}, nullptr};
// Needs kTable to be initialised first, hence the order.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
