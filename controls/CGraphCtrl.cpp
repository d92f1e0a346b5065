/*
 * Shows a bar graph in a window and lets a person change it by dragging a bar, by painting across
 * columns or by typing into a value label. One unit of value is one pixel along the value axis.
 * CalibrateScrollBars works out m_plot and m_visibleBars, on which drawing, hit testing and label
 * rectangles all rely, so it runs at creation and at each background erase. Dragged and typed
 * values pass through HeldToTarget and then SetBar, while painted bands go straight to BandFill.
 * The parent hears of a finished drag or a typed value as a plain WM_LBUTTONUP.
 */
#include "controls/CGraphCtrl.h"

#include "platform/halvix/CNumberEdit.h"
#include "platform/mfc/AfxRegisterWndClass.h"
#include "platform/mfc/CBrush.h"
#include "platform/mfc/CClientDC.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CPaintDC.h"
#include "platform/mfc/CPen.h"
#include "platform/pruvel/GraphBarGeometry.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace {

// A COLORREF is laid out as 0x00bbggrr, so this is a mid green and PlainBarColour below is pure
// red.
constexpr COLORREF GuideColour = 0x008000;
constexpr COLORREF PlainBarColour = 0x0000FF;
constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Black = RGB(0, 0, 0);
// Margins of the plot inside the client area: ticks and labels on the bar axis, value labels on the value axis.
constexpr int AxisMargin = 35;
constexpr int IndexLabelMargin = 200;
// The value labels of horizontal bars end at the client's right edge.
constexpr int ValueLabelWidth = 60;
constexpr int ValueLabelCentre = 30;
// Values are typed and split to this many parts of a unit, so a total is verified at that precision.
constexpr double TotalPrecision = 10000;

// The whole text as a number; false for anything else (an empty text, a word, a number followed by more).
bool ParseNumber(const CString& text, float& value)
{
    std::string_view digits(static_cast<LPCTSTR>(text));
    while (!digits.empty() && digits.front() == ' ')
        digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ')
        digits.remove_suffix(1);
    // std::from_chars accepts neither leading spaces nor a plus sign, so both are stripped by
    // hand: " +12.5 " gives 12.5.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return false;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check turns down "12%" because text is left over, and isfinite turns down "inf" and
    // "nan", which from_chars reads as numbers.
    return error == std::errc() && end == digits.data() + digits.size() && std::isfinite(value);
}

// The alignment and colour stay set on the device context afterwards, so each caller passes both
// every time.
void TextAt(CDC* pDC, int x, int y, const CString& text, UINT align, COLORREF colour)
{
    pDC->SetTextAlign(align);
    pDC->SetTextColor(colour);
    pDC->TextOut(x, y, text);
}

// RegisterWindowMessage gives the same number for the same string throughout the session, so a
// sender needs only the shared name to reach OnBarGeometry.
const UINT BarGeometryMessage = RegisterWindowMessage(GraphBarGeometryMessageName);

} // namespace

BEGIN_MESSAGE_MAP(CGraphCtrl, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_CTLCOLOR()
ON_REGISTERED_MESSAGE(BarGeometryMessage, &CGraphCtrl::OnBarGeometry)
END_MESSAGE_MAP()

CGraphCtrl::CGraphCtrl() : m_editCloseMessage(RegisterWindowMessage(CNumberEdit::GetEditCloseMessageString())) {}

// The window is destroyed here, while this class still receives its messages, so that OnDestroy
// runs and closes an open edit. That sets m_inPlaceEdit to null, and the final delete then does
// nothing.
CGraphCtrl::~CGraphCtrl()
{
    m_graph.Release();
    m_indexLabels.RemoveAll();
    if (m_hWnd != nullptr) DestroyWindow();
    delete m_inPlaceEdit;
}

// Narrows typed values only, in CommitInPlaceEdit; dragging is limited by the graph's own minimum
// and maximum.
void CGraphCtrl::SetBarRange(float minimum, float maximum)
{
    m_barRangeMin = minimum;
    m_barRangeMax = maximum;
    m_barRangeSet = true;
}

void CGraphCtrl::SetIndexLabel(int index, const CString& text)
{
    // The label array is not grown here: an index without an existing slot throws.
    if (index < 0 || index >= m_indexLabels.GetSize()) AfxThrowInvalidArgException();
    m_indexLabels.SetAt(index, text);
}

int CGraphCtrl::IsVerified() const
{
    // A target of -1 or less means there is none, and the graph then never counts as verified.
    if (!(m_targetTotal > -1)) return 0;
    // Both sides are rounded to ten-thousandths before comparing, which absorbs floating-point
    // noise: with a target of 100, a sum of 100.00004 matches and 99.9999 does not.
    return std::llround(m_graph.SumEntries() * TotalPrecision) == std::llround(m_targetTotal * TotalPrecision) ? 1 : 0;
}

int CGraphCtrl::LoadRaw(const char* text)
{
    return m_graph.LoadRaw(text);
}

void CGraphCtrl::EnableDoubleClickSetValues(bool enable)
{
    m_doubleClickSetValues = enable;
}

BOOL CGraphCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    // CS_DBLCLKS is what makes Windows send double clicks, which open the value edit. The two
    // redraw styles repaint the whole client area on a resize, as the plot's edges move with it.
    cs.lpszClass = AfxRegisterWndClass(CS_OWNDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadCursor(nullptr, IDC_ARROW));
    return CWnd::PreCreateWindow(cs);
}

