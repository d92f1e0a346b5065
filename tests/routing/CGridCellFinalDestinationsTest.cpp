// The final-destination cell of a demand line in a grid over the sample network: the summary it draws, the dialog it
// opens on a copy of the line's destinations, and how the edited copy merges back into the line after OK.

#include "routing/CGridCellFinalDestinations.h"

#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include "platform/halvix/CGridCtrl.h"
#include "platform/kivora/CDemandData.h"
#include "platform/kivora/CImportPendingBase.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Entrance.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/DrawingRecord.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinSystem.h"
#include "resources/ResourceTable.h"
#include "resources/tables/RoutingEditor.h"
#include "resources/tables/SelectObjectDialogs.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::SampleProject;
using Names = std::vector<std::string>;

// Places the cell in a one-cell grid, gives it a demand line and checks it from two sides: the
// text operations recorded when the grid paints, and the line's destinations after its dialog
// closes. Route fills the line directly in the model, Drawn repaints and collects the texts, and
// Targets lists the stored names in order. The line is shared by test and cell, so an edit
// accepted in the dialog can be read from it without asking the cell. The editing tests start from
// a known set of three links and queue the scripts for the object chooser first, because the
// editor's buttons open it while the editor itself is running.
constexpr UINT GridTemplate = 69100;
constexpr int IDC_GRID = 1001;
constexpr UINT Chooser = Resources::Dialog::IDD_SELECT_OBJECT_TREE;
constexpr UINT Editor = Resources::Dialog::IDD_FINAL_DESTINATION_DIALOG;

constexpr Resources::DialogTemplate kDialogs[] = {
    {GridTemplate,
     "Demand lines",
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE,
     0,
     {0, 0, 320, 160},
     {8, "MS Shell Dlg"},
     {}},
};
const Resources::ResourceTable kTable{"final-destination cell tests", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

// The template has no controls; the grid is created in OnInitDialog, when the dialog window that
// must be its parent exists.
class GridDialog : public CDialog
{
public:
    GridDialog() : CDialog(GridTemplate) {}

    CGridCtrl m_grid;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_grid.Create(CRect(0, 0, 320, 140), this, IDC_GRID);
        return TRUE;
    }
};

// A destination imported data names before the project holds it.
class PendingExit : public CImportPendingBase
{
public:
    // Reports the exit class although it is no exit itself, and its description is the name by
    // which an exit in the project can be matched to it.
    explicit PendingExit(const char* name) : CImportPendingBase(Exit::classExit) { SetDescription(name); }
};

// What the cell drew as text, in drawing order.
struct DrawnText
{
    std::string text;
    COLORREF colour;
    RECT rect;
    UINT format;
};

class CGridCellFinalDestinationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dialog.Create(GridTemplate));
        // The view was made on an empty handle as a member, and can be bound to the window only
        // now that it has been created.
        view = DialogView(dialog);
        grid.SetColumnCount(1);
        grid.SetRowCount(1);
        grid.SetRowHeight(0, 100);
        grid.SetColumnWidth(0, 300);
        // Sets the class of the cell, so the line, owner and factory are handed over after it, to
        // the cell that will draw and edit.
        ASSERT_TRUE(grid.SetCellType(0, 0, RUNTIME_CLASS(CGridCellFinalDestinations)));
        line->SetEntityObject(factory.Find<Entity_Type>(SampleProject::Commuter));
        Cell().SetDemandLine(line);
        Cell().SetDemandLineOwner(factory.Find<Entrance>(SampleProject::StreetEntrance));
        Cell().SetDataFactory(&factory);
    }

    // Fetches the cell from the grid on each call instead of keeping a reference. The cast to a
    // reference throws if the cell is of another class, so a wrong cell type cannot go unnoticed.
    CGridCellFinalDestinations& Cell() { return dynamic_cast<CGridCellFinalDestinations&>(*grid.GetCell(0, 0)); }
    CFinalDestinations& Destinations() { return *line->GetFinalDestinations(); }
    // Inside the fixture this method hides the class of the same name, hence the leading :: in the
    // lookup.
    CModelObject* Exit(const char* name) { return factory.Find<::Exit>(name); }

    // Sets the mode and appends the links in the given order. Links already there stay, so a test
    // that calls it repeatedly has to delete them first.
    void Route(CLinking::LinkMethod method, const std::vector<std::pair<CModelObject*, float>>& links)
    {
        Destinations().SetRouteMode(method);
        for (const auto& [target, share] : links)
            Destinations().GetLinks().GetAt(Destinations().GetLinks().Add(target)).SetPercentage(share);
    }

    // Forces a repaint before reading the record, so the result reflects the line as it is now,
    // and keeps the text operations only, each with its colour, rectangle and format.
    std::vector<DrawnText> Drawn()
    {
        grid.RedrawWindow();
        std::vector<DrawnText> texts;
        for (const Headless::DrawOp& op : Headless::RecordOf(grid.GetSafeHwnd()))
            if (op.kind == Headless::DrawOpKind::Text) texts.push_back({op.text, op.textColour, op.rect, op.format});
        return texts;
    }

    static Names TextsOf(const std::vector<DrawnText>& drawn)
    {
        Names texts;
        for (const DrawnText& text : drawn)
            texts.push_back(text.text);
        return texts;
    }

    // Gives the names in stored order, which may differ from the order in the dialog. A link
    // without a target yields an empty name, so the count still matches the links.
    Names Targets() const
    {
        Names names;
        for (const CVantelUlvoLink& link : line->GetFinalDestinations()->GetLinks())
            names.emplace_back(link.Link() != nullptr ? link.Link()->GetDescription().GetString() : "");
        return names;
    }

    UiDriver ui;
    KivoraTest::RecordingDataFactory factory;
    GridDialog dialog;
    // Refers to a member of the dialog, so the dialog has to be declared before it.
    CGridCtrl& grid = dialog.m_grid;
    DialogView view{HWND{}};
    boost::shared_ptr<CDemandData> line = boost::make_shared<CDemandData>(100);
    // The first is imported by now (the project has an exit of its name), the second is not.
    PendingExit imported{SampleProject::NorthExit};
    PendingExit pending{"Pending Exit"};
};

