// The escalator parameters page as a user meets it in a sheet that records what the page asks of it: the speed check
// in either unit system, the checks that keep the sheet open, what a group shows and what OK writes to it, the
// upper-level partner's renaming and the Links tab a link-option click switches.

#include "objects/CEscalatorPropertiesDlg.h"

#include "framework/CKivUIDataClonePropertySheet.h"
#include "objects/EscalatorPageSheet.h"
#include "platform/kivora/CNewEscalatorObject.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/utility/CUnitConversion.h"
#include "resources/tables/EscalatorParametersPage.h"
#include "tests/support/ObjectSheetHarness.h"
#include "tests/support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::GroupEditCase;
using KivoraTest::SampleProject;
using KivoraTest::SheetRoad;
using testing::ElementsAre;
using Escalator = CNewEscalatorObject;
using Vantel::Utility::CUnitConversion;

// These texts are matched against the message boxes the page shows, so a change of wording on the
// page must be repeated here.
constexpr const char* NoLinkOption = "Please specify a routing behaviour under the Link Properties for this escalator.";
constexpr const char* NoStandingSide =
    "Please specify a standing side under the \"Escalator Walk/Stand Preference\" for this escalator.";
constexpr const char* NoDirection = "Please specify a direction for this escalator.";
constexpr const char* SlopeMessage = "Please enter a Slope between 0 and 45 degrees.";
constexpr const char* RangeMessage = "Please enter a number between 0 and 100000.";

// What the page asked of its sheet, in order: "link tab on|off" and "links M".
std::vector<std::string>& SheetCalls()
{
    // The harness creates the sheet itself and a test has no handle on it, so the calls go into
    // one list shared by all sheets. It outlives each test, and the fixture's constructor empties
    // it.
    static std::vector<std::string> calls;
    return calls;
}

// The escalator sheet's part the page talks to, with the page as its only tab; it tells the page about the filter
// as the escalator sheet does.
class RecordingEscalatorSheet : public CKivUIDataClonePropertySheet, public EscalatorPageSheet
{
public:
    // The page is added in the constructor's body because m_page is built after the base class; by
    // then it is complete. All three constructors add it, so the sheet has its tab whichever way
    // it is created.
    explicit RecordingEscalatorSheet(LPCTSTR caption) : CKivUIDataClonePropertySheet(caption) { AddPage(&m_page); }
    explicit RecordingEscalatorSheet(UINT caption) : CKivUIDataClonePropertySheet(caption) { AddPage(&m_page); }
    RecordingEscalatorSheet() { AddPage(&m_page); }

    // Loads or saves one escalator, depending on the direction, and then passes on whether it has
    // a filter. The page needs that to decide on the distance factor and the no-change option. An
    // object of another class becomes null: the page still gets the call, but the filter step is
    // skipped.
    int TransObjectData(CGenericObject* object, int direction) override
    {
        auto* escalator = dynamic_cast<Escalator*>(object);
        const int answer = m_page.TransObjectData(escalator, PageTransferDirection(direction));
        if (escalator != nullptr) m_page.SetFilterMode(escalator->HasFilter());
        return answer;
    }
    // A group goes straight to the page without a filter mode, since its members may differ; the
    // page has the whole array to look at.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override
    {
        return m_page.TransObjectArrayData(objects, PageTransferDirection(direction));
    }
    bool CanGroupEdit() override { return true; }
    void ShowLinkTab(bool show) override { SheetCalls().push_back(show ? "link tab on" : "link tab off"); }
    void UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties) override
    {
        // The mode is recorded as a number: 0 for no change, 1 for final destination and 2 for
        // specified links.
        SheetCalls().push_back("links " + std::to_string(properties.LinkPropertyMode));
    }

private:
    CEscalatorPropertiesDlg m_page;
};

// The user's unit system for one test.
class UnitSystem
{
public:
    // The unit system is one static value for the whole program. The destructor puts the old one
    // back even when a failed assertion leaves the test early, so later tests do not inherit it.
    explicit UnitSystem(int system) : m_saved(CUnitConversion::m_unitSystem) { CUnitConversion::m_unitSystem = system; }
    ~UnitSystem() { CUnitConversion::m_unitSystem = m_saved; }
    // A copy would restore the saved value a second time, perhaps after someone else had changed
    // it.
    UnitSystem(const UnitSystem&) = delete;
    UnitSystem& operator=(const UnitSystem&) = delete;

private:
    int m_saved;
};

