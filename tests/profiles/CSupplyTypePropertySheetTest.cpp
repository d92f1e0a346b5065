// The supply-type editor as a user works it: one bar per entity type with the first on top, shares typed, dragged
// and double-clicked, only positive shares stored, and the model's own entity-type list left in its order.

#include "profiles/CSupplyTypePropertySheet.h"

#include "platform/kivora/CModelDatabase.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/mfc/WinPropertySheet.h"
#include "platform/win/WinInput.h"
#include "resources/tables/SupplyTypePage.h"
#include "tests/profiles/HistogramSheetTest.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::Build;
using KivoraTest::ChartLine;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;
using testing::HasSubstr;
using Shares = std::vector<std::pair<std::string, double>>;

// The series name handed to the chart calls below; PointLabel reads its labels from a series of
// the same name.
constexpr const char* Bins = "Bins";
// Differs from 1, the speed a Ctrl drag sets, so both the slowing and the return to the user's
// value show up in the drag test.
constexpr int UsersSpeed = 7;

// The fixture header's own ChartOf looks up IDC_HISTOGRAM_CHART, so this page needs a version that
// asks for its own control.
IChartOperationsPtr ChartOf(const DialogView& d)
{
    return HostedControls::ChartOf(d.Control(IDC_SUPPLY_TYPE_CHART));
}

// Keeps the stored order, so comparing with a Shares literal checks order and count as well as
// values. Get() is dereferenced unchecked: a quantity without an entity type must not reach this.
Shares SharesOf(const CSupplyType& supply)
{
    Shares shares;
    for (const CVantelQuantity& quantity : supply.GetQuantities())
        shares.emplace_back(quantity.m_entityType.Get()->GetDescription().GetString(),
                            quantity.m_percentage.to_double());
    return shares;
}

// Copies the names into strings, so a list taken before an edit can still be compared after the
// model's array has been touched.
std::vector<std::string> NamesOf(const CGenericObjectArray& objects)
{
    std::vector<std::string> names;
    for (const CGenericObject* object : objects)
        names.emplace_back(object->GetDescription().GetString());
    return names;
}

// Returns the lower and upper end of the visible part of the category axis, which here is the
// chart's X axis; the shares run along Y.
std::pair<double, double> CategoryView(const DialogView& d)
{
    double minimum = 0;
    double maximum = 0;
    ChartOf(d)->GetAxisView(ChartAxisX, &minimum, &maximum);
    return {minimum, maximum};
}

class SupplyTypeSheetTest : public KivoraTest::HistogramSheetTest<CSupplyTypePropertySheet>
{
protected:
    // Sets a known speed before each test, so the value read after a drag can be compared with a
    // constant instead of the machine's setting.
    void SetUp() override { KivoraTest::SetMouseSpeed(UsersSpeed); }

    // Commuter 70, Tourist 30; the sample's third entity type, Wheelchair User, has no share.
    CSupplyType& Mix() { return *factory.Find<CSupplyType>(SampleProject::CommuterMix); }
    // Casting a reference throws std::bad_cast when the factory holds another kind of database, so
    // a wrong setup ends the test here.
    CModelDatabase& Model() { return dynamic_cast<CModelDatabase&>(factory.Database()); }
    // The bar of the entity type at the page's index: its category is n - index.
    double CategoryOf(int index) const { return static_cast<double>(m_types - index); }

    // Has to equal the number of entity types in the model before CategoryOf is used. With 3,
    // index 0 lies at category 3, Tourist at 2 and the last type at 1.
    int m_types = 3;
};