LRESULT CGraphCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The number of this message is known only at run time and kept in a member, so it is compared
    // here instead of being listed in the message map. A high word of 1 in wParam means keep the
    // typed text; anything else drops it.
    if (message == m_editCloseMessage) {
        // A closing edit's own close message (its focus leaving as it is destroyed) finds no edit and does nothing.
        if (m_inPlaceEdit != nullptr) CommitInPlaceEdit(HIWORD(wParam) == 1);
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

int CGraphCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    CClientDC reference(this);
    m_image.Create(reference, lpCreateStruct->cx, lpCreateStruct->cy);
    // The nominal font height, not a measured one. Label centring and ValueLabelRect both use it,
    // so the drawn text and its clickable area stay in step.
    m_textHeight = m_fontHeight;
    m_font.CreateFont(m_fontHeight, 0, 0, 0, 400, FALSE, FALSE, FALSE, 0, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                      PROOF_QUALITY, 4, "New Times Roman");
    CalibrateScrollBars();
    if (m_image.Create(reference, lpCreateStruct->cx, lpCreateStruct->cy))
        m_image.GetDC()->FillSolidRect(0, 0, lpCreateStruct->cx, lpCreateStruct->cy, Black);
    return 0;
}

void CGraphCtrl::OnDestroy()
{
    // Closes without committing, so text still being typed is dropped. The edit goes before the
    // font because it was given m_font to draw with.
    CloseInPlaceEdit();
    m_font.DeleteObject();
    CWnd::OnDestroy();
}

BOOL CGraphCtrl::OnEraseBkgnd(CDC*)
{
    // Invalidate asks for an erase, and the erase arrives before the drawing, so the layout
    // follows changes to the graph or the window size. Returning TRUE without painting avoids
    // flicker, since OnPaint covers the whole area.
    CalibrateScrollBars();
    return TRUE;
}

void CGraphCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // Covers the case where no image could be made at creation or at the last resize; if it fails
    // again, nothing is drawn this time.
    if (!m_image.IsCreated()) m_image.Create(dc, client.Width(), client.Height());
    if (!m_image.IsCreated()) return;
    CDC* image = m_image.GetDC();
    image->FillSolidRect(0, 0, m_image.Width(), m_image.Height(), Black);
    image->SetBkMode(TRANSPARENT);
    CFont* previousFont = image->SelectObject(&m_font);
    if (m_horizontal) {
        DrawBackgroundGuidesH(image);
        if (m_drawGraph) {
            DrawGraph(image);
            // Index labels and ticks share the left margin of horizontal bars, so only one of the
            // two is drawn.
            if (m_showIndexLabels)
                DrawIndexLabelsH(image);
            else
                DrawTicks(image);
            DrawTicksVerticalH(image);
            if (m_showValues) DrawValuesH(image);
        }
    } else {
        DrawBackgroundGuides(image);
        if (m_drawGraph) {
            DrawGraph(image);
            DrawTicks(image);
            DrawTicksVertical(image);
            if (m_showValues) DrawValues(image);
        }
    }
    // The font is a member that OnDestroy deletes, and GDI cannot properly delete a font still
    // selected into a device context.
    image->SelectObject(previousFont);
    dc.BitBlt(0, 0, m_image.Width(), m_image.Height(), image, 0, 0, SRCCOPY);
}

void CGraphCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    CClientDC reference(this);
    if (m_image.Create(reference, cx, cy)) m_image.GetDC()->FillSolidRect(0, 0, cx, cy, Black);
}

void CGraphCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!m_editable) {
        CWnd::OnLButtonDown(nFlags, point);
        return;
    }
    // With an edit open, the click only commits its text; it does not also start a drag or paint a
    // bar.
    if (m_inPlaceEdit != nullptr) {
        CommitInPlaceEdit(true);
        CWnd::OnLButtonDown(nFlags, point);
        return;
    }
    m_lastPoint = point;
    const int t = std::max(m_barThickness, 1);
    if (m_horizontal) {
        // The test against m_plot.top is needed because integer division rounds towards zero, so a
        // click just above the plot would otherwise hit row 0. With top 35, thickness 20 and first
        // bar 5, a click at y 80 gives 45 / 20 = 2, hence bar 7.
        const int bar = point.y >= m_plot.top ? (point.y - m_plot.top) / t + FirstBar() : -1;
        if (bar >= 0 && bar < m_graph.m_count) {
            m_dragBar = bar;
            // Capture keeps the mouse messages coming when the pointer leaves the window during a
            // drag; OnLButtonUp releases it.
            SetCapture();
        }
    } else if (point.x >= m_plot.left) {
        const int column = (point.x - m_plot.left) / t;
        const int bar = column + FirstBar();
        const float value = static_cast<float>(m_plot.bottom - point.y - ValueScroll());
        if (bar < m_graph.m_count) {
            if (m_dragFromBarOnly) {
                // In this mode a bar is grabbed only at or below its top; a click in the empty
                // space above it changes nothing.
                if (static_cast<int>(m_graph.GetEntry(bar)) >= value) {
                    m_dragBar = bar;
                    SetCapture();
                }
            } else {
                // Outside that mode the click itself sets the bar to the pointer's height, so the
                // graph is already modified before any movement.
                BandFill(column, column, value, value);
                m_modified = true;
            }
        }
    }
    CWnd::OnLButtonDown(nFlags, point);
}

void CGraphCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_dragBar = -1;
    m_bandDrag = false;
    if (GetCapture() == this) ReleaseCapture();
    CWnd::OnLButtonUp(nFlags, point);
    // Sent after every button release, even if no bar changed, and without the position or key
    // flags.
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_LBUTTONUP, 0, 0);
}

void CGraphCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // A pending edit is committed before another one can open, so its text is not lost.
    if (m_inPlaceEdit != nullptr) CommitInPlaceEdit(true);
    if (m_horizontal && m_doubleClickSetValues) {
        // Only rows in view are tested, and the row is turned into a bar by adding the first
        // visible bar.
        for (int row = 0; row < m_visibleBars && row + FirstBar() < m_graph.m_count; ++row) {
            const CRect label = ValueLabelRect(row);
            if (label.PtInRect(point)) {
                OpenInPlaceEdit(row, label);
                return;
            }
        }
    }
    CWnd::OnLButtonDblClk(nFlags, point);
}

void CGraphCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_editable) {
        if (m_horizontal)
            HorizontalEdit(nFlags, point);
        else
            VerticalEdit(nFlags, point);
    }
    CWnd::OnMouseMove(nFlags, point);
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_MOUSEMOVE, nFlags, 0);
}

void CGraphCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    Scroll(SB_HORZ, nSBCode, nPos);
}

void CGraphCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    // The high word of 0x10000 is 1, so WindowProc commits the text before the rows move away from
    // under the edit.
    if (m_inPlaceEdit != nullptr) SendMessage(m_editCloseMessage, 0x10000, 0);
    Scroll(SB_VERT, nSBCode, nPos);
}

HBRUSH CGraphCtrl::OnCtlColor(CDC*, CWnd*, UINT nCtlColor)
{
    // Stock brushes belong to the system, so nobody has to delete what is returned.
    return static_cast<HBRUSH>(GetStockObject(nCtlColor == CTLCOLOR_EDIT ? WHITE_BRUSH : BLACK_BRUSH));
}