// Replaces the escalator's whole set of routing options: apart from the mode, everything in it is
// as a new CLinkRoutingProperties has it.
void SetLinkOption(Escalator& escalator, std::int32_t mode)
{
    CLinkRoutingProperties option;
    option.LinkPropertyMode = mode;
    escalator.SetLinkPropertyMode(option);
}

class EscalatorPageTest : public KivoraTest::ObjectSheetHarness<RecordingEscalatorSheet>
{
protected:
    // Without this, calls recorded by an earlier test would show up in the exact lists compared
    // later.
    EscalatorPageTest() { SheetCalls().clear(); }

    Escalator& Concourse() { return *factory.Find<Escalator>(SampleProject::ConcourseEscalator); }
    Escalator& Platform() { return *factory.Find<Escalator>(SampleProject::PlatformEscalator); }
};

class EscalatorPageRoadTest : public EscalatorPageTest, public testing::WithParamInterface<SheetRoad>
{
};

// Slope is in degrees and speed in metres per second, also where unitSystem is 1, because the
// values are put straight into the escalator and not typed.
struct SpeedCase
{
    int unitSystem;
    double slope;
    double speed;
    // Empty when OK is accepted.
    std::string message;
};

// The speed check's message: above the upper bound with "less", "maximum"; below the lower with "greater", "minimum".
std::string SpeedMessage(bool above, const char* limit, const char* unit, const char* slope, const char* bound)
{
    // The bound is the limit divided by the cosine of the slope: 3.50 at 30 degrees gives 3.5 /
    // 0.8660 = 4.0415, shown as 4.04. The blank after the last full stop belongs to the expected
    // text.
    return std::string("Escalator tangential speed divided by cosine(slope) must be ") + (above ? "less" : "greater") +
           " than " + limit + " " + unit + ". With a slope of " + slope + " degrees, a " +
           (above ? "maximum" : "minimum") + " tangential speed of " + bound + " " + unit + " is allowed. ";
}

std::string LessThan(const char* max, const char* unit, const char* slope, const char* bound)
{
    return SpeedMessage(true, max, unit, slope, bound);
}

std::string GreaterThan(const char* min, const char* unit, const char* slope, const char* bound)
{
    return SpeedMessage(false, min, unit, slope, bound);
}

