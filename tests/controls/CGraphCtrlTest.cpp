// The bar graph as its hosts use it: what it draws, dragging and painting bars, the target total with and without
// compensation, the in-place value edit and its commit paths, scrolling and verification of a split.

#include "controls/CGraphCtrl.h"

#include "platform/halvix/CNumberEdit.h"
#include "platform/mfc/AfxRegisterWndClass.h"
#include "platform/mfc/CException.h"
#include "platform/ui-driver/PointerInput.h"
#include "platform/win/DrawingRecord.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinStyles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Headless::DrawOp;
using Headless::DrawOpKind;

// The graph's parent: keeps a font as a dialog does, and counts the releases and moves the graph passes on.
class Host : public CWnd
{
public:
    // Counts button releases that reach the parent. A committed value edit also raises it, which
    // is how the tests see that the parent was told.
    int m_releases = 0;
    int m_moves = 0;
    CFont m_font;

protected:
    afx_msg void OnLButtonUp(UINT, CPoint) { ++m_releases; }
    afx_msg void OnMouseMove(UINT, CPoint) { ++m_moves; }
    // Answers with the handle of m_font, the font in which the graph is expected to draw its index
    // labels.
    afx_msg LRESULT OnGetFont(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_font.m_hObject); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Host, CWnd)
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_MESSAGE(WM_GETFONT, &Host::OnGetFont)
END_MESSAGE_MAP()

class CGraphCtrlTest : public testing::Test
{
protected:
    CGraphCtrlTest()
    {
        m_host.CreateEx(0, AfxRegisterWndClass(0), "Routing", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 600, 400,
                        nullptr, nullptr);
        // The height -11 is looked for again in the index label test, as proof that the labels use
        // the parent's font.
        m_host.m_font.CreateFont(-11, 0, 0, 0, 400, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, "MS Shell Dlg");
    }
    // Destroys the child window before its parent, and both while the C++ objects are still whole:
    // closing a graph with an open edit commits the typed text, which changes the bars and so
    // needs a live graph.
    ~CGraphCtrlTest() override
    {
        m_graph.DestroyWindow();
        m_host.DestroyWindow();
    }

    // The routing editor's set-up: horizontal bars 0 to 100, target 100, as many bars as values.
    void CreateRoutingGraph(std::initializer_list<float> values, int height = 200)
    {
        m_graph.m_horizontal = 1;
        m_graph.m_targetTotal = 100;
        Create(values, 100, height);
    }

    // Sets up the bars first and the window second, then paints once so that Drawn has something
    // to read. Options such as m_horizontal must be set before the call. The ASSERT_TRUE leaves
    // only this helper when it fails; the calling test goes on.
    void Create(std::initializer_list<float> values, float maximum = 100, int height = 200)
    {
        m_graph.m_graph.CreateGraph(3, Graph::ColourPerBar, static_cast<int>(values.size()), 0, maximum);
        int bar = 0;
        for (float value : values)
            m_graph.m_graph.SetEntry(bar++, value);
        ASSERT_TRUE(m_graph.CreateEx(WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME, nullptr, "PercentageGraph",
                                     WS_CHILD | WS_VISIBLE, CRect(10, 10, 310, 10 + height), &m_host, 1));
        Repaint();
    }

    // UpdateWindow paints at once instead of waiting for a message loop, so the drawing record is
    // up to date when this returns. Call it after changing the graph's fields directly.
    void Repaint()
    {
        m_graph.Invalidate();
        m_graph.UpdateWindow();
    }

    std::vector<float> Bars() const
    {
        std::vector<float> bars;
        for (int bar = 0; bar < m_graph.m_graph.m_count; ++bar)
            bars.push_back(m_graph.m_graph.GetEntry(bar));
        return bars;
    }

    // The graph's edge styles take part of the window's size, so tests work out the plot's bottom
    // from this rectangle and not from the height they passed to Create.
    CRect Client() const
    {
        CRect client;
        m_graph.GetClientRect(&client);
        return client;
    }

