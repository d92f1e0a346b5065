// The demand-line control on a one-page sheet, as the origin pages embed it: its columns in both bases with and
// without final destinations, rows sorted by entity type, New and Delete on the caller's list, cell edits written
// to the lines, and the list-changed flag set only by what changes the list.

#include "objects/CDemandLineCtrl.h"
#include "objects/CEntityTypeProviderDemandLine.h"
#include "objects/CEntityTypeProviderDemandLines.h"
#include "resources/tables/DemandLineControl.h"

#include "controls/CGridCellGenericObjectCombo.h"
#include "platform/halvix/CGridCellNumeric.h"
#include "platform/kivora/CDemandData.h"
#include "platform/kivora/CDemandProfile.h"
#include "platform/kivora/CFinalDestinations.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Entrance.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CPropertyPage.h"
#include "platform/mfc/CPropertySheet.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"
#include "resources/tables/RoutingEditor.h"
#include "resources/tables/SelectObjectDialogs.h"
#include "routing/CGridCellFinalDestinations.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using KivoraTest::SampleProject;
using DemandLines = CDemandLineCtrl::DemandLines;

// The page constructor and the dialog table below share this number: CPropertyPage looks its
// template up by it, so both uses have to stay the same.
constexpr UINT DemandPageTemplate = 69200;
constexpr int IDC_PLACEHOLDER = 4763;
// The driver calls address the grid by this control id, while GridOf reaches the same grid as an
// object.
constexpr int Grid = CLineGrid::LineGridControlId;
constexpr const char* Caption = "Demand Lines Test";
// The provider's value for a basis not yet chosen. The grid then shows a Population column, but an
// edit there is not written to the line.
constexpr auto NoBasis = CDemandLineCtrl::CDemandLineDataProvider::NoDemandBasis;

