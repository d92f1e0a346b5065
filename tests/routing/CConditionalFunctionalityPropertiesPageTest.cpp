// The condition page as the node test sheet shows it: the kind chosen by two radios, a written condition that does
// not compile or a missing named condition refused on OK, an untouched condition left as it was, and a group of
// nodes whose conditions are of mixed kinds or name different conditions.

#include "routing/CConditionalFunctionalityPropertiesPage.h"

#include "platform/kivora/CAvailabilityManager.h"
#include "platform/kivora/CConditionStruct.h"
#include "platform/kivora/CKivNamedCondition.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinMessageBox.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/ConditionEditor.h"
#include "tests/routing/NodeSheetTab.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using namespace Resources::Control;
using KivoraTest::RecordingDataFactory;
using KivoraTest::SampleProject;

// Runs the condition tab through scripted sheet sessions and then reads the nodes' condition
// objects to see what OK or Cancel left there. A test first queues the message boxes it expects on
// the driver, because the script's own press of OK brings them up while the sheet is still open.
// It then passes a script to Edit for one node or EditBoth for the group, and gets back the result
// the sheet closed with. The fixture gives the desk a written condition, which several tests use
// to show that choosing a named one does not erase the text.
const char* const LocalInvalid =
    "The local condition field is empty or has an invalid syntax. Please review the condition.";
const char* const NamedMissing = "The named condition field is empty. Please select a condition object to use.";
const char* const UnifyQuestion =
    "The group edited objects had different condition types. Do you wish to make all of them the same condition type?";
// Follows UnifyQuestion when the answer is no; the sheet then stays open with both radios cleared.
const char* const KeepUndefined =
    "Sorry but in order to respect the original object types the condition type have to remain undefined.";
const char* const Counted = "[Concourse Count::Count Inside > 5]";

class CConditionalFunctionalityPropertiesPageTest : public testing::Test
{
protected:
    // Puts both nodes in the same state, condition in use and a period of 60 to 600, so nothing
    // set here makes them differ as a group. The written condition goes to the desk alone.
    CConditionalFunctionalityPropertiesPageTest()
    {
        // The condition counts only while the availability uses it.
        for (Delay_Point* point : {&barriers, &desk}) {
            point->GetAvailabilityManager()->m_usesCondition = true;
            point->GetAvailabilityManager()->SetMinimumActivityPeriod(60);
            point->GetAvailabilityManager()->SetMaximumActivityPeriod(600);
        }
        Condition(desk).SetConditionStringForDialog(Counted);
    }

    // Returns the node's live condition by reference, so a test can prepare the node through it
    // and afterwards read what the sheet stored.
    static CConditionStruct& Condition(Delay_Point& point) { return point.GetAvailabilityManager()->GetCondition(); }
    CKivNamedCondition* Named(const char* name) { return factory.Find<CKivNamedCondition>(name); }

    // The script runs while the sheet is open, and the result is the button that finally closed
    // it. An OK that the page refuses does not end the session.
    INT_PTR Edit(Delay_Point& point, const std::function<void(DialogView&)>& script)
    {
        return KivoraTest::EditOnTab(factory, ui, point, "Condition", script);
    }
    INT_PTR EditBoth(const std::function<void(DialogView&)>& script)
    {
        return KivoraTest::EditOnTab(factory, ui, {&barriers, &desk}, "Condition", script);
    }

    // The two node references below are initialised from the factory, so it has to be declared
    // before them.
    RecordingDataFactory factory;
    UiDriver ui;
    Delay_Point& barriers = *factory.Find<Delay_Point>(SampleProject::TicketBarriers);
    Delay_Point& desk = *factory.Find<Delay_Point>(SampleProject::InformationDesk);
};