    // The middle of a horizontal bar's row, counted from the first row shown.
    static int RowCentre(int row) { return 35 + row * 10 + 5; }

    // The row counts from the first one in view, not from bar 0. The bar moves by the distance
    // dragged, one unit per pixel, wherever the press was: a bar at 22 ends at x 57, yet a press
    // at 60 and 5 pixels to the right make it 27.
    void DragRow(int row, int pixels)
    {
        PointerInput::Drag(m_graph, {60, RowCentre(row)}, {60 + pixels, RowCentre(row)});
    }

    // What the last paint drew into the off-screen image.
    const Headless::DrawingRecord& Drawn() const
    {
        const Headless::DrawingRecord& window = Headless::RecordOf(m_graph.m_hWnd);
        EXPECT_EQ(1u, window.size()) << "one copy of the image";
        EXPECT_EQ(DrawOpKind::Blt, window.back().kind);
        return *window.back().sourceRecord;
    }

    // Keeps the drawing order, so with rectangles index 0 is the first bar in view. The operations
    // are copied and stay usable after a later repaint.
    std::vector<DrawOp> DrawnOf(DrawOpKind kind) const
    {
        std::vector<DrawOp> ops;
        for (const DrawOp& op : Drawn())
            if (op.kind == kind) ops.push_back(op);
        return ops;
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const DrawOp& op : DrawnOf(DrawOpKind::Text))
            texts.push_back(op.text);
        return texts;
    }

    // Double-clicks in the row, 30 pixels in from the right edge. Use the returned reference only
    // until the edit is committed or dropped, after which m_inPlaceEdit is null.
    CNumberEdit& OpenEdit(int row)
    {
        PointerInput::DoubleClick(m_graph, {Client().right - 30, RowCentre(row)});
        EXPECT_NE(nullptr, m_graph.m_inPlaceEdit);
        return *m_graph.m_inPlaceEdit;
    }

    // Declared before m_graph so that the graph object is destroyed first and its parent object
    // outlives it.
    Host m_host;
    CGraphCtrl m_graph;
};

// Compares whole strings, so the padding counts: \" 30%\" matches only with its leading blank.
bool Contains(const std::vector<std::string>& texts, const std::string& text)
{
    for (const std::string& t : texts)
        if (t == text) return true;
    return false;
}

// Bars start at x 35 and are 10 pixels apart, 9 wide with a gap of 1, so bar 2 covers 55 to 64.
// Heights grow upwards from 35 pixels above the client's bottom.
TEST_F(CGraphCtrlTest, UprightBarsStandOnThePlotWithTicksAndValueLabels)
{
    Create({30, 0, 55.7F}, 100, 200);
    m_graph.m_graph.m_colours = {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9)};
    // Create has already painted with the earlier colours, so the new ones need another paint.
    Repaint();
    const CRect client = Client();
    const int bottom = client.bottom - 35;
    const std::vector<DrawOp> bars = DrawnOf(DrawOpKind::Rectangle);
    ASSERT_EQ(3u, bars.size());
    EXPECT_EQ(CRect(35, bottom - 30, 44, bottom), CRect(bars[0].rect));
    EXPECT_EQ(CRect(45, bottom, 54, bottom), CRect(bars[1].rect)) << "a bar at 0 has no height";
    EXPECT_EQ(CRect(55, bottom - 55, 64, bottom), CRect(bars[2].rect)) << "one pixel per unit, truncated";
    EXPECT_EQ(RGB(7, 8, 9), bars[2].brush.lbColor);
    const Headless::Picture& image = *Headless::RecordOf(m_graph.m_hWnd).back().image;
    // x 60 is inside bar 2. Its top is at bottom - 55, so bottom - 10 falls on the bar and bottom
    // - 58 just above it.
    EXPECT_EQ(RGB(7, 8, 9), image.At(60, bottom - 10)) << "the image the window shows";
    EXPECT_EQ(RGB(0, 0, 0), image.At(60, bottom - 58)) << "black above the bar";

    const std::vector<std::string> texts = Texts();
    for (const char* text : {" 30%", "  0%", " 55%", "0.0", "0.1", "0.2", "20", "40", "100"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Contains(texts, text));
    }
    const std::vector<DrawOp> lines = DrawnOf(DrawOpKind::Line);
    int guides = 0;
    for (const DrawOp& line : lines)
        if (line.pen.lopnColor == 0x008000) {
            ++guides;
            EXPECT_EQ(line.points[0].y, line.points[1].y) << "guides run across";
        }
    EXPECT_EQ(5, guides) << "at 20, 40, 60, 80 and 100";
}