// Four lines are the limit for the summary, and when there are more links the fourth line is given
// up for the ellipsis. With five links three are drawn; with four all of them fit.
TEST_F(CGridCellFinalDestinationsTest, DrawsAtMostFourLinesOfTheShownDestinations)
{
    struct SummaryCase
    {
        const char* name;
        CLinking::LinkMethod method;
        int links;
        Names drawn;
    };
    // Each line gives two texts, name and share, so four lines make eight entries; the ellipsis
    // fills both columns. Shares are rounded to three decimals: 33.3333 is drawn as "33.333%" and
    // 34.1667 as "34.167%".
    const SummaryCase cases[] = {
        {"five by percentage: three and an ellipsis",
         CLinking::e_linkPercentage,
         5,
         {SampleProject::NorthExit, "12.500%", SampleProject::SouthExit, "20.000%", SampleProject::TaxiRankExit,
          "33.333%", "...", "..."}},
        {"four by percentage: all four",
         CLinking::e_linkPercentage,
         4,
         {SampleProject::NorthExit, "12.500%", SampleProject::SouthExit, "20.000%", SampleProject::TaxiRankExit,
          "33.333%", "Pending Exit", "34.167%"}},
        {"by entity choice",
         CLinking::e_linkEntityChoice,
         2,
         {SampleProject::NorthExit, "Choice", SampleProject::SouthExit, "Choice"}},
        {"by entity type: nothing", CLinking::e_linkEntityType, 3, {}},
    };
    // Targets and shares are paired by index, and a case takes the first few. The fourth is still
    // pending import yet counts as a line, unlike a placeholder whose exit already exists.
    CModelObject* targets[] = {Exit(SampleProject::NorthExit), Exit(SampleProject::SouthExit),
                               Exit(SampleProject::TaxiRankExit), &pending,
                               factory.Find<Entrance>(SampleProject::PlatformArrivals)};
    const float shares[] = {12.5F, 20.0F, 33.3333F, 34.1667F, 0.0F};
    for (const SummaryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Route only appends, so the links of the case before have to go first.
        Destinations().DeleteAllLinks();
        std::vector<std::pair<CModelObject*, float>> links;
        for (int index = 0; index < c.links; ++index)
            links.emplace_back(targets[index], shares[index]);
        Route(c.method, links);
        EXPECT_EQ(c.drawn, TextsOf(Drawn()));
    }
}