// The group box only reserves a rectangle: OnInitDialog creates the demand-line control separately
// and moves it over this box.
constexpr Resources::DialogControl kPageControls[] = {
    {IDC_PLACEHOLDER, "Button", "Static", WS_CHILD | BS_GROUPBOX, 0, {5, 30, 292, 205}},
};
constexpr Resources::DialogTemplate kDialogs[] = {
    {DemandPageTemplate,
     "Demand",
     WS_CHILD | WS_CAPTION | DS_SETFONT,
     0,
     {0, 0, 302, 240},
     {8, "MS Shell Dlg"},
     kPageControls},
};
// The registrar takes the table by reference, so the table must be defined first; objects at
// namespace scope in one source file are initialized in the order of their definitions.
const Resources::ResourceTable kTable{"demand-line control tests", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

// A page that embeds the control over its placeholder, as the origin pages do.
class DemandLinePage : public CPropertyPage
{
public:
    DemandLinePage() : CPropertyPage(DemandPageTemplate) {}

    // A member of the page, not of a sheet, so its list-changed flag can still be read after Open
    // has returned and the sheet is gone.
    CDemandLineCtrl m_control;
    // The page owns none of the objects it points to. The fixture sets the document and the list,
    // and a test changes the other settings before Open, because OnInitDialog is where they are
    // read.
    CKivUIDataFactory* m_document = nullptr;
    DemandLines* m_lines = nullptr;
    IDemandData::DemandBasis m_basis = IDemandData::e_profileBasis;
    bool m_showFinalDestinations = true;
    CModelObject* m_owner = nullptr;

protected:
    // The settings go in before Create, so the control has its list, basis and columns when its
    // window appears. SetPosition has to wait until Create has succeeded, since it moves a window.
    // The base call comes first because GetDlgItem needs the page's own window and controls.
    BOOL OnInitDialog() override
    {
        CPropertyPage::OnInitDialog();
        m_control.SetDocument(m_document);
        m_control.SetDemandLines(m_lines);
        m_control.SetDemandBasis(m_basis);
        m_control.SetDemandOwner(m_owner);
        m_control.ShowFinalDestinations(m_showFinalDestinations);
        if (m_control.Create(Resources::Dialog::IDD_DEMAND_LINE_CONTROL, this))
            m_control.SetPosition(this, GetDlgItem(IDC_PLACEHOLDER));
        return TRUE;
    }
    // As the origin pages do: saving pushes every cell into its line.
    void DoDataExchange(CDataExchange* pDX) override
    {
        CPropertyPage::DoDataExchange(pDX);
        // The exchange also runs with m_bSaveAndValidate false to load the page, at a time when
        // the control has no window yet. Both conditions keep UpdateData to a save on an existing
        // control; without this push, changes that cells hand over only on saving would not reach
        // the lines.
        if (pDX->m_bSaveAndValidate && m_control.GetSafeHwnd() != nullptr) m_control.UpdateData(TRUE);
    }
};

// Builds a line that carries a population and possibly a profile, so one list can be shown in
// either basis. Null is accepted for the entity object and for the profile.
boost::shared_ptr<IDemandData> Line(CDatabaseObject* entities, unsigned population = 0,
                                    CDatabaseObject* profile = nullptr)
{
    boost::shared_ptr<IDemandData> line(new CDemandData(population));
    line->SetEntityObject(entities);
    line->SetDemandProfile(profile);
    return line;
}

class DemandLineCtrlTest : public testing::Test
{
protected:
    DemandLineCtrlTest()
    {
        // The list order is Tourist, Commuter Mix, Commuter, but the grid sorts by name. Row 1
        // therefore shows lines[2], row 2 shows lines[1] and row 3 shows lines[0]; the row numbers
        // in the tests below rest on this mapping.
        lines = {Line(Type(SampleProject::Tourist), 12), Line(Supply(SampleProject::CommuterMix), 30),
                 Line(Type(SampleProject::Commuter), 7, Profile(SampleProject::MorningArrivals))};
        page.m_document = &factory;
        page.m_lines = &lines;
    }

    // These lookups return objects that belong to the factory, so comparing pointers is enough to
    // tell whether a line refers to the expected object.
    Entity_Type* Type(const char* name) { return factory.Find<Entity_Type>(name); }
    CSupplyType* Supply(const char* name) { return factory.Find<CSupplyType>(name); }
    CDemandProfile* Profile(const char* name) { return factory.Find<CDemandProfile>(name); }

    // Runs the sheet with the script, then OK unless the script closed it.
    INT_PTR Open(const std::function<void(DialogView&)>& script)
    {
        // Each call makes a new sheet around the same page, so a test can open it repeatedly with
        // changed settings and keep the edited lines between the rounds.
        CPropertySheet sheet(Caption);
        sheet.AddPage(&page);
        // The script must be registered before DoModal, which returns only once the sheet is
        // closed. Capturing it by reference is sound for the same reason: it is used while Open is
        // still running.
        ui.OnDialog(Caption, [&script](DialogView& d) {
            script(d);
            d.Ok();
        });
        return sheet.DoModal();
    }

    CLineGrid& GridOf() { return page.m_control.GetGrid(); }

    std::vector<std::string> Row(const DialogView& d, int row)
    {
        std::vector<std::string> texts;
        // Row 0 is the header, so Row(d, 0) gives the column titles.
        for (int c = 0; c < page.m_control.GetGrid().GetColumnCount(); ++c)
            texts.push_back(d.GridCellText(Grid, row, c));
        return texts;
    }
    std::vector<std::string> Column(const DialogView& d, int column)
    {
        std::vector<std::string> texts;
        // Starts at 1 to leave out the header; the result has one text per line, in the order
        // shown.
        for (int r = 1; r < GridOf().GetRowCount(); ++r)
            texts.push_back(d.GridCellText(Grid, r, column));
        return texts;
    }

    // Members are destroyed in reverse order. The page goes first because it points to the list
    // and the factory, then the lines, which point to entity objects of the factory.
    UiDriver ui;
    KivoraTest::RecordingDataFactory factory;
    DemandLines lines;
    DemandLinePage page;
};

struct ColumnCase
{
    const char* name;
    IDemandData::DemandBasis basis;
    bool finalDestinations;
    std::vector<std::string> titles;
    // The class expected of the cell in column 1: a combo to pick a profile, or a numeric cell for
    // a population.
    const CRuntimeClass* demandCell;
    std::vector<std::string> demandTexts;
};

TEST_F(DemandLineCtrlTest, ColumnsFollowTheBasisAndTheFinalDestinationsSwitch)
{
    // The last case pins the fallback: with no basis chosen, the grid looks exactly as it does for
    // populations without destinations.
    const std::vector<ColumnCase> cases = {
        {"profiles with destinations",
         IDemandData::e_profileBasis,
         true,
         {"Entity/Supply Type", "Profile", "Final Destinations"},
         RUNTIME_CLASS(CGridCellGenericObjectCombo),
         {"Commuter", "", ""}},
        {"profiles alone",
         IDemandData::e_profileBasis,
         false,
         {"Entity/Supply Type", "Profile"},
         RUNTIME_CLASS(CGridCellGenericObjectCombo),
         {"Morning Arrivals", "", ""}},
        {"populations with destinations",
         IDemandData::e_populationBasis,
         true,
         {"Entity/Supply Type", "Population", "Final Destinations"},
         RUNTIME_CLASS(CGridCellNumeric),
         {"7", "30", "12"}},
        {"populations alone",
         IDemandData::e_populationBasis,
         false,
         {"Entity/Supply Type", "Population"},
         RUNTIME_CLASS(CGridCellNumeric),
         {"7", "30", "12"}},
        {"no basis chosen",
         NoBasis,
         false,
         {"Entity/Supply Type", "Population"},
         RUNTIME_CLASS(CGridCellNumeric),
         {"7", "30", "12"}},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Changing the fields is enough, because the next Open runs OnInitDialog again and passes
        // them to the control.
        page.m_basis = c.basis;
        page.m_showFinalDestinations = c.finalDestinations;
        Open([&](DialogView& d) {
            EXPECT_EQ(c.titles, Row(d, 0));
            // "Commuter" is a prefix of "Commuter Mix" and so comes before it.
            EXPECT_EQ((std::vector<std::string>{"Commuter", "Commuter Mix", "Tourist"}), Column(d, 0))
                << "sorted by the name in column 0, whatever the list order";
            EXPECT_TRUE(GridOf().GetCell(1, 1)->IsKindOf(c.demandCell));
            EXPECT_EQ(44, GridOf().GetRowHeight(1));
            if (c.basis == IDemandData::e_profileBasis)
                EXPECT_EQ("Morning Arrivals", d.GridCellText(Grid, 1, 1));
            else
                EXPECT_EQ(c.demandTexts, Column(d, 1));
            if (c.finalDestinations) {
                // Row 3 is the tourists' line, lines[0]. Column 2 exists only when destinations
                // are shown, hence the condition around this block.
                const auto* cell = dynamic_cast<CGridCellFinalDestinations*>(GridOf().GetCell(3, 2));
                // A failed ASSERT leaves just this lambda, which protects the uses of the cell
                // below; Open still goes on to press OK.
                ASSERT_NE(nullptr, cell);
                EXPECT_EQ(lines[0], cell->GetDemandLine()) << "the cell shares the line";
                EXPECT_EQ(BYTE{5}, cell->GetFont()->lfQuality);
            }
            EXPECT_FALSE(d.IsVisible(Resources::Control::IDC_DEMAND_LINE_GRID_PLACEHOLDER));
        });
        // Open ended with OK, so the cells have been pushed into their lines by now. Pushing
        // unchanged values must not count as a change.
        EXPECT_FALSE(page.m_control.HasListChanged()) << "looking changes nothing";
    }
}

TEST_F(DemandLineCtrlTest, SwitchingFinalDestinationsRebuildsTheOpenGrid)
{
    Open([&](DialogView& d) {
        page.m_control.ShowFinalDestinations(false);
        // Three columns become two while the window is open, without Create being called again.
        EXPECT_EQ(2, GridOf().GetColumnCount());
        EXPECT_FALSE(page.m_control.ShowFinalDestinations());
        page.m_control.ShowFinalDestinations(true);
        EXPECT_EQ("Final Destinations", d.GridCellText(Grid, 0, 2));
        // The header plus three lines: the second rebuild brings the rows back as well as the
        // column.
        EXPECT_EQ(4, GridOf().GetRowCount());
    });
}

TEST_F(DemandLineCtrlTest, NewAppendsALineOfTheBasisScrolledIntoViewAndTheFlagStays)
{
    page.m_basis = IDemandData::e_populationBasis;
    // With the fixture's three, the list holds nine lines, which puts the row that New adds far
    // enough down for the scrolling check to matter.
    for (int i = 0; i < 6; ++i)
        lines.push_back(Line(Type(SampleProject::WheelchairUser), 1));
    const std::size_t before = lines.size();
    Open([&](DialogView& d) {
        EXPECT_FALSE(page.m_control.HasListChanged());
        d.Click(Resources::Control::IDC_DEMAND_LINE_NEW);
        // A fatal check, because the lines after it read lines.back() as the new line.
        ASSERT_EQ(before + 1, lines.size());
        EXPECT_EQ(IDemandData::e_populationBasis, lines.back()->GetDemandBasis());
        EXPECT_EQ(nullptr, lines.back()->GetEntityObject());
        // Ten lines and the header make eleven rows, so the new row has index 10, which is the old
        // count of nine plus one. It stands last although its empty name has not been sorted in.
        const int row = GridOf().GetRowCount() - 1;
        EXPECT_EQ(static_cast<int>(before) + 1, row);
        // The item data in column 0 holds the raw pointer to the line. This ties a row to its line
        // even though row order and list order differ.
        EXPECT_EQ(reinterpret_cast<LPARAM>(lines.back().get()), GridOf().GetItemData(row, 0));
        CRect cell;
        GridOf().GetCellRect(row, 0, &cell);
        CRect client;
        GridOf().GetClientRect(&client);
        // Being inside the client area is not sufficient, since the header covers its top: the
        // cell has to start at or below the header's height.
        EXPECT_GT(cell.top, GridOf().GetRowHeight(0) - 1) << "below the header";
        EXPECT_LE(cell.bottom, client.bottom) << "scrolled into view";
        EXPECT_TRUE(page.m_control.HasListChanged());

        // A click in the demand column selects the row's line for Delete just as well as one in
        // column 0.
        d.ClickGridCell(Grid, row, 1);
        d.Click(Resources::Control::IDC_DEMAND_LINE_DELETE);
        // The list is back to nine lines, yet the flag stays set: it records that a change took
        // place and does not compare the list with its first state.
        EXPECT_EQ(before, lines.size());
        EXPECT_TRUE(page.m_control.HasListChanged()) << "never cleared";
    });
}

TEST_F(DemandLineCtrlTest, DeleteErasesExactlyTheSelectedLines)
{
    // These copies keep the two lines alive after Delete, so their use counts can be read at the
    // end.
    const boost::shared_ptr<IDemandData> tourist = lines[0];
    const boost::shared_ptr<IDemandData> commuter = lines[2];
    Open([&](DialogView& d) {
        d.Click(Resources::Control::IDC_DEMAND_LINE_DELETE);
        EXPECT_EQ(3u, lines.size()) << "nothing selected";
        EXPECT_FALSE(page.m_control.HasListChanged());
        // Rows 1 and 3: "Commuter" and "Tourist".
        d.ClickGridCell(Grid, 1, 0);
        // Control adds row 3 to the selection and leaves row 2 out. The rows stand for lines[2]
        // and lines[0], so Delete has to erase on both sides of the line that stays.
        d.ClickGridCell(Grid, 3, 0, WithControl);
        d.Click(Resources::Control::IDC_DEMAND_LINE_DELETE);
        ASSERT_EQ(1u, lines.size());
        EXPECT_EQ(Supply(SampleProject::CommuterMix), lines[0]->GetEntityObject());
        EXPECT_EQ((std::vector<std::string>{"Commuter Mix"}), Column(d, 0));
        EXPECT_TRUE(page.m_control.HasListChanged());
    });
    // The remaining reference is the test's own copy. A higher count would mean that the list, a
    // cell or the control still held the erased line.
    EXPECT_EQ(1, tourist.use_count()) << "the deleted lines are no longer held";
    EXPECT_EQ(1, commuter.use_count());
}

TEST_F(DemandLineCtrlTest, TheDeleteKeyErasesLinesAndMarksTheListChanged)
{
    Open([&](DialogView& d) {
        // One selected cell, here in the profile column of row 2, is enough for the key to erase
        // its line: three lines become two.
        d.ClickGridCell(Grid, 2, 1);
        d.PressKey(VK_DELETE);
        EXPECT_EQ(2u, lines.size());
        EXPECT_TRUE(page.m_control.HasListChanged());
    });
}

TEST_F(DemandLineCtrlTest, RemoveExistingDemandLinesEmptiesTheListAndTheGrid)
{
    // Makes 43 lines, so the removal is tried on a long list and not just on the fixture's three.
    for (int i = 0; i < 40; ++i)
        lines.push_back(Line(Type(SampleProject::Tourist), static_cast<unsigned>(i)));
    Open([&](DialogView&) {
        page.m_control.RemoveExistingDemandLines();
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(1, GridOf().GetRowCount()) << "the header alone";
        EXPECT_EQ("Entity/Supply Type", GridOf().GetItemText(0, 0));
    });
}

TEST_F(DemandLineCtrlTest, CellEditsWriteTheLinesInTheirBasis)
{
    // A reference into the vector, valid because this test neither adds nor removes lines. Sorting
    // the grid leaves the list order alone, so it keeps naming the same line.
    boost::shared_ptr<IDemandData>& tourist = lines[0];
    Open([&](DialogView& d) {
        // Row 3 is the tourists' line.
        d.PickGridComboItem(Grid, 3, 0, SampleProject::LeisureMix);
        EXPECT_EQ(Supply(SampleProject::LeisureMix), tourist->GetEntityObject());
        // The rows are not sorted again until the next rebuild: the line stays in row 3.
        d.PickGridComboItem(Grid, 3, 1, SampleProject::EveningArrivals);
        EXPECT_EQ(Profile(SampleProject::EveningArrivals), tourist->GetDemandProfile());
        // Row 1 still stands for lines[2], the former Commuter line.
        d.PickGridComboItem(Grid, 1, 0, SampleProject::WheelchairUser);
        EXPECT_EQ(Type(SampleProject::WheelchairUser), lines[2]->GetEntityObject());
        EXPECT_TRUE(page.m_control.HasListChanged());
    });

    page.m_basis = IDemandData::e_populationBasis;
    Open([&](DialogView& d) {
        // The names are now Commuter Mix, Leisure Mix and Wheelchair User, so the edited line has
        // moved from row 3 to row 2 and the next edit must go there.
        EXPECT_EQ("Leisure Mix", d.GridCellText(Grid, 2, 0)) << "sorted again, after Commuter Mix";
        d.EditGridCell(Grid, 2, 1, "250");
        EXPECT_EQ(250u, tourist->GetInitialPopulation());
    });
}

TEST_F(DemandLineCtrlTest, WithoutABasisNoPopulationIsWritten)
{
    page.m_basis = NoBasis;
    // The cell accepts the typing, but without a basis there is no field to write to: the line
    // keeps 7 and the flag stays clear.
    Open([&](DialogView& d) { d.EditGridCell(Grid, 1, 1, "99"); });
    EXPECT_EQ(7u, lines[2]->GetInitialPopulation());
    EXPECT_FALSE(page.m_control.HasListChanged());
}

TEST_F(DemandLineCtrlTest, OpeningACellAndLeavingItUnchangedKeepsTheListUnchanged)
{
    page.m_basis = IDemandData::e_populationBasis;
    Open([&](DialogView& d) {
        d.DoubleClickGridCell(Grid, 1, 0);
        d.PressKey(VK_ESCAPE);
        // Types the value that lines[1] already has, so the edit is completed without a
        // difference; the escaped combo above covers an abandoned one.
        d.EditGridCell(Grid, 2, 1, "30");
        d.ClickGridCell(Grid, 3, 0);
    });
    EXPECT_FALSE(page.m_control.HasListChanged()) << "edits that end where they began change nothing";
    EXPECT_EQ(30u, lines[1]->GetInitialPopulation());
}

// The final-destinations cell merges its dialog's result into the line itself: the list changed only when OK
// brought something other than what the line held.
TEST_F(DemandLineCtrlTest, AFinalDestinationsEditChangesTheListOnlyWhenItChangedTheLine)
{
    // OnInitDialog passes this entrance to the control as the owner of the lines before the
    // destinations dialog is opened.
    page.m_owner = factory.Find<Entrance>(SampleProject::StreetEntrance);
    // Cancel comes first so that the flag is still clear when the OK round begins; once set, it
    // would spoil the check made before the push.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        // Both dialogs need their scripts before the sheet opens: the cell opens the destinations
        // dialog, and its add button opens this chooser.
        ui.OnDialog(Resources::Dialog::IDD_SELECT_OBJECT_TREE, [](DialogView& chooser) {
            chooser.SelectTreeItem(Resources::Control::IDC_SELECT_OBJECT_TREE_DLG_TREE,
                                   {"Exit", SampleProject::SouthExit});
            chooser.Ok();
        });
        ui.OnDialog(Resources::Dialog::IDD_FINAL_DESTINATION_DIALOG, [ok](DialogView& d) {
            d.Click(Resources::Control::IDC_ROUTE_ADD_LINK);
            d.Click(Resources::Control::IDC_ROUTE_PERCENTAGE);
            if (ok)
                d.Ok();
            else
                d.Cancel();
        });
        Open([&](DialogView& d) {
            // Row 1 is lines[2], the line whose links are counted below.
            d.DoubleClickGridCell(Grid, 1, 2);
            // The inner dialog is already closed here, but the cell reports a change only when the
            // page saves, which happens with the OK that Open presses after this script.
            EXPECT_FALSE(page.m_control.HasListChanged()) << "known when the edit is pushed";
        });
        EXPECT_EQ(ok, page.m_control.HasListChanged());
        // The add button yields one link to the chosen exit; after Cancel the line must have none.
        EXPECT_EQ(ok ? 1 : 0, lines[2]->GetFinalDestinations()->GetLinks().GetSize());
    }
}

