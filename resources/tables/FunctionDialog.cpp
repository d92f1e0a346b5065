// The function dialog's template. The coefficient edits start hidden; the layout moves each onto one of the four
// hidden places in the equation's row.

#include "resources/tables/FunctionDialog.h"

#include "platform/mfc/WinControls.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

// WS_POPUP with a caption and system menu makes a free-standing window, unlike the WS_CHILD pages
// of the editors.
constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD Group = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
// Lacks WS_VISIBLE: such a control marks a position in the template and shows nothing, not even
// its caption.
constexpr DWORD HiddenLabel = WS_CHILD | SS_LEFT;
constexpr DWORD Number = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// Keeps WS_TABSTOP while hidden. The dialog manager passes over invisible controls, so an edit
// joins the tab order as soon as it is shown, with no change of style.
constexpr DWORD HiddenNumber = WS_CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD FirstRadio = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON;
constexpr DWORD Radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
// BS_PUSHLIKE changes the look only: the button stays pressed while it is checked and still
// excludes the others in its group.
constexpr DWORD FirstPushRadio = FirstRadio | BS_PUSHLIKE;
constexpr DWORD PushRadio = Radio | BS_PUSHLIKE;

// The row of coefficients repeats every 76 units: 40 for a field, 3 of gap, 30 for the term and 3
// of gap, which gives 38, 114, 190 and 266. The edits have the same rectangles as the places, so a
// to d already stand in order for the cubic, which needs all four. Top with Bottom and Left with
// Right are two separate groups: pressing Left does not release Top. Captions that may change,
// such as "y = " and "X Offset", have ids; the fixed ones use -1. The picture's WS_GROUP closes
// the second pair.
constexpr DialogControl kFunctionControls[] = {
    {-1, "Button", "Function Type", Group, 0, {7, 7, 200, 70}},
    {IDC_FUNCTION_QUADRATIC, "Button", "y = ax^2 + bx + c", FirstRadio, 0, {15, 19, 120, 10}},
    {IDC_FUNCTION_CUBIC, "Button", "y = ax^3 + bx^2 + cx + d", Radio, 0, {15, 33, 120, 10}},
    {IDC_FUNCTION_SINUSOIDAL, "Button", "y = a sin(x) + b", Radio, 0, {15, 47, 120, 10}},
    {IDC_FUNCTION_COSINUSOIDAL, "Button", "y = a cos(x) + b", Radio, 0, {15, 61, 120, 10}},
    {-1, "Static", "(Quadratic)", Label | WS_GROUP, 0, {140, 20, 60, 8}},
    {-1, "Static", "(Cubic)", Label, 0, {140, 34, 60, 8}},
    {-1, "Static", "(Sinusoidal)", Label, 0, {140, 48, 60, 8}},
    {-1, "Static", "(Cosinusoidal)", Label, 0, {140, 62, 60, 8}},
    {-1, "Button", "Equate as:", Group, 0, {214, 7, 109, 70}},
    {IDC_FUNCTION_EQUATE_Y, "Button", "y =", FirstRadio, 0, {222, 24, 60, 10}},
    {IDC_FUNCTION_EQUATE_X, "Button", "x =", Radio, 0, {222, 44, 60, 10}},
    {-1, "Button", "Equation Coefficients", Group | WS_GROUP, 0, {7, 82, 316, 36}},
    {IDC_FUNCTION_EQUATION_LABEL, "Static", "y = ", Label, 0, {15, 98, 20, 8}},
    {IDC_FUNCTION_PLACE_1, "Static", "Static", HiddenLabel, 0, {38, 96, 40, 14}},
    {IDC_FUNCTION_TERM_1, "Static", "x^3 +", Label, 0, {81, 98, 30, 8}},
    {IDC_FUNCTION_PLACE_2, "Static", "Static", HiddenLabel, 0, {114, 96, 40, 14}},
    {IDC_FUNCTION_TERM_2, "Static", "x^2 +", Label, 0, {157, 98, 30, 8}},
    {IDC_FUNCTION_PLACE_3, "Static", "Static", HiddenLabel, 0, {190, 96, 40, 14}},
    {IDC_FUNCTION_TERM_3, "Static", "x +", Label, 0, {233, 98, 30, 8}},
    {IDC_FUNCTION_PLACE_4, "Static", "Static", HiddenLabel, 0, {266, 96, 40, 14}},
    {IDC_FUNCTION_A, "Edit", "", HiddenNumber, WS_EX_CLIENTEDGE, {38, 96, 40, 14}},
    {IDC_FUNCTION_B, "Edit", "", HiddenNumber, WS_EX_CLIENTEDGE, {114, 96, 40, 14}},
    {IDC_FUNCTION_C, "Edit", "", HiddenNumber, WS_EX_CLIENTEDGE, {190, 96, 40, 14}},
    {IDC_FUNCTION_D, "Edit", "", HiddenNumber, WS_EX_CLIENTEDGE, {266, 96, 40, 14}},
    {-1, "Button", "Apply Direction", Group, 0, {7, 123, 200, 56}},
    {IDC_FUNCTION_TOP, "Button", "Top", FirstPushRadio, 0, {15, 136, 40, 14}},
    {IDC_FUNCTION_BOTTOM, "Button", "Bottom", PushRadio, 0, {15, 156, 40, 14}},
    {IDC_FUNCTION_LEFT, "Button", "Left", FirstPushRadio, 0, {60, 136, 40, 14}},
    {IDC_FUNCTION_RIGHT, "Button", "Right", PushRadio, 0, {60, 156, 40, 14}},
    {IDC_FUNCTION_DIRECTION_PICTURE,
     "Static",
     "",
     WS_CHILD | WS_VISIBLE | SS_BLACKFRAME | WS_GROUP,
     0,
     {110, 133, 90, 40}},
    {-1, "Button", "Adjustment", Group, 0, {214, 123, 109, 56}},
    {IDC_FUNCTION_ADJUSTMENT_LABEL, "Static", "X Offset", Label, 0, {222, 140, 50, 8}},
    {IDC_FUNCTION_ADJUSTMENT, "Edit", "", Number, WS_EX_CLIENTEDGE, {222, 154, 60, 14}},
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {214, 185, 50, 14}},
    {IDCANCEL, "Button", "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, {273, 185, 50, 14}},
};

// The buttons end at 273 + 50 = 323 across and 185 + 14 = 199 down, leaving a margin of 7 in 330
// by 206. IDOK and IDCANCEL are the ids that the dialog manager sends for Enter and Esc.
constexpr DialogTemplate kDialogs[] = {
    {Resources::Dialog::IDD_MATH_FUNCTION,
     "Mathematics Function",
     DialogStyle,
     0,
     {0, 0, 330, 206},
     {8, "MS Shell Dlg"},
     kFunctionControls},
};

const Resources::ResourceTable kTable{"function dialog", kDialogs, {}, {}, nullptr};
// Takes kTable by name, so it has to stay below it.
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