// Answers a query for where a bar lies: wParam is the bar, lParam points to the caller's
// GraphBarGeometry. A bar outside the visible rows gets 0 and leaves the structure untouched.
LRESULT CGraphCtrl::OnBarGeometry(WPARAM wParam, LPARAM lParam)
{
    auto* geometry = reinterpret_cast<GraphBarGeometry*>(lParam);
    const int bar = static_cast<int>(wParam);
    const int position = bar - FirstBar();
    if (geometry == nullptr || bar >= m_graph.m_count || position < 0 || position >= m_visibleBars) return 0;
    const int t = m_barThickness;
    const int s = ValueScroll();
    geometry->horizontal = m_horizontal ? 1 : 0;
    geometry->value = m_graph.GetEntry(bar);
    // The point is where value 0 falls on the bar's middle line, shifted by the scroll. For
    // horizontal bars with top 35, thickness 20 and position 2, y is 35 + 40 + 10 = 85.
    geometry->zero = m_horizontal ? POINT{m_plot.left + s, m_plot.top + position * t + t / 2}
                                  : POINT{m_plot.left + position * t + t / 2, m_plot.bottom - s};
    const bool editable = m_horizontal && m_doubleClickSetValues;
    geometry->valueLabel = editable ? RECT(ValueLabelRect(position)) : RECT{0, 0, 0, 0};
    return 1;
}

// Takes visible columns, not bar numbers, and adds the first visible bar itself; SetBar takes real
// bar numbers.
void CGraphCtrl::BandFill(int first, int last, float from, float to)
{
    m_graph.FillRange(first + FirstBar(), last + FirstBar(), from, to);
    Invalidate();
}

void CGraphCtrl::CalibrateScrollBars()
{
    EnableScrollBar(SB_BOTH, ESB_ENABLE_BOTH);
    GetClientRect(&m_client);
    m_plot = m_client;
    const int t = std::max(m_barThickness, 1);
    int slack = 0;
    if (m_horizontal) {
        m_plot.left += m_showIndexLabels ? IndexLabelMargin : AxisMargin;
        m_plot.top += AxisMargin;
        // Integer division leaves out a bar that would fit only in part.
        m_visibleBars = std::max(m_plot.Height(), 0) / t;
        slack = m_plot.Width() - static_cast<int>(m_graph.m_max);
    } else {
        m_plot.bottom -= AxisMargin;
        m_plot.left += AxisMargin;
        m_visibleBars = std::max(m_plot.Width(), 0) / t;
        slack = m_plot.bottom - static_cast<int>(m_graph.m_max);
    }
    // With every bar in view the range is empty, not turned round into negative positions.
    SetScrollRange(BarScrollBar(), 0, std::max(m_graph.m_count - m_visibleBars, 0), FALSE);
    // The value axis scrolls over zero or negative positions: a plot 80 pixels wide with a maximum
    // of 100 gives the range -20 to 0. The position is added to bar lengths, so scrolling towards
    // -20 brings the far end of long bars into view.
    SetScrollRange(ValueScrollBar(), slack < 1 ? slack : 0, 0, FALSE);
    // As on Windows, where a window's scroll bar shows once its range has something to scroll, so a person can scroll
    // the bars of a graph created without scroll-bar styles.
    const bool barsToScroll = m_graph.m_count > m_visibleBars;
    // Showing or hiding a scroll bar changes the client size and brings on another layout, so it
    // is done only when the window's style disagrees with what is wanted.
    if (barsToScroll != ((GetStyle() & (m_horizontal ? WS_VSCROLL : WS_HSCROLL)) != 0))
        ShowScrollBar(BarScrollBar(), barsToScroll);
}