TEST_F(DemandLineCtrlTest, ANumberBeyondAPopulationKeepsTheLinesOwn)
{
    page.m_basis = IDemandData::e_populationBasis;
    Open([&](DialogView& d) {
        // The number is above 4294967295, the largest value of a 32-bit unsigned integer. The cell
        // falls back to the line's 30 instead of showing a wrapped or cut-off number.
        d.EditGridCell(Grid, 2, 1, "99999999999");
        EXPECT_EQ("30", d.GridCellText(Grid, 2, 1));
    });
    EXPECT_EQ(30u, lines[1]->GetInitialPopulation());
    EXPECT_FALSE(page.m_control.HasListChanged());
}

TEST_F(DemandLineCtrlTest, EnterAndEscapeNeverCloseTheControl)
{
    Open([&](DialogView&) {
        // The commands go straight to the control's own window. The standard dialog handlers would
        // end the dialog and hide it, leaving the page with an empty area.
        page.m_control.SendMessage(WM_COMMAND, IDOK, 0);
        page.m_control.SendMessage(WM_COMMAND, IDCANCEL, 0);
        page.m_control.SendMessage(WM_CLOSE, 0, 0);
        EXPECT_TRUE(page.m_control.IsWindowVisible());
    });
}

TEST_F(DemandLineCtrlTest, TheDumpShowsTheCellsWithTheirPictures)
{
    Open([&](DialogView& d) {
        const std::string dump = d.Dump();
        // Row 1 has a profile and so a picture in both cells. The Commuter Mix row has no profile,
        // so its second cell is empty and the separator follows at once without a picture.
        EXPECT_NE(std::string::npos, dump.find("\"Commuter\" image 20 | \"Morning Arrivals\" image 0")) << dump;
        EXPECT_NE(std::string::npos, dump.find("\"Commuter Mix\" image 36 | \"\" |")) << dump;
    });
}