// One session holds both attempts: the first OK brings the single expected message box, and the
// second, after the correction, closes the sheet with IDOK.
TEST_F(CConditionalFunctionalityPropertiesPageTest, AWrittenConditionThatDoesNotCompileIsRefusedUntilCorrected)
{
    ui.ExpectMessageBox(LocalInvalid).Flags(MB_ICONSTOP);
    EXPECT_EQ(IDOK, Edit(desk, [](DialogView& d) {
                  EXPECT_TRUE(d.IsChecked(IDC_CONDITION_USE_LOCAL));
                  EXPECT_FALSE(d.IsEnabled(IDC_CONDITION_NAMED_LIST));
                  EXPECT_EQ(Counted, d.Text(IDC_CONDITION_SCRIPT));
                  // The value and the closing bracket are missing, so the text cannot compile.
                  d.SetText(IDC_CONDITION_SCRIPT, "[Concourse Count::Count Inside >");
                  d.Ok();
                  // A failed ASSERT leaves only this lambda, which keeps the remaining steps from
                  // driving a sheet that has already closed.
                  ASSERT_TRUE(d.IsOpen());
                  EXPECT_EQ("Condition", d.Tabs()[static_cast<std::size_t>(d.SelectedTab())]);
                  // Typing adds to the text in the field: "[Concourse Count::Count Inside >" and "
                  // 9]" together give the condition checked after the sheet closes.
                  d.Type(IDC_CONDITION_SCRIPT, " 9]");
                  d.Ok();
              }));
    EXPECT_EQ(CString("[Concourse Count::Count Inside > 9]"), Condition(desk).GetConditionStringForDialog());
    // The compiled terms exist only because the corrected text was stored; the same node has none
    // after an OK without edits, as AnUntouchedConditionIsNotWrittenBack shows.
    EXPECT_EQ(3u, Condition(desk).GetCondition(false).size());
    EXPECT_FALSE(Condition(desk).m_usesNamedCondition);
}

// The compiler refuses an empty condition, so the page does too.
TEST_F(CConditionalFunctionalityPropertiesPageTest, AnEmptyWrittenConditionIsRefused)
{
    ui.ExpectMessageBox(LocalInvalid).Flags(MB_ICONSTOP);
    EXPECT_EQ(IDCANCEL, Edit(desk, [](DialogView& d) {
                  d.SetText(IDC_CONDITION_SCRIPT, "");
                  // The status already reports the empty text before OK is pressed, so the user is
                  // told without a message box.
                  EXPECT_EQ("The condition cannot be empty", d.Text(IDC_CONDITION_STATUS));
                  d.Ok();
                  ASSERT_TRUE(d.IsOpen());
                  d.Cancel();
              }));
    EXPECT_EQ(CString(Counted), Condition(desk).GetConditionStringForDialog());
}

TEST_F(CConditionalFunctionalityPropertiesPageTest, AnUntouchedConditionIsNotWrittenBack)
{
    // Stored again, the text would be compiled into terms.
    ASSERT_TRUE(Condition(desk).GetCondition(false).empty());
    EXPECT_EQ(IDOK, Edit(desk, [](DialogView& d) { d.Ok(); }));
    EXPECT_TRUE(Condition(desk).GetCondition(false).empty());
    EXPECT_EQ(CString(Counted), Condition(desk).GetConditionStringForDialog());
}

TEST_F(CConditionalFunctionalityPropertiesPageTest, ChoosingConditionObjectAsksForOneAndStoresIt)
{
    ui.ExpectMessageBox(NamedMissing).Flags(MB_ICONSTOP);
    EXPECT_EQ(IDOK, Edit(desk, [](DialogView& d) {
                  // Switching the radio swaps the two inputs at once: the list becomes usable and
                  // the script field is disabled.
                  d.Click(IDC_CONDITION_USE_NAMED);
                  EXPECT_TRUE(d.IsEnabled(IDC_CONDITION_NAMED_LIST));
                  EXPECT_FALSE(d.IsEnabled(IDC_CONDITION_SCRIPT));
                  d.Ok();
                  ASSERT_TRUE(d.IsOpen());
                  const HWND list = d.Control(IDC_CONDITION_NAMED_LIST);
                  // A combo box may hand the focus to a child window of its own, so either the
                  // list or a child of it counts.
                  EXPECT_TRUE(GetFocus() == list || IsChild(list, GetFocus())) << "the list has the focus";
                  d.SelectItem(IDC_CONDITION_NAMED_LIST, SampleProject::PlatformBusy);
                  d.Ok();
              }));
    EXPECT_TRUE(Condition(desk).m_usesNamedCondition);
    // Compares pointers: the node must refer to the project's own condition object, not to another
    // one of the same name.
    EXPECT_EQ(Named(SampleProject::PlatformBusy), Condition(desk).m_namedCondition.Get());
    EXPECT_EQ(CString(Counted), Condition(desk).GetConditionStringForDialog()) << "the written one is kept";
}