// Spreads a change of one bar over the others in whole steps: a positive amount lowers them, a
// negative one raises them. The cursor is a member, so the next call goes on from where this one
// stopped and the steps are shared out in turn. With bars 40, 30, 30, 0, the cursor at 0, bar 0
// and amount 3, bars 1 and 2 drop to 29, bar 3 is passed over, and bar 1 drops to 28.
void CGraphCtrl::Compensate(int bar, int amount)
{
    const int count = m_graph.m_count;
    if (bar < 0 || count < 2) return;
    int remaining = std::abs(amount);
    int idle = 0;
    // The idle count starts again after every step made, so the loop ends once all the other bars
    // in a row could not move, even if part of the amount is left.
    while (remaining > 0 && idle < count - 1) {
        m_compensationCursor = (m_compensationCursor + 1) % count;
        if (m_compensationCursor == bar) continue;
        const float value = m_graph.GetEntry(m_compensationCursor);
        const bool lower = amount > 0 && value > 0;
        // A bar at 0 is not raised, so empty bars stay empty.
        const bool raise = amount < 0 && value > 0 && value < m_graph.m_max;
        if (lower || raise) {
            m_graph.SetEntry(m_compensationCursor, value + (lower ? -1.0F : 1.0F));
            --remaining;
            idle = 0;
        } else {
            ++idle;
        }
    }
}

void CGraphCtrl::DrawBackgroundGuides(CDC* pDC)
{
    CPen pen(PS_SOLID, 1, GuideColour);
    CPen* previous = pDC->SelectObject(&pen);
    // Guides keep their distance of 20 pixels from each other and from the axis when the graph
    // scrolls; the labels change instead.
    for (int k = 20; m_graph.m_max >= ValueScroll() + k; k += 20) {
        pDC->MoveTo(m_client.left, m_client.bottom - AxisMargin - k);
        pDC->LineTo(m_client.right, m_client.bottom - AxisMargin - k);
    }
    pDC->SelectObject(previous);
}

void CGraphCtrl::DrawBackgroundGuidesH(CDC* pDC)
{
    CPen pen(PS_SOLID, 1, GuideColour);
    CPen* previous = pDC->SelectObject(&pen);
    for (int k = 20; m_graph.m_max >= ValueScroll() + k; k += 20) {
        pDC->MoveTo(m_plot.left + k, m_client.top);
        pDC->LineTo(m_plot.left + k, m_client.bottom);
    }
    pDC->SelectObject(previous);
}

void CGraphCtrl::DrawGraph(CDC* pDC)
{
    const int t = m_barThickness;
    const int s = ValueScroll();
    for (int bar = FirstBar(), p = 0; p < m_visibleBars && bar < m_graph.m_count; ++bar, ++p) {
        // A bar of 60 scrolled by -20 is drawn 40 long, and one scrolled wholly past the axis gets
        // length 0 rather than running backwards.
        const int length = std::max(static_cast<int>(m_graph.GetEntry(bar)) + s, 0);
        CPen pen(PS_SOLID, 1, BarColour(bar));
        CBrush brush(BarColour(bar));
        CPen* previousPen = pDC->SelectObject(&pen);
        CBrush* previousBrush = pDC->SelectObject(&brush);
        if (m_horizontal) {
            const int y = m_plot.top + p * t;
            // Ending one pixel short of the full thickness leaves a gap between neighbouring bars.
            pDC->Rectangle(m_plot.left, y, m_plot.left + length, y + t - 1);
        } else {
            const int x = m_plot.left + p * t;
            pDC->Rectangle(x, m_plot.bottom - length, x + t - 1, m_plot.bottom);
        }
        // Pen and brush are deselected before they go out of scope, because their destructors
        // delete the GDI objects.
        pDC->SelectObject(previousBrush);
        pDC->SelectObject(previousPen);
    }
}

// Ticks of both orientations: along the bottom edge for upright bars, along the left edge for horizontal ones.
void CGraphCtrl::DrawTicks(CDC* pDC)
{
    CPen pen(PS_SOLID, 1, White);
    CPen* previous = pDC->SelectObject(&pen);
    for (int bar = FirstBar(), p = 0; p < m_visibleBars && bar < m_graph.m_count; ++bar, ++p) {
        CString label;
        const int length = TickOf(bar, label);
        // A length of 0 from TickOf means no tick. Other lengths are measured from the window's
        // edge while the line starts at 15, so a result of 30 draws 15 pixels.
        if (length == 0) continue;
        const CPoint start = m_horizontal
                                 ? CPoint(m_client.left + 15, m_plot.top + p * m_barThickness + m_barThickness / 2)
                                 : CPoint(m_plot.left + p * m_barThickness, m_client.bottom - 15);
        const CPoint end =
            m_horizontal ? CPoint(m_client.left + length, start.y) : CPoint(start.x, m_client.bottom - length);
        pDC->MoveTo(start);
        pDC->LineTo(end);
        if (!label.IsEmpty()) TextAt(pDC, start.x, start.y, label, TA_CENTER | TA_TOP, White);
    }
    pDC->SelectObject(previous);
}

