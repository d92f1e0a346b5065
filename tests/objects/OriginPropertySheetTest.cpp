// The entrance and populated-zone editors, one shape run for both: the link option and the "Links" tab it enables,
// the group template and what a group OK writes to each origin, demand lines edited on copies that only OK hands
// over, the name an imported origin brings its lines with, and the name limits of each.

#include "objects/CEntrancePropertySheet.h"
#include "objects/CPopulatedZonePropertySheet.h"

#include "framework/CDataImportManagerAccessor.h"

#include "platform/kivora/CDataImportManager.h"
#include "platform/kivora/CDemandData.h"
#include "platform/kivora/CDemandProfile.h"
#include "platform/kivora/CFinalDestinations.h"
#include "platform/kivora/CModelPopulatedZone.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Entrance.h"
#include "platform/kivora/Exit.h"
#include "platform/kivora/IDataImportDatabaseConnector.h"
#include "platform/win/WinInput.h"
#include "resources/tables/DemandLineControl.h"
#include "resources/tables/ImportedDataPages.h"
#include "resources/tables/OriginEditors.h"
#include "resources/tables/RoutingEditor.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::GroupEditCase;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;
using DemandLines = OriginPropertySheet::DemandLines;
using Sheet = CKivUIDataClonePropertySheet;

// One id serves every grid call below. Row 0 holds the headings, so the first demand line is row
// 1.
constexpr int Grid = CLineGrid::LineGridControlId;
// Zero-based index into the tab order Parameters, Links.
constexpr int LinksTab = 1;

// What the two editors differ in.
struct EntranceKind
{
    using Editor = CEntrancePropertySheet;
    using Origin = Entrance;
    static constexpr int NoChange = IDC_ENTRANCE_NO_CHANGE;
    static constexpr int FinalDestination = IDC_ENTRANCE_FINAL_DESTINATION;
    static constexpr int SpecifyLinks = IDC_ENTRANCE_SPECIFY_LINKS;
    // First and Second must name objects of type Origin in the sample project, because the fixture
    // dereferences the lookup result without a null test.
    static constexpr const char* First = SampleProject::StreetEntrance;
    static constexpr const char* Second = SampleProject::PlatformArrivals;
    static constexpr const char* GroupName = "Multiple Entrances";
    // This is the heading expected over grid column 1, and it also steers the tests: the text
    // "Profile" selects the profile basis and the combo box edit, and other text selects the
    // population path. Changing it therefore changes more than one comparison.
    static constexpr const char* DemandTitle = "Profile";
    static constexpr const char* NoRouting =
        "Please specify a routing behaviour under the Link Properties for this Entrance.";
    // When true, the editor is expected to refuse a name of 256 characters. When false, a name of
    // 300 must be saved whole.
    static constexpr bool NameLimit = true;
};

// Needs the same member names as EntranceKind, since the typed tests reach them through TypeParam
// and a missing one stops the suite from compiling.
struct PopulatedZoneKind
{
    using Editor = CPopulatedZonePropertySheet;
    using Origin = CModelPopulatedZone;
    static constexpr int NoChange = IDC_POPULATED_ZONE_NO_CHANGE;
    static constexpr int FinalDestination = IDC_POPULATED_ZONE_FINAL_DESTINATION;
    static constexpr int SpecifyLinks = IDC_POPULATED_ZONE_SPECIFY_LINKS;
    static constexpr const char* First = SampleProject::ConcourseCrowd;
    static constexpr const char* Second = SampleProject::LoungeCrowd;
    static constexpr const char* GroupName = "Multiple populated zones";
    static constexpr const char* DemandTitle = "Population";
    static constexpr const char* NoRouting =
        "Please specify a routing behaviour under the Link Properties for this Populated Zone.";
    static constexpr bool NameLimit = false;
};