TEST_F(SupplyTypeSheetTest, OneBarPerEntityTypeWithTheFirstOnTopAndAnUntouchedOkStoresTheSame)
{
    // The second road starts from what the first one stored, so an OK that altered the shares
    // would also show up in the next round.
    for (const SheetRoad road : {SheetRoad::Modal, SheetRoad::Clones}) {
        SCOPED_TRACE(KivoraTest::RoadName(road));
        EXPECT_EQ(IDOK, EditOn(road, Mix(), [](DialogView& d) {
                      const IChartOperationsPtr chart = ChartOf(d);
                      LONG points = 0;
                      chart->GetPointCount(Bins, &points);
                      ASSERT_EQ(3, points);
                      double x = 0;
                      chart->GetPointX(Bins, 0, &x);
                      // Point 0 belongs to the first entity type and lies at 3 - 0 = 3, the
                      // highest category, which puts it on top.
                      EXPECT_EQ(3, x);
                      EXPECT_THAT(ChartLine(d),
                                  HasSubstr("grid columns: \"Commuter\" \"Tourist\" \"Wheelchair User\""));
                      DWORD colour = 0;
                      chart->GetPointColor(Bins, 0, &colour);
                      // The top byte is the opacity, here full; the drag test sees it fall to 0x80
                      // while a bar is held.
                      EXPECT_EQ(0xFF0060C0u, colour);
                      EXPECT_THAT(ChartLine(d), HasSubstr("\"Percentage (Total allocated: 100.00%)\" 0 to 100"));
                      EXPECT_EQ(std::make_pair(0.0, 3.0), CategoryView(d));
                      d.Ok();
                  }));
        // Wheelchair User has a grid column and a bar but no stored quantity: an OK must not add
        // an entry for a type whose share is zero.
        EXPECT_EQ(Shares({{"Commuter", 70}, {"Tourist", 30}}), SharesOf(Mix()));
    }
}

// The total is the tail of the axis title after "Total allocated: ", closing quote included. Below
// 100 it also takes in the red that the axis then gets; at 100.00 no colour is named.
struct TypedCase
{
    const char* name;
    const char* typed;
    Shares stored;
    const char* total;
};

TEST_F(SupplyTypeSheetTest, TypedSharesKeepToWhatTheOthersLeaveAndOnlyPositiveSharesAreStored)
{
    // Commuter's 70 leaves 30 for Tourist, so a typed 50 is cut to 30 and the total is 100. A
    // typed -5 counts as 0, like a typed 0: the total falls to 70 and Tourist's entry disappears
    // from the model.
    const TypedCase cases[] = {
        {"more than Commuter leaves", "50", {{"Commuter", 70}, {"Tourist", 30}}, "100.00%)\""},
        {"negative", "-5", {{"Commuter", 70}}, "70.00%)\" in #FFFF0000"},
        {"zero", "0", {{"Commuter", 70}}, "70.00%)\" in #FFFF0000"},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The negative and zero cases remove Tourist from the model, so both shares are built anew
        // for each case.
        Mix().GetQuantities() = {};
        for (const auto& [name, share] : Shares{{"Commuter", 70}, {"Tourist", 30}}) {
            CVantelQuantity& quantity = Mix().GetQuantities().emplace_back();
            quantity.m_entityType = factory.Find<Entity_Type>(name.c_str());
            quantity.m_percentage = share;
        }
        std::string line;
        EXPECT_EQ(IDOK, Edit(Mix(), [&](DialogView& d) {
                      d.EditGridCell(IDC_SUPPLY_TYPE_CHART, 0, 1, c.typed);
                      // The line is read while the sheet is still open and kept in a variable
                      // outside the lambda, since the check on it runs after the sheet has closed.
                      line = ChartLine(d);
                      d.Ok();
                  }));
        EXPECT_EQ(c.stored, SharesOf(Mix()));
        EXPECT_THAT(line, HasSubstr(std::string("Total allocated: ") + c.total));
    }
}

TEST_F(SupplyTypeSheetTest, TextThatIsNoNumberGetsTheRowsErrorAndEnterOrEscapeLeaveTheSheetOpen)
{
    EXPECT_EQ(IDOK, Edit(Mix(), [](DialogView& d) {
                  // Column 2 is Wheelchair User, which has no share; the refused text must not
                  // turn into one, as the comparison at the end confirms.
                  d.EditGridCell(IDC_SUPPLY_TYPE_CHART, 0, 2, "abc");
                  _bstr_t error;
                  HostedControls::GridOf(d.Control(IDC_SUPPLY_TYPE_CHART))->GetRowErrorText(0, error.GetAddress());
                  EXPECT_EQ("Supply value must be a number.", error.Utf8());
                  // In an ordinary dialog Enter presses the default button and Escape cancels.
                  // Here neither key may close the sheet, so the explicit OK is what ends it.
                  d.PressKey(VK_RETURN);
                  d.PressKey(VK_ESCAPE);
                  EXPECT_TRUE(d.IsOpen());
                  d.Ok();
              }));
    EXPECT_EQ(Shares({{"Commuter", 70}, {"Tourist", 30}}), SharesOf(Mix()));
}