TEST_P(EscalatorPageRoadTest, TheSpeedIsCheckedAgainstTheSlopeAlikeInEveryUnitSystem)
{
    constexpr const char* mps = "metres / second";
    constexpr const char* fps = "feet / second";
    // At each slope the cases sit on either side of the limits 0.1 and 3.5 divided by the cosine.
    // The check leaves a little slack: at 45 degrees 4.95 passes although 3.5 / 0.7071 is 4.9497,
    // and at 30 degrees 0.115 passes although the bound is 0.1155, while 0.114 is refused. A slope
    // outside 0 to 45 is reported first: 46 degrees with speed 10 breaks both rules but brings up
    // the slope message alone.
    const SpeedCase cases[] = {
        {0, 0, 3.5, ""},
        {0, 0, 3.51, LessThan("3.50", mps, "0.00", "3.50")},
        {0, 0, 0.1, ""},
        {0, 0, 0.09, GreaterThan("0.10", mps, "0.00", "0.10")},
        {0, 30, 4.04, ""},
        {0, 30, 4.05, LessThan("3.50", mps, "30.00", "4.04")},
        {0, 30, 0.115, ""},
        {0, 30, 0.114, GreaterThan("0.10", mps, "30.00", "0.11")},
        {0, 45, 4.95, ""},
        {0, 45, 4.96, LessThan("3.50", mps, "45.00", "4.95")},
        {0, 45, 0.141, ""},
        {0, 45, 0.14, GreaterThan("0.10", mps, "45.00", "0.14")},
        {0, 45, 0.0, GreaterThan("0.10", mps, "45.00", "0.14")},
        {0, 46, 10.0, SlopeMessage},
        {0, -1, 1.0, SlopeMessage},
        // The physical speed decides: what metric accepts, imperial accepts, with the limits shown in feet.
        {1, 0, 0.1, ""},
        {1, 0, 3.5, ""},
        {1, 0, 3.51, LessThan("11.48", fps, "0.00", "11.49")},
        {1, 0, 0.09, GreaterThan("0.33", fps, "0.00", "0.32")},
        {1, 30, 4.05, LessThan("11.48", fps, "30.00", "13.26")},
        {1, 46, 1.0, SlopeMessage},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.unitSystem) + " " + std::to_string(c.slope) + " " + std::to_string(c.speed));
        UnitSystem units(c.unitSystem);
        Escalator& stored = Concourse();
        // Set on the escalator directly, past the page's own checks, so that the page also meets
        // values it would not let a user store. It avoids rounding by the edit fields as well.
        stored.SetEscalatorSlope(c.slope);
        stored.SetEscalatorSpeed(c.speed);
        // The data-clones editor tells a stored value its page refuses as soon as it loads the escalator.
        const bool refused = !c.message.empty();
        // On the Clones road a refused value therefore brings up the box twice, once at load and
        // once at OK; on the Modal road only OK does.
        if (refused && GetParam() == SheetRoad::Clones) ui.ExpectMessageBox(c.message).Flags(MB_ICONEXCLAMATION);
        const INT_PTR answer = EditOn(GetParam(), stored, [this, &c, refused](DialogView& d) {
            // Announced inside the dialog, after loading, so that this expectation belongs to the
            // OK that follows and not to the load.
            if (refused) ui.ExpectMessageBox(c.message).Flags(MB_ICONEXCLAMATION);
            d.Ok();
            if (!refused) return;
            EXPECT_TRUE(d.IsOpen());
            // A refused OK leaves the dialog open, and cancelling is what ends the edit. Hence the
            // answer is IDCANCEL for each refused case.
            d.Cancel();
        });
        EXPECT_EQ(c.message.empty() ? IDOK : IDCANCEL, answer);
    }
}