// Returns the tick length and fills the label for major and minor ticks; major wins where both
// fall, and an interval of 0 turns that kind off. With intervals 10 and 5, bar 20 gives 30, bar 15
// gives 25, and bar 7 gives 0, or an unlabelled 20 with decimal labels on.
int CGraphCtrl::TickOf(int bar, CString& label) const
{
    const bool major = m_majorTickInterval != 0 && bar % m_majorTickInterval == 0;
    const bool minor = !major && m_minorTickInterval != 0 && bar % m_minorTickInterval == 0;
    if (!major && !minor) return m_decimalTickLabels ? 20 : 0;
    if (m_decimalTickLabels)
        label.Format("%2.1f", static_cast<double>(static_cast<float>(bar) * m_tickLabelScale));
    else
        label.Format("%1d", bar);
    return major ? 30 : 25;
}

void CGraphCtrl::DrawTicksVertical(CDC* pDC)
{
    const int s = ValueScroll();
    for (int k = 20; m_graph.m_max >= s + k; k += 20) {
        CString label;
        // Turns the pixel distance back into a value: at scroll -20, the guide 40 pixels from the
        // axis is labelled 60.
        label.Format("%2.0f", static_cast<double>(k - s));
        TextAt(pDC, 0, m_client.bottom - AxisMargin - k, label, TA_LEFT | TA_BASELINE, White);
    }
}

void CGraphCtrl::DrawTicksVerticalH(CDC* pDC)
{
    const int s = ValueScroll();
    for (int k = 20; m_graph.m_max >= s + k; k += 20) {
        CString label;
        label.Format("%2.0f", static_cast<double>(k - s));
        TextAt(pDC, m_plot.left + k, 0, label, TA_CENTER | TA_TOP, White);
    }
}

void CGraphCtrl::DrawValues(CDC* pDC)
{
    const int t = m_barThickness;
    for (int bar = FirstBar(), p = 0; p < m_visibleBars && bar < m_graph.m_count; ++bar, ++p) {
        CString label;
        // The cast cuts the fraction off, so 12.9 shows as 12%.
        label.Format("%3d%s", static_cast<int>(m_graph.GetEntry(bar)), "%");
        TextAt(pDC, m_plot.left + p * t + t / 2, m_client.top + 15, label, TA_CENTER | TA_TOP, LabelColour(bar));
    }
}

void CGraphCtrl::DrawValuesH(CDC* pDC)
{
    const int t = m_barThickness;
    for (int bar = FirstBar(), p = 0; p < m_visibleBars && bar < m_graph.m_count; ++bar, ++p) {
        CString label;
        if (m_doubleClickSetValues)
            label.Format("%.3f%s", static_cast<double>(m_graph.GetEntry(bar)), "%");
        else
            label.Format("%3d%s", static_cast<int>(m_graph.GetEntry(bar)), "%");
        // The centre lies 30 pixels from the right edge, the middle of the 60-pixel rectangle from
        // ValueLabelRect, so a double click on the text lands inside it.
        TextAt(pDC, m_client.right - ValueLabelCentre, m_plot.top + p * t + t / 2 - m_textHeight / 2, label,
               TA_CENTER | TA_TOP, LabelColour(bar));
    }
}

void CGraphCtrl::DrawIndexLabelsH(CDC* pDC)
{
    CWnd* parent = GetParent();
    CFont* parentFont = parent != nullptr ? parent->GetFont() : nullptr;
    CFont* previousFont = parentFont != nullptr ? pDC->SelectObject(parentFont) : nullptr;
    const int saved = pDC->SaveDC();
    // Clipping at the plot's left edge keeps a long label from running over the bars.
    pDC->IntersectClipRect(0, m_plot.top, m_plot.left, m_plot.bottom);
    const int t = m_barThickness;
    for (int bar = FirstBar(), p = 0; p < m_visibleBars && bar < m_graph.m_count; ++bar, ++p) {
        if (bar >= m_indexLabels.GetSize() || m_indexLabels.GetAt(bar).IsEmpty()) continue;
        const int y = m_plot.top + p * t + t / 2;
        TextAt(pDC, m_client.left, y - m_textHeight / 2, m_indexLabels.GetAt(bar), TA_LEFT | TA_TOP, LabelColour(bar));
    }
    // The state was saved after the parent's font had been selected, so restoring lifts the
    // clipping but not the font, which is put back separately.
    pDC->RestoreDC(saved);
    if (previousFont != nullptr) pDC->SelectObject(previousFont);
}