TEST_F(SupplyTypeSheetTest, TheCategoryViewShowsTheFirstFiveEntityTypes)
{
    // Four more types make seven. The view then spans the top five categories, 7 - 5 = 2 up to 7,
    // whereas three types fit whole and give 0 to 3.
    for (const char* name : {"Visitor", "Student", "Staff", "Pensioner"})
        Build<Entity_Type>(name).AddTo(factory.Database());
    Edit(Mix(), [](DialogView& d) {
        EXPECT_EQ(std::make_pair(2.0, 7.0), CategoryView(d));
        d.Cancel();
    });
}

TEST_F(SupplyTypeSheetTest, DraggingABarStoresWholePercentsAndCtrlStepsInHundredthsToTheRight)
{
    EXPECT_EQ(IDOK, Edit(Mix(), [this](DialogView& d) {
                  // Tourist, the second bar from the top.
                  d.DragChart(IDC_SUPPLY_TYPE_CHART, CategoryOf(1), 30, CategoryOf(1), 21.6);
                  // A plain drag leaves the mouse speed alone. It also rounds 21.6 to 22, the
                  // value at which the next drag takes hold of the bar.
                  EXPECT_EQ(KivoraTest::MouseSpeed(), UsersSpeed);
                  // Ctrl is already down when the button is pressed, so the whole second drag runs
                  // in fine steps and at mouse speed 1.
                  d.HoldKey(VK_CONTROL);
                  d.PressChart(IDC_SUPPLY_TYPE_CHART, CategoryOf(1), 22);
                  EXPECT_EQ(1, KivoraTest::MouseSpeed());
                  d.MoveChart(IDC_SUPPLY_TYPE_CHART, CategoryOf(1), 25);
                  d.MoveChart(IDC_SUPPLY_TYPE_CHART, CategoryOf(1), 28);
                  // The pointer went from 22 to 25 to 28, yet the share rose by just 0.02: the two
                  // moves count as two steps of a hundredth, whatever their length.
                  EXPECT_EQ("22.02", KivoraTest::PointLabel(ChartOf(d), 1));
                  DWORD colour = 0;
                  ChartOf(d)->GetPointColor(Bins, 1, &colour);
                  // Half opaque while the bar is held; the colour itself stays the same, and full
                  // opacity returns once the button is released.
                  EXPECT_EQ(0x80E0A000u, colour);
                  d.ReleaseKey(VK_CONTROL);
                  d.ReleaseChart(IDC_SUPPLY_TYPE_CHART);
                  // Checked after both the key and the button are up. The speed is a system-wide
                  // setting, so a drag that failed to restore it would slow the user's mouse
                  // everywhere.
                  EXPECT_EQ(UsersSpeed, KivoraTest::MouseSpeed());
                  ChartOf(d)->GetPointColor(Bins, 1, &colour);
                  EXPECT_EQ(0xFFE0A000u, colour);
                  d.Ok();
              }));
    EXPECT_EQ(Shares({{"Commuter", 70}, {"Tourist", 22.02}}), SharesOf(Mix()));
}

TEST_F(SupplyTypeSheetTest, APlainDragTo41Point6StoresFortyTwo)
{
    // Leaves Commuter's 70 as the sole share. The drag to 41.6 must then round to the nearest
    // whole percent, 42; cutting off the decimals would give 41.
    Mix().GetQuantities().resize(1);
    EXPECT_EQ(IDOK, Edit(Mix(), [this](DialogView& d) {
                  d.DragChart(IDC_SUPPLY_TYPE_CHART, CategoryOf(0), 70, CategoryOf(0), 41.6);
                  d.Ok();
              }));
    EXPECT_EQ(Shares({{"Commuter", 42}}), SharesOf(Mix()));
}

