// Custom controls written the way the library writes them: class-library windows painting in OnPaint with a paint
// context, through an off-screen image, outside painting with GetDC, and marks drawn in a reflected custom draw.

#include "platform/mfc/AfxRegisterWndClass.h"
#include "platform/mfc/CBitmap.h"
#include "platform/mfc/CBrush.h"
#include "platform/mfc/CFont.h"
#include "platform/mfc/CPaintDC.h"
#include "platform/mfc/CPen.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/CustomDrawCycle.h"
#include "platform/win/DrawingRecord.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WindowPicture.h"

#include "tests/platform/drawing/DrawingExpectations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Headless::DrawOp;
using Headless::DrawOpKind;

// A window class takes a system colour in place of a brush handle as the colour's index plus one.
// The one added keeps index 0 apart from a null brush, which would mean no background. The result
// is no GDI object and is never deleted.
HBRUSH SystemBrush(int index)
{
    return reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(index + 1));
}

// A track with a marker at its value and the value written over it; it erases its own background.
class Gauge : public CWnd
{
public:
    // Percentage of the client width. Changing it repaints nothing by itself; the caller
    // invalidates the window afterwards.
    int m_value = 40;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Gauge, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void Gauge::OnPaint()
{
    // Constructing the paint context begins the paint, which sends any pending erase to
    // OnEraseBkgnd first; its destructor ends the paint.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // This has to come first. It covers the whole client area, so nothing of the last value stays
    // visible and the record of a repaint starts again from here.
    dc.FillSolidRect(&client, Black);
    const int middle = client.Height() / 2;
    CPen track(PS_SOLID, 1, Green);
    // The pen is declared after dc and so destroyed before it. It must be selected out by then,
    // because GDI does not delete a selected object; the brush and the font follow the same rule.
    CPen* previousPen = dc.SelectObject(&track);
    dc.MoveTo(client.left, middle);
    // LineTo leaves out its end point, so aiming at client.right still ends on the last column.
    dc.LineTo(client.right, middle);
    CBrush marker(Red);
    CBrush* previousBrush = dc.SelectObject(&marker);
    // Multiplying before dividing keeps the precision of the integers: 100 * 40 / 100 is 40, while
    // 40 / 100 alone would be 0.
    const int x = client.Width() * m_value / 100;
    // The right and bottom edges lie outside the shape, hence 5 against 4: for x = 40 the box runs
    // from 36 to 45, nine pixels with 40 in the middle.
    dc.Ellipse(x - 4, middle - 4, x + 5, middle + 5);
    dc.SelectObject(previousBrush);
    dc.SelectObject(previousPen);
    CFont font;
    // The size is in tenths of a point, so 80 is 8 points, which the test finds as a height of
    // -11.
    font.CreatePointFont(80, "MS Sans Serif");
    CFont* previousFont = dc.SelectObject(&font);
    CString label;
    label.Format("%d%%", m_value);
    dc.SetTextColor(White);
    // The text row reaches down to y = 13 and the marker starts at 11, so opaque text cells would
    // paint over part of the marker.
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(label, &client, DT_CENTER | DT_SINGLELINE);
    dc.SelectObject(previousFont);
}

// Painting covers everything, so the background is left as it is.
BOOL Gauge::OnEraseBkgnd(CDC*)
{
    // A nonzero result reports the erase as done, so the brush of the window class is not used and
    // no fill is recorded ahead of the paint.
    return TRUE;
}

// Bars drawn into an off-screen image, then copied in, as controls that must not flicker do.
class BarGraph : public CWnd
{
protected:
    afx_msg void OnPaint();

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BarGraph, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

void BarGraph::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CDC image;
    image.CreateCompatibleDC(&dc);
    image.RealizePalette();
    CBitmap bitmap;
    // Made compatible with the window's context, not with image: a new memory context holds a
    // monochrome bitmap, and a bitmap matching that would lose the colours.
    bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
    CBitmap* previous = image.SelectObject(&bitmap);
    image.FillSolidRect(&client, Black);
    // Bars stand on the bottom edge and grow by 10. In a client area 48 high, bar 2 starts at x =
    // 50 and y = 48 - 30 = 18, and ends at 65 and 48.
    for (int bar = 0; bar < 3; ++bar)
        image.FillSolidRect(10 + bar * 20, client.bottom - 10 * (bar + 1), 15, 10 * (bar + 1), Blue);
    dc.BitBlt(0, 0, client.Width(), client.Height(), &image, 0, 0, SRCCOPY);
    // The bitmap is destroyed before image, so it is selected out here to let GDI delete it.
    image.SelectObject(previous);
}

// A channel and a thumb, painted as a common control paints: asking the parent through custom draw.
class Track : public CWnd
{
public:
    // Client coordinates for a control of 100 by 20. MarkedTrack places its pointers from the
    // bottom of this rectangle.
    static constexpr CRect Channel{4, 8, 96, 12};
    static constexpr CRect Thumb{45, 2, 55, 18};

protected:
    afx_msg void OnPaint();

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Track, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

void Track::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    Headless::CustomDrawCycle cycle(m_hWnd, dc, client);
    // When Begin refuses, neither channel nor thumb is drawn, but End still closes the cycle. The
    // channel is not an item of its own, so a handler that skips the thumb leaves it in place.
    if (cycle.Begin()) {
        dc.FillSolidRect(&Channel, GetSysColor(COLOR_BTNSHADOW));
        // DrawFrameControl takes a writable rectangle, which the constant cannot be.
        CRect thumb = Thumb;
        // MarkedTrack makes this condition false by answering CDRF_SKIPDEFAULT for the thumb.
        // EndItem is called in both cases.
        if (cycle.BeginItem(TBCD_THUMB, thumb, 0)) dc.DrawFrameControl(&thumb, DFC_BUTTON, DFCS_BUTTONPUSH);
        cycle.EndItem();
    }
    cycle.End();
}

// Small pointers below the channel at positions other objects have, in place of the thumb, drawn in the control's
// own handling of the custom-draw notification it sends.
class MarkedTrack : public Track
{
public:
    // Horizontal positions in the control's client coordinates, one pointer each.
    std::vector<int> m_marks = {20, 60};

protected:
    afx_msg void OnCustomDraw(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()
};

// Naming Track as the base lets WM_PAINT, which has no entry here, go on to Track::OnPaint. With
// CWnd in its place the inherited painting would not be found.
BEGIN_MESSAGE_MAP(MarkedTrack, Track)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &MarkedTrack::OnCustomDraw)
END_MESSAGE_MAP()

void MarkedTrack::OnCustomDraw(NMHDR* header, LRESULT* result)
{
    // NMHDR is the first member of NMCUSTOMDRAW, so the cast holds for this notification code.
    const auto* draw = reinterpret_cast<NMCUSTOMDRAW*>(header);
    *result = CDRF_DODEFAULT;
    // Without this answer the item stages would not be sent, and the thumb would be drawn as
    // usual.
    if (draw->dwDrawStage == CDDS_PREPAINT) {
        *result = CDRF_NOTIFYITEMDRAW;
        return;
    }
    // Other stages and items leave with CDRF_DODEFAULT, which was set above.
    if (draw->dwDrawStage != CDDS_ITEMPREPAINT || draw->dwItemSpec != TBCD_THUMB) return;
    // This wraps the context that Track::OnPaint is painting with, so the marks share its
    // clipping. The handle still belongs to that paint and must not be released here.
    CDC* dc = CDC::FromHandle(draw->hdc);
    CPen pen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CBrush brush(GetSysColor(COLOR_BTNFACE));
    // The context outlives this handler, so both tools have to be out of it before they are
    // destroyed on return.
    CPen* previousPen = dc->SelectObject(&pen);
    CBrush* previousBrush = dc->SelectObject(&brush);
    // 12 + 6 = 18 is the base line of the pointers; their tips are 4 higher, at 14.
    const int m = Channel.bottom + 6;
    for (int x : m_marks) {
        // For x = 60 the points are (60, 14), (62, 16), (62, 18), (58, 18) and (58, 16). Polygon
        // joins the last to the first.
        const POINT pointer[] = {{x, m - 4}, {x + 2, m - 2}, {x + 2, m}, {x - 2, m}, {x - 2, m - 2}};
        dc->Polygon(pointer, 5);
    }
    dc->SelectObject(previousBrush);
    dc->SelectObject(previousPen);
    *result = CDRF_SKIPDEFAULT;
}

// The parent would see any custom draw that its controls did not keep.
class Host : public CWnd
{
public:
    int m_customDraws = 0;

protected:
    // Answering CDRF_DODEFAULT at the first stage asks for no item notifications, so one paint of
    // a plain Track adds one to the count.
    afx_msg void OnTrackCustomDraw(NMHDR*, LRESULT* result)
    {
        ++m_customDraws;
        *result = CDRF_DODEFAULT;
    }

