// The field table's rule as a user meets it: group edit on the delay-point test sheet (what differing fields show,
// what OK, a refused value and Cancel write), and one object that round-trips a row of every kind.

#include "framework/CObjectFields.h"

#include "framework/CCommonGenericObjectComboBoxEx.h"
#include "framework/CCommonNumberEdit.h"
#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CKivUIDataFactory.h"
#include "framework/StandardException.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CSizeProfileLuggage.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/mfc/CButton.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CEdit.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/utility/fixed_point.h"
#include "platform/win/WinComboBoxEx.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"
#include "tests/support/DelayPointTestSheet.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

using namespace KivoraTest::DelayPointTest;
using KivoraTest::DelayPointTestSheet;
using KivoraTest::RecordingDataFactory;
using KivoraTest::SampleProject;
using testing::IsEmpty;

// Clone returns a base pointer to a new object, so the cast restores the class and the unique_ptr
// takes ownership. The copy serves as the expected state while the original is edited.
std::unique_ptr<Delay_Point> Snapshot(const Delay_Point& point)
{
    return std::unique_ptr<Delay_Point>(static_cast<Delay_Point*>(point.Clone()));
}

// The ticket barriers and the information desk edited together; they differ on every field but the decision.
class GroupEditTest : public testing::Test
{
protected:
    // The array takes pointers, so OK writes to the same two objects that barriers and desk refer
    // to.
    GroupEditTest()
    {
        points.Add(&barriers);
        points.Add(&desk);
    }

    // Declared above barriers and desk because those references are bound through it when the
    // fixture is built.
    RecordingDataFactory factory;
    UiDriver ui;
    DelayPointTestSheet sheet;
    Delay_Point& barriers = *factory.Find<Delay_Point>(SampleProject::TicketBarriers);
    Delay_Point& desk = *factory.Find<Delay_Point>(SampleProject::InformationDesk);
    CGenericObjectArray points;
};

TEST_F(GroupEditTest, FieldsTheObjectsDifferOnShowEmptyUnselectedOrIndeterminate)
{
    // The two points share their decision in the sample project, so one is changed to bring the
    // combo box under the rule too.
    desk.m_decision = 2;
    ui.OnDialog(Caption, [](DialogView& d) {
        EXPECT_EQ("Multiple Delay Points", d.Text(IDC_NAME));
        EXPECT_FALSE(d.IsEnabled(IDC_NAME));
        // An empty edit stands for differing values; showing one point's number would suggest that
        // both have it.
        for (const int edit : {IDC_CAPACITY, IDC_MAX_TIME, IDC_BOLTZMANN_RATIO})
            EXPECT_EQ("", d.Text(edit)) << edit;
        // Neither button may be checked, as a checked one would name a value that one of the
        // points does not have.
        EXPECT_FALSE(d.IsChecked(IDC_DISPERSION_LINEAR));
        EXPECT_FALSE(d.IsChecked(IDC_DISPERSION_BOLTZMANN));
        // -1 is a combo box's answer for no selection.
        EXPECT_EQ(-1, d.SelectedItem(IDC_DECISION));
        d.SelectTab("Flow");
        EXPECT_EQ(BST_INDETERMINATE, d.CheckState(IDC_LIMIT_FLOW));
        EXPECT_EQ("", d.Text(IDC_MAX_FLOW));
        EXPECT_TRUE(d.IsEnabled(IDC_MAX_FLOW)) << "some of the points limit their flow";
        d.Cancel();
    });
    sheet.DoModal(&factory, nullptr, points);
}

TEST_F(GroupEditTest, AFieldTheObjectsShareShowsTheirValue)
{
    // The capacities differ in the sample project, so a shared value has to be made: both points
    // then hold the barriers' 40.
    desk.m_capacity = barriers.m_capacity;
    ui.OnDialog(Caption, [](DialogView& d) {
        EXPECT_EQ("40", d.Text(IDC_CAPACITY));
        // Without a selection SelectedItem gives -1, which becomes a huge index in the cast. at()
        // then throws, so a missing selection fails here instead of reading outside the list.
        EXPECT_EQ("First free place", d.Items(IDC_DECISION).at(static_cast<std::size_t>(d.SelectedItem(IDC_DECISION))));
        d.Cancel();
    });
    sheet.DoModal(&factory, nullptr, points);
}