TEST_P(EscalatorPageRoadTest, ImperialSpeedsAreShownInFeetAndTypedOnesStoredInMetres)
{
    UnitSystem imperial(CUnitConversion::e_imperial);
    Concourse().SetEscalatorSpeed(3.5);
    Concourse().SetEscalatorSlope(0.0);
    EXPECT_EQ(IDOK, EditOn(GetParam(), Concourse(), [](DialogView& d) {
                  EXPECT_EQ("11.48", d.Text(IDC_ESCALATOR_SPEED));
                  EXPECT_EQ("feet / second", d.Text(IDC_ESCALATOR_SPEED_UNITS));
                  d.Ok();
              }));
    // Shown rounded, but stored as it was while the edit is left alone.
    EXPECT_DOUBLE_EQ(3.5, Concourse().GetEscalatorSpeed());
    EXPECT_EQ(IDOK, EditOn(GetParam(), Concourse(), [](DialogView& d) {
                  d.SetText(IDC_ESCALATOR_SPEED, "9.84");
                  d.Ok();
              }));
    // 9.84 ft/s times 0.3048 is 2.999232 m/s; the tolerance covers the rounding of the expected
    // number.
    EXPECT_NEAR(2.99923, Concourse().GetEscalatorSpeed(), 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Roads, EscalatorPageRoadTest, testing::Values(SheetRoad::Modal, SheetRoad::Clones),
                         [](const testing::TestParamInfo<SheetRoad>& info) {
                             // GoogleTest builds the test's name from this, so each road must give
                             // a distinct name of letters, digits and underscores.
                             return KivoraTest::RoadName(info.param);
                         });

// The seed takes away one choice from an otherwise complete escalator, and the message is the one
// that asks for it.
struct MissingCase
{
    const char* name;
    std::function<void(Escalator&)> seed;
    const char* message;
};

TEST_F(EscalatorPageTest, ASingleEscalatorWithoutAChoiceIsAskedForItAndAGroupIsNot)
{
    // Each seed stores a value that stands for no choice: link mode -1, a standing side of 7
    // forced into the enumeration, and direction 0, where the other tests use 1 and 2.
    const MissingCase cases[] = {
        {"no link option", [](Escalator& e) { SetLinkOption(e, -1); }, NoLinkOption},
        {"no standing side",
         [](Escalator& e) { e.SetEscalatorStandingSide(static_cast<Escalator::EscalatorStandingSide>(7)); },
         NoStandingSide},
        {"no direction", [](Escalator& e) { e.SetEscalatorDirection(0); }, NoDirection},
    };
    Escalator& concourse = Concourse();
    Escalator& platform = Platform();
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both escalators are made complete on every pass. Otherwise the choice removed by the
        // case before would still be missing and could bring up its message instead.
        for (Escalator* escalator : {&concourse, &platform}) {
            SetLinkOption(*escalator, CLinkRoutingProperties::e_specifyLinks);
            escalator->SetEscalatorStandingSide(Vantel::Simulator::e_standBoth);
            escalator->SetEscalatorDirection(1);
        }
        c.seed(concourse);
        // Taken after the seeding, so the comparison shows that the refused OK and the Cancel
        // leave even the missing choice as it was.
        const auto before = std::unique_ptr<Escalator>(static_cast<Escalator*>(concourse.Clone()));
        ui.ExpectMessageBox(c.message).Flags(MB_ICONEXCLAMATION);
        EXPECT_EQ(IDCANCEL, Edit(concourse, [](DialogView& d) {
                      d.Ok();
                      EXPECT_TRUE(d.IsOpen());
                      d.Cancel();
                  }));
        EXPECT_TRUE(concourse.IsEqualTo(*before));
        // The first escalator is already seeded, so now the whole group lacks the same choice. OK
        // must still succeed, with no box announced.
        c.seed(platform);
        EXPECT_EQ(IDOK, Edit({&concourse, &platform}, [](DialogView& d) { d.Ok(); }));
    }
}

TEST_F(EscalatorPageTest, AnEscalatorWithoutFilterNeverShowsOrWritesItsDistanceFactor)
{
    Escalator& concourse = Concourse();
    concourse.SetHasFilter(false);
    // A value that is neither 0 nor empty, so it would show if the page displayed it, or if OK
    // wrote the empty edit back as 0.
    concourse.m_distanceFactor = 1.5;
    EXPECT_EQ(IDOK, Edit(concourse, [](DialogView& d) {
                  EXPECT_EQ("", d.Text(IDC_ESCALATOR_DISTANCE_FACTOR));
                  for (const int control : {IDC_ESCALATOR_DISTANCE_FACTOR, IDC_ESCALATOR_DISTANCE_FACTOR_LABEL,
                                            IDC_ESCALATOR_LINK_NO_CHANGE})
                      EXPECT_FALSE(d.IsEnabled(control)) << control;
                  d.Ok();
              }));
    EXPECT_DOUBLE_EQ(1.5, concourse.m_distanceFactor);
}

struct FactorCase
{
    const char* text;
    bool accepted;
};

TEST_F(EscalatorPageTest, TheDistanceFactorOfAFilteredEscalatorLiesBetween0And100000)
{
    // Both limits belong to the range: 0 and 100000 are stored, and values just beyond the top or
    // below zero bring up the message.
    const FactorCase cases[] = {{"100000", true}, {"0", true}, {"100000.01", false}, {"-1", false}};
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(c.text);
        Escalator& concourse = Concourse();
        concourse.SetHasFilter(true);
        // Set anew on each pass, since an accepted case leaves its own factor behind. The page
        // shows it as "2", without decimals, and a refused case must end with it unchanged.
        concourse.m_distanceFactor = 2.0;
        if (!c.accepted) ui.ExpectMessageBox(RangeMessage);
        Edit(concourse, [&c](DialogView& d) {
            EXPECT_EQ("2", d.Text(IDC_ESCALATOR_DISTANCE_FACTOR));
            d.SetText(IDC_ESCALATOR_DISTANCE_FACTOR, c.text);
            d.Ok();
            // An accepted OK has already closed the dialog; after a refusal it is still open and
            // has to be cancelled.
            if (!c.accepted) d.Cancel();
        });
        EXPECT_DOUBLE_EQ(c.accepted ? std::stod(c.text) : 2.0, concourse.m_distanceFactor);
    }
}