    DECLARE_MESSAGE_MAP()
};

// The numbers 3 and 4 are the control ids given to m_track and m_marked when the fixture creates
// them.
BEGIN_MESSAGE_MAP(Host, CWnd)
ON_NOTIFY(NM_CUSTOMDRAW, 3, &Host::OnTrackCustomDraw)
ON_NOTIFY(NM_CUSTOMDRAW, 4, &Host::OnTrackCustomDraw)
END_MESSAGE_MAP()

class CustomControlTest : public testing::Test
{
protected:
    // Creates the host with its four controls and lets them paint once, so a test starts from
    // finished records.
    CustomControlTest()
    {
        m_host.CreateEx(0, AfxRegisterWndClass(0, nullptr, SystemBrush(COLOR_BTNFACE)), "Controls",
                        WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 100, 240, 160, nullptr, nullptr);
        // The class has a real background brush, so an erase that the gauge did not handle would
        // show up as an extra fill in its record.
        const LPCTSTR windowBackground = AfxRegisterWndClass(0, nullptr, SystemBrush(COLOR_WINDOW));
        m_gauge.Create(windowBackground, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 40), &m_host, 1);
        // The border takes one pixel on each side, which leaves 68 by 48 of the 70 by 50 for the
        // client area.
        m_graph.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 50, 80, 100), &m_host, 2);
        m_track.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(120, 10, 220, 30), &m_host, 3);
        m_marked.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(120, 40, 220, 60), &m_host, 4);
        // Paint messages arrive through the message loop; without pumping, the records would not
        // yet hold the paint.
        Headless::PumpWaitingMessages();
    }
    // Destroying the host takes its child windows along while the C++ objects attached to them
    // still exist, as members are destroyed after this body.
    ~CustomControlTest() override { m_host.DestroyWindow(); }

    static const Headless::DrawingRecord& RecordOf(const CWnd& window) { return Headless::RecordOf(window.m_hWnd); }

    Host m_host;
    Gauge m_gauge;
    BarGraph m_graph;
    Track m_track;
    MarkedTrack m_marked;
};