// What the user does, and what every point then holds besides its own values.
struct GroupCase
{
    const char* name;
    std::function<void(DialogView&)> act;
    // Applied to copies of both points to build the state expected after the dialog.
    std::function<void(Delay_Point&)> written;
    // The standard prompt of a refused value; the sheet then stays open on the field and is cancelled.
    const char* refusal = nullptr;
    bool cancel = false;
};

// GoogleTest finds this function by argument lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const GroupCase& c, std::ostream* os)
{
    *os << c.name;
}

// Leaves a copy as it is, the expected state when nothing was touched, a value was refused or the
// sheet was cancelled.
const auto kNothing = [](Delay_Point&) {};

// NothingTouched still opens the Flow tab, so that the page with the indeterminate box and the
// empty edit takes part in OK and yet writes nothing.
const GroupCase kGroupCases[] = {
    {"NothingTouched", [](DialogView& d) { d.SelectTab("Flow"); }, kNothing},
    {"OneFieldTyped", [](DialogView& d) { d.SetText(IDC_MAX_TIME, "30"); },
     [](Delay_Point& p) { p.m_maxTime = 30.0f; }},
    {"ADifferingFieldTyped", [](DialogView& d) { d.SetText(IDC_CAPACITY, "12"); },
     [](Delay_Point& p) { p.m_capacity = 12; }},
    {"RadioChosen", [](DialogView& d) { d.Click(IDC_DISPERSION_BOLTZMANN); },
     [](Delay_Point& p) { p.m_dispersion = 1; }},
    {"ComboChosen", [](DialogView& d) { d.SelectItem(IDC_DECISION, "Nearest place"); },
     [](Delay_Point& p) { p.m_decision = 2; }},
    {"IndeterminateBoxLeftAlone",
     [](DialogView& d) {
         d.SelectTab("Flow");
         // The box stays indeterminate, so OK writes 90 as the maximum flow to both points while
         // each keeps its own choice of limiting the flow or not.
         d.SetText(IDC_MAX_FLOW, "90");
     },
     [](Delay_Point& p) { p.SetMaxFlowPerMinute(90.0); }},
    {"BoxTicked",
     [](DialogView& d) {
         d.SelectTab("Flow");
         // Ticking the box limits the flow of both points, but each keeps its own maximum,
         // although the edit for it is empty.
         d.SetCheck(IDC_LIMIT_FLOW, BST_CHECKED);
     },
     [](Delay_Point& p) { p.LimitFlowRate(true); }},
    {"OutOfRange",
     [](DialogView& d) {
         // A valid time goes in ahead of the bad capacity, so the case also shows that a refusal
         // holds back the good values.
         d.SetText(IDC_MAX_TIME, "30");
         d.SetText(IDC_CAPACITY, "0");
     },
     kNothing, "Please enter an integer between 1 and 1000."},
    {"Cancelled",
     [](DialogView& d) {
         // The changes are spread over two tabs, so Cancel has to discard the input of both pages.
         d.SetText(IDC_CAPACITY, "12");
         d.Click(IDC_DISPERSION_BOLTZMANN);
         d.SelectTab("Flow");
         d.SetCheck(IDC_LIMIT_FLOW, BST_CHECKED);
     },
     kNothing, nullptr, true},
};

// GroupEditTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base.
class GroupRuleTest : public GroupEditTest, public testing::WithParamInterface<GroupCase>
{
};