// Reads the stored mode through the link interface, so one helper serves both origin types. The
// cast is to a reference, so an object without that interface throws std::bad_cast instead of
// yielding null.
int LinkOption(CGenericObject& origin)
{
    return dynamic_cast<Vantel::UI::Kivora::ILinkSource&>(origin).GetLinkPropertyMode(true);
}

void SetLinkOption(CGenericObject& origin, int option)
{
    // Only the mode is set here. The other routing properties go to the origin as the default
    // constructor left them.
    CLinkRoutingProperties properties;
    properties.LinkPropertyMode = option;
    dynamic_cast<Vantel::UI::Kivora::ILinkSource&>(origin).SetLinkPropertyMode(properties, true);
}

// Dereferences the linking directly, so the origin passed in must have one.
const CLinking& Routing(CGenericObject& origin)
{
    return *dynamic_cast<Vantel::UI::Kivora::ILinkSource&>(origin).GetLinking(true);
}

// Typed fixture whose base depends on Kind. That is why inherited members need "this->" and why
// calls to Find need the "template" keyword; without them the names would not be looked up or
// parsed as intended.
template <class Kind> class OriginSheetTest : public KivoraTest::ObjectSheetHarness<typename Kind::Editor>
{
protected:
    using Origin = typename Kind::Origin;

    // Looks the origin up by name on each call, so a call made after an edit gets the object the
    // factory holds at that moment.
    Origin& First() { return *this->factory.template Find<Origin>(Kind::First); }
    Origin& Second() { return *this->factory.template Find<Origin>(Kind::Second); }
    Entity_Type* Type(const char* name) { return this->factory.template Find<Entity_Type>(name); }
    CSupplyType* Supply(const char* name) { return this->factory.template Find<CSupplyType>(name); }
    CDemandProfile* Profile(const char* name) { return this->factory.template Find<CDemandProfile>(name); }

    // Builds a new line object on each call, so two calls with equal arguments give lines that are
    // equal in content but different in identity. The population is stored for both kinds; only
    // the basis follows the kind.
    static boost::shared_ptr<IDemandData> Line(CDatabaseObject* entities, unsigned population)
    {
        boost::shared_ptr<IDemandData> line(new CDemandData(population));
        line->SetEntityObject(entities);
        line->SetDemandBasis(std::string(Kind::DemandTitle) == "Profile" ? IDemandData::e_profileBasis
                                                                         : IDemandData::e_populationBasis);
        return line;
    }
    // Clone hands over a raw pointer to a more general type, so the result is cast back and owned
    // here at once.
    static std::unique_ptr<Origin> Snapshot(const Origin& origin)
    {
        return std::unique_ptr<Origin>(static_cast<Origin*>(origin.Clone()));
    }
    // Compares identity, not content: lists of equal length match only if each position holds the
    // same line object. An equal copy counts as a difference, which lets a test detect that lines
    // were rewritten with unchanged values.
    static bool SameLineObjects(const DemandLines& a, const DemandLines& b)
    {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
};

using Kinds = testing::Types<EntranceKind, PopulatedZoneKind>;
// GoogleTest calls GetName to label each instance, so results read OriginSheetTest/Entrance rather
// than OriginSheetTest/0.
struct KindNames
{
    template <class Kind> static std::string GetName(int)
    {
        return std::is_same_v<Kind, EntranceKind> ? "Entrance" : "PopulatedZone";
    }
};
TYPED_TEST_SUITE(OriginSheetTest, Kinds, KindNames);

TYPED_TEST(OriginSheetTest, TheThreeConstructorsGiveTheSameTwoTabsAndNoPageByIndex)
{
    this->ExpectSameTabsFromEachConstructor(this->First(), {"Parameters", "Links"});
    typename TypeParam::Editor sheet;
    // Walks the page indexes from e_main to e_targetParameters, both ends included, and expects
    // -1, meaning no page, for each.
    std::vector<KivoraTest::PropertyPageCase> cases;
    for (int index = Sheet::e_main; index <= Sheet::e_targetParameters; ++index)
        cases.push_back({static_cast<Sheet::PageIndex>(index), -1});
    this->ExpectPropertyPages(sheet, cases);
    EXPECT_TRUE(sheet.CanGroupEdit());
}

TYPED_TEST(OriginSheetTest, TheLinkOptionEnablesTheLinksTab)
{
    for (const SheetRoad road : {SheetRoad::Modal, SheetRoad::Clones}) {
        SCOPED_TRACE(KivoraTest::RoadName(road));
        // Set again on each pass, because the first pass saves the final-destination option and
        // the second would otherwise open with that radio checked.
        SetLinkOption(this->First(), CLinkRoutingProperties::e_noChange);
        EXPECT_EQ(IDOK, this->EditOn(road, this->First(), [](DialogView& d) {
            EXPECT_TRUE(d.IsChecked(TypeParam::NoChange));
            EXPECT_FALSE(d.IsEnabled(TypeParam::NoChange)) << "never enabled";
            EXPECT_FALSE(d.IsTabEnabled(LinksTab));
            d.Click(TypeParam::SpecifyLinks);
            EXPECT_TRUE(d.IsTabEnabled(LinksTab));
            d.Click(TypeParam::FinalDestination);
            EXPECT_FALSE(d.IsTabEnabled(LinksTab));
            d.Ok();
        }));
        // The last radio clicked is the one saved, so the detour through the links option leaves
        // no trace in the mode.
        EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, LinkOption(this->First()));
    }
}