TEST_F(SupplyTypeSheetTest, ADoubleClickBesideABarSetsIt)
{
    EXPECT_EQ(IDOK, Edit(Mix(), [this](DialogView& d) {
                  // The click lies 0.3 of a category off Tourist's centre and still counts as
                  // Tourist's, so the bar itself need not be hit.
                  d.DoubleClickChart(IDC_SUPPLY_TYPE_CHART, CategoryOf(1) + 0.3, 12);
                  d.Ok();
              }));
    const Shares stored = SharesOf(Mix());
    // Stops the test if an entry is missing, because the next lines read stored[1]. The share
    // comes from a click position, hence the tolerance of half a percent.
    ASSERT_EQ(2u, stored.size());
    EXPECT_EQ("Tourist", stored[1].first);
    EXPECT_NEAR(12, stored[1].second, 0.5);
}

// The page sorts its own copy: opening, editing, cancelling or accepting leaves the model's list as it was.
TEST_F(SupplyTypeSheetTest, TheModelsEntityTypeListKeepsItsOrder)
{
    Build<Entity_Type>("Athlete").AddTo(factory.Database());
    m_types = 4;
    const std::vector<std::string> before = NamesOf(Model().m_EntityTypes);
    // Athlete must be last in the model while the page shows it first. Had the list been in sorted
    // order already, the comparisons below could not reveal a sort of the model's own array.
    ASSERT_EQ("Athlete", before.back());
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "OK" : "Cancel");
        Edit(Mix(), [&](DialogView& d) {
            EXPECT_THAT(ChartLine(d), HasSubstr("grid columns: \"Athlete\" \"Commuter\""));
            d.EditGridCell(IDC_SUPPLY_TYPE_CHART, 0, 0, "10");
            // Compared with the sheet still open as well as after it closes, so a sort that was
            // undone on closing would be noticed too.
            EXPECT_EQ(before, NamesOf(Model().m_EntityTypes));
            accept ? d.Ok() : d.Cancel();
        });
        EXPECT_EQ(before, NamesOf(Model().m_EntityTypes));
    }
}

TEST_F(SupplyTypeSheetTest, CancelWritesNothingAndAReadOnlyModelLeavesOnlyCancel)
{
    EXPECT_EQ(IDCANCEL, Edit(Mix(), [](DialogView& d) {
                  // Lowering Commuter from 70 to 10 is an entry that OK would store, so finding 70
                  // afterwards shows that Cancel dropped it.
                  d.EditGridCell(IDC_SUPPLY_TYPE_CHART, 0, 0, "10");
                  d.Cancel();
              }));
    EXPECT_EQ(Shares({{"Commuter", 70}, {"Tourist", 30}}), SharesOf(Mix()));
    factory.SetReadOnly(true);
    Edit(Mix(), [](DialogView& d) {
        EXPECT_FALSE(d.IsEnabled(IDOK));
        // Passes whether the sheet has no Apply button at all or has a disabled one; an enabled
        // one fails.
        EXPECT_FALSE(d.Has(ID_APPLY_NOW) && d.IsEnabled(ID_APPLY_NOW));
        d.Cancel();
    });
}

TEST_F(SupplyTypeSheetTest, AnotherObjectOrAProjectThatIsNoModelIsRefused)
{
    Entity_Type& commuter = *factory.Find<Entity_Type>(SampleProject::Commuter);
    // The expected message has to be announced before DoModal, which shows the exception's text
    // and returns IDCANCEL instead of letting the exception out.
    ui.ExpectMessageBox("std::bad_cast");
    CSupplyTypePropertySheet onType;
    EXPECT_EQ(IDCANCEL, onType.DoModal(&factory, nullptr, &commuter));

    // Here the object is a proper supply type, but its database is a plain CProjectDatabase and no
    // CModelDatabase. It is filled before the move, since the factory owns it afterwards.
    auto plain = std::make_unique<CProjectDatabase>();
    SampleProject::Fill(*plain);
    KivoraTest::RecordingDataFactory project(std::move(plain));
    CSupplyType& mix = *project.Find<CSupplyType>(SampleProject::CommuterMix);
    ui.ExpectMessageBox("std::bad_cast");
    CSupplyTypePropertySheet onPlain;
    EXPECT_EQ(IDCANCEL, onPlain.DoModal(&project, nullptr, &mix));
    EXPECT_EQ(Shares({{"Commuter", 70}, {"Tourist", 30}}), SharesOf(mix));
}

TEST_F(SupplyTypeSheetTest, TheThreeConstructorsGiveTheOnePage)
{
    ExpectSameTabsFromEachConstructor(Mix(), {"Edit Supply Type"});
}

} // namespace