TEST_F(DemandLineCtrlTest, ABuildWithoutAWindowOrAListDoesNothing)
{
    // This control has no window, so the calls below may store settings but build no rows, not
    // even the header.
    CDemandLineCtrl control;
    DemandLines none;
    control.SetDemandLines(&none);
    control.ShowFinalDestinations(false);
    control.RemoveExistingDemandLines();
    EXPECT_EQ(0, control.GetGrid().GetRowCount());
    EXPECT_EQ(&none, control.GetDemandLines());

    // Here the window exists but the list does not. That differs from an empty list, which still
    // shows the header row; New has nowhere to append and leaves the flag clear.
    page.m_lines = nullptr;
    Open([&](DialogView& d) {
        EXPECT_EQ(0, GridOf().GetRowCount());
        d.Click(Resources::Control::IDC_DEMAND_LINE_NEW);
        EXPECT_FALSE(page.m_control.HasListChanged());
    });
}

// The providers as the routing editor asks them, one row per case: the provider a row makes, what is done to it,
// and the entity types it then answers.
struct ProviderCase
{
    const char* name;
    // A function and not a finished provider, so that each case starts with a fresh one and no
    // override carries over to the next.
    std::function<std::unique_ptr<CEntityTypeProvider>()> make;
    std::function<void(CEntityTypeProvider&)> setUp;
    std::vector<std::string> expected;
};