// Only what the user gave is written, to every point; each point keeps its own value of every other field.
TEST_P(GroupRuleTest, WritesOnlyWhatTheUserGave)
{
    const GroupCase& c = GetParam();
    // The copies are taken before the dialog runs, since OK changes the originals in place.
    const auto expectedBarriers = Snapshot(barriers);
    const auto expectedDesk = Snapshot(desk);
    // The same change goes to both copies; the fields on which the points differ stay different.
    c.written(*expectedBarriers);
    c.written(*expectedDesk);
    // The message box comes up inside DoModal, so its text has to be registered first.
    if (c.refusal != nullptr) ui.ExpectMessageBox(c.refusal);
    ui.OnDialog(Caption, [&c](DialogView& d) {
        c.act(d);
        if (c.cancel) return d.Cancel();
        // With a refused value OK leaves the dialog open, and the script then has to cancel it, or
        // DoModal would not return.
        d.Ok();
        if (c.refusal == nullptr) return;
        // A failure leaves the lambda here, because the focus check and the Cancel after it need
        // an open dialog.
        ASSERT_TRUE(d.IsOpen());
        EXPECT_TRUE(d.HasFocus(IDC_CAPACITY));
        d.Cancel();
    });

    // The || binds tighter than the ?:, so a refusal or a cancel gives IDCANCEL and the remaining
    // cases IDOK. A refused case ends in Cancel as well.
    EXPECT_EQ(c.refusal != nullptr || c.cancel ? IDCANCEL : IDOK, sheet.DoModal(&factory, nullptr, points));
    // Comparing against a copy of the whole point can catch a write to a field that the case does
    // not mention.
    EXPECT_TRUE(expectedBarriers->IsEqualTo(barriers));
    EXPECT_TRUE(expectedDesk->IsEqualTo(desk));
    EXPECT_THAT(factory.Calls(), IsEmpty());
}

// The case names become part of the test names, so GoogleTest needs them to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, GroupRuleTest, testing::ValuesIn(kGroupCases),
                         [](const testing::TestParamInfo<GroupCase>& info) { return info.param.name; });

TEST_F(GroupEditTest, AnEnableRuleFollowsTheBoxAsItIsShown)
{
    ui.OnDialog(Caption, [](DialogView& d) {
        d.SelectTab("Flow");
        // The box starts out indeterminate. The edit has to follow the change at once, with no OK
        // or tab change in between.
        d.SetCheck(IDC_LIMIT_FLOW, BST_UNCHECKED);
        EXPECT_FALSE(d.IsEnabled(IDC_MAX_FLOW));
        d.SetCheck(IDC_LIMIT_FLOW, BST_CHECKED);
        EXPECT_TRUE(d.IsEnabled(IDC_MAX_FLOW));
        d.Cancel();
    });
    sheet.DoModal(&factory, nullptr, points);
}

// One object with a field of every kind the table has.
class FieldSample : public CGenericObject
{
public:
    std::int16_t m_short = -12;
    std::int32_t m_int = 70000;
    // Lies above 2147483647, the largest signed 32-bit number, so a row that went through a signed
    // int would show something else.
    std::uint32_t m_unsigned = 4000000000u;
    // Needs more than 32 bits and a sign.
    std::int64_t m_wide = -5000000000;
    // Lies above 9223372036854775807, the largest signed 64-bit number, so it comes out right only
    // if the row stays unsigned.
    std::uint64_t m_unsignedWide = 18000000000000000000u;
    float m_float = 1.5f;
    double m_double = 2.25;
    Vantel::Utility::FixedPoint2 m_share = 12.5;
    // Uses all three decimals of its type, so rounding to two would show.
    Vantel::Utility::FixedPoint3 m_bin = 0.125;
    bool m_flag = true;
    // The position in the radio group counted from 0, so 1 is the second button, IDC_CHOICE_B.
    int m_choice = 1;
    int m_index = 0;
    CSizeProfileLuggage* m_luggage = nullptr;
    CString m_notes = "Morning stock";
    // Edited in minutes through the page's custom row: 180 seconds show as 3.
    std::int32_t m_seconds = 180;
};

