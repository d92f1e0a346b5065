// The page sections as a user meets them on a page that embeds all three: what a group of objects shows, that OK
// writes only what the user changed to every object, the enable rules, and the range checks that keep the page
// open.

#include "framework/CEntitySpecialBehaviourPageUI.h"
#include "framework/CFacingDirectionPageUI.h"
#include "framework/CFlowLimitingPageUI.h"

#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CDialog.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <vector>

namespace {

// Ties the dialog class to its template: the constructor of SectionsDialog asks for this id, and
// kDialogs registers it.
constexpr UINT SectionsTemplate = 67400;
// Serves both as the title in the template and as the key under which the tests register their
// dialog handlers, so the two can't drift apart.
constexpr const char* Caption = "Waiting Place";

// The three radio buttons have consecutive ids in the order they are shown. The behaviour section
// is told only the first of them.
constexpr int IDC_NONE = 4938;
constexpr int IDC_VEHICLE = 4939;
constexpr int IDC_PLATFORM = 4940;
constexpr int IDC_DIFFUSING = 4941;
constexpr int IDC_WAITING = 4942;
constexpr int IDC_LIMIT_FLOW = 1101;
constexpr int IDC_MAX_FLOW = 1102;
constexpr int IDC_FLOW_UNITS = 1103;
constexpr int IDC_FLOW_CAPTION = 1104;

using Facing = CFacingDirectionPageUI;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Field = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// BS_3STATE, unlike BS_AUTO3STATE, doesn't change its state on a click. The control class behind
// the box, CIndeterminateCheckbox, has to do that.
constexpr DWORD Box = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_3STATE;
// WS_GROUP starts the radio group here, and automatic radio buttons clear each other only within a
// group. The Diffusing box carries WS_GROUP as well, which ends the group after Platform.
constexpr DWORD FirstRadio = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON;
constexpr DWORD Radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;

// The order of the rows is also the tab order and decides which controls fall into a group, so
// moving a row can change both. The group box has the id -1 because no code addresses it.
constexpr DialogControl kControls[] = {
    {IDC_NONE, "Button", "&None", FirstRadio, 0, {7, 7, 50, 10}},
    {IDC_VEHICLE, "Button", "&Vehicle", Radio, 0, {60, 7, 50, 10}},
    {IDC_PLATFORM, "Button", "&Platform", Radio, 0, {113, 7, 50, 10}},
    {IDC_DIFFUSING, "Button", "&Diffusing", Box | WS_GROUP, 0, {17, 21, 60, 10}},
    {IDC_WAITING, "Button", "&Waiting", Box, 0, {80, 21, 60, 10}},
    {-1, "Button", "Facing Direction for Waiting Entities", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, {7, 35, 206, 50}},
    {Facing::IDC_APPLY_FACING, "Button", "Apply facing direction", Box, 0, {14, 46, 120, 10}},
    {Facing::IDC_FACE_AT_LABEL, "Static", "Face at", Label, 0, {14, 62, 30, 8}},
    {Facing::IDC_FACING_ANGLE, "Edit", "", Field, WS_EX_CLIENTEDGE, {46, 60, 40, 14}},
    {Facing::IDC_ANGLE_UNITS, "Static", "degrees", Label, 0, {88, 62, 30, 8}},
    {Facing::IDC_TOLERANCE_LABEL, "Static", "+/-", Label, 0, {122, 62, 14, 8}},
    {Facing::IDC_FACING_TOLERANCE, "Edit", "", Field, WS_EX_CLIENTEDGE, {138, 60, 40, 14}},
    {Facing::IDC_TOLERANCE_UNITS, "Static", "degrees", Label, 0, {180, 62, 30, 8}},
    {IDC_FLOW_CAPTION, "Static", "Flow limit:", Label, 0, {7, 93, 50, 8}},
    {IDC_LIMIT_FLOW, "Button", "&Limit flow rate", Box, 0, {60, 92, 80, 10}},
    {IDC_MAX_FLOW, "Edit", "", Field, WS_EX_CLIENTEDGE, {60, 106, 50, 14}},
    {IDC_FLOW_UNITS, "Static", "persons per minute", Label, 0, {113, 108, 80, 8}},
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {110, 128, 50, 14}},
    {IDCANCEL, "Button", "Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, {163, 128, 50, 14}},
};

constexpr DialogTemplate kDialogs[] = {
    {SectionsTemplate,
     Caption,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     0,
     {0, 0, 220, 148},
     {8, "MS Shell Dlg"},
     kControls},
};

// Has to stand before kRegistrar: objects of one source file are initialised in the order of their
// definitions, and the registrar is built from this table.
const Resources::ResourceTable kTable{"page sections test", kDialogs, {}, {}, nullptr};
// Registers the template while the program starts, before a test can open the dialog.
const Resources::ResourceRegistrar kRegistrar(kTable);

// What the special-behaviour and facing sections edit on the pages that embed them.
struct WaitingPlace
{
    // A vehicle to start with, so that the Diffusing and Waiting boxes are enabled. One of the two
    // is off and the other on, so a single object shows both states.
    int behaviour = CEntitySpecialBehaviourPageUI::e_vehicle;
    bool diffusing = false;
    bool waiting = true;
    bool applyFacing = true;
    double angle = 90.0;
    double tolerance = 5.0;

