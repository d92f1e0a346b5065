/*
 * Arranges the function dialog's fields as an equation and draws a cross whose arrowheads show the
 * chosen direction. Opening copies the members into the controls, then lays them out; afterwards
 * the type and equate buttons lead to DoEnableDisable and the direction buttons to DrawArrows.
 * Both read the button states from the controls, because the radio members change only when data
 * is exchanged. Edits are moved, shown or hidden but stay bound to the same coefficients, so a
 * hidden one keeps its value.
 */
#include "controls/Math_Function_Dialog.h"

#include "platform/mfc/CBrush.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CPaintDC.h"
#include "platform/mfc/CPen.h"
#include "platform/mfc/WinControls.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/FunctionDialog.h"

#include <string>

using namespace Resources::Control;

BEGIN_MESSAGE_MAP(Math_Function_Dialog, CDialog)
ON_WM_PAINT()
ON_BN_CLICKED(IDC_FUNCTION_QUADRATIC, &Math_Function_Dialog::OnQuadratic)
ON_BN_CLICKED(IDC_FUNCTION_CUBIC, &Math_Function_Dialog::OnCubic)
ON_BN_CLICKED(IDC_FUNCTION_SINUSOIDAL, &Math_Function_Dialog::OnSinusoidal)
ON_BN_CLICKED(IDC_FUNCTION_COSINUSOIDAL, &Math_Function_Dialog::OnCosinusoidal)
ON_BN_CLICKED(IDC_FUNCTION_EQUATE_Y, &Math_Function_Dialog::OnEquateY)
ON_BN_CLICKED(IDC_FUNCTION_EQUATE_X, &Math_Function_Dialog::OnEquateX)
ON_BN_CLICKED(IDC_FUNCTION_TOP, &Math_Function_Dialog::OnTop)
ON_BN_CLICKED(IDC_FUNCTION_BOTTOM, &Math_Function_Dialog::OnBottom)
ON_BN_CLICKED(IDC_FUNCTION_LEFT, &Math_Function_Dialog::OnLeft)
ON_BN_CLICKED(IDC_FUNCTION_RIGHT, &Math_Function_Dialog::OnRight)
END_MESSAGE_MAP()

namespace {

// The values serve both as the index DDX_Radio exchanges and as the offset from the quadratic
// button's id, so their order must match the buttons.
enum FunctionType
{
    Quadratic = 0,
    Cubic = 1,
    Sine = 2,
    Cosine = 3
};

constexpr int ArrowStroke = 5;
constexpr COLORREF Green = 0x00FF00;
constexpr COLORREF Black = 0x000000;

} // namespace

Math_Function_Dialog::Math_Function_Dialog(CWnd* pParent) : CDialog(Resources::Dialog::IDD_MATH_FUNCTION, pParent) {}

void Math_Function_Dialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FUNCTION_A, m_a);
    DDX_Text(pDX, IDC_FUNCTION_B, m_b);
    DDX_Text(pDX, IDC_FUNCTION_C, m_c);
    DDX_Text(pDX, IDC_FUNCTION_D, m_d);
    // DDX_Radio takes the first button of a group and exchanges the index of the checked one, -1
    // for none; naming another button would shift the meaning of the member.
    DDX_Radio(pDX, IDC_FUNCTION_LEFT, m_horizontalDirection);
    DDX_Radio(pDX, IDC_FUNCTION_TOP, m_verticalDirection);
    DDX_Radio(pDX, IDC_FUNCTION_QUADRATIC, m_functionType);
    DDX_Radio(pDX, IDC_FUNCTION_EQUATE_Y, m_equateAs);
    DDX_Text(pDX, IDC_FUNCTION_ADJUSTMENT, m_adjustment);
}

BOOL Math_Function_Dialog::OnInitDialog()
{
    // The base call runs the exchange that checks the radio buttons, which DoEnableDisable then
    // reads; laying out earlier would find none checked.
    CDialog::OnInitDialog();
    m_currentFunctionType = m_functionType;
    DoEnableDisable();
    return TRUE;
}

// Relies on the four type buttons having consecutive ids from the quadratic one; -1 when none is
// checked.
int Math_Function_Dialog::CheckedFunctionType() const
{
    for (int type = Quadratic; type <= Cosine; ++type)
        if (IsDlgButtonChecked(IDC_FUNCTION_QUADRATIC + type) == BST_CHECKED) return type;
    return -1;
}