// Lies above 65535, the largest 16-bit resource ID, so it cannot coincide with one of those.
constexpr UINT SampleTemplate = 66000;
constexpr const char* SampleCaption = "Field Sample";

enum SampleControl
{
    IDC_SAMPLE_NAME = 1001,
    IDC_SHORT,
    IDC_INT,
    IDC_UNSIGNED,
    IDC_WIDE,
    IDC_UNSIGNED_WIDE,
    IDC_FLOAT,
    IDC_DOUBLE,
    IDC_SHARE,
    IDC_BIN,
    IDC_FLAG,
    IDC_CHOICE_A,
    IDC_CHOICE_B,
    IDC_INDEX,
    IDC_LUGGAGE,
    IDC_NOTES,
    IDC_MINUTES,
};

constexpr DWORD Edit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD DropList = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST;

// The order of the entries matters. A radio group runs from one WS_GROUP control up to the next,
// here from IDC_CHOICE_A to IDC_CHOICE_B, because IDC_INDEX after them carries WS_GROUP through
// DropList. A button placed between them would shift the positions that m_choice stores.
constexpr Resources::DialogControl kSampleControls[] = {
    {IDC_SAMPLE_NAME, "Edit", "", Edit, 0, {7, 7, 100, 12}},
    {IDC_SHORT, "Edit", "", Edit, 0, {7, 21, 100, 12}},
    {IDC_INT, "Edit", "", Edit, 0, {7, 35, 100, 12}},
    {IDC_UNSIGNED, "Edit", "", Edit, 0, {7, 49, 100, 12}},
    {IDC_WIDE, "Edit", "", Edit, 0, {7, 63, 100, 12}},
    {IDC_UNSIGNED_WIDE, "Edit", "", Edit, 0, {7, 77, 100, 12}},
    {IDC_FLOAT, "Edit", "", Edit, 0, {7, 91, 100, 12}},
    {IDC_DOUBLE, "Edit", "", Edit, 0, {7, 105, 100, 12}},
    {IDC_SHARE, "Edit", "", Edit, 0, {7, 119, 100, 12}},
    {IDC_BIN, "Edit", "", Edit, 0, {7, 133, 100, 12}},
    {IDC_FLAG, "Button", "Flag", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0, {120, 7, 60, 10}},
    {IDC_CHOICE_A,
     "Button",
     "A",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON,
     0,
     {120, 21, 60, 10}},
    {IDC_CHOICE_B, "Button", "B", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0, {120, 35, 60, 10}},
    {IDC_INDEX, "ComboBox", "", DropList, 0, {120, 49, 80, 60}},
    {IDC_LUGGAGE, WC_COMBOBOXEX, "", DropList, 0, {120, 63, 80, 60}},
    {IDC_NOTES, "Edit", "", Edit | WS_GROUP, 0, {120, 77, 80, 12}},
    {IDC_MINUTES, "Edit", "", Edit, 0, {120, 91, 80, 12}},
};

constexpr Resources::DialogTemplate kSampleDialogs[] = {
    {SampleTemplate,
     "Sample",
     WS_CHILD | DS_CONTROL | DS_SETFONT,
     0,
     {0, 0, 220, 150},
     {8, "MS Shell Dlg"},
     kSampleControls},
};
const Resources::ResourceTable kSampleTable{"field table tests", kSampleDialogs, {}, {}, nullptr};
// Created during static initialisation, before a test opens the page. It takes kSampleTable and
// must stay below it, because the objects of one source file are initialised in the order of their
// definitions.
const Resources::ResourceRegistrar kSampleRegistrar(kSampleTable);

// The position in this list is the value that is stored: picking "Two" writes 2.
constexpr const char* Indexes[] = {"Zero", "One", "Two"};