void CGraphCtrl::HorizontalEdit(UINT, CPoint point)
{
    if (m_dragBar < 0) {
        m_lastPoint = point;
        return;
    }
    // Far beyond the bar's end the pointer no longer drags it.
    if (point.x - m_plot.left - ValueScroll() >= m_graph.m_max + 30) return;
    const float old = m_graph.GetEntry(m_dragBar);
    const float value = std::clamp(old + static_cast<float>(point.x - m_lastPoint.x), m_graph.m_min, m_graph.m_max);
    // HeldToTarget has to run before SetBar, because it takes the bar's old entry out of the sum
    // to find what the others hold.
    SetBar(m_dragBar, HeldToTarget(m_dragBar, value));
    m_modified = true;
    m_lastPoint = point;
}

void CGraphCtrl::VerticalEdit(UINT nFlags, CPoint point)
{
    if (m_dragBar >= 0) {
        const float old = m_graph.GetEntry(m_dragBar);
        const float value = std::clamp(old + static_cast<float>(m_lastPoint.y - point.y), m_graph.m_min, m_graph.m_max);
        SetBar(m_dragBar, HeldToTarget(m_dragBar, value));
        m_modified = true;
    } else if (!m_dragFromBarOnly) {
        m_bandDrag = (nFlags & MK_LBUTTON) != 0;
        // Both ends must lie right of the axis, as rounding towards zero would otherwise place
        // points in the margin in column 0.
        if (m_bandDrag && point.x >= m_plot.left && m_lastPoint.x >= m_plot.left) {
            const int t = std::max(m_barThickness, 1);
            const int s = ValueScroll();
            // The band runs from the previous pointer position to this one, so columns skipped by
            // a quick movement are filled too. It does not go through HeldToTarget, so painting is
            // not held to the target total.
            BandFill((m_lastPoint.x - m_plot.left) / t, (point.x - m_plot.left) / t,
                     static_cast<float>(m_plot.bottom - m_lastPoint.y - s),
                     static_cast<float>(m_plot.bottom - point.y - s));
            if (m_graph.m_count > 0) m_modified = true;
        }
    }
    m_lastPoint = point;
}

// Returns the value the bar may take, and may change other bars on the way. With a target of 100
// and bars 40 and 60, moving the first to 45 gives a difference of 5: with compensation the second
// drops to 55 and 45 stands, without it the first is held at 40. A total below the target is not
// filled up unless compensation is on.
float CGraphCtrl::HeldToTarget(int bar, float value)
{
    if (!(m_targetTotal > 0)) return value;
    const float others = m_graph.SumEntries() - m_graph.GetEntry(bar);
    float total = others + value;
    // For upright bars an excess of less than one unit therefore does not set off compensation.
    if (!m_horizontal) total = std::trunc(total);
    const float difference = total - m_targetTotal;
    if (m_compensate && difference != 0) Compensate(bar, static_cast<int>(difference));
    // Compensation in whole steps may fall short (other bars at 0 or at the maximum): the bar takes only what is
    // left, so the total never passes the target.
    const float othersNow = m_graph.SumEntries() - m_graph.GetEntry(bar);
    if (othersNow + value > m_targetTotal) value = std::max(m_targetTotal - othersNow, m_graph.m_min);
    return value;
}

void CGraphCtrl::SetBar(int bar, float value)
{
    m_graph.FillRange(bar, bar, value, value);
    Invalidate();
}