TEST_F(CConditionalFunctionalityPropertiesPageTest, AMixedGroupOpensWithNoKindAndAsksBeforeMakingThemOne)
{
    // Makes the group mixed: the barriers use a named condition while the desk keeps its written
    // one. It is done once, before the loop, because both cases end in Cancel and leave the nodes
    // unchanged.
    Condition(barriers).SetCondition(Named(SampleProject::ConcourseCrowded));
    struct Case
    {
        const char* name;
        int answer;
        // The message that follows the answer. Both answers end in a refusal, so the sheet is
        // still open afterwards.
        const char* reaction;
        bool radiosCleared;
    };
    const Case cases[] = {{"no keeps the kinds undefined", IDNO, KeepUndefined, true},
                          {"yes asks for the written condition", IDYES, LocalInvalid, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The question has to be queued before the reaction, as the page shows them in that order
        // during one press of OK.
        ui.ExpectMessageBox(UnifyQuestion).Flags(MB_YESNO | MB_ICONINFORMATION).Answer(c.answer);
        ui.ExpectMessageBox(c.reaction).Flags(MB_ICONSTOP);
        EXPECT_EQ(IDCANCEL, EditBoth([&c](DialogView& d) {
                      EXPECT_FALSE(d.IsChecked(IDC_CONDITION_USE_NAMED));
                      EXPECT_FALSE(d.IsChecked(IDC_CONDITION_USE_LOCAL));
                      // With neither radio set the page behaves as for a written condition: the
                      // list is disabled and the script field is open.
                      EXPECT_FALSE(d.IsEnabled(IDC_CONDITION_NAMED_LIST));
                      EXPECT_TRUE(d.IsEnabled(IDC_CONDITION_SCRIPT));
                      d.Click(IDC_CONDITION_USE_LOCAL);
                      d.Ok();
                      ASSERT_TRUE(d.IsOpen());
                      // After no the radio just clicked is cleared again, so the kinds are
                      // undefined as at the start; after yes it stays checked and only the missing
                      // text holds up OK.
                      EXPECT_EQ(!c.radiosCleared, d.IsChecked(IDC_CONDITION_USE_LOCAL));
                      d.Cancel();
                  }));
        EXPECT_TRUE(Condition(barriers).m_usesNamedCondition);
        EXPECT_FALSE(Condition(desk).m_usesNamedCondition);
    }
}

TEST_F(CConditionalFunctionalityPropertiesPageTest, AGroupShowsTheNamedConditionItSharesAndWritesOnlyAPick)
{
    struct Case
    {
        const char* name;
        const char* deskCondition;
        // Empty when the nodes name different conditions, since the list then has no single one to
        // show.
        const char* shown;
        const char* picked; // null: OK untouched
        const char* barriersAfter;
        const char* deskAfter;
    };
    // In the last case the barriers start with ConcourseCrowded and the desk with PlatformBusy;
    // picking PlatformBusy writes it to both. In the case before it nothing is picked, and OK
    // leaves the two different conditions in place.
    const Case cases[] = {
        {"shared, untouched", SampleProject::ConcourseCrowded, SampleProject::ConcourseCrowded, nullptr,
         SampleProject::ConcourseCrowded, SampleProject::ConcourseCrowded},
        {"different, untouched", SampleProject::PlatformBusy, "", nullptr, SampleProject::ConcourseCrowded,
         SampleProject::PlatformBusy},
        {"different, one picked", SampleProject::PlatformBusy, "", SampleProject::PlatformBusy,
         SampleProject::PlatformBusy, SampleProject::PlatformBusy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both nodes are set anew for each case, because an OK in an earlier case may have changed
        // them.
        Condition(barriers).SetCondition(Named(SampleProject::ConcourseCrowded));
        Condition(desk).SetCondition(Named(c.deskCondition));
        EXPECT_EQ(IDOK, EditBoth([&c](DialogView& d) {
                      // Both nodes use a named condition, so the kind is known even where the
                      // conditions themselves differ.
                      EXPECT_TRUE(d.IsChecked(IDC_CONDITION_USE_NAMED));
                      EXPECT_EQ(c.shown, d.Text(IDC_CONDITION_NAMED_LIST));
                      if (c.picked != nullptr) d.SelectItem(IDC_CONDITION_NAMED_LIST, c.picked);
                      d.Ok();
                  }));
        EXPECT_EQ(Named(c.barriersAfter), Condition(barriers).m_namedCondition.Get());
        EXPECT_EQ(Named(c.deskAfter), Condition(desk).m_namedCondition.Get());
        EXPECT_EQ(CString(Counted), Condition(desk).GetConditionStringForDialog());
    }
}

} // namespace
