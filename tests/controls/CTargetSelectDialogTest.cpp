// The "Targets" page as a person uses it in a host's sheet: the kind filter, the chosen and available lists, the
// buttons and keys that move targets, the heading choice, and the chosen targets of the opening restored on Cancel.

#include "controls/CTargetSelectDialog.h"

#include "framework/CKivUIDataClonePropertySheet.h"
#include "platform/kivora/CModelQueue.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Exit.h"
#include "platform/kivora/Focal_Node.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "resources/tables/TargetSelectDialog.h"
#include "tests/support/NameOnlySheet.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::SampleProject;
using Names = std::vector<std::string>;

// Run opens the page in a sheet and plays a script on it; Chosen then reads what the page kept.
// The page belongs to the fixture and not to Run, so its choices outlive the sheet and one test
// can show the same page twice.
class CTargetSelectDialogTest : public testing::Test
{
protected:
    CGenericObject* Object(const CSmartTimeClass& smartClass, const char* name)
    {
        return factory.Database().GetPool(&smartClass)->Find(CString(name));
    }
    // Inside the class this method hides the type of the same name. The type is still found in
    // front of "::", where the language looks up types and namespaces but no functions.
    CGenericObject* Exit(const char* name) { return Object(Exit::classExit, name); }

    // Opens the page in a sheet of its own (with a second page when asked), starting with the targets chosen unless
    // told to keep the page's, runs the script on it and closes the sheet as the script leaves it; answers the
    // sheet's result.
    INT_PTR Run(const std::vector<CGenericObject*>& chosen, const std::function<void(DialogView&)>& script,
                bool secondPage = false, bool setChosen = true)
    {
        CKivUIDataClonePropertySheet sheet("Targets");
        sheet.AddPage(&page);
        KivoraTest::NameOnlyPage other;
        if (secondPage) sheet.AddPage(&other);
        CGenericObjectArray targets;
        for (CGenericObject* target : chosen)
            targets.Add(target);
        // Has to happen before the sheet opens, because the page shows these targets from the
        // start and goes back to them on Cancel. Leaving the call out keeps whatever an earlier
        // run chose.
        if (setChosen) page.SetChosenTargets(targets);
        UiDriver ui;
        ui.OnDialog("Targets", script);
        CGenericObjectArray none;
        return sheet.DoModal(&factory, nullptr, none);
    }
    // Reads the page and not the list box, so it works after the sheet has closed and shows what a
    // host would get.
    Names Chosen() const
    {
        Names names;
        for (const CGenericObject* target : page.GetChosenTargets())
            names.emplace_back(target->GetDescription().GetString());
        return names;
    }

    KivoraTest::RecordingDataFactory factory;
    CTargetSelectDialog page;
};

TEST_F(CTargetSelectDialogTest, OpensOnTheExitsLessThoseChosenWithNoHeadingChoice)
{
    EXPECT_EQ(
        IDOK,
        Run({Exit(SampleProject::NorthExit), Object(Focal_Node::classFocal_Node, SampleProject::PlatformFocus)},
            [](DialogView& d) {
                EXPECT_EQ((Names{"Exits", "Nodes", "Queues", "Delays"}), d.Items(IDC_TARGET_FILTER));
                EXPECT_EQ(0, d.SelectedItem(IDC_TARGET_FILTER));
                // The chosen list mixes kinds: the focal node is listed although the filter stands
                // on exits. The available list follows the filter and leaves out the north exit,
                // which is already chosen.
                EXPECT_EQ((Names{SampleProject::NorthExit, SampleProject::PlatformFocus}), d.Items(IDC_TARGET_CHOSEN));
                EXPECT_EQ((Names{SampleProject::SouthExit, SampleProject::TaxiRankExit}),
                          d.Items(IDC_TARGET_AVAILABLE));
                EXPECT_FALSE(d.IsChecked(IDC_TARGET_HEADING_FOR));
                EXPECT_FALSE(d.IsChecked(IDC_TARGET_ALL_EXCEPT));
                d.Ok();
            }));
    EXPECT_EQ(CTargetSelectDialog::e_noChoice, page.GetHeadingChoice()) << "untouched radios stay unchosen";
    EXPECT_EQ((Names{SampleProject::NorthExit, SampleProject::PlatformFocus}), Chosen());
    EXPECT_TRUE(factory.Calls().empty()) << "the page writes nothing into the project";
}

// One exit, one node and one delay are chosen, so each of these kinds is short of one target,
// while no queue is chosen and all three stay available.
TEST_F(CTargetSelectDialogTest, KindFilterShowsThatKindLessTheChosen)
{
    struct Case
    {
        const char* kind;
        Names available;
    };
    const Case cases[] = {
        {"Nodes", {SampleProject::ConcourseFocus}},
        {"Queues", {SampleProject::TicketQueueA, SampleProject::TicketQueueB, SampleProject::TicketQueueC}},
        {"Delays", {SampleProject::InformationDesk}},
        {"Exits", {SampleProject::SouthExit, SampleProject::TaxiRankExit}},
    };
    Run({Exit(SampleProject::NorthExit), Object(Focal_Node::classFocal_Node, SampleProject::PlatformFocus),
         Object(Delay_Point::classDelay_Point, SampleProject::TicketBarriers)},
        [&](DialogView& d) {
            // The filter changes while the page stays open, and "Exits" comes last so that going
            // back to the opening kind is covered too.
            for (const Case& c : cases) {
                SCOPED_TRACE(c.kind);
                d.SelectItem(IDC_TARGET_FILTER, c.kind);
                EXPECT_EQ(c.available, d.Items(IDC_TARGET_AVAILABLE));
            }
            d.Ok();
        });
}