// Checks two set-ups of one graph in turn. First the ticks and three-decimal values shown while
// double-click editing is on, then the index labels and whole numbers with it off.
TEST_F(CGraphCtrlTest, HorizontalBarsShowTypedValuesAndEitherTicksOrIndexLabels)
{
    m_graph.m_horizontal = 1;
    Create({60, 40});
    const std::vector<DrawOp> bars = DrawnOf(DrawOpKind::Rectangle);
    ASSERT_EQ(2u, bars.size());
    EXPECT_EQ(CRect(35, 35, 95, 44), CRect(bars[0].rect));
    EXPECT_EQ(CRect(35, 45, 75, 54), CRect(bars[1].rect));
    std::vector<std::string> texts = Texts();
    EXPECT_TRUE(Contains(texts, "60.000%")) << "three decimals while double-click editing is on";
    EXPECT_TRUE(Contains(texts, "0.1")) << "a tick label per bar";

    m_graph.m_showIndexLabels = 1;
    // Makes room for two labels but fills only the first, so bar 1 tests the case without a label
    // and index 2 is the first one out of range.
    m_graph.m_indexLabels.SetSize(2);
    m_graph.SetIndexLabel(0, "Exit north");
    m_graph.EnableDoubleClickSetValues(false);
    Repaint();
    // The labels widen the left margin from 35 to 200, and the bar keeps its length: 200 + 60 =
    // 260.
    EXPECT_EQ(CRect(200, 35, 260, 44), CRect(DrawnOf(DrawOpKind::Rectangle)[0].rect)) << "the labels' margin";
    texts = Texts();
    EXPECT_TRUE(Contains(texts, " 60%"));
    EXPECT_FALSE(Contains(texts, "0.1")) << "labels instead of ticks";
    const std::vector<DrawOp> ops = DrawnOf(DrawOpKind::Text);
    int labels = 0;
    for (const DrawOp& op : ops)
        if (op.text == "Exit north") {
            ++labels;
            EXPECT_EQ(-11, op.font.lfHeight) << "the parent's font";
            ASSERT_TRUE(op.clip.has_value());
            ASSERT_EQ(1u, op.clip->size());
            // Labels are clipped to the margin, from x 0 to 200, so a long one cannot run into the
            // bars.
            EXPECT_EQ(CRect(0, 35, 200, Client().bottom), CRect(op.clip->front()));
        }
    EXPECT_EQ(1, labels) << "the bar without a label gets none";
    // The indexes just outside the valid range of 0 to 1.
    for (int index : {-1, 2}) {
        SCOPED_TRACE(index);
        bool thrown = false;
        try {
            m_graph.SetIndexLabel(index, "x");
        } catch (CInvalidArgException* error) {
            thrown = true;
            error->Delete();
        }
        EXPECT_TRUE(thrown);
    }
}