TEST_F(EscalatorPageTest, ALinkOptionClickSwitchesTheSheetsLinksTabAtOnce)
{
    Escalator& concourse = Concourse();
    // The no-change button is disabled for an escalator without a filter, so the third click below
    // needs one.
    concourse.SetHasFilter(true);
    EXPECT_EQ(IDOK, Edit(concourse, [](DialogView& d) {
                  d.Click(IDC_ESCALATOR_LINK_FINAL_DESTINATION);
                  // Compared while the dialog is open: loading has asked nothing of the sheet, and
                  // the click acts without waiting for OK. The properties go first and the tab
                  // follows.
                  EXPECT_THAT(SheetCalls(), ElementsAre("links 1", "link tab off"));
                  d.Click(IDC_ESCALATOR_LINK_SPECIFY);
                  d.Click(IDC_ESCALATOR_LINK_NO_CHANGE);
                  d.Ok();
              }));
    // Still exactly two calls for each of the three clicks, so OK adds none. Of the three options,
    // specifying links is the one that turns the tab on.
    EXPECT_THAT(SheetCalls(),
                ElementsAre("links 1", "link tab off", "links 2", "link tab on", "links 0", "link tab off"));
    EXPECT_EQ(CLinkRoutingProperties::e_noChange, concourse.GetLinkPropertyMode());
}

TEST_F(EscalatorPageTest, ASingleEscalatorWritesWhatTheUserChose)
{
    Escalator& concourse = Concourse();
    EXPECT_EQ(IDOK, Edit(concourse, [](DialogView& d) {
                  d.Click(IDC_ESCALATOR_DOWN);
                  d.SetText(IDC_ESCALATOR_SLOPE, "20");
                  // Typed in metres per second and so stored unchanged. The values must also pass
                  // the speed check together: 1.2 times the cosine of 20 degrees is about 1.13,
                  // well between 0.1 and 3.5.
                  d.SetText(IDC_ESCALATOR_SPEED, "1.2");
                  d.Click(IDC_ESCALATOR_WALK_BOTH);
                  d.Click(IDC_ESCALATOR_LINK_FINAL_DESTINATION);
                  d.Ok();
              }));
    EXPECT_EQ(2, concourse.GetEscalatorDirection());
    EXPECT_DOUBLE_EQ(20.0, concourse.GetEscalatorSlope());
    EXPECT_DOUBLE_EQ(1.2, concourse.GetEscalatorSpeed());
    EXPECT_EQ(Vantel::Simulator::e_walkBoth, concourse.GetEscalatorStandingSide());
    EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, concourse.GetLinkPropertyMode());
}

TEST_F(EscalatorPageTest, CancelWritesNothing)
{
    Escalator& concourse = Concourse();
    const auto before = std::unique_ptr<Escalator>(static_cast<Escalator*>(concourse.Clone()));
    EXPECT_EQ(IDCANCEL, Edit(concourse, [](DialogView& d) {
                  d.SetText(IDC_ESCALATOR_DESCRIPTION, "Other");
                  d.Click(IDC_ESCALATOR_DOWN);
                  d.SetText(IDC_ESCALATOR_SPEED, "1.2");
                  d.Cancel();
              }));
    EXPECT_TRUE(concourse.IsEqualTo(*before));
    // An unchanged escalator is not enough: the factory must not have been told of any update
    // either.
    EXPECT_THAT(factory.Calls(), ElementsAre());
}

// partner says whether the escalator has its upper level during the edit, partnerName what that
// level is called afterwards, and told whether the factory should hear of the change.
struct RenameCase
{
    const char* name;
    bool partner;
    const char* typed;
    const char* partnerName;
    bool told;
};