TEST_F(DemandLineCtrlTest, TheProvidersAnswerTheEntityTypesOfTheirLines)
{
    // Keeps order and duplicates, so the comparison below checks both.
    const auto names = [](const CGenericObjectArray& types) {
        std::vector<std::string> all;
        for (const CGenericObject* type : types)
            all.emplace_back(type->GetDescription().GetString());
        return all;
    };
    const auto supplyLine = [this] { return std::make_unique<CEntityTypeProviderDemandLine>(lines[1]); };
    // Types are gathered line by line without removing duplicates: Tourist from the first line,
    // Commuter and Tourist from the supply, Commuter from the last, four entries in total.
    const auto allLines = [this] { return std::make_unique<CEntityTypeProviderDemandLines>(&lines); };
    const auto nothing = [](CEntityTypeProvider&) {};
    const std::vector<ProviderCase> cases = {
        {"a supply-type line offers the supply's types",
         supplyLine,
         nothing,
         {SampleProject::Commuter, SampleProject::Tourist}},
        {"a line without an entity object offers none",
         [] { return std::make_unique<CEntityTypeProviderDemandLine>(Line(nullptr)); },
         nothing,
         {}},
        {"the override replaced by a type",
         supplyLine,
         [this](CEntityTypeProvider& p) { p.SetOverride(true, Type(SampleProject::WheelchairUser)); },
         {SampleProject::WheelchairUser}},
        {"an override by neither type keeps the previous list",
         supplyLine,
         [this](CEntityTypeProvider& p) {
             // The supply sets the list to Tourist and Wheelchair User. The exit that follows is
             // neither an entity type nor a supply type, so that list must survive it.
             p.SetOverride(true, Supply(SampleProject::LeisureMix));
             p.SetOverride(true, factory.Find<Exit>(SampleProject::SouthExit));
         },
         {SampleProject::Tourist, SampleProject::WheelchairUser}},
        {"the override off answers the lines again",
         supplyLine,
         [this](CEntityTypeProvider& p) {
             p.SetOverride(true, Supply(SampleProject::LeisureMix));
             p.SetOverride(false, nullptr);
         },
         {SampleProject::Commuter, SampleProject::Tourist}},
        {"all entity types without a document: the working list unchanged",
         supplyLine,
         [](CEntityTypeProvider& p) {
             // The first call fills the working list from the line, so there is something to keep
             // when the switch to all types finds no document.
             p.GetEntityTypes();
             p.SetUseAllEntityTypes(true);
         },
         {SampleProject::Commuter, SampleProject::Tourist}},
        {"every line of an origin, in the lines' order",
         allLines,
         nothing,
         {SampleProject::Tourist, SampleProject::Commuter, SampleProject::Tourist, SampleProject::Commuter}},
        {"no list of lines offers none",
         [] { return std::make_unique<CEntityTypeProviderDemandLines>(nullptr); },
         nothing,
         {}},
    };
    for (const ProviderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CEntityTypeProvider> provider = c.make();
        c.setUp(*provider);
        // The result is dereferenced unchecked: a provider with nothing to offer has to return an
        // empty array, not null.
        EXPECT_EQ(c.expected, names(*provider->GetEntityTypes()));
    }
}

} // namespace