// Upright bars need 100 pixels for 100 units. When the plot has fewer, the scroll range runs from
// the negative shortfall up to 0. With a client 94 high, for example, the plot has 59 pixels and
// the range is -41 to 0.
TEST_F(CGraphCtrlTest, AGraphShorterThanItsMaximumScrollsToTheHigherValues)
{
    Create({90}, 100, 100);
    const int bottom = Client().bottom - 35;
    const int slack = bottom - 100;
    ASSERT_LT(slack, 0);
    int minimum = 0;
    int maximum = 0;
    m_graph.GetScrollRange(SB_VERT, &minimum, &maximum);
    EXPECT_EQ(slack, minimum);
    EXPECT_EQ(0, maximum);
    m_graph.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), 0);
    m_graph.UpdateWindow();
    // At the top position the lowest values are hidden. With a slack of -41, the bar of 90 shows
    // 90 - 41 = 49 pixels, and the axis label 20 pixels up reads 61.
    EXPECT_EQ(CRect(35, bottom - (90 + slack), 44, bottom), CRect(DrawnOf(DrawOpKind::Rectangle).front().rect))
        << "shown from the value the scroll hides";
    EXPECT_TRUE(Contains(Texts(), std::to_string(20 - slack))) << "the value axis labels the higher values";
}

// The exact count of 5 lines shows that ticks and axes disappear along with the bars and texts.
TEST_F(CGraphCtrlTest, WithoutDrawingTheGraphOnlyGuidesShow)
{
    m_graph.m_drawGraph = 0;
    Create({50});
    EXPECT_TRUE(DrawnOf(DrawOpKind::Rectangle).empty());
    EXPECT_TRUE(DrawnOf(DrawOpKind::Text).empty());
    EXPECT_EQ(5u, DrawnOf(DrawOpKind::Line).size());
}

// A target of -1 means no target. With one, a bar can grow only as far as the total allows: 60 and
// 40 already make 100, so dragging 10 further leaves 60. The next drag starts from that held value
// and gives 50, not 60.
TEST_F(CGraphCtrlTest, DraggingIsHeldToTheRangeAndTheTarget)
{
    struct DragCase
    {
        const char* name;
        float target;
        std::vector<int> drags;
        std::vector<float> bars;
    };
    const DragCase cases[] = {
        {"capped at the target", 100, {10}, {60, 40}},
        {"back below it", 100, {10, -10}, {50, 40}},
        {"no target: up to the maximum", -1, {70}, {100, 40}},
        {"below the minimum", -1, {-80}, {0, 40}},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One graph serves all the cases, so its window is made anew and the flag and counter,
        // which otherwise carry over, are reset.
        m_graph.DestroyWindow();
        m_graph.m_modified = false;
        m_host.m_releases = 0;
        m_graph.m_horizontal = 1;
        m_graph.m_targetTotal = c.target;
        Create({60, 40});
        for (int pixels : c.drags)
            DragRow(0, pixels);
        EXPECT_EQ(c.bars, Bars());
        // Holds for the capped case too, where the drag ends with the bars at their starting
        // values.
        EXPECT_TRUE(m_graph.m_modified);
        EXPECT_EQ(static_cast<int>(c.drags.size()), m_host.m_releases) << "each release told the parent";
    }
    EXPECT_LT(0, m_host.m_moves);
}

// The pointer ends at 140 units on a scale of 100, and the drag is ignored instead of being held
// to the maximum. The target is not what stops it: the bars add up to 30, so bar 0 could have
// risen to 90.
TEST_F(CGraphCtrlTest, ThePointerFarBeyondTheMaximumNoLongerDrags)
{
    CreateRoutingGraph({20, 10});
    PointerInput::Drag(m_graph, {100, RowCentre(0)}, {35 + 140, RowCentre(0)});
    EXPECT_EQ((std::vector<float>{20, 10}), Bars());
}