TEST_F(CTargetSelectDialogTest, TargetsMoveByButtonsDragAndDeleteKeyAndTheHeadingIsTheUsersChoice)
{
    EXPECT_EQ(
        IDOK, Run({}, [](DialogView& d) {
            d.Click(IDC_TARGET_CHOOSE_ALL);
            EXPECT_EQ((Names{SampleProject::NorthExit, SampleProject::SouthExit, SampleProject::TaxiRankExit}),
                      d.Items(IDC_TARGET_CHOSEN));
            EXPECT_TRUE(d.Items(IDC_TARGET_AVAILABLE).empty());
            // Changing the filter leaves the chosen exits where they are. Release all then empties
            // the chosen list, but the exits do not show up among the available queues.
            d.SelectItem(IDC_TARGET_FILTER, "Queues");
            d.Click(IDC_TARGET_RELEASE_ALL);
            EXPECT_TRUE(d.Items(IDC_TARGET_CHOSEN).empty());
            EXPECT_EQ((Names{SampleProject::TicketQueueA, SampleProject::TicketQueueB, SampleProject::TicketQueueC}),
                      d.Items(IDC_TARGET_AVAILABLE))
                << "only the kind shown comes back into view";

            // Queue B is dragged before queue A, so the chosen list holds both and C is left.
            // Deleting B then leaves A chosen.
            d.DragItem(IDC_TARGET_AVAILABLE, SampleProject::TicketQueueB, IDC_TARGET_CHOSEN);
            d.DragItem(IDC_TARGET_AVAILABLE, SampleProject::TicketQueueA, IDC_TARGET_CHOSEN);
            EXPECT_EQ((Names{SampleProject::TicketQueueC}), d.Items(IDC_TARGET_AVAILABLE)) << "a drag moves";
            d.SelectItem(IDC_TARGET_CHOSEN, SampleProject::TicketQueueB);
            d.PressKey(VK_DELETE);
            EXPECT_EQ((Names{SampleProject::TicketQueueA}), d.Items(IDC_TARGET_CHOSEN));
            // A released target goes to the end of the available list and not back to its old
            // place, hence C before B.
            EXPECT_EQ((Names{SampleProject::TicketQueueC, SampleProject::TicketQueueB}), d.Items(IDC_TARGET_AVAILABLE));

            d.Click(IDC_TARGET_ALL_EXCEPT);
            d.Ok();
        }));
    EXPECT_EQ(CTargetSelectDialog::e_allExceptHeadingForTargets, page.GetHeadingChoice());
    EXPECT_EQ((Names{SampleProject::TicketQueueA}), Chosen());
}

TEST_F(CTargetSelectDialogTest, PageShownAgainOffersEachKindOnceAndKeepsTheChoice)
{
    const auto chooseQueues = [](DialogView& d) {
        d.SelectItem(IDC_TARGET_FILTER, "Queues");
        d.Click(IDC_TARGET_CHOOSE_ALL);
        d.Ok();
    };
    // The second showing proves nothing unless the first one ended with OK and kept its queues, so
    // a failure stops the test.
    ASSERT_EQ(IDOK, Run({}, chooseQueues));
    // The empty list passed here is ignored, because the last argument tells Run to keep the
    // page's targets. With the default it would clear the three queues before the page opened.
    EXPECT_EQ(IDOK, Run(
                        {},
                        [](DialogView& d) {
                            EXPECT_EQ((Names{"Exits", "Nodes", "Queues", "Delays"}), d.Items(IDC_TARGET_FILTER));
                            EXPECT_EQ((Names{SampleProject::TicketQueueA, SampleProject::TicketQueueB,
                                             SampleProject::TicketQueueC}),
                                      d.Items(IDC_TARGET_CHOSEN));
                            d.Ok();
                        },
                        false, false));
}

TEST_F(CTargetSelectDialogTest, CancelRestoresTheTargetsChosenWhenThePageOpened)
{
    // Leaving the page for the other one saves its lists before the user cancels.
    EXPECT_EQ(IDCANCEL, Run(
                            {Exit(SampleProject::SouthExit)},
                            [](DialogView& d) {
                                d.Click(IDC_TARGET_RELEASE_ALL);
                                d.Click(IDC_TARGET_HEADING_FOR);
                                // Index 1 is the second page, which exists because this run asks
                                // for it with the first of the two flags.
                                d.SelectTab(1);
                                d.Cancel();
                            },
                            true));
    // The released exit is back, so Cancel undoes even a change that the page had already saved
    // when it was left.
    EXPECT_EQ((Names{SampleProject::SouthExit}), Chosen());
}

} // namespace