class FieldSamplePage : public CKivUIDataClonesPropertyPage
{
public:
    // The 2 and 3 passed to m_shareEdit and m_binEdit match the decimals of the fixed-point
    // members they edit.
    FieldSamplePage()
        : CKivUIDataClonesPropertyPage(SampleTemplate), m_shortEdit(true, false, -1, false),
          m_wideEdit(true, false, -1, false), m_floatEdit(false, true, -1, false), m_doubleEdit(false, true, -1, false),
          m_shareEdit(false, true, 2, false), m_binEdit(false, true, 3, false)
    {
        // Apart from the name and the custom row, a row ties a control to a member of FieldSample.
        // The member's type sets the limits of a number, and a range in the row narrows them, as
        // -1000 to 1000 does for m_short. The custom row brings its own load, exchange and save
        // functions, with m_minutes carrying the value between them; its load reads the first
        // object alone.
        m_fields.Name(IDC_SAMPLE_NAME, m_nameEdit, "Multiple samples")
            .Number(IDC_SHORT, m_shortEdit, &FieldSample::m_short, {-1000, 1000})
            .Number(IDC_INT, m_intEdit, &FieldSample::m_int)
            .Number(IDC_UNSIGNED, m_unsignedEdit, &FieldSample::m_unsigned)
            .Number(IDC_WIDE, m_wideEdit, &FieldSample::m_wide)
            .Number(IDC_UNSIGNED_WIDE, m_unsignedWideEdit, &FieldSample::m_unsignedWide)
            .Number(IDC_FLOAT, m_floatEdit, &FieldSample::m_float)
            .Number(IDC_DOUBLE, m_doubleEdit, &FieldSample::m_double)
            .Number(IDC_SHARE, m_shareEdit, &FieldSample::m_share, {0, 100})
            .Number(IDC_BIN, m_binEdit, &FieldSample::m_bin)
            .Check(IDC_FLAG, &FieldSample::m_flag)
            .Radio(IDC_CHOICE_A, &FieldSample::m_choice)
            .ComboIndex(IDC_INDEX, m_indexCombo, &FieldSample::m_index)
            .ObjectCombo(IDC_LUGGAGE, m_luggageCombo, &FieldSample::m_luggage)
            .Text(IDC_NOTES, m_notesEdit, &FieldSample::m_notes)
            .Custom([this](CObjectFields<FieldSample>::Objects objects,
                           bool) { m_minutes = objects.front()->m_seconds / 60; },
                    [this](CDataExchange* pDX) { DDX_Text(pDX, IDC_MINUTES, m_minutes); },
                    [this](CObjectFields<FieldSample>::Objects objects) {
                        // Writes to all the objects it is handed without asking whether the
                        // minutes were changed: 5 becomes 300 seconds.
                        for (FieldSample* sample : objects)
                            sample->m_seconds = m_minutes * 60;
                    });
    }

    int TransObjectData(CGenericObject* object, int direction) override
    {
        // Serves both ways: the direction decides whether the table reads from the object or
        // writes to it. An object of another class makes the table throw.
        return m_fields.TransObjectData(object, direction);
    }
    // What enable rules read.
    int Choice() const { return m_fields.Value(IDC_CHOICE_A); }
    int Index() const { return m_fields.Value(IDC_INDEX); }
    CTriBool Flag() const { return m_fields.State(IDC_FLAG); }

protected:
    BOOL OnInitDialog() override
    {
        // Has to come first, because it runs the load exchange, which attaches the combo box to
        // its window; AddArray needs that window.
        CKivUIDataClonesPropertyPage::OnInitDialog();
        // Listed after the load exchange chose the sample's profile, which listing shows.
        m_luggageCombo.AddArray(
            GetDocument()->GetProjectDatabase()->GetPool(CSizeProfileLuggage::GetThisSmartTimeClass()));
        m_luggageCombo.Initialise(0);
        // TRUE leaves the initial focus to the dialog manager, as the page sets none itself.
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
        // The combo box has to be attached before it can be filled, and filled before the field
        // table below selects an entry by its index.
        DDX_Control(pDX, IDC_INDEX, m_indexCombo);
        // The exchange runs for loading and again for saving, so the list is filled just when it
        // is empty; otherwise it would grow by three entries with each run.
        if (m_indexCombo.GetCount() == 0)
            for (const char* index : Indexes)
                m_indexCombo.AddString(index);
        m_fields.DoDataExchange(pDX);
    }

private:
    CEdit m_nameEdit;
    CCommonNumberEdit m_shortEdit;
    CCommonNumberEdit m_intEdit;
    CCommonNumberEdit m_unsignedEdit;
    CCommonNumberEdit m_wideEdit;
    CCommonNumberEdit m_unsignedWideEdit;
    CCommonNumberEdit m_floatEdit;
    CCommonNumberEdit m_doubleEdit;
    CCommonNumberEdit m_shareEdit;
    CCommonNumberEdit m_binEdit;
    CCommonComboBox m_indexCombo;
    CCommonGenericObjectComboBoxEx m_luggageCombo;
    CEdit m_notesEdit;
    int m_minutes = 0;
    // Declared last and so destroyed first, while the edits and combo boxes that its rows were
    // given still exist.
    CObjectFields<FieldSample> m_fields;
};