// What the dragged bar gains or loses is shared among the others in steps of one unit, starting
// with the next bar. Raising 50 by 5 takes 3 from bar 1 and 2 from bar 2, giving 55, 27 and 18.
// Lowering it by 4 gives 2 to each.
TEST_F(CGraphCtrlTest, CompensationTakesFromTheOtherBarsOneAtATime)
{
    struct CompensationCase
    {
        const char* name;
        float maximum;
        std::vector<float> start;
        int pixels;
        std::vector<float> bars;
    };
    // Bars at 0 or at the maximum cannot be raised, so a total may end below the target: 45, 50
    // and 0 make 95. Where the others run out, the dragged bar is held instead: 95 can take only
    // the 5 that bar 1 has and stops at 100.
    const CompensationCase cases[] = {
        {"lowering round-robin", 100, {50, 30, 20}, 5, {55, 27, 18}},
        {"raising round-robin", 100, {50, 30, 20}, -4, {46, 32, 22}},
        {"bars at 0 are never raised", 100, {50, 50, 0}, -5, {45, 55, 0}},
        {"bars at the maximum are not raised", 50, {50, 50, 0}, -5, {45, 50, 0}},
        {"nothing to take: held to the target", 100, {95, 5, 0}, 10, {100, 0, 0}},
        {"other bars all at 0", 100, {100, 0, 0}, -10, {90, 0, 0}},
    };
    for (const CompensationCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_graph.DestroyWindow();
        m_graph.m_horizontal = 1;
        m_graph.m_targetTotal = 100;
        m_graph.m_compensate = 1;
        // Done by hand because Create takes an initializer_list, which cannot be built from the
        // case's vector.
        m_graph.m_graph.CreateGraph(3, 1, 3, 0, c.maximum);
        for (int bar = 0; bar < 3; ++bar)
            m_graph.m_graph.SetEntry(bar, c.start[static_cast<std::size_t>(bar)]);
        ASSERT_TRUE(
            m_graph.CreateEx(0, nullptr, "PercentageGraph", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &m_host, 1));
        DragRow(0, c.pixels);
        EXPECT_EQ(c.bars, Bars());
        // At most, not equal: the cases with nothing left to raise end at 95 and 90.
        EXPECT_LE(m_graph.m_graph.SumEntries(), 100);
    }
}

// By default a press must hit the bar. At 60 above the base it misses the bar of 40 and changes
// nothing; at 20 it hits, and moving up by 25 adds 25 to make 65.
TEST_F(CGraphCtrlTest, UprightBarsDragFromTheBarOnlyOrPaintAcross)
{
    Create({40, 10, 10, 10});
    const int bottom = Client().bottom - 35;
    PointerInput::Drag(m_graph, {40, bottom - 60}, {40, bottom - 80});
    EXPECT_EQ((std::vector<float>{40, 10, 10, 10}), Bars()) << "pressed above the bar's top";
    EXPECT_FALSE(m_graph.m_modified);
    PointerInput::Drag(m_graph, {40, bottom - 20}, {40, bottom - 45});
    EXPECT_EQ((std::vector<float>{65, 10, 10, 10}), Bars());

    m_graph.m_dragFromBarOnly = 0;
    // In this mode the values come from the pointer's position, not from its travel. The line runs
    // from 20 at x 40 to 80 at x 70, and the bars between, centred at x 50 and 60, take 40 and 60
    // from it.
    PointerInput::Drag(m_graph, {40, bottom - 20}, {70, bottom - 80});
    EXPECT_EQ((std::vector<float>{20, 40, 60, 80}), Bars()) << "painted from the press to the release";
}