TYPED_TEST(OriginSheetTest, ASingleSaveWithoutARoutingBehaviourIsRefused)
{
    // -1 matches none of the three options, so the sheet opens with no radio checked and OK has no
    // routing behaviour to save.
    SetLinkOption(this->First(), -1);
    this->ui.ExpectMessageBox(TypeParam::NoRouting);
    EXPECT_EQ(IDCANCEL, this->Edit(this->First(), [](DialogView& d) {
        for (const int radio : {TypeParam::NoChange, TypeParam::FinalDestination, TypeParam::SpecifyLinks})
            EXPECT_FALSE(d.IsChecked(radio));
        d.Ok();
        // The refused OK must leave the sheet open. The Cancel that follows is what ends it, hence
        // the IDCANCEL answer.
        EXPECT_TRUE(d.IsOpen());
        d.Cancel();
    }));
    EXPECT_EQ(-1, LinkOption(this->First()));
}

TYPED_TEST(OriginSheetTest, GroupEditWritesEachOriginWhatTheUserChanged)
{
    using Origin = typename TypeParam::Origin;
    // Declared outside the case table because one lambda fills these lists before the edit and
    // another reads them afterwards, both by reference.
    DemandLines firstLines;
    DemandLines secondLines;
    // Each case gives a description, a setup for the two origins, the user's actions in the sheet
    // and the checks on both origins afterwards.
    const std::vector<GroupEditCase<Origin>> cases = {
        {"options 2 and 1: no radio, the links tab, each option kept, links only for option 2",
         [](Origin& a, Origin& b) {
             SetLinkOption(a, CLinkRoutingProperties::e_specifyLinks);
             SetLinkOption(b, CLinkRoutingProperties::e_finalDestination);
         },
         [](DialogView& d) {
             EXPECT_EQ(TypeParam::GroupName, d.Text(IDC_OBJECT_DESCRIPTION));
             EXPECT_FALSE(d.IsEnabled(IDC_OBJECT_DESCRIPTION));
             for (const int radio : {TypeParam::NoChange, TypeParam::FinalDestination, TypeParam::SpecifyLinks})
                 EXPECT_FALSE(d.IsChecked(radio));
             EXPECT_TRUE(d.IsTabEnabled(LinksTab));
             d.SelectTab(LinksTab);
             d.SetText(IDC_ROUTE_LEADERS, "10");
         },
         [](const Origin& a, const Origin& b) {
             // The helpers take non-const references, while the check receives const ones. Only
             // getters are called through these casts.
             auto& first = const_cast<Origin&>(a);
             auto& second = const_cast<Origin&>(b);
             EXPECT_EQ(CLinkRoutingProperties::e_specifyLinks, LinkOption(first));
             EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, LinkOption(second));
             // The 10 typed once for the group reaches only the origin whose option is to specify
             // links; the other stays at 0.
             EXPECT_EQ(10, Routing(first).GetPercentOfLeaders());
             EXPECT_EQ(0, Routing(second).GetPercentOfLeaders());
         }},
        {"opening a cell and leaving it writes no lines",
         [&](Origin& a, Origin& b) {
             // Both origins get equal lines from separate calls, so the group starts with matching
             // content and no shared line object.
             a.SetDemandLines({this->Line(this->Type(SampleProject::Commuter), 9)});
             b.SetDemandLines({this->Line(this->Type(SampleProject::Commuter), 9)});
             firstLines = a.GetDemandLines();
             secondLines = b.GetDemandLines();
         },
         [](DialogView& d) {
             d.DoubleClickGridCell(Grid, 1, 0);
             d.PressKey(VK_ESCAPE);
         },
         [&](const Origin& a, const Origin& b) {
             // Identity is the point here: a content comparison would also pass if the sheet had
             // written back equal copies.
             EXPECT_TRUE(this->SameLineObjects(firstLines, a.GetDemandLines()));
             EXPECT_TRUE(this->SameLineObjects(secondLines, b.GetDemandLines()));
         }},
        {"a new line gives every origin copies of its own",
         [this](Origin& a, Origin& b) {
             a.SetDemandLines({this->Line(this->Type(SampleProject::Commuter), 9)});
             b.SetDemandLines({this->Line(this->Type(SampleProject::Commuter), 9)});
         },
         [](DialogView& d) { d.Click(IDC_DEMAND_LINE_NEW); },
         [](const Origin& a, const Origin& b) {
             // One line from the setup plus the one added by the button makes two on each origin.
             ASSERT_EQ(2u, a.GetDemandLines().size());
             ASSERT_EQ(2u, b.GetDemandLines().size());
             for (std::size_t i = 0; i < 2; ++i) {
                 // Different objects with equal content at each position, so a later change to one
                 // origin's line cannot show up in the other.
                 EXPECT_NE(a.GetDemandLines()[i], b.GetDemandLines()[i]);
                 EXPECT_TRUE(a.GetDemandLines()[i]->IsEqualTo(*b.GetDemandLines()[i]));
             }
             // The line from before the edit keeps position 0 and its population of 9; the new one
             // follows it.
             EXPECT_EQ(9u, a.GetDemandLines()[0]->GetInitialPopulation());
         }},
    };
    this->RunGroupCases(std::span<const GroupEditCase<Origin>>(cases), this->First(), this->Second());
}

