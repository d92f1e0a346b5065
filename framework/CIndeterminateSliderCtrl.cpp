/*
 * Lets a slider stand for several objects: equal values move the thumb, differing ones hide it and
 * show a small pointer at each registered mark instead. Values are combined one by one after
 * ResetState, and the first user scroll ends the indeterminate state. Custom drawing reads the
 * resulting flags.
 */
#include "framework/CIndeterminateSliderCtrl.h"

#include "platform/mfc/CBrush.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CPen.h"
#include "platform/quendra/CDPIAwareness.h"
#include "platform/win/WinCustomDraw.h"
#include "platform/win/WinSystem.h"

#include <array>
#include <vector>

IMPLEMENT_DYNAMIC(CIndeterminateSliderCtrl, CSliderCtrl)

BEGIN_MESSAGE_MAP(CIndeterminateSliderCtrl, CSliderCtrl)
ON_WM_HSCROLL_REFLECT()
ON_WM_VSCROLL_REFLECT()
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CIndeterminateSliderCtrl::OnCustomDraw)
END_MESSAGE_MAP()

CIndeterminateSliderCtrl::CIndeterminateSliderCtrl()
    : m_userChanged(false), m_indeterminate(false), m_wasIndeterminate(false), m_valueSet(false)
{
}

void CIndeterminateSliderCtrl::AddMark(int position)
{
    m_marks.insert(position);
}

// With 3, 3 and 5 the first call moves the thumb to 3, the second agrees, and the third sets the
// flag and leaves the thumb at 3. Later values cannot clear the flag. The comparison reads the
// position back from the control, so the window and its range must be set up before.
void CIndeterminateSliderCtrl::CombineValue(int position)
{
    if (!m_valueSet) {
        m_indeterminate = false;
        m_valueSet = true;
    } else if (GetSafeHwnd() != nullptr && position != static_cast<int>(SendMessage(TBM_GETPOS))) {
        m_indeterminate = true;
    }
    if (m_indeterminate || GetSafeHwnd() == nullptr) return;
    SendMessage(TBM_SETPOS, TRUE, position);
    Invalidate();
}

void CIndeterminateSliderCtrl::SetCommonValue(const CCommonValue<int>& value)
{
    if (value.Differs()) {
        m_indeterminate = true;
        m_valueSet = true;
        return;
    }
    CombineValue(value.Value());
}

// The earlier state is remembered so that the marks stay visible after the thumb returns.
void CIndeterminateSliderCtrl::OnUserChange()
{
    m_userChanged = true;
    if (m_indeterminate) {
        m_indeterminate = false;
        m_wasIndeterminate = true;
    }
}

// Has to precede the values of a new selection, or the first of them would be compared with the
// old position. The marks go too and must be added again.
void CIndeterminateSliderCtrl::ResetState()
{
    m_userChanged = false;
    m_indeterminate = false;
    m_wasIndeterminate = false;
    m_valueSet = false;
    m_marks.clear();
}

// The trackbar codes run from 0 to TB_ENDTRACK, so keyboard, mouse and wheel moves all count.
void CIndeterminateSliderCtrl::HScroll(UINT code, UINT)
{
    if (code <= TB_ENDTRACK) OnUserChange();
}

void CIndeterminateSliderCtrl::VScroll(UINT code, UINT position)
{
    HScroll(code, position);
}

void CIndeterminateSliderCtrl::OnCustomDraw(NMHDR* header, LRESULT* result)
{
    auto& draw = *reinterpret_cast<NMCUSTOMDRAW*>(header);
    *result = CDRF_DODEFAULT;
    // Without this answer the control sends no notifications for its single parts, and the thumb
    // stage below would not arrive.
    if (draw.dwDrawStage == CDDS_PREPAINT) {
        *result = CDRF_NOTIFYITEMDRAW;
        return;
    }
    if (draw.dwDrawStage != CDDS_ITEMPREPAINT || draw.dwItemSpec != TBCD_THUMB) return;
    if (!m_indeterminate && !m_wasIndeterminate) return;
    if (m_marks.size() >= 2) {
        if (CDC* dc = CDC::FromHandle(draw.hdc)) DrawMarks(*dc);
    }
    // Skipping the default drawing hides the thumb. After a user change it is drawn as usual, on
    // top of the marks.
    if (m_indeterminate) *result = CDRF_SKIPDEFAULT;
}

void CIndeterminateSliderCtrl::DrawMarks(CDC& dc) const
{
    // Pixel k of the list is slider position k: the tics, with one more step at each end.
    std::vector<int> pixels;
    // The count includes the two end tics, but TBM_GETTICPOS does not give their positions and
    // answers -1 past the inner ones, which the loop drops.
    const int tics = static_cast<int>(SendMessage(TBM_GETNUMTICS));
    for (int index = 0; index < tics; ++index) {
        const int pixel = static_cast<int>(SendMessage(TBM_GETTICPOS, static_cast<WPARAM>(index)));
        if (pixel >= 0) pixels.push_back(pixel);
    }
    if (pixels.size() >= 2) {
        // For a range of 0 to 4 with a tic at each position, inner tics at 30, 50 and 70 give a
        // step of 20, and the list becomes 10, 30, 50, 70, 90.
        const int step = pixels[1] - pixels[0];
        pixels.insert(pixels.begin(), pixels.front() - step);
        pixels.push_back(pixels.back() + step);
    }
    RECT channel{};
    SendMessage(TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    const int m = channel.bottom - 2;
    const int w = CDPIAwareness::ScaleX(2);
    const int a = CDPIAwareness::ScaleY(2);
    const int b = CDPIAwareness::ScaleY(4);

    CPen pen;
    pen.CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CBrush brush;
    brush.CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    const int thumb = static_cast<int>(SendMessage(TBM_GETPOS));
    for (const int mark : m_marks) {
        if (mark < 0 || mark >= static_cast<int>(pixels.size())) continue;
        // The thumb is visible again at this position and takes the mark's place.
        if (m_wasIndeterminate && mark == thumb) continue;
        const int x = pixels[static_cast<std::size_t>(mark)];
        // A pentagon with its tip down: unscaled, x 50 and m 20 give the tip (50, 20), shoulders
        // at y 18 and a top edge from 48 to 52 at y 16.
        const std::array<POINT, 5> pointer{{{x, m}, {x + w, m - a}, {x + w, m - b}, {x - w, m - b}, {x - w, m - a}}};
        dc.Polygon(pointer.data(), static_cast<int>(pointer.size()));
    }
    // The pen and brush must leave the device context before their destructors delete them.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}