// Moves an edit onto a place control. Both are children of the dialog, so the placement's
// coordinates need no conversion.
void Math_Function_Dialog::PlaceEdit(int editId, int placeId)
{
    WINDOWPLACEMENT placement{};
    // Windows requires the length to be set before the structure is used.
    placement.length = sizeof placement;
    GetDlgItem(placeId)->GetWindowPlacement(&placement);
    CWnd* edit = GetDlgItem(editId);
    edit->SetWindowPlacement(&placement);
    // The copied placement carries the place control's show state too, so the edit is shown
    // explicitly in case that one is hidden.
    edit->ShowWindow(SW_SHOW);
}

// Rewrites the labels for the checked buttons, then lays out the edits and terms for the type.
// With neither equate button checked it words everything as x from y.
void Math_Function_Dialog::DoEnableDisable()
{
    const bool yFromX = IsDlgButtonChecked(IDC_FUNCTION_EQUATE_Y) == BST_CHECKED;
    const std::string variable = yFromX ? "x" : "y";
    const std::string cube = variable + "^3 +";
    const std::string square = variable + "^2 +";
    const std::string firstPower = variable + " +";
    const std::string sine = "sin(" + variable + ") +";
    const std::string cosine = "cos(" + variable + ") +";
    const int checked = CheckedFunctionType();
    // With no type checked, the last one laid out decides the adjustment label; if that is -1 as
    // well, the label takes the multiplier wording.
    const int type = checked >= 0 ? checked : m_currentFunctionType;
    const bool offset = type == Quadratic || type == Cubic;
    const std::string adjustment = std::string(yFromX ? "X" : "Y") + (offset ? " Offset" : " Muliplier");
    SetDlgItemText(IDC_FUNCTION_ADJUSTMENT_LABEL, adjustment.c_str());
    SetDlgItemText(IDC_FUNCTION_EQUATION_LABEL, yFromX ? "y =" : "x =");
    // Without a checked type there is no equation to lay out, so the edits and terms stay as they
    // are.
    if (checked < 0) return;

    const auto show = [this](int id, bool visible) { GetDlgItem(id)->ShowWindow(visible ? SW_SHOW : SW_HIDE); };
    const auto term = [this, &show](int id, const std::string& text) {
        SetDlgItemText(id, text.c_str());
        show(id, true);
    };
    switch (checked) {
    // Reads a x^2 + b x + c: three places are used, so d and the third term are hidden.
    case Quadratic:
        PlaceEdit(IDC_FUNCTION_A, IDC_FUNCTION_PLACE_1);
        PlaceEdit(IDC_FUNCTION_B, IDC_FUNCTION_PLACE_2);
        PlaceEdit(IDC_FUNCTION_C, IDC_FUNCTION_PLACE_3);
        show(IDC_FUNCTION_D, false);
        term(IDC_FUNCTION_TERM_1, square);
        term(IDC_FUNCTION_TERM_2, firstPower);
        show(IDC_FUNCTION_TERM_3, false);
        break;
    // Reads d x^3 + a x^2 + b x + c. Each edit and term is in use, so this case has nothing to
    // hide.
    case Cubic:
        PlaceEdit(IDC_FUNCTION_D, IDC_FUNCTION_PLACE_1);
        PlaceEdit(IDC_FUNCTION_A, IDC_FUNCTION_PLACE_2);
        PlaceEdit(IDC_FUNCTION_B, IDC_FUNCTION_PLACE_3);
        PlaceEdit(IDC_FUNCTION_C, IDC_FUNCTION_PLACE_4);
        term(IDC_FUNCTION_TERM_1, cube);
        term(IDC_FUNCTION_TERM_2, square);
        term(IDC_FUNCTION_TERM_3, firstPower);
        break;
    // Sine and cosine share a layout, b sin(x) + c or b cos(x) + c, and differ only in the first
    // term's text.
    default:
        PlaceEdit(IDC_FUNCTION_B, IDC_FUNCTION_PLACE_1);
        PlaceEdit(IDC_FUNCTION_C, IDC_FUNCTION_PLACE_2);
        show(IDC_FUNCTION_A, false);
        show(IDC_FUNCTION_D, false);
        term(IDC_FUNCTION_TERM_1, checked == Sine ? sine : cosine);
        show(IDC_FUNCTION_TERM_2, false);
        show(IDC_FUNCTION_TERM_3, false);
        break;
    }
    m_currentFunctionType = checked;
}

