// The histogram profile page's template and the range dialog's.

#include "resources/tables/HistogramProfilePage.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;

// The page is a child window, while the range dialog below is a popup with its own frame; the two
// styles are not interchangeable.
constexpr DWORD PageStyle = WS_CHILD | WS_CAPTION | DS_CONTROL | DS_SETFONT;
// WS_SYSMENU gives a close box, which reaches the dialog as IDCANCEL, the same command as the
// Cancel button.
constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// Enter triggers this button when no other push button has the focus.
constexpr DWORD DefaultButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD Number = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

// The chart entry is a plain Static that reserves the area and shows its bracketed text until
// something covers or replaces it. It ends at 7 + 485 = 492, the same right edge as Clear at 442 +
// 50.
constexpr DialogControl kPageControls[] = {
    {IDC_HISTOGRAM_CHART, "Static", "<Speed Distribution Chart>", Label, 0, {7, 7, 485, 330}},
    {IDC_HISTOGRAM_EDIT_RANGE, "Button", "Edit range ...", Button, 0, {386, 345, 50, 14}},
    {IDC_HISTOGRAM_CLEAR, "Button", "Clear", Button, 0, {442, 345, 50, 14}},
};

// Minimum is the first tab stop and so takes the initial focus by default. Cancel stands before OK
// in the array, so Tab reaches it first although OK is the default button.
constexpr DialogControl kRangeControls[] = {
    {IDC_RANGE_LABEL_MINIMUM, "Static", "Minimum", Label, 0, {18, 17, 61, 13}},
    {IDC_RANGE_MINIMUM, "Edit", "", Number, WS_EX_CLIENTEDGE, {94, 16, 85, 13}},
    {IDC_RANGE_LABEL_MAXIMUM, "Static", "Maximum", Label, 0, {18, 47, 61, 13}},
    {IDC_RANGE_MAXIMUM, "Edit", "", Number, WS_EX_CLIENTEDGE, {94, 47, 85, 13}},
    {IDC_RANGE_LABEL_BINS, "Static", "Number of bins", Label, 0, {18, 76, 61, 13}},
    {IDC_RANGE_BINS, "Edit", "", Number, WS_EX_CLIENTEDGE, {94, 76, 85, 13}},
    {IDCANCEL, "Button", "Cancel", Button, 0, {76, 107, 50, 14}},
    {IDOK, "Button", "OK", DefaultButton, 0, {129, 107, 50, 14}},
};

// Each entry names its control array, which must therefore be defined above.
constexpr Resources::DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_HISTOGRAM_PROFILE_PAGE,
     "Parameters",
     PageStyle,
     0,
     {0, 0, 499, 366},
     {8, "Microsoft Sans Serif"},
     kPageControls},
    {Resources::Dialog::IDD_HISTOGRAM_RANGE,
     "Edit histogram range ...",
     DialogStyle,
     0,
     {0, 0, 187, 128},
     {8, "MS Shell Dlg"},
     kRangeControls},
};

const Resources::ResourceTable kTable{"histogram profile page", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