// A typed value is held to the range first and then to the target. For 120 without compensation,
// the other bars' 30 and 10 leave 60. With compensation, 80 brings the total to 120, so the others
// give up 10 each and end at 20 and 0.
TEST_F(CGraphCtrlTest, TheInPlaceEditCommitsByEachPath)
{
    enum class Path
    {
        Enter,
        Escape,
        ClickAway,
        HostCloses,
    };
    struct CommitCase
    {
        const char* name;
        float target;
        int compensate;
        const char* text;
        Path path;
        std::vector<float> bars;
    };
    const CommitCase cases[] = {
        {"Enter", -1, 0, "72.5", Path::Enter, {72.5F, 30, 10}},
        {"Enter, held to the range", -1, 0, "120", Path::Enter, {100, 30, 10}},
        {"Enter, held to the target", 100, 0, "120", Path::Enter, {60, 30, 10}},
        {"Enter with compensation stays at the target", 100, 1, "80", Path::Enter, {80, 20, 0}},
        {"compensation short of the target", 100, 1, "120", Path::Enter, {100, 0, 0}},
        {"Escape drops the text", -1, 0, "72.5", Path::Escape, {50, 30, 10}},
        {"clicking away keeps the value, not 0", -1, 0, "33", Path::ClickAway, {33, 30, 10}},
        {"the host's close message", -1, 0, "12.25", Path::HostCloses, {12.25F, 30, 10}},
        {"no number changes nothing", -1, 0, "abc", Path::Enter, {50, 30, 10}},
        {"an empty text changes nothing", -1, 0, "", Path::ClickAway, {50, 30, 10}},
    };
    for (const CommitCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_graph.DestroyWindow();
        m_host.m_releases = 0;
        m_graph.m_horizontal = 1;
        m_graph.m_targetTotal = c.target;
        m_graph.m_compensate = c.compensate;
        Create({50, 30, 10});
        CNumberEdit& edit = OpenEdit(0);
        CString shown;
        edit.GetWindowText(shown);
        EXPECT_EQ("50.000", std::string(shown));
        // Read only after the double-click that opened the edit, as its own releases reach the
        // parent too and would pass for a commit.
        const int releasesBefore = m_host.m_releases;
        edit.SetWindowText(c.text);
        switch (c.path) {
        case Path::Enter:
            edit.SendMessage(WM_KEYDOWN, VK_RETURN, 0);
            break;
        case Path::Escape:
            edit.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
            break;
        case Path::ClickAway:
            // y 150 is in row 11, well below the three bars, so the click closes the edit without
            // touching a bar.
            PointerInput::Click(m_graph, {100, 150});
            break;
        case Path::HostCloses:
            m_graph.SendMessage(m_graph.m_editCloseMessage, 0x10000, 0);
            break;
        }
        // Lets anything the closing edit has posted run before the results are read.
        Headless::PumpWaitingMessages();
        EXPECT_EQ(nullptr, m_graph.m_inPlaceEdit);
        EXPECT_EQ(c.bars, Bars());
        // Worked out from the expected bars, so a committing case must end with values other than
        // 50, 30 and 10.
        const bool committed = c.bars != std::vector<float>{50, 30, 10};
        EXPECT_EQ(committed, m_graph.m_modified);
        // A click tells the parent of its release whatever the edit held.
        if (c.path != Path::ClickAway) {
            EXPECT_EQ(committed, m_host.m_releases > releasesBefore) << "the parent hears of a commit";
        }
        // The flag stays set once a value has changed and would make the next case look committed.
        m_graph.m_modified = false;
    }
}

// Sends the colour messages by hand, as Windows sends them to a control's parent: the device
// context in wParam and the child in lParam. The answer depends on the message, since the same
// edit gets white for one and black for the other.
TEST_F(CGraphCtrlTest, TheEditIsWhiteOnTheBlackGraph)
{
    m_graph.m_horizontal = 1;
    Create({10});
    CNumberEdit& edit = OpenEdit(0);
    CDC* dc = edit.GetDC();
    const auto brushFor = [&](UINT message, HWND child) {
        return reinterpret_cast<HGDIOBJ>(
            m_graph.SendMessage(message, reinterpret_cast<WPARAM>(dc->GetSafeHdc()), reinterpret_cast<LPARAM>(child)));
    };
    EXPECT_EQ(GetStockObject(WHITE_BRUSH), brushFor(WM_CTLCOLOREDIT, edit.m_hWnd));
    EXPECT_EQ(GetStockObject(BLACK_BRUSH), brushFor(WM_CTLCOLORSTATIC, edit.m_hWnd));
    edit.ReleaseDC(dc);
}