TYPED_TEST(OriginSheetTest, CancelLeavesTheLinesAsTheyWereAndOkWritesThem)
{
    using Origin = typename TypeParam::Origin;
    // Decides whether column 1 is edited through a combo box or as typed text, and later which
    // property of the line is checked.
    const bool profiles = std::string(TypeParam::DemandTitle) == "Profile";
    for (const SheetRoad road : {SheetRoad::Modal, SheetRoad::Clones})
        for (const bool ok : {false, true}) {
            SCOPED_TRACE(std::string(KivoraTest::RoadName(road)) + (ok ? " OK" : " Cancel"));
            Origin& origin = this->First();
            // Each pass starts from one line again. An OK pass leaves two on the origin, so the
            // next pass would otherwise begin with the earlier result.
            origin.SetDemandLines({this->Line(this->Type(SampleProject::Commuter), 9)});
            // Taken after the lines are set and before the sheet opens, so the Cancel pass can
            // compare the whole origin and not just its lines.
            const std::unique_ptr<Origin> before = this->Snapshot(origin);
            const INT_PTR answer = this->EditOn(road, origin, [&](DialogView& d) {
                EXPECT_EQ(TypeParam::DemandTitle, d.GridCellText(Grid, 0, 1));
                if (profiles)
                    d.PickGridComboItem(Grid, 1, 1, SampleProject::EveningArrivals);
                else
                    d.EditGridCell(Grid, 1, 1, "250");
                // Added after the edit to row 1, so a Cancel has both a changed line and an extra
                // line to discard.
                d.Click(IDC_DEMAND_LINE_NEW);
                if (ok)
                    d.Ok();
                else
                    d.Cancel();
            });
            EXPECT_EQ(ok ? IDOK : IDCANCEL, answer);
            // Fetched again rather than reusing the reference from before the edit, so the checks
            // read what the factory now holds under that name.
            Origin& after = this->First();
            if (!ok) {
                EXPECT_TRUE(before->IsEqualTo(after));
                continue;
            }
            ASSERT_EQ(2u, after.GetDemandLines().size());
            const IDemandData& edited = *after.GetDemandLines()[0];
            if (profiles)
                EXPECT_EQ(this->Profile(SampleProject::EveningArrivals), edited.GetDemandProfile());
            else
                EXPECT_EQ(250u, edited.GetInitialPopulation());
            // The added line was never given an entity, and OK still hands it over, with a null
            // entity object.
            EXPECT_EQ(nullptr, after.GetDemandLines()[1]->GetEntityObject());
        }
}