class FieldSampleSheet : public CKivUIDataClonePropertySheet
{
public:
    // m_page is built after the base class but before this body runs, so its address can be handed
    // over here, and the page lives as long as its sheet.
    FieldSampleSheet() : CKivUIDataClonePropertySheet(SampleCaption) { AddPage(&m_page); }

    FieldSamplePage m_page;
};

// An edit of each number kind: what it shows, what the user types, and what the object then holds.
struct NumberCase
{
    int control;
    const char* shown;
    const char* typed;
    // Compares in the member's own type, so a loss in converting the text shows up here.
    std::function<bool(const FieldSample&)> written;
};

// The shown texts are the defaults of FieldSample. Of the typed ones, 4294967295 and
// 18446744073709551615 are the largest unsigned numbers of 32 and 64 bits; a double cannot hold
// the second exactly, so a detour through floating point would change it.
const NumberCase kNumbers[] = {
    {IDC_SHORT, "-12", "-300", [](const FieldSample& s) { return s.m_short == -300; }},
    {IDC_INT, "70000", "2000000000", [](const FieldSample& s) { return s.m_int == 2000000000; }},
    {IDC_UNSIGNED, "4000000000", "4294967295", [](const FieldSample& s) { return s.m_unsigned == 4294967295u; }},
    {IDC_WIDE, "-5000000000", "-9000000000000000000",
     [](const FieldSample& s) { return s.m_wide == -9000000000000000000; }},
    {IDC_UNSIGNED_WIDE, "18000000000000000000", "18446744073709551615",
     [](const FieldSample& s) { return s.m_unsignedWide == 18446744073709551615u; }},
    {IDC_FLOAT, "1.5", "0.25", [](const FieldSample& s) { return s.m_float == 0.25f; }},
    {IDC_DOUBLE, "2.25", "0.001", [](const FieldSample& s) { return s.m_double == 0.001; }},
    {IDC_SHARE, "12.5", "99.99", [](const FieldSample& s) { return s.m_share == Vantel::Utility::FixedPoint2(99.99); }},
    {IDC_BIN, "0.125", "7.001", [](const FieldSample& s) { return s.m_bin == Vantel::Utility::FixedPoint3(7.001); }},
};

class SingleObjectTest : public testing::Test
{
protected:
    // Within the fixture this name hides the window style Edit defined above. The result is the
    // button that ended the sheet, IDOK or IDCANCEL.
    INT_PTR Edit(std::function<void(DialogView&)> script)
    {
        ui.OnDialog(SampleCaption, std::move(script));
        return sheet.DoModal(&factory, nullptr, &sample);
    }
    CSizeProfileLuggage* Luggage(const char* name) { return factory.Find<CSizeProfileLuggage>(name); }

    RecordingDataFactory factory;
    UiDriver ui;
    FieldSampleSheet sheet;
    FieldSample sample;
};