TEST_F(EscalatorPageTest, ARenamedEscalatorRenamesItsUpperLevelPartner)
{
    // A new name gives the partner the stub plus the typed text: "Upper " and "Hall Escalator"
    // make "Upper Hall Escalator". In the second case the text is typed but equals the old name,
    // so the partner keeps its own name instead of getting one built from the stub.
    const RenameCase cases[] = {
        {"renamed, with partner", true, "Hall Escalator", "Upper Hall Escalator", true},
        {"name typed back as it was", true, SampleProject::PlatformEscalator, "Upper Platform", false},
        {"renamed, without partner", false, "Hall Escalator", "Upper Platform", false},
    };
    Escalator& escalator = Platform();
    for (const RenameCase& c : cases) {
        SCOPED_TRACE(c.name);
        escalator.SetDescription(SampleProject::PlatformEscalator);
        escalator.SetHasUpperLevel(c.partner);
        escalator.SetUpperLevelNameStub("Upper ");
        // The upper level is switched on for a moment so that it can be named in the case without
        // a partner too. Then the flag goes back to what the case asks for, ahead of the edit.
        escalator.SetHasUpperLevel(true);
        escalator.GetUpperLevelObject()->SetDescription("Upper Platform");
        escalator.SetHasUpperLevel(c.partner);
        // The setup above may have been recorded as well; from here on the list holds what the
        // edit causes.
        factory.ClearCalls();
        EXPECT_EQ(IDOK, Edit(escalator, [&c](DialogView& d) {
                      d.SetText(IDC_ESCALATOR_DESCRIPTION, c.typed);
                      d.Ok();
                  }));
        EXPECT_EQ(c.typed, escalator.GetDescription());
        // Switched on again just to reach the upper-level object. It keeps its description while
        // switched off, which is how the last case can show that it was not renamed.
        escalator.SetHasUpperLevel(true);
        EXPECT_EQ(c.partnerName, escalator.GetUpperLevelObject()->GetDescription());
        if (c.told)
            EXPECT_THAT(factory.Calls(), ElementsAre("UpdateObject(\"Upper Platform\", true, null)"));
        else
            EXPECT_THAT(factory.Calls(), ElementsAre());
    }
}

using EscalatorGroupCase = GroupEditCase<Escalator>;