TYPED_TEST(OriginSheetTest, TheNameLimitIsTheEditorsOwn)
{
    // 256 is the first length over the limit of 255. The 300 used for the other kind is well past
    // it and shows that no such limit applies there.
    const std::string name(TypeParam::NameLimit ? 256 : 300, 'n');
    typename TypeParam::Origin& origin = this->First();
    // Set on the object instead of typed into the sheet, so it is the OK step that meets the
    // overlong name.
    origin.SetDescription(CString(name.c_str()));
    if (TypeParam::NameLimit) this->ui.ExpectMessageBox("Please enter no more than 255 characters.");
    const INT_PTR answer = this->Edit(origin, [](DialogView& d) {
        d.Ok();
        // A refused OK leaves the sheet open and it must be cancelled to end the run; an accepted
        // OK has already closed it.
        if (d.IsOpen()) d.Cancel();
    });
    EXPECT_EQ(TypeParam::NameLimit ? IDCANCEL : IDOK, answer);
    // Holds on both paths: the refused name stays on the object unchanged, and the accepted one is
    // saved without being cut.
    EXPECT_EQ(name, std::string(origin.GetDescription().GetString()));
}

TYPED_TEST(OriginSheetTest, AReadOnlyModelLeavesOnlyCancelAndAProtectedOriginShowsDisabled)
{
    this->factory.SetReadOnly(true);
    this->Edit(this->First(), [](DialogView& d) {
        EXPECT_FALSE(d.IsEnabled(IDOK));
        EXPECT_TRUE(d.IsEnabled(IDCANCEL));
        d.Cancel();
    });
    // Lifted before the second half, so the disabled controls there come from the origin's own
    // immutable flag and not from the read-only model.
    this->factory.SetReadOnly(false);
    this->First().SetSystemImmutable(true);
    this->EditInClones(this->First(), [](DialogView& d) {
        EXPECT_FALSE(d.IsEnabled(IDC_OBJECT_DESCRIPTION));
        EXPECT_FALSE(d.IsEnabled(TypeParam::SpecifyLinks));
        d.Cancel();
    });
}