void CGraphCtrl::CommitInPlaceEdit(bool keep)
{
    if (m_inPlaceEdit == nullptr) return;
    CString text;
    m_inPlaceEdit->GetWindowText(text);
    // Uses the scroll position stored when the edit opened, so the value goes to the same bar even
    // if the view has scrolled since.
    const int bar = m_editRow + m_editScroll;
    CloseInPlaceEdit();
    float value = 0;
    if (!keep || !ParseNumber(text, value) || bar >= m_graph.m_count) return;
    float minimum = m_graph.m_min;
    float maximum = m_graph.m_max;
    if (m_barRangeSet) {
        minimum = std::max(minimum, m_barRangeMin);
        // std::clamp needs its lower bound not above its upper one. If the graph allows 0 to 100
        // and the bar range is 110 to 120, both bounds become 110.
        maximum = std::max(minimum, std::min(maximum, m_barRangeMax));
    }
    SetBar(bar, HeldToTarget(bar, std::clamp(value, minimum, maximum)));
    m_modified = true;
    // Repaints at once, so the new value is on screen before the parent reacts.
    UpdateWindow();
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_LBUTTONUP, 0, 0);
}

void CGraphCtrl::CloseInPlaceEdit()
{
    if (m_inPlaceEdit == nullptr) return;
    std::unique_ptr<CNumberEdit> edit(m_inPlaceEdit);
    // Cleared before the window is destroyed, because losing the focus makes the edit send its
    // close message again, and WindowProc must then find no edit.
    m_inPlaceEdit = nullptr;
    edit->DestroyWindow();
    // The object is kept rather than deleted, since this can run inside a message the edit itself
    // sent. It is freed when the next edit opens or closes.
    m_closedEdit = std::move(edit);
}

void CGraphCtrl::OpenInPlaceEdit(int row, const CRect& rect)
{
    CloseInPlaceEdit();
    m_closedEdit.reset();
    auto edit = std::make_unique<CNumberEdit>();
    // If creation fails, the unique_ptr frees the object and m_inPlaceEdit stays null, as if no
    // edit had been asked for.
    if (!edit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER, rect, this, InPlaceEditId)) return;
    edit->SetFont(&m_font);
    edit->AcceptFloatingPoint(true);
    m_editRow = row;
    m_editScroll = FirstBar();
    CString text;
    text.Format("%.3f", static_cast<double>(m_graph.GetEntry(row + m_editScroll)));
    edit->SetWindowText(text);
    m_inPlaceEdit = edit.release();
    m_inPlaceEdit->SetFocus();
    // Selects the whole text, so that typing replaces the old value.
    m_inPlaceEdit->SetSel(0, -1);
}

// Takes a visible row, not a bar number. With top 35, thickness 20, row 2 and text height 16, the
// centre is 85 and the rectangle runs from 77 to 93.
CRect CGraphCtrl::ValueLabelRect(int row) const
{
    const int t = std::max(m_barThickness, 1);
    const int centre = m_plot.top + row * t + t / 2;
    return CRect(m_client.right - ValueLabelWidth, centre - m_textHeight / 2, m_client.right,
                 centre + m_textHeight / 2);
}

COLORREF CGraphCtrl::BarColour(int bar) const
{
    // A bar beyond the end of the colour list falls back to the plain colour.
    if (m_graph.m_colourType == Graph::ColourPerBar && bar < static_cast<int>(m_graph.m_colours.size()))
        return m_graph.m_colours[static_cast<std::size_t>(bar)];
    return PlainBarColour;
}

COLORREF CGraphCtrl::LabelColour(int bar) const
{
    return m_graph.m_colourType == Graph::ColourPerBar ? BarColour(bar) : White;
}

void CGraphCtrl::Scroll(int bar, UINT code, UINT position)
{
    int minimum = 0;
    int maximum = 0;
    GetScrollRange(bar, &minimum, &maximum);
    const int current = GetScrollPos(bar);
    int next = current;
    switch (code) {
    case SB_LINEUP:
        next = current - 1;
        break;
    case SB_LINEDOWN:
        next = current + 1;
        break;
    case SB_PAGEUP:
        // A page is the number of visible bars. With 20 bars and 8 in view the range is 0 to 12,
        // so paging down from 10 asks for 18 and is clamped to 12.
        next = current - m_visibleBars;
        break;
    case SB_PAGEDOWN:
        next = current + m_visibleBars;
        break;
    case SB_TOP:
        next = minimum;
        break;
    case SB_BOTTOM:
        next = maximum;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        next = static_cast<int>(position);
        break;
    default:
        return;
    }
    next = std::clamp(next, minimum, maximum);
    if (bar == SB_VERT && next == current) return;
    SetScrollPos(bar, next);
    Invalidate();
}