TEST_F(SingleObjectTest, EveryKindShowsTheObjectsValueAndAnUntouchedOkKeepsIt)
{
    sample.SetDescription("Kiosk");
    // Has to come from the factory's project, because the combo box is filled from that project's
    // pool.
    sample.m_luggage = Luggage(SampleProject::HandLuggage);
    EXPECT_EQ(IDOK, Edit([](DialogView& d) {
                  EXPECT_EQ("Kiosk", d.Text(IDC_SAMPLE_NAME));
                  for (const NumberCase& c : kNumbers)
                      EXPECT_EQ(c.shown, d.Text(c.control)) << c.control;
                  EXPECT_TRUE(d.IsChecked(IDC_FLAG));
                  EXPECT_TRUE(d.IsChecked(IDC_CHOICE_B));
                  EXPECT_EQ(0, d.SelectedItem(IDC_INDEX));
                  EXPECT_EQ(SampleProject::HandLuggage,
                            d.Items(IDC_LUGGAGE).at(static_cast<std::size_t>(d.SelectedItem(IDC_LUGGAGE))));
                  EXPECT_EQ("Morning stock", d.Text(IDC_NOTES));
                  EXPECT_EQ("3", d.Text(IDC_MINUTES));
                  d.Ok();
              }));
    // A new sample has the default values, which are also what the edited one held in these fields
    // before the dialog.
    const FieldSample untouched;
    EXPECT_EQ(CString("Kiosk"), sample.GetDescription());
    // OK reads the values back from the text in the edits, so 12.5 here and 18000000000000000000
    // below must survive the way there and back.
    EXPECT_EQ(untouched.m_share, sample.m_share);
    EXPECT_EQ(untouched.m_unsignedWide, sample.m_unsignedWide);
    EXPECT_EQ(Luggage(SampleProject::HandLuggage), sample.m_luggage);
    EXPECT_EQ(untouched.m_seconds, sample.m_seconds);
}

TEST_F(SingleObjectTest, EveryKindWritesWhatTheUserGave)
{
    EXPECT_EQ(IDOK, Edit([](DialogView& d) {
                  d.SetText(IDC_SAMPLE_NAME, "Kiosk");
                  // The edits are all filled before a single OK, so a row that wrote to another
                  // row's member would fail the checks below.
                  for (const NumberCase& c : kNumbers)
                      d.SetText(c.control, c.typed);
                  d.Uncheck(IDC_FLAG);
                  d.Click(IDC_CHOICE_A);
                  d.SelectItem(IDC_INDEX, "Two");
                  d.SelectItem(IDC_LUGGAGE, SampleProject::WheeledCases);
                  d.SetText(IDC_NOTES, "Evening stock");
                  d.SetText(IDC_MINUTES, "5");
                  d.Ok();
              }));
    EXPECT_EQ(CString("Kiosk"), sample.GetDescription());
    for (const NumberCase& c : kNumbers)
        EXPECT_TRUE(c.written(sample)) << c.control;
    EXPECT_FALSE(sample.m_flag);
    EXPECT_EQ(0, sample.m_choice);
    EXPECT_EQ(2, sample.m_index);
    // Compared by address: the sample has to point to the project's own profile and not to a copy.
    EXPECT_EQ(Luggage(SampleProject::WheeledCases), sample.m_luggage);
    EXPECT_EQ(CString("Evening stock"), sample.m_notes);
    EXPECT_EQ(300, sample.m_seconds);
}