TYPED_TEST(OriginSheetTest, AnotherKindOfObjectIsRefused)
{
    // An exit stands in for any object that is not this editor's origin type; the clone shows that
    // the failed load changed nothing in it.
    Exit& exit = *this->factory.template Find<Exit>(SampleProject::SouthExit);
    const std::unique_ptr<CGenericObject> before(exit.Clone());
    this->ui.ExpectMessageBox(std::string("std::bad_cast"));
    // The load fails before the sheet opens.
    typename TypeParam::Editor sheet;
    // The answer is IDCANCEL although nobody pressed Cancel, so callers see a failed load as an
    // edit that was not made.
    EXPECT_EQ(IDCANCEL, sheet.DoModal(&this->factory, nullptr, &exit));
    EXPECT_TRUE(before->IsEqualTo(exit));
}

// A new origin named after an imported one takes that origin's lines as the host converts them.
TYPED_TEST(OriginSheetTest, NamingANewOriginAfterAnImportedOneBringsItsLines)
{
    VantelDataImport::IDataImportDatabaseConnector connector;
    // The manager is registered under this factory's address. The connector is a local declared
    // earlier, so it is still alive when the manager is removed further down.
    CDataImportManagerAccessor::GetAccessor().AddNewManager(&this->factory, &connector);
    CDataImportManagerAccessor::GetAccessor().GetManager(&this->factory)->AddOrigin("Bus Station", true, {{120}, {80}});
    std::unique_ptr<typename TypeParam::Origin> origin = KivoraTest::Build<typename TypeParam::Origin>("New").Build();
    // This existing line shows whether the import replaces or appends: appending would leave three
    // lines, replacing leaves two.
    origin->SetDemandLines({this->Line(this->Type(SampleProject::Commuter), 9)});
    typename TypeParam::Editor sheet("Object Sheet");
    // Set before DoModal, so the sheet already knows that it is editing a new origin when it
    // loads.
    sheet.SetIsForNewStuff(true);
    // The handler is matched by title, so this text must equal the one given to the sheet's
    // constructor.
    this->ui.OnDialog("Object Sheet", [&sheet](DialogView& d) {
        d.SelectItem(IDC_OBJECT_DESCRIPTION, "Bus Station");
        // Three rows are the heading plus the two imported lines, so the Commuter line is gone
        // from the grid even before OK.
        EXPECT_EQ(3, sheet.GetParametersPage().GetDemandLineCtrl().GetGrid().GetRowCount());
        d.Ok();
    });
    EXPECT_EQ(IDOK, sheet.DoModal(&this->factory, nullptr, origin.get()));
    // Undoes the registration once the sheet has closed, while the factory and the connector still
    // exist.
    CDataImportManagerAccessor::GetAccessor().RemoveManager(&this->factory);
    ASSERT_EQ(2u, origin->GetDemandLines().size());
    // The imported figures 120 and 80 arrive as initial populations in their original order, for
    // both kinds of origin.
    EXPECT_EQ(120u, origin->GetDemandLines()[0]->GetInitialPopulation());
    EXPECT_EQ(80u, origin->GetDemandLines()[1]->GetInitialPopulation());
    EXPECT_EQ("Bus Station", std::string(origin->GetDescription().GetString()));
}

} // namespace

namespace {

// The group name of the load is the class's plural; the page's own initialisation shows the lower-case one.
TEST(PopulatedZoneGroupNameTest, IsTheClassesPluralUntilThePageShows)
{
    KivoraTest::RecordingDataFactory factory;
    CGenericObjectArray zones;
    zones.Add(factory.Find<CModelPopulatedZone>(SampleProject::ConcourseCrowd));
    zones.Add(factory.Find<CModelPopulatedZone>(SampleProject::LoungeCrowd));
    CPopulatedZonePropertySheet sheet;
    // Loads the page directly without opening the sheet, so the page's initialisation has not run
    // and the name is still the one set by the load.
    sheet.GetPopulatedZonePage().TransObjectArrayData(&zones, e_objectToControls);
    EXPECT_EQ("Multiple Populated Zones", std::string(sheet.GetPopulatedZonePage().GetObjectDescription().GetString()));
    zones.RemoveAll();
}

} // namespace