TEST_F(EscalatorPageTest, AGroupWritesOnlyWhatTheUserChanged)
{
    // In each case a is the concourse escalator and b the platform one. A value that differs
    // within the group appears as an empty edit or as buttons with none checked, and stays as it
    // is unless the user touches it. What the user does touch goes to both, even if it was
    // different before.
    const EscalatorGroupCase cases[] = {
        {"differing speeds are shown empty and left alone",
         [](Escalator& a, Escalator& b) {
             a.SetEscalatorSpeed(0.5);
             b.SetEscalatorSpeed(0.75);
         },
         [](DialogView& d) {
             EXPECT_EQ("", d.Text(IDC_ESCALATOR_SPEED));
             EXPECT_EQ("Multiple Escalators", d.Text(IDC_ESCALATOR_DESCRIPTION));
             // The common caption stands in for two names, so the edit is locked; otherwise OK
             // could give both escalators the same name.
             EXPECT_FALSE(d.IsEnabled(IDC_ESCALATOR_DESCRIPTION));
         },
         [](const Escalator& a, const Escalator& b) {
             EXPECT_DOUBLE_EQ(0.5, a.GetEscalatorSpeed());
             EXPECT_DOUBLE_EQ(0.75, b.GetEscalatorSpeed());
             EXPECT_EQ(SampleProject::ConcourseEscalator, a.GetDescription());
         }},
        {"a typed speed is written to all in metres per second",
         [](Escalator& a, Escalator& b) {
             a.SetEscalatorSpeed(0.5);
             b.SetEscalatorSpeed(0.75);
         },
         [](DialogView& d) { d.SetText(IDC_ESCALATOR_SPEED, "0.6"); },
         [](const Escalator& a, const Escalator& b) {
             EXPECT_DOUBLE_EQ(0.6, a.GetEscalatorSpeed());
             EXPECT_DOUBLE_EQ(0.6, b.GetEscalatorSpeed());
         }},
        {"differing link options are kept without a click, filtered or not",
         [](Escalator& a, Escalator& b) {
             a.SetHasFilter(true);
             SetLinkOption(a, CLinkRoutingProperties::e_noChange);
             SetLinkOption(b, CLinkRoutingProperties::e_specifyLinks);
         },
         [](DialogView& d) {
             // With modes 0 and 2 in the group no button may be checked, because a checked one
             // would look like a choice and could be written to both.
             for (const int button :
                  {IDC_ESCALATOR_LINK_NO_CHANGE, IDC_ESCALATOR_LINK_FINAL_DESTINATION, IDC_ESCALATOR_LINK_SPECIFY})
                 EXPECT_FALSE(d.IsChecked(button)) << button;
         },
         [](const Escalator& a, const Escalator& b) {
             // The check receives constant references, but GetLinkPropertyMode cannot be called on
             // them, hence the cast. It is harmless because the escalators themselves are not
             // constant.
             EXPECT_EQ(CLinkRoutingProperties::e_noChange, const_cast<Escalator&>(a).GetLinkPropertyMode());
             EXPECT_EQ(CLinkRoutingProperties::e_specifyLinks, const_cast<Escalator&>(b).GetLinkPropertyMode());
         }},
        {"a link option clicked is written to all",
         [](Escalator& a, Escalator& b) {
             SetLinkOption(a, CLinkRoutingProperties::e_noChange);
             SetLinkOption(b, CLinkRoutingProperties::e_specifyLinks);
         },
         [](DialogView& d) { d.Click(IDC_ESCALATOR_LINK_FINAL_DESTINATION); },
         [](const Escalator& a, const Escalator& b) {
             EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, const_cast<Escalator&>(a).GetLinkPropertyMode());
             EXPECT_EQ(CLinkRoutingProperties::e_finalDestination, const_cast<Escalator&>(b).GetLinkPropertyMode());
         }},
        {"the distance factor goes to filtered escalators only",
         [](Escalator& a, Escalator& b) {
             // One filtered member is enough to enable the edit for the group. The filter is then
             // looked at again for each escalator when writing: a goes from 1 to 3, while b has no
             // filter and stays at 1.
             a.SetHasFilter(true);
             b.SetHasFilter(false);
             a.m_distanceFactor = b.m_distanceFactor = 1.0;
         },
         [](DialogView& d) {
             EXPECT_TRUE(d.IsEnabled(IDC_ESCALATOR_DISTANCE_FACTOR));
             d.SetText(IDC_ESCALATOR_DISTANCE_FACTOR, "3");
         },
         [](const Escalator& a, const Escalator& b) {
             EXPECT_DOUBLE_EQ(3.0, a.m_distanceFactor);
             EXPECT_DOUBLE_EQ(1.0, b.m_distanceFactor);
         }},
        {"differing directions and standing sides are kept; a chosen one goes to all",
         [](Escalator& a, Escalator& b) {
             a.SetEscalatorDirection(1);
             b.SetEscalatorDirection(2);
             a.SetEscalatorStandingSide(Vantel::Simulator::e_standLeft);
             b.SetEscalatorStandingSide(Vantel::Simulator::e_standRight);
         },
         [](DialogView& d) {
             EXPECT_FALSE(d.IsChecked(IDC_ESCALATOR_UP));
             EXPECT_FALSE(d.IsChecked(IDC_ESCALATOR_DOWN));
             EXPECT_FALSE(d.IsChecked(IDC_ESCALATOR_STAND_LEFT));
             // One click on one property must not drag the other along: both standing sides become
             // the chosen one, while the directions keep their 1 and 2.
             d.Click(IDC_ESCALATOR_STAND_BOTH);
         },
         [](const Escalator& a, const Escalator& b) {
             EXPECT_EQ(1, a.GetEscalatorDirection());
             EXPECT_EQ(2, b.GetEscalatorDirection());
             EXPECT_EQ(Vantel::Simulator::e_standBoth, a.GetEscalatorStandingSide());
             EXPECT_EQ(Vantel::Simulator::e_standBoth, b.GetEscalatorStandingSide());
         }},
    };
    RunGroupCases<Escalator>(cases, Concourse(), Platform());
}

} // namespace