// The focus leaving the edit keeps what was typed, as it does when the user clicks elsewhere.
TEST_F(CGraphCtrlTest, ClosingTheGraphWithAnOpenEditKeepsTheTypedValue)
{
    m_graph.m_horizontal = 1;
    Create({10, 20});
    OpenEdit(1).SetWindowText("70");
    m_graph.DestroyWindow();
    EXPECT_EQ(nullptr, m_graph.m_inPlaceEdit);
    EXPECT_EQ((std::vector<float>{10, 70}), Bars());
}

// Replaces two bars with three while the window stays open. Dragging row 2, which had no bar
// before, shows that the mouse follows the new count as well as the painting does.
TEST_F(CGraphCtrlTest, ARecreatedGraphIsShownWithItsNewBars)
{
    CreateRoutingGraph({60, 40});
    m_graph.m_graph.Release();
    m_graph.m_graph.CreateGraph(3, Graph::ColourPerBar, 3, 0, 100);
    m_graph.LoadRaw("20 30 50");
    Repaint();
    EXPECT_EQ(3u, DrawnOf(DrawOpKind::Rectangle).size());
    EXPECT_EQ(1, m_graph.IsVerified());
    DragRow(2, -10);
    EXPECT_EQ((std::vector<float>{20, 30, 40}), Bars());
}

// The bar range is narrower than the graph's scale of 0 to 100, and it must outlast the
// CreateGraph call inside Create. The typed 70 would fit the scale but is held to 50.
TEST_F(CGraphCtrlTest, ABarRangeNarrowsAClickAwayCommit)
{
    m_graph.m_horizontal = 1;
    m_graph.SetBarRange(0, 50);
    Create({10, 20});
    OpenEdit(1).SetWindowText("70");
    PointerInput::Click(m_graph, {100, 150});
    EXPECT_EQ((std::vector<float>{10, 50}), Bars());
}

// Bar values equal their indexes, so the length of the first bar drawn tells which bar is at the
// top. The scroll position is the index of that bar and ends at 30 - visible, where the last bar
// fills the bottom row.
TEST_F(CGraphCtrlTest, ManyBarsScrollAndEditTheBarsInView)
{
    m_graph.m_horizontal = 1;
    Create(
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29},
        100, 150);
    const int visible = (Client().Height() - 35) / 10;
    ASSERT_LT(visible, 30);
    int minimum = 0;
    int maximum = 0;
    m_graph.GetScrollRange(SB_VERT, &minimum, &maximum);
    EXPECT_EQ(0, minimum);
    EXPECT_EQ(30 - visible, maximum);
    EXPECT_EQ(static_cast<std::size_t>(visible), DrawnOf(DrawOpKind::Rectangle).size());

    struct ScrollCase
    {
        const char* name;
        UINT code;
        UINT position;
        int first;
    };
    // The cases build on each other and must keep their order: line up gives 6 only because the
    // thumb case before it left the position at 7. A page is as many rows as are visible, and
    // moves past either end are held there.
    const ScrollCase cases[] = {
        {"line down", SB_LINEDOWN, 0, 1},
        {"page down", SB_PAGEDOWN, 0, 1 + visible},
        {"bottom", SB_BOTTOM, 0, 30 - visible},
        {"page down at the end", SB_PAGEDOWN, 0, 30 - visible},
        {"thumb", SB_THUMBPOSITION, 7, 7},
        {"line up", SB_LINEUP, 0, 6},
        {"top", SB_TOP, 0, 0},
        {"line up at the top", SB_LINEUP, 0, 0},
        {"thumb beyond the range", SB_THUMBTRACK, 99, 30 - visible},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_graph.SendMessage(WM_VSCROLL, MAKEWPARAM(c.code, c.position), 0);
        m_graph.UpdateWindow();
        EXPECT_EQ(c.first, m_graph.GetScrollPos(SB_VERT));
        EXPECT_EQ(CRect(35, 35, 35 + c.first, 44), CRect(DrawnOf(DrawOpKind::Rectangle).front().rect))
            << "the first bar in view is bar " << c.first;
    }
    // From position 20, row 1 is bar 21 and row 2 is bar 22, which the drag takes from 22 to 27.
    // Using the row as the bar index would change bars 1 and 2 instead.
    m_graph.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 20), 0);
    OpenEdit(1).SetWindowText("99");
    m_graph.m_inPlaceEdit->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(99, m_graph.m_graph.GetEntry(21));
    DragRow(2, 5);
    EXPECT_EQ(27, m_graph.m_graph.GetEntry(22));
}