TEST_F(CGridCellFinalDestinationsTest, LaysTheLinesOutFromTheTopWithTheSharesRightAligned)
{
    // Two lines with different states: a real exit first and a pending one second, so that the
    // colours can be compared line by line.
    Route(CLinking::e_linkPercentage, {{Exit(SampleProject::NorthExit), 40.0F}, {&pending, 60.0F}});
    const std::vector<DrawnText> drawn = Drawn();
    ASSERT_EQ(4u, drawn.size());
    CRect cell;
    ASSERT_TRUE(grid.GetCellRect(0, 0, &cell));
    const RECT& name = drawn[0].rect;
    const RECT& share = drawn[1].rect;
    // The text is inset by one pixel at the top and left, and by two at the right.
    EXPECT_EQ(cell.top + 1, name.top);
    EXPECT_EQ(cell.left + 1, name.left);
    EXPECT_EQ(share.left, name.right) << "the name runs up to the share's column";
    EXPECT_EQ(cell.right - 2, share.right);
    EXPECT_EQ(name.bottom, drawn[2].rect.top) << "the next line follows at once";
    // DT_NOPREFIX is masked out, so the check holds whether or not the cell sets it. Only the name
    // may be shortened with an ellipsis; the share is drawn without that flag.
    EXPECT_EQ(static_cast<UINT>(DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS), drawn[0].format & ~DT_NOPREFIX);
    EXPECT_EQ(static_cast<UINT>(DT_RIGHT | DT_SINGLELINE), drawn[1].format & ~DT_NOPREFIX);
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    EXPECT_EQ((std::vector<COLORREF>{text, text, RGB(128, 128, 128), RGB(128, 128, 128)}),
              (std::vector<COLORREF>{drawn[0].colour, drawn[1].colour, drawn[2].colour, drawn[3].colour}))
        << "a destination still pending import is grey";
}

// The placeholder has the name of an exit the project holds, so it is skipped and leaves no gap:
// the southern exit is the only line drawn.
TEST_F(CGridCellFinalDestinationsTest, AnImportedPlaceholderIsNotDrawn)
{
    Route(CLinking::e_linkEntityChoice, {{&imported, 0.0F}, {Exit(SampleProject::SouthExit), 0.0F}});
    EXPECT_EQ((Names{SampleProject::SouthExit, "Choice"}), TextsOf(Drawn()));
}

TEST_F(CGridCellFinalDestinationsTest, ALineWithoutDestinationsDrawsOnlyTheBackground)
{
    EXPECT_TRUE(TextsOf(Drawn()).empty());
    // A cell with no line at all must paint as quietly as one whose line has no destinations.
    Cell().SetDemandLine(nullptr);
    EXPECT_TRUE(TextsOf(Drawn()).empty());
}

TEST_F(CGridCellFinalDestinationsTest, CopiesShareTheDemandLine)
{
    CGridCellFinalDestinations copy(Cell());
    EXPECT_EQ(line, copy.GetDemandLine());
    // The three owners are the fixture's own pointer, the cell in the grid and the copy. A higher
    // count would mean a reference kept elsewhere, a lower one that the copy has a line of its
    // own.
    EXPECT_EQ(3, line.use_count());
}

// The line goes to the taxi rank, then south, with an imported placeholder between them that the dialog never offers.
class FinalDestinationEditTest : public CGridCellFinalDestinationsTest
{
protected:
    void SetUp() override
    {
        CGridCellFinalDestinationsTest::SetUp();
        // The placeholder sits at index 1, between two real exits, so a merge that goes by
        // position in the dialog's shorter list would hit the wrong link.
        Route(CLinking::e_linkPercentage,
              {{Exit(SampleProject::TaxiRankExit), 30.0F}, {&imported, 0.0F}, {Exit(SampleProject::SouthExit), 70.0F}});
        // Taken by value after the links are set, as the state that the cancelling tests compare
        // the line with.
        before = Destinations();
    }

    // Opens the cell's dialog and runs the script in it.
    void EditCell(std::function<void(DialogView&)> script)
    {
        // The script is registered before the double-click because the dialog opens and closes
        // within that call; for the same reason the lambda can hold the parameter by reference.
        ui.OnDialog(Editor, [&](DialogView& d) {
            EXPECT_EQ("Final Destinations", d.Caption());
            script(d);
        });
        view.DoubleClickGridCell(IDC_GRID, 0, 0);
        // Editing happens in the dialog, so the cell must not be left in an editing state once it
        // has closed.
        EXPECT_FALSE(Cell().IsEditing());
    }

    CFinalDestinations before;
};

