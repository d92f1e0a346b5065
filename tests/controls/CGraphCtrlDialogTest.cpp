// The bar graph in a dialog, as the routing editor places it, worked through the UI driver: its scroll bar shows once
// there are more bars than fit, and scrolling and dragging act on the bars in view.

#include "controls/CGraphCtrl.h"

#include "platform/mfc/CDialog.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/DialogView.h"
#include "platform/ui-driver/PointerInput.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/ui-driver/UiDriverFailure.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

#include <gtest/gtest.h>

namespace {

// The template table, the GraphDialog constructor and the OnDialog handlers share this id; a
// handler registered under another id would not belong to the dialog that DoModal opens.
constexpr UINT GraphDialogTemplate = 67500;
// The routing editor gives the graph the id 1, which OK also has, so the driver finds it by its name.
constexpr int IDC_GRAPH = 1;
// OnInitDialog gives the graph its window name as a literal of its own, so a change here must be
// made there too or the driver's lookups by name fail.
constexpr const char* GraphName = "PercentageGraph";

constexpr DWORD PopupStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE;

// Only OK comes from the template, which is what lets a handler end the dialog with IDOK. The
// graph is missing here because OnInitDialog creates it.
constexpr Resources::DialogControl kControls[] = {
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {150, 130, 50, 14}},
};
constexpr Resources::DialogTemplate kDialogs[] = {
    {GraphDialogTemplate, "Percentages", PopupStyle, 0, {0, 0, 210, 150}, {8, "MS Shell Dlg"}, kControls},
};
const Resources::ResourceTable kTable{"bar graph tests", kDialogs, {}, {}, nullptr};
// Must stay below kTable: objects at namespace scope in one file are initialised in the order they
// are defined, and the registrar takes the finished table.
const Resources::ResourceRegistrar kRegistrar(kTable);

// Holds the graph as a public member, so a test can set its options before DoModal and read its
// bars from inside the driver's handler. Bar count and direction are kept until OnInitDialog,
// since the graph's window cannot exist before the dialog's.
class GraphDialog : public CDialog
{
public:
    explicit GraphDialog(int bars, int horizontal = 1)
        : CDialog(GraphDialogTemplate), m_bars(bars), m_horizontal(horizontal)
    {
    }

    CGraphCtrl m_graph;

protected:
    // Fills the bars and sets the direction before CreateEx, so the graph's window starts with its
    // final contents and the scroll bar can be judged as soon as the handler runs.
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_graph.m_graph.CreateGraph(3, Graph::ColourPerBar, m_bars, 0, 100);
        // A bar's value is its index, so a value read back also tells which bar it came from.
        for (int bar = 0; bar < m_bars; ++bar)
            m_graph.m_graph.SetEntry(bar, static_cast<float>(bar));
        m_graph.m_horizontal = m_horizontal;
        m_graph.CreateEx(WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME, nullptr, "PercentageGraph", WS_CHILD | WS_VISIBLE,
                         CRect(5, 5, 305, 185), this, IDC_GRAPH);
        return TRUE;
    }

private:
    int m_bars;
    int m_horizontal;
};

// With the handler registered first, DoModal runs it while the dialog is open and returns once
// d.Ok() has closed it. Code after DoModal would come too late to look at the graph's window.
TEST(CGraphCtrlDialogTest, APersonScrollsManyBarsAndDragsTheOneInView)
{
    GraphDialog dialog(40);
    UiDriver ui;
    ui.OnDialog(GraphDialogTemplate, [&](DialogView& d) {
        EXPECT_NE(0u, dialog.m_graph.GetStyle() & WS_VSCROLL);
        EXPECT_EQ(0, dialog.m_graph.GetScrollPos(SB_VERT));
        d.Scroll(GraphName, SB_VERT, DialogView::ScrollPart::PageDown);
        const int first = dialog.m_graph.GetScrollPos(SB_VERT);
        EXPECT_LT(0, first);
        d.Scroll(GraphName, SB_VERT, DialogView::ScrollPart::LineDown);
        EXPECT_EQ(first + 1, dialog.m_graph.GetScrollPos(SB_VERT));
        // y 40 lies in the first row shown, which after the page and the line down is bar first +
        // 1. That bar started at first + 1, and 10 pixels to the right add 10 units.
        PointerInput::Drag(dialog.m_graph, {60, 40}, {70, 40});
        EXPECT_EQ(static_cast<float>(first + 1 + 10), dialog.m_graph.m_graph.GetEntry(first + 1));
        d.Ok();
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
}

TEST(CGraphCtrlDialogTest, TheDriverDragsABarToAValueAndEditsItsValue)
{
    GraphDialog dialog(3);
    UiDriver ui;
    ui.OnDialog(GraphDialogTemplate, [&](DialogView& d) {
        d.DragBar(GraphName, 1, 65);
        EXPECT_EQ(65, dialog.m_graph.m_graph.GetEntry(1));
        // Bar 2 still has its starting value 2 after this, as a pointer this far out is ignored
        // rather than held to 100. The next drag, to 120, is near enough to be held.
        d.DragBar(GraphName, 2, 250);
        EXPECT_EQ(2, dialog.m_graph.m_graph.GetEntry(2)) << "far beyond the maximum the pointer no longer drags";
        d.DragBar(GraphName, 2, 120);
        EXPECT_EQ(100, dialog.m_graph.m_graph.GetEntry(2)) << "held to the maximum";
        d.OpenBarValueEdit(GraphName, 0);
        d.Type("42.5");
        d.PressKey(VK_RETURN);
        // 42.5 has an exact float form, so an exact comparison works here.
        EXPECT_EQ(42.5F, dialog.m_graph.m_graph.GetEntry(0));
        EXPECT_EQ(nullptr, dialog.m_graph.m_inPlaceEdit);
        d.Ok();
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
}

// Direction 0 gives upright bars, and with m_dragFromBarOnly at 0 a stroke sets the bars it
// crosses. The stroke starts at bar 1, so bar 0 must keep its 0 while the two ends take 20 and 80.
TEST(CGraphCtrlDialogTest, TheDriverPaintsAcrossUprightBars)
{
    GraphDialog dialog(5, 0);
    dialog.m_graph.m_dragFromBarOnly = 0;
    UiDriver ui;
    ui.OnDialog(GraphDialogTemplate, [&](DialogView& d) {
        d.PaintBars(GraphName, 1, 20, 4, 80);
        EXPECT_EQ(0, dialog.m_graph.m_graph.GetEntry(0));
        EXPECT_EQ(20, dialog.m_graph.m_graph.GetEntry(1));
        EXPECT_EQ(80, dialog.m_graph.m_graph.GetEntry(4));
        EXPECT_TRUE(dialog.m_graph.m_modified);
        EXPECT_THROW(d.OpenBarValueEdit(GraphName, 1), UiDriverFailure) << "upright bars have no value edit";
        d.Ok();
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
}

// The counterpart of the 40-bar case: three rows fit into the same window, so neither scroll style
// may be set.
TEST(CGraphCtrlDialogTest, FewBarsShowNoScrollBar)
{
    GraphDialog dialog(3);
    UiDriver ui;
    ui.OnDialog(GraphDialogTemplate, [&](DialogView& d) {
        EXPECT_EQ(0u, dialog.m_graph.GetStyle() & (WS_VSCROLL | WS_HSCROLL));
        d.Ok();
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
}

} // namespace