TEST_F(CustomControlTest, APaintIsRecordedInClientCoordinatesWithItsColoursAndText)
{
    const Headless::DrawingRecord& record = RecordOf(m_gauge);
    ASSERT_EQ(4u, record.size()) << "no background fill: the control erases its own";
    const CRect client(0, 0, 100, 30);
    EXPECT_EQ(DrawOpKind::Fill, record[0].kind);
    EXPECT_EQ(client, record[0].rect);
    EXPECT_EQ(Black, record[0].brush.lbColor);
    EXPECT_EQ(DrawOpKind::Line, record[1].kind);
    EXPECT_EQ(Green, record[1].pen.lopnColor);
    ASSERT_EQ(2u, record[1].points.size());
    EXPECT_EQ(CPoint(0, 15), CPoint(record[1].points[0]));
    EXPECT_EQ(CPoint(100, 15), CPoint(record[1].points[1]));
    EXPECT_EQ(DrawOpKind::Ellipse, record[2].kind);
    EXPECT_EQ(CRect(36, 11, 45, 20), record[2].rect);
    EXPECT_EQ(Red, record[2].brush.lbColor);
    // The track's pen is still selected when the marker is drawn, so the outline is green around a
    // red fill.
    EXPECT_EQ(Green, record[2].pen.lopnColor);
    EXPECT_EQ(DrawOpKind::Text, record[3].kind);
    EXPECT_EQ("40%", record[3].text);
    EXPECT_EQ(CPoint(41, 0), CPoint(record[3].points.front())) << "centred: three cells of 6 pixels in 100";
    EXPECT_EQ(-11, record[3].font.lfHeight);
    EXPECT_EQ(White, record[3].textColour);
    EXPECT_EQ(TRANSPARENT, record[3].bkMode);

    m_gauge.m_value = 75;
    m_gauge.Invalidate();
    // Sends the paint message at once, so no pumping is needed before the record is read.
    m_gauge.UpdateWindow();
    ASSERT_EQ(4u, RecordOf(m_gauge).size()) << "a repaint of the whole control starts its record afresh";
    EXPECT_EQ(CRect(71, 11, 80, 20), RecordOf(m_gauge)[2].rect);
    EXPECT_EQ("75%", RecordOf(m_gauge)[3].text);
}

TEST_F(CustomControlTest, DrawingThroughGetDCAddsToWhatThePaintDrew)
{
    CDC* dc = m_gauge.GetDC();
    ASSERT_NE(nullptr, dc);
    dc->FillSolidRect(0, 0, 4, 4, Blue);
    EXPECT_EQ(1, m_gauge.ReleaseDC(dc));
    // A fill of 4 by 4 does not cover the client area, so it is added to the four operations of
    // the paint.
    ASSERT_EQ(5u, RecordOf(m_gauge).size());
    EXPECT_EQ(Blue, RecordOf(m_gauge).back().brush.lbColor);
    EXPECT_EQ(Blue, Headless::PictureOf(m_gauge.m_hWnd).At(3, 3));
}