// Paints straight onto the picture control. With no direction button checked, the heads point to
// the bottom and the right.
void Math_Function_Dialog::DrawArrows()
{
    CWnd* frame = GetDlgItem(IDC_FUNCTION_DIRECTION_PICTURE);
    if (frame == nullptr) return;
    // The frame paints itself first, so that its own painting does not cover the arrows afterwards.
    frame->UpdateWindow();
    RECT area{};
    frame->GetClientRect(&area);
    CDC* dc = frame->GetDC();
    CBrush black(Black);
    dc->FillRect(&area, &black);
    // The inset keeps the lines off the frame's edge. A 64 by 44 area becomes 2..62 by 2..42, with
    // its centre at 32, 22.
    area.left += 2;
    area.top += 2;
    area.right -= 2;
    area.bottom -= 2;
    CPen green(PS_SOLID, 1, Green);
    CPen* oldPen = dc->SelectObject(&green);
    const int centreX = (area.left + area.right) / 2;
    const int centreY = (area.top + area.bottom) / 2;
    dc->MoveTo(centreX, area.top);
    dc->LineTo(centreX, area.bottom);
    dc->MoveTo(area.left, centreY);
    dc->LineTo(area.right, centreY);
    // Each head is two strokes back from the end of its line.
    const bool top = IsDlgButtonChecked(IDC_FUNCTION_TOP) == BST_CHECKED;
    // With top checked in that example, the tip is at y 2 and the strokes run back to y 7, at x 27
    // and x 37.
    const int tipY = top ? area.top : area.bottom;
    const int backY = top ? tipY + ArrowStroke : tipY - ArrowStroke;
    dc->MoveTo(centreX, tipY);
    dc->LineTo(centreX - ArrowStroke, backY);
    dc->MoveTo(centreX, tipY);
    dc->LineTo(centreX + ArrowStroke, backY);
    const bool left = IsDlgButtonChecked(IDC_FUNCTION_LEFT) == BST_CHECKED;
    // With right checked, the tip is at x 62 and the strokes end at x 57, at y 17 and y 27.
    const int tipX = left ? area.left : area.right;
    const int backX = left ? tipX + ArrowStroke : tipX - ArrowStroke;
    dc->MoveTo(tipX, centreY);
    dc->LineTo(backX, centreY - ArrowStroke);
    dc->MoveTo(tipX, centreY);
    dc->LineTo(backX, centreY + ArrowStroke);
    // The green pen must be out of the device context before its destructor deletes it.
    dc->SelectObject(oldPen);
    frame->ReleaseDC(dc);
}

void Math_Function_Dialog::OnPaint()
{
    {
        // Constructing and destroying the paint context validates the dialog's update region;
        // without it Windows would keep sending WM_PAINT. It is closed before the arrows are drawn
        // through the picture's own context.
        CPaintDC dc(this);
    }
    DrawArrows();
}

// A new type changes the places and terms as well as the labels, so the whole layout is redone.
void Math_Function_Dialog::OnQuadratic()
{
    DoEnableDisable();
}

void Math_Function_Dialog::OnCubic()
{
    DoEnableDisable();
}

void Math_Function_Dialog::OnSinusoidal()
{
    DoEnableDisable();
}

void Math_Function_Dialog::OnCosinusoidal()
{
    DoEnableDisable();
}

// Swapping the variable rewrites the terms too, since x^2 becomes y^2.
void Math_Function_Dialog::OnEquateY()
{
    DoEnableDisable();
}

void Math_Function_Dialog::OnEquateX()
{
    DoEnableDisable();
}

// A direction affects only the picture; DrawArrows blackens it first, so the old heads vanish.
void Math_Function_Dialog::OnTop()
{
    DrawArrows();
}

void Math_Function_Dialog::OnBottom()
{
    DrawArrows();
}

void Math_Function_Dialog::OnLeft()
{
    DrawArrows();
}

void Math_Function_Dialog::OnRight()
{
    DrawArrows();
}