    // The doubles are compared exactly. That holds because untouched values must come back
    // unchanged, and the typed ones, such as 12.5, have an exact binary form.
    bool operator==(const WaitingPlace&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints the values of a failed comparison
// instead of raw bytes.
void PrintTo(const WaitingPlace& p, std::ostream* os)
{
    *os << "{" << p.behaviour << ", " << p.diffusing << ", " << p.waiting << ", " << p.applyFacing << ", " << p.angle
        << ", " << p.tolerance << "}";
}

// A page that embeds the three sections, as the object pages do: the places through its field table, the flow limit
// of the nodes through the flow section's transfers.
class SectionsDialog : public CDialog,
                       public CEntitySpecialBehaviourPageUI,
                       public CFacingDirectionPageUI,
                       public CFlowLimitingPageUI
{
public:
    // The facing section has control ids of its own, while the other two are told which controls
    // of this template are theirs.
    SectionsDialog()
        : CDialog(SectionsTemplate), CEntitySpecialBehaviourPageUI(IDC_NONE, IDC_DIFFUSING, IDC_WAITING),
          CFlowLimitingPageUI(IDC_LIMIT_FLOW, IDC_MAX_FLOW, IDC_FLOW_UNITS, IDC_FLOW_CAPTION)
    {
        // Both sections declare into the same table, so one Load, one Save and one exchange serve
        // them together. The table holds pointers to members, not to a place, and can therefore be
        // applied to any number of places.
        CEntitySpecialBehaviourPageUI::DeclareFields(m_fields, &WaitingPlace::behaviour, &WaitingPlace::diffusing,
                                                     &WaitingPlace::waiting);
        CFacingDirectionPageUI::DeclareFields(m_fields, &WaitingPlace::applyFacing, &WaitingPlace::angle,
                                              &WaitingPlace::tolerance);
    }

    // One place and one node through the single transfers, more through the group ones; OK writes back.
    INT_PTR Edit(const std::vector<WaitingPlace*>& places, CGenericObjectArray& nodes)
    {
        // More than one place or more than one node makes it a group for both. The choice is kept
        // so that writing back takes the same path as loading.
        const bool single = places.size() == 1 && nodes.GetSize() == 1;
        m_fields.Load(places, !single);
        if (single)
            TransObjectData(nodes.ElementAt(0), e_objectToControls);
        else
            TransObjectArrayData(&nodes, e_objectToControls);
        // The values must be loaded before this call, since the dialog fills its controls from
        // them as it opens. It returns only when the dialog has closed.
        const INT_PTR answer = DoModal();
        // Any answer but OK leaves before the first write, so Cancel changes neither places nor
        // nodes.
        if (answer != IDOK) return answer;
        m_fields.Save(places);
        if (single)
            TransObjectData(nodes.ElementAt(0), e_controlsToObject);
        else
            TransObjectArrayData(&nodes, e_controlsToObject);
        return answer;
    }

    // While the dialog is open.
    std::function<void(SectionsDialog&)> whileOpen;

protected:
    BOOL OnInitDialog() override
    {
        // The base call comes first: it runs the data exchange that binds and fills the controls,
        // and the enable rules below depend on what the boxes then show.
        const BOOL result = CDialog::OnInitDialog();
        CEntitySpecialBehaviourPageUI::EnableControls();
        CFacingDirectionPageUI::EnableControls();
        // The argument enables the section as a whole. Within it the edit and its units still
        // follow the box.
        CFlowLimitingPageUI::EnableControls(true);
        return result;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Runs in both directions, on filling and on reading the controls. The behaviour section
        // has no call of its own here, as its fields are exchanged through m_fields.
        CDialog::DoDataExchange(pDX);
        m_fields.DoDataExchange(pDX);
        CFacingDirectionPageUI::DoDataExchange(pDX);
        CFlowLimitingPageUI::DoDataExchange(pDX);
    }
    // The message map names members of this class, so these three handlers only pass the click on
    // to the section concerned.
    afx_msg void OnBehaviourClicked() { OnRadioChanged(); }
    afx_msg void OnFacingClicked() { OnApplyFacingClicked(); }
    afx_msg void OnFlowClicked() { OnLimitClicked(); }

private:
    // Holds the fields of the behaviour and facing sections between Load and Save. The flow
    // section keeps its own state and is not part of it.
    CObjectFields<WaitingPlace> m_fields;

    DECLARE_MESSAGE_MAP()
};

// All three radio buttons lead to the same handler, since each choice can change whether the two
// boxes below apply. Those boxes have no entry, as no enable rule here depends on them.
BEGIN_MESSAGE_MAP(SectionsDialog, CDialog)
ON_BN_CLICKED(IDC_NONE, &SectionsDialog::OnBehaviourClicked)
ON_BN_CLICKED(IDC_VEHICLE, &SectionsDialog::OnBehaviourClicked)
ON_BN_CLICKED(IDC_PLATFORM, &SectionsDialog::OnBehaviourClicked)
ON_BN_CLICKED(Facing::IDC_APPLY_FACING, &SectionsDialog::OnFacingClicked)
ON_BN_CLICKED(IDC_LIMIT_FLOW, &SectionsDialog::OnFlowClicked)
END_MESSAGE_MAP()

struct NodeFlow
{
    // The limit is recorded even when it is switched off, because an exit keeps its number:
    // unticking the box on an exit limited to 10 gives {false, 10}.
    bool limited;
    double limit;

    bool operator==(const NodeFlow&) const = default;
};

void PrintTo(const NodeFlow& f, std::ostream* os)
{
    *os << "{" << f.limited << ", " << f.limit << "}";
}

// Three places that differ on the angle only, and three exits that limit their flow and differ on the limit.
class GroupSectionsTest : public testing::Test
{
protected:
    GroupSectionsTest()
    {
        // The angles become 90, 90 and 180 while all other fields agree, so the angle is the one
        // field of the places that has no common value.
        places[2].angle = 180.0;
        const std::array<double, 3> limits{10.0, 10.0, 12.0};
        for (std::size_t i = 0; i < exits.size(); ++i) {
            exits[i].LimitFlowRate(true);
            exits[i].SetMaxFlowPerMinute(limits[i]);
            // The array refers to the exits themselves, so what the dialog writes shows up in the
            // fixture's members.
            nodes.Add(&exits[i]);
        }
    }

    INT_PTR Edit(std::function<void(DialogView&)> act)
    {
        // The handler is registered before the dialog opens, because DoModal doesn't return until
        // the handler has closed it. A handler must therefore end with Ok or Cancel.
        ui.OnDialog(Caption, std::move(act));
        return dialog.Edit({&places[0], &places[1], &places[2]}, nodes);
    }
    std::vector<NodeFlow> Flows() const
    {
        std::vector<NodeFlow> flows;
        for (const Exit& exit : exits)
            flows.push_back({exit.IsFlowRateLimited(), exit.GetMaxFlowPerMinute()});
        return flows;
    }

    UiDriver ui;
    SectionsDialog dialog;
    std::array<WaitingPlace, 3> places;
    // Declared before nodes and so destroyed after it: the array never refers to exits that are
    // gone.
    std::array<Exit, 3> exits;
    CGenericObjectArray nodes;
};

TEST_F(GroupSectionsTest, FieldsTheObjectsDifferOnShowEmptyOrUnselected)
{
    // The behaviours are now vehicle, platform, vehicle, so no radio button can stand for all
    // three.
    places[1].behaviour = CEntitySpecialBehaviourPageUI::e_platform;
    // Limited, not limited, limited: the box has no common state and shows as indeterminate. The
    // numbers still differ as well, with 10, 10 and 12.
    exits[1].LimitFlowRate(false);
    Edit([](DialogView& d) {
        for (const int radio : {IDC_NONE, IDC_VEHICLE, IDC_PLATFORM})
            EXPECT_FALSE(d.IsChecked(radio)) << radio;
        EXPECT_TRUE(d.IsEnabled(IDC_DIFFUSING)) << "some of the places may be vehicles";
        EXPECT_TRUE(d.IsEnabled(IDC_WAITING));
        EXPECT_EQ(BST_CHECKED, d.CheckState(Facing::IDC_APPLY_FACING));
        EXPECT_EQ("", d.Text(Facing::IDC_FACING_ANGLE));
        // All three tolerances are 5, so unlike the angle the field shows its value.
        EXPECT_NE("", d.Text(Facing::IDC_FACING_TOLERANCE));
        EXPECT_EQ(BST_INDETERMINATE, d.CheckState(IDC_LIMIT_FLOW));
        EXPECT_EQ("", d.Text(IDC_MAX_FLOW));
        EXPECT_TRUE(d.IsEnabled(IDC_MAX_FLOW)) << "some of the exits limit their flow";
        d.Cancel();
    });
}

// What the user does, and what it writes to every place and every exit.
struct GroupCase
{
    // Becomes part of the name of the generated test, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    // Must leave the dialog open, since the test presses OK after it.
    std::function<void(DialogView&)> act;
    std::function<void(WaitingPlace&)> placeWritten;
    std::function<void(NodeFlow&)> flowWritten;
};

// Prints the name of the case, as the functions it holds have no readable form.
void PrintTo(const GroupCase& c, std::ostream* os)
{
    *os << c.name;
}

// For the side that a case must leave as it was.
const auto kNoPlace = [](WaitingPlace&) {};
const auto kNoFlow = [](NodeFlow&) {};

// Each case touches one control, and the expected changes name the one field it may write. In
// NothingTouched the angle edit is empty, yet the angles must stay 90, 90 and 180: an empty field
// means that nothing was given, not zero. DifferingAngleTyped replaces all three by 45.
const GroupCase kGroupCases[] = {
    {"NothingTouched", [](DialogView&) {}, kNoPlace, kNoFlow},
    {"DifferingAngleTyped", [](DialogView& d) { d.SetText(Facing::IDC_FACING_ANGLE, "45"); },
     [](WaitingPlace& p) { p.angle = 45.0; }, kNoFlow},
    {"ToleranceTyped", [](DialogView& d) { d.SetText(Facing::IDC_FACING_TOLERANCE, "12.5"); },
     [](WaitingPlace& p) { p.tolerance = 12.5; }, kNoFlow},
    {"FacingUnticked", [](DialogView& d) { d.Click(Facing::IDC_APPLY_FACING); },
     [](WaitingPlace& p) { p.applyFacing = false; }, kNoFlow},
    {"PlatformChosen", [](DialogView& d) { d.Click(IDC_PLATFORM); },
     [](WaitingPlace& p) { p.behaviour = CEntitySpecialBehaviourPageUI::e_platform; }, kNoFlow},
    {"DiffusingTicked", [](DialogView& d) { d.Click(IDC_DIFFUSING); }, [](WaitingPlace& p) { p.diffusing = true; },
     kNoFlow},
    {"DifferingLimitTyped", [](DialogView& d) { d.SetText(IDC_MAX_FLOW, "20"); }, kNoPlace,
     [](NodeFlow& f) { f.limit = 20.0; }},
    {"LimitUnticked", [](DialogView& d) { d.Click(IDC_LIMIT_FLOW); }, kNoPlace, [](NodeFlow& f) { f.limited = false; }},
    // Clicked back to what the exits have: nothing to write.
    {"LimitClickedTwice",
     [](DialogView& d) {
         // The limits must survive as well: the exits keep 10, 10 and 12 although their edit shows
         // no common value.
         d.Click(IDC_LIMIT_FLOW);
         d.Click(IDC_LIMIT_FLOW);
     },
     kNoPlace, kNoFlow},
};

// Each case gets a new fixture, so what one case writes can't reach the next.
class GroupSectionsRuleTest : public GroupSectionsTest, public testing::WithParamInterface<GroupCase>
{
};

TEST_P(GroupSectionsRuleTest, WritesOnlyWhatTheUserChangedToEveryObject)
{
    const GroupCase& c = GetParam();
    // Copied before the dialog runs, so the expectation rests on the original values and not on
    // what the dialog wrote.
    std::array<WaitingPlace, 3> expectedPlaces = places;
    for (WaitingPlace& place : expectedPlaces)
        c.placeWritten(place);
    // Read before the dialog opens, for the same reason.
    std::vector<NodeFlow> expectedFlows = Flows();
    for (NodeFlow& flow : expectedFlows)
        c.flowWritten(flow);

    EXPECT_EQ(IDOK, Edit([&c](DialogView& d) {
                  c.act(d);
                  d.Ok();
              }));
    // Compares all fields of all places, so a write to a field the user didn't touch fails too.
    EXPECT_THAT(places, testing::ElementsAreArray(expectedPlaces));
    EXPECT_THAT(Flows(), testing::ElementsAreArray(expectedFlows));
}

INSTANTIATE_TEST_SUITE_P(Cases, GroupSectionsRuleTest, testing::ValuesIn(kGroupCases),
                         [](const testing::TestParamInfo<GroupCase>& info) { return info.param.name; });

// A property sheet reads a page it leaves and shows it again when it comes back; what the user gave stays given.
TEST_F(GroupSectionsTest, WhatTheUserGaveSurvivesThePageBeingLeftAndShownAgain)
{
    EXPECT_EQ(IDOK, Edit([this](DialogView& d) {
                  // Typed before the box is unticked, as unticking disables this edit. The number
                  // must be written all the same.
                  d.SetText(IDC_MAX_FLOW, "20");
                  d.Click(IDC_LIMIT_FLOW);
                  d.Click(Facing::IDC_APPLY_FACING);
                  // Reads the controls into the page, as a sheet does when it leaves one. The next
                  // call fills the controls again from what was read.
                  ASSERT_TRUE(dialog.UpdateData(TRUE));
                  ASSERT_TRUE(dialog.UpdateData(FALSE));
                  // The refill must show the user's choice and not the ticked state the exits
                  // still have at this point.
                  EXPECT_EQ(BST_UNCHECKED, d.CheckState(IDC_LIMIT_FLOW));
                  d.Ok();
              }));
    // Both entries to the flow section arrive: the box the user unticked and the 20 typed before,
    // in place of 10, 10 and 12.
    EXPECT_THAT(Flows(), testing::Each(NodeFlow{false, 20.0}));
    for (const WaitingPlace& place : places)
        EXPECT_FALSE(place.applyFacing);
}

TEST_F(GroupSectionsTest, CancelWritesNothing)
{
    const std::array<WaitingPlace, 3> before = places;
    const std::vector<NodeFlow> flowsBefore = Flows();
    // The typed values cover both ways of writing, the angle through the field table and the limit
    // through the transfers of the flow section.
    EXPECT_EQ(IDCANCEL, Edit([](DialogView& d) {
                  d.SetText(Facing::IDC_FACING_ANGLE, "45");
                  d.SetText(IDC_MAX_FLOW, "20");
                  d.Cancel();
              }));
    EXPECT_THAT(places, testing::ElementsAreArray(before));
    EXPECT_THAT(Flows(), testing::ElementsAreArray(flowsBefore));
}

TEST_F(GroupSectionsTest, TheBehaviourBoxesApplyToVehiclesOnly)
{
    Edit([this](DialogView& d) {
        EXPECT_TRUE(d.IsChecked(IDC_VEHICLE));
        EXPECT_TRUE(d.IsEnabled(IDC_DIFFUSING));
        // Opening the dialog and filling its controls must not count as a change by the user.
        EXPECT_FALSE(dialog.IsBehaviourChanged());
        // Leaving the vehicle choice has to reach the boxes through the click handler at once,
        // without a data exchange in between.
        d.Click(IDC_NONE);
        EXPECT_TRUE(dialog.IsBehaviourChanged());
        EXPECT_FALSE(d.IsEnabled(IDC_DIFFUSING));
        EXPECT_FALSE(d.IsEnabled(IDC_WAITING));
        d.Click(IDC_VEHICLE);
        EXPECT_TRUE(d.IsEnabled(IDC_DIFFUSING));
        EXPECT_TRUE(d.IsEnabled(IDC_WAITING));
        d.Cancel();
    });
}

TEST_F(GroupSectionsTest, TheFacingFieldsFollowTheirBox)
{
    // The labels and units belong to the rule as well as the two edits. The box itself is left
    // out, as it has to stay usable.
    constexpr int kFollowers[] = {Facing::IDC_FACE_AT_LABEL,    Facing::IDC_FACING_ANGLE,
                                  Facing::IDC_ANGLE_UNITS,      Facing::IDC_TOLERANCE_LABEL,
                                  Facing::IDC_FACING_TOLERANCE, Facing::IDC_TOLERANCE_UNITS};
    Edit([&](DialogView& d) {
        // The box starts ticked because all places apply their facing direction. The first click
        // therefore unticks it, and the second turns the fields on again.
        for (const bool ticked : {false, true}) {
            d.Click(Facing::IDC_APPLY_FACING);
            for (const int control : kFollowers)
                EXPECT_EQ(ticked, d.IsEnabled(control)) << control;
        }
        d.Cancel();
    });
}

// The edit and its units follow the box while the section is enabled; disabled, all four are off.
TEST_F(GroupSectionsTest, TheFlowLimitFollowsItsBoxWhileTheSectionIsEnabled)
{
    constexpr int kSection[] = {IDC_FLOW_CAPTION, IDC_LIMIT_FLOW, IDC_MAX_FLOW, IDC_FLOW_UNITS};
    Edit([&](DialogView& d) {
        d.Click(IDC_LIMIT_FLOW);
        // The box stays enabled when unticked, or the user couldn't tick it again.
        EXPECT_TRUE(d.IsEnabled(IDC_LIMIT_FLOW));
        EXPECT_FALSE(d.IsEnabled(IDC_MAX_FLOW));
        EXPECT_FALSE(d.IsEnabled(IDC_FLOW_UNITS));
        d.Click(IDC_LIMIT_FLOW);
        EXPECT_TRUE(d.IsEnabled(IDC_MAX_FLOW));
        EXPECT_TRUE(d.IsEnabled(IDC_FLOW_UNITS));

        // The call is qualified because each of the three sections has an EnableControls, and the
        // bare name would be ambiguous.
        dialog.CFlowLimitingPageUI::EnableControls(false);
        for (const int control : kSection)
            EXPECT_FALSE(d.IsEnabled(control)) << control;
        // The box is ticked again by now, so enabling the section brings back all four controls,
        // the edit and its units included.
        dialog.CFlowLimitingPageUI::EnableControls(true);
        for (const int control : kSection)
            EXPECT_TRUE(d.IsEnabled(control)) << control;
        d.Cancel();
    });
}

// The standard range message; the page stays open on the edit, and a value inside the range is then written.
struct RangeCase
{
    const char* name;
    // The edit that gets the value, and the one that must have the focus after the message.
    int control;
    const char* typed;
    const char* message;
};

void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << c.name;
}

// The two limits differ: an angle may go up to 360, a tolerance only up to 180. So 181 is refused
// as a tolerance although it would do as an angle.
const RangeCase kRangeCases[] = {
    {"AngleAbove", Facing::IDC_FACING_ANGLE, "360.5", "Please enter a number between 0 and 360."},
    {"ToleranceAbove", Facing::IDC_FACING_TOLERANCE, "181", "Please enter a number between 0 and 180."},
};

class SectionRangeTest : public GroupSectionsTest, public testing::WithParamInterface<RangeCase>
{
};

TEST_P(SectionRangeTest, AnOutOfRangeValueKeepsThePageOpenOnTheEdit)
{
    const RangeCase& c = GetParam();
    // Announced before the dialog opens, because the message appears inside the first press of OK.
    ui.ExpectMessageBox(c.message);
    EXPECT_EQ(IDOK, Edit([&c](DialogView& d) {
                  d.SetText(c.control, c.typed);
                  d.Ok();
                  // The first OK has failed its range check. Had the dialog closed, the steps
                  // below would have no controls to work on, so the handler stops here.
                  ASSERT_TRUE(d.IsOpen());
                  EXPECT_TRUE(d.HasFocus(c.control));
                  // 30 lies within both ranges, so one value serves both cases. The second OK then
                  // closes the dialog and gives the IDOK expected above.
                  d.SetText(c.control, "30");
                  d.Ok();
              }));
    // Only the edited field is compared: with AngleAbove all three angles must be 30, with
    // ToleranceAbove all three tolerances.
    for (const WaitingPlace& place : places)
        EXPECT_EQ(30.0, c.control == Facing::IDC_FACING_ANGLE ? place.angle : place.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, SectionRangeTest, testing::ValuesIn(kRangeCases),
                         [](const testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

// A box in a state no button shows counts as differing: the facing fields stay on, nothing throws out of the
// handlers and nothing of that box is written.
TEST_F(GroupSectionsTest, AnUndefinedBoxStateEnablesAndWritesNothing)
{
    const std::array<WaitingPlace, 3> before = places;
    const std::vector<NodeFlow> flowsBefore = Flows();
    EXPECT_EQ(IDOK, Edit([this](DialogView& d) {
                  // The cast gives null unless the dialog has bound the control to an object of
                  // this class. Both boxes are therefore checked before they are used.
                  const auto box = [this](int id) {
                      return dynamic_cast<CIndeterminateCheckbox*>(dialog.GetDlgItem(id));
                  };
                  ASSERT_NE(nullptr, box(Facing::IDC_APPLY_FACING));
                  ASSERT_NE(nullptr, box(IDC_LIMIT_FLOW));
                  // A click leaves the state as it is; the box shows it as indeterminate.
                  box(IDC_LIMIT_FLOW)->SetCurrentValue(CTriBool::e_undefined);
                  // Sends the undefined state through the click handler of the flow section, while
                  // the facing section is called directly below.
                  d.Click(IDC_LIMIT_FLOW);
                  box(Facing::IDC_APPLY_FACING)->SetCurrentValue(CTriBool::e_undefined);
                  EXPECT_NO_THROW(dialog.CFacingDirectionPageUI::EnableControls());
                  // Undefined is handled like a box on which the objects differ: the fields stay
                  // available because some of the objects may use them.
                  EXPECT_TRUE(d.IsEnabled(Facing::IDC_FACING_ANGLE));
                  EXPECT_TRUE(d.IsEnabled(IDC_MAX_FLOW));
                  d.Ok();
              }));
    // The boxes had been ticked for all objects. Neither that state nor any other field may change
    // on OK.
    EXPECT_THAT(places, testing::ElementsAreArray(before));
    EXPECT_THAT(Flows(), testing::ElementsAreArray(flowsBefore));
}

// Objects of another class in the group are left alone; a group led by one keeps what the section showed.
TEST_F(GroupSectionsTest, ObjectsThatAreNoDestinationNodesAreSkipped)
{
    Entity_Type walker;
    CGenericObjectArray mixed;
    mixed.Add(&exits[0]);
    // Stands between the two exits, so the transfers have to step over it and go on to the next
    // object instead of stopping.
    mixed.Add(&walker);
    mixed.Add(&exits[2]);
    // The handler is registered directly, as the fixture's Edit always works on its own places and
    // nodes.
    ui.OnDialog(Caption, [](DialogView& d) {
        EXPECT_EQ("", d.Text(IDC_MAX_FLOW)) << "10 and 12";
        d.SetText(IDC_MAX_FLOW, "25");
        d.Ok();
    });
    WaitingPlace place;
    // The same place is given twice, which is enough for a group. The places play no further part
    // in this test.
    ASSERT_EQ(IDOK, dialog.Edit({&place, &place}, mixed));
    EXPECT_EQ(25.0, exits[0].GetMaxFlowPerMinute());
    // This exit is not in the mixed array and so keeps its 10, while the two that are in it take
    // the 25.
    EXPECT_EQ(10.0, exits[1].GetMaxFlowPerMinute());
    EXPECT_EQ(25.0, exits[2].GetMaxFlowPerMinute());

    CGenericObjectArray ledByOther;
    ledByOther.Add(&walker);
    ledByOther.Add(&exits[1]);
    // Objects the section can't use still count as a successful transfer and answer 1. Only the
    // missing array answers 0.
    EXPECT_EQ(1, dialog.TransObjectArrayData(&ledByOther, e_objectToControls));
    EXPECT_EQ(0, dialog.TransObjectArrayData(nullptr, e_objectToControls));
    EXPECT_EQ(1, dialog.TransObjectData(&walker, e_controlsToObject));
}

TEST(SingleSectionsTest, OneObjectShowsItsValuesAndTakesBackWhatTheUserChanged)
{
    // Stands apart from the fixture, which always fills three places and three exits. One of each
    // makes Edit take the path of the single transfers.
    UiDriver ui;
    SectionsDialog dialog;
    WaitingPlace place;
    Exit exit;
    exit.LimitFlowRate(true);
    exit.SetMaxFlowPerMinute(30.0);
    CGenericObjectArray nodes;
    nodes.Add(&exit);
    ui.OnDialog(Caption, [](DialogView& d) {
        EXPECT_TRUE(d.IsChecked(IDC_VEHICLE));
        EXPECT_EQ(BST_UNCHECKED, d.CheckState(IDC_DIFFUSING));
        EXPECT_EQ(BST_CHECKED, d.CheckState(IDC_WAITING));
        EXPECT_EQ(BST_CHECKED, d.CheckState(IDC_LIMIT_FLOW));
        EXPECT_NE("", d.Text(Facing::IDC_FACING_ANGLE));
        EXPECT_NE("", d.Text(IDC_MAX_FLOW));
        // One click from ticked to unticked. With the limit typed below, this is all the user
        // changes.
        d.Click(IDC_WAITING);
        d.SetText(IDC_MAX_FLOW, "7.5");
        d.Ok();
    });
    ASSERT_EQ(IDOK, dialog.Edit({&place}, nodes));
    // Starts from the same defaults as the edited place, with only the waiting flag turned off.
    // The angle of 90 and the tolerance of 5, which were shown as text in between, must come back
    // exactly.
    WaitingPlace expected;
    expected.waiting = false;
    EXPECT_EQ(expected, place);
    // The new limit must not disturb the box: the exit still limits its flow, now to 7.5 instead
    // of 30.
    EXPECT_TRUE(exit.IsFlowRateLimited());
    EXPECT_EQ(7.5, exit.GetMaxFlowPerMinute());
}

} // namespace