TEST_F(CustomControlTest, AnOffscreenImageReachesTheWindowThroughBitBlt)
{
    const Headless::DrawingRecord& record = RecordOf(m_graph);
    ASSERT_EQ(1u, record.size());
    const DrawOp& blt = record.front();
    EXPECT_EQ(DrawOpKind::Blt, blt.kind);
    EXPECT_EQ(CRect(0, 0, 68, 48), blt.rect) << "the client area inside the border";
    ASSERT_TRUE(blt.sourceRecord);
    ASSERT_EQ(4u, blt.sourceRecord->size()) << "the background and three bars";
    // The last bar, in the coordinates of the off-screen image.
    EXPECT_EQ(CRect(50, 18, 65, 48), (*blt.sourceRecord)[3].rect);
    ASSERT_TRUE(blt.image);
    EXPECT_EQ(Blue, blt.image->At(55, 20));
    EXPECT_EQ(Black, blt.image->At(55, 17));
    const Headless::Picture picture = Headless::PictureOf(m_graph.m_hWnd);
    // The picture covers the whole window, so the border shifts client coordinates by one; column
    // 0 is the border itself.
    EXPECT_EQ(Blue, picture.At(1 + 55, 1 + 20));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWFRAME), picture.At(0, 20));
}

TEST_F(CustomControlTest, ACustomDrawKeptByTheControlReplacesWhatItWouldDraw)
{
    const auto kinds = [](const Headless::DrawingRecord& record) {
        std::vector<DrawOpKind> kinds;
        for (const DrawOp& op : record)
            kinds.push_back(op.kind);
        return kinds;
    };
    EXPECT_EQ((std::vector<DrawOpKind>{DrawOpKind::Fill, DrawOpKind::FrameControl}), kinds(RecordOf(m_track)))
        << "channel and thumb, as the parent let it";
    // Only m_track can have reached the host. Had m_marked's notification passed through as well,
    // the count would be higher.
    EXPECT_EQ(1, m_host.m_customDraws) << "the parent was asked before the paint";

    const Headless::DrawingRecord& marked = RecordOf(m_marked);
    EXPECT_EQ((std::vector<DrawOpKind>{DrawOpKind::Fill, DrawOpKind::Polygon, DrawOpKind::Polygon}), kinds(marked))
        << "the marks instead of the thumb";
    EXPECT_EQ(1, m_host.m_customDraws) << "a reflected notification the control handles stays with it";
    const DrawOp& mark = marked[2];
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), mark.pen.lopnColor);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), mark.brush.lbColor);
    // The tip of the second mark: x = 60, and y = 18 - 4 = 14.
    EXPECT_EQ(CPoint(60, 14), CPoint(mark.points.front()));
    EXPECT_TRUE(std::all_of(marked.begin(), marked.end(), [](const DrawOp& op) { return op.clip.has_value(); }))
        << "drawn in the paint's context";
}

TEST_F(CustomControlTest, APictureOfTheHostShowsEveryControl)
{
    const Headless::Picture picture = Headless::PictureOf(m_host.m_hWnd);
    // Where the host's client area begins within the picture of the whole window, past its frame
    // and caption.
    const CPoint client(3, 26);
    struct PixelCase
    {
        const char* name;
        CPoint at;
        COLORREF colour;
    };
    // Each point adds the control's place in the host to a point inside the control. The graph
    // uses 11 and 51 for its border. The point (54, 4) lies within the thumb's rectangle but clear
    // of the channel and the marks, so it shows that no thumb was drawn.
    const PixelCase cases[] = {
        {"gauge marker", client + CPoint(10 + 40, 10 + 15), Red},
        {"bar", client + CPoint(11 + 55, 51 + 20), Blue},
        {"thumb", client + CPoint(120 + 50, 10 + 10), GetSysColor(COLOR_BTNFACE)},
        {"thumb's edge", client + CPoint(120 + 54, 10 + 4), GetSysColor(COLOR_3DDKSHADOW)},
        {"a mark", client + CPoint(120 + 60, 40 + 16), GetSysColor(COLOR_BTNFACE)},
        {"the mark's outline", client + CPoint(120 + 60, 40 + 18), GetSysColor(COLOR_BTNSHADOW)},
        {"no thumb where marks are drawn: what is behind shows", client + CPoint(120 + 54, 40 + 4),
         GetSysColor(COLOR_BTNFACE)},
        {"host background", client + CPoint(5, 120), GetSysColor(COLOR_BTNFACE)},
    };
    for (const PixelCase& c : cases)
        EXPECT_EQ(c.colour, picture.At(c.at.x, c.at.y)) << c.name;
}

} // namespace