// The commit has to come before the rows move. Afterwards row 0 stands for bar 1, and the typed 44
// would land in the wrong bar.
TEST_F(CGraphCtrlTest, AVerticalScrollCommitsAnOpenEdit)
{
    m_graph.m_horizontal = 1;
    Create({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 100, 100);
    OpenEdit(0).SetWindowText("44");
    m_graph.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(nullptr, m_graph.m_inPlaceEdit);
    EXPECT_EQ(44, m_graph.m_graph.GetEntry(0));
    EXPECT_EQ(1, m_graph.GetScrollPos(SB_VERT));
}

// Rounds to four decimals, with halves going away from zero.
double RoundedToSplitStep(double value)
{
    return std::round(value * 10000) / 10000;
}

// The routing editor's uniform split: 100 / n in float rounded to 0.0001, summed in double, the last bar taking the
// rest; each stored as a float.
std::vector<float> UniformSplit(int links)
{
    const double part = RoundedToSplitStep(static_cast<double>(100.0F / static_cast<float>(links)));
    std::vector<float> split(static_cast<std::size_t>(links), static_cast<float>(part));
    double sum = 0;
    for (int link = 0; link + 1 < links; ++link)
        sum += part;
    split.back() = static_cast<float>(RoundedToSplitStep(100 - sum));
    return split;
}

// The parts are stored as floats and their sum can miss 100 by a rounding error, so IsVerified
// must allow for a small difference. It needs no window, which is why these tests do without the
// fixture.
TEST(CGraphCtrlVerification, EveryUniformSplitReadsAsVerified)
{
    for (int links = 1; links <= 50; ++links) {
        SCOPED_TRACE(links);
        CGraphCtrl graph;
        graph.m_targetTotal = 100;
        const std::vector<float> split = UniformSplit(links);
        graph.m_graph.CreateGraph(3, 1, links, 0, 100);
        for (int link = 0; link < links; ++link)
            graph.m_graph.SetEntry(link, split[static_cast<std::size_t>(link)]);
        EXPECT_EQ(1, graph.IsVerified());
    }
}

// Sets the other limit of that tolerance: 60 and 39.999 miss the target by 0.001, and that must
// already fail. With the target at -1 the answer is 0 even though the bars still add up to 100.
TEST(CGraphCtrlVerification, ATotalOffTheTargetOrNoTargetIsNotVerified)
{
    CGraphCtrl graph;
    graph.m_graph.CreateGraph(3, 1, 2, 0, 100);
    graph.m_graph.SetEntry(0, 60);
    graph.m_graph.SetEntry(1, 39.999F);
    graph.m_targetTotal = 100;
    EXPECT_EQ(0, graph.IsVerified());
    graph.m_graph.SetEntry(1, 40);
    EXPECT_EQ(1, graph.IsVerified());
    graph.m_targetTotal = -1;
    EXPECT_EQ(0, graph.IsVerified());
}

} // namespace