TEST_F(SingleObjectTest, EnableRulesReadTheValuesAsTheControlsShowThem)
{
    FieldSamplePage& page = sheet.m_page;
    EXPECT_EQ(IDCANCEL, Edit([&page](DialogView& d) {
                  EXPECT_EQ(1, page.Choice());
                  EXPECT_EQ(0, page.Index());
                  EXPECT_EQ(CTriBool::e_true, page.Flag().Get());
                  // From here on screen and object differ: the sample still has choice 1, while
                  // the page's getters must give what the controls show.
                  d.Click(IDC_CHOICE_A);
                  d.SelectItem(IDC_INDEX, "Two");
                  d.Uncheck(IDC_FLAG);
                  EXPECT_EQ(0, page.Choice());
                  EXPECT_EQ(2, page.Index());
                  EXPECT_EQ(CTriBool::e_false, page.Flag().Get());
                  d.Cancel();
              }));
    EXPECT_EQ(1, sample.m_choice) << "Cancel writes nothing";
}

// A number beyond its row's range, or its type's, is refused with the standard prompt and focus on its edit.
struct RefusedNumberCase
{
    const char* name;
    int control;
    const char* typed;
    const char* prompt;
};

// 1001 fits a short but not its row. 40000 exceeds 32767, the largest short, and the prompt then
// names no range. 18446744073709551616 is one more than 64 unsigned bits can hold. IDC_BIN has no
// range in its row, so the prompt gives that of its type, a 32-bit count of thousandths:
// 2147483647 / 1000 is 2147483.647.
const RefusedNumberCase kRefusedNumbers[] = {
    {"ShortBeyondItsRange", IDC_SHORT, "1001", "Please enter an integer between -1000 and 1000."},
    {"ShortBeyondItsType", IDC_SHORT, "40000", "Please enter an integer."},
    {"UnsignedWideBeyondItsType", IDC_UNSIGNED_WIDE, "18446744073709551616", "Please enter a positive integer."},
    {"ShareAboveItsRange", IDC_SHARE, "100.01", "Please enter a number between 0 and 100."},
    {"BinFarBeyondItsType", IDC_BIN, "99999999999", "Please enter a number between -2147483.648 and 2147483.647."},
};

class RefusedNumberTest : public SingleObjectTest, public testing::WithParamInterface<RefusedNumberCase>
{
};

TEST_P(RefusedNumberTest, KeepsThePageOpenOnTheFieldAndWritesNothing)
{
    const RefusedNumberCase& c = GetParam();
    ui.ExpectMessageBox(c.prompt);
    EXPECT_EQ(IDCANCEL, Edit([&c](DialogView& d) {
                  // A valid change to another field, so that the check of m_notes at the end can
                  // tell whether the refused OK saved part of the page.
                  d.SetText(IDC_NOTES, "Evening stock");
                  d.SetText(c.control, c.typed);
                  d.Ok();
                  ASSERT_TRUE(d.IsOpen());
                  EXPECT_TRUE(d.HasFocus(c.control));
                  // The refused OK left the sheet open, so the script closes it this way and
                  // DoModal returns IDCANCEL.
                  d.Cancel();
              }));
    EXPECT_EQ(CString("Morning stock"), sample.m_notes);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedNumberTest, testing::ValuesIn(kRefusedNumbers),
                         [](const testing::TestParamInfo<RefusedNumberCase>& info) { return info.param.name; });

TEST(ObjectFields, RefusesObjectsOfAnotherClassAndControlsWithoutARow)
{
    // The page has no window here, so the class check has to work from the object alone.
    FieldSamplePage page;
    RecordingDataFactory factory;
    try {
        page.TransObjectData(factory.Find<Delay_Point>(SampleProject::TicketBarriers), e_objectIntoPages);
        // Reached if nothing was thrown; without it the test would pass although the object was
        // accepted.
        FAIL() << "no exception";
    } catch (const Vantel::Exception::StandardException& e) {
        EXPECT_EQ("CObjectFields::TransObjectData", e.GetFunction());
        // The message quotes the object's description, so the text depends on which object was
        // passed in.
        EXPECT_EQ("\"Ticket Barriers\" is not of the page's class", e.GetMessage());
    }
    // A table without rows, unlike the page's own, which does have one for IDC_FLAG.
    CObjectFields<FieldSample> fields;
    EXPECT_THROW(fields.State(IDC_FLAG), Vantel::Exception::StandardException);
}

} // namespace