TEST_F(FinalDestinationEditTest, TheDialogOffersNeitherCopyCommandNorTheImportedPlaceholder)
{
    // Queued first, but it runs only when the delete button is clicked in the editor's script
    // below.
    ui.OnDialog(Chooser, [](DialogView& chooser) {
        // Deleting offers the links the dialog shows.
        EXPECT_TRUE(chooser.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Exit", SampleProject::TaxiRankExit}));
        EXPECT_TRUE(chooser.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Exit", SampleProject::SouthExit}));
        // NorthExit is the name of the imported placeholder, so finding it here would mean the
        // dialog had been given that link.
        EXPECT_FALSE(chooser.HasTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Exit", SampleProject::NorthExit}));
        chooser.Cancel();
    });
    EditCell([](DialogView& d) {
        EXPECT_FALSE(d.IsVisible(IDC_ROUTE_COPY_FROM));
        EXPECT_FALSE(d.IsVisible(IDC_ROUTE_COPY_TO));
        d.Click(IDC_ROUTE_DELETE_LINK);
        d.SetText(IDC_ROUTE_LEADERS, "10");
        // Enter is pressed after typing in the leaders field; reading the caption next shows that
        // the key did not close the dialog.
        d.PressKey(VK_RETURN);
        EXPECT_EQ("Final Destinations", d.Caption()) << "Enter in the editor leaves the dialog open";
        d.Cancel();
    });
    EXPECT_TRUE(Destinations().IsEqualTo(before));
}

TEST_F(FinalDestinationEditTest, CancelLeavesTheLineAsItWas)
{
    ui.OnDialog(Chooser, [](DialogView& chooser) {
        chooser.SelectTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Exit", SampleProject::SouthExit});
        chooser.Ok();
    });
    EditCell([](DialogView& d) {
        d.Click(IDC_ROUTE_DELETE_LINK);
        d.Click(IDC_ROUTE_CHOICE);
        d.Cancel();
    });
    EXPECT_TRUE(Destinations().IsEqualTo(before));
    // A cancelled edit must leave no trace in the factory's record of calls either, not just an
    // unchanged line.
    EXPECT_TRUE(factory.Calls().empty());
}

TEST_F(FinalDestinationEditTest, RemovedGoAddedFollowAndTheRestKeepTheirPlaces)
{
    // The two chooser scripts are used in the order they are queued: this one answers the delete
    // button, the next one the add button.
    ui.OnDialog(Chooser, [](DialogView& chooser) {
        chooser.SelectTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Exit", SampleProject::TaxiRankExit});
        chooser.Ok();
    });
    ui.OnDialog(Chooser, [](DialogView& chooser) {
        chooser.SelectTreeItem(IDC_SELECT_OBJECT_TREE_DLG_TREE, {"Exit", SampleProject::NorthExit});
        chooser.Ok();
    });
    EditCell([](DialogView& d) {
        d.Click(IDC_ROUTE_DELETE_LINK);
        d.Click(IDC_ROUTE_ADD_LINK);
        d.Ok();
    });
    // From taxi rank, placeholder, south, the edit removes the first and appends the real northern
    // exit, which leaves placeholder, south, north. The same name now stands at both ends for two
    // different objects.
    EXPECT_EQ((Names{SampleProject::NorthExit, SampleProject::SouthExit, SampleProject::NorthExit}), Targets());
    // Only the pointer tells the placeholder from the exit of the same name added at the end.
    EXPECT_EQ(&imported, Destinations().GetLinks().GetAt(0).Link()) << "the imported placeholder stays untouched";
    // The southern exit moves from index 2 to 1 and keeps its 70 percent; removing and adding
    // links does not redistribute the shares.
    EXPECT_FLOAT_EQ(70.0F, Destinations().GetLinks().GetAt(1).GetPercentage());
}

TEST_F(FinalDestinationEditTest, ChangedDestinationsAndSettingsReachTheLine)
{
    EditCell([](DialogView& d) {
        // Splits the whole evenly among the links the dialog shows: two exits get 100 / 2 = 50
        // each. The placeholder has no part in it, otherwise the share would be a third.
        d.Click(IDC_ROUTE_UNIFORM);
        d.Click(IDC_ROUTE_USE_TARGET_AVAILABILITY);
        d.Click(IDC_ROUTE_CHOICE);
        d.SetText(IDC_ROUTE_LEADERS, "20");
        d.Ok();
    });
    EXPECT_EQ((Names{SampleProject::TaxiRankExit, SampleProject::NorthExit, SampleProject::SouthExit}), Targets())
        << "the stored order stays, though the dialog lists the destinations by name";
    EXPECT_FLOAT_EQ(50.0F, Destinations().GetLinks().GetAt(0).GetPercentage());
    // Index 2, not 1: the placeholder still lies between the two exits after the merge.
    EXPECT_FLOAT_EQ(50.0F, Destinations().GetLinks().GetAt(2).GetPercentage());
    EXPECT_EQ(CLinking::e_linkEntityChoice, Destinations().GetRouteMode());
    EXPECT_TRUE(Destinations().m_useTargetAvailability);
    EXPECT_EQ(20, Destinations().GetPercentOfLeaders());
    // The summary follows the new mode without a new call to SetDemandLine, as the cell reads the
    // line it shares. The placeholder is again left out, so three links give two lines.
    EXPECT_EQ((Names{SampleProject::TaxiRankExit, "Choice", SampleProject::SouthExit, "Choice"}), TextsOf(Drawn()));
}

} // namespace
