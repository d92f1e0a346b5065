// What the data-clones editor hands the host: Apply and OK write exactly the changed, new and deleted objects, in
// the order of the editor's records, as one step by the continue-step flags; Cancel writes nothing; protected
// objects and refused commits write nothing of their own. Driven through the UI driver on the recording factory.

#include "framework/CKivUIDataClonesDialog.h"

#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Exit.h"
#include "platform/win/WinMessageBox.h"
#include "resources/tables/DataClonesEditor.h"
#include "tests/support/DataClonesEditorTest.h"
#include "tests/support/DelayPointTestSheet.h"
#include "tests/support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace KivoraTest::DelayPointTest;
using namespace Resources::Control;
using KivoraTest::DelayPointTestSheet;
using KivoraTest::SampleProject;
using testing::ElementsAre;
using testing::IsEmpty;

// Both refusals in the duplicate-name test, by Apply and by OK, must show this same text.
constexpr const char* DuplicateNames =
    "There are duplicate names in the object list. Please rename or delete duplicate objects before proceeding.";

// Gives the tests an editor whose delay points have a page sheet to edit in. The protected-object
// suite below derives from it, so a change to the registration or to SetCapacity reaches both
// suites.
class CKivUIDataClonesDialogCommitTest : public KivoraTest::DataClonesEditorTest<>
{
protected:
    CKivUIDataClonesDialogCommitTest() { Register<DelayPointTestSheet>(Delay_Point::GetThisSmartTimeClass()); }

    // Selects before typing, because the text goes to whichever object the pages show at that
    // moment. The point stays selected afterwards, and later steps such as Delete act on that
    // selection.
    static void SetCapacity(DialogView& d, const char* point, const char* capacity)
    {
        d.SelectItem(IDC_CLONES_LIST, point);
        d.SetText(IDC_CAPACITY, capacity);
    }
};

// The second argument of BeginModifyObject is the continue-step flag. The first write carries
// false and opens the step, the next carries true and joins it, so the two edits form one step.
TEST_F(CKivUIDataClonesDialogCommitTest, OkWritesTheChangedObjectsInRecordOrderAsOneStep)
{
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [](DialogView& d) {
        // The second record is edited first on purpose: if the commit followed the order of
        // editing, Information Desk would come out ahead of Ticket Barriers and the expectation
        // below would fail.
        SetCapacity(d, SampleProject::InformationDesk, "7");
        SetCapacity(d, SampleProject::TicketBarriers, "55");
        d.Ok();
    });
    // Open runs the handler given to OnDialog and returns the dialog's result, so the handler has
    // to be set up before this call.
    EXPECT_EQ(IDOK, Open());
    EXPECT_TRUE(editor.IsCommitted());
    // Records follow the database's order, whatever order the user edited in.
    EXPECT_THAT(Writes(), ElementsAre("BeginModifyObject(\"Ticket Barriers\", false, null, true)",
                                      "EndModifyObject(\"Ticket Barriers\")",
                                      "BeginModifyObject(\"Information Desk\", true, null, true)",
                                      "EndModifyObject(\"Information Desk\")"));
    // Read from the project's objects, not the editor's copies, so these values show that the
    // commit arrived.
    EXPECT_EQ(55, Point(SampleProject::TicketBarriers).m_capacity);
    EXPECT_EQ(7, Point(SampleProject::InformationDesk).m_capacity);
}

TEST_F(CKivUIDataClonesDialogCommitTest, NewModifiedAndDeletedObjectsAreWrittenInRecordOrder)
{
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [](DialogView& d) {
        // The first new object gets the name Delay Point #001, and its record comes after the
        // existing ones. That is why its AddObject is the last write expected below.
        d.Click(IDC_CLONES_NEW);
        SetCapacity(d, SampleProject::TicketBarriers, "55");
        d.SelectItem(IDC_CLONES_LIST, SampleProject::InformationDesk);
        d.Click(IDC_CLONES_DELETE);
        // Made and deleted in the editor: the host never hears of it.
        d.Click(IDC_CLONES_NEW);
        // No selection is needed before this Delete, because New leaves the new object selected.
        // The query naming Delay Point #002 confirms which object it hit.
        d.Click(IDC_CLONES_DELETE);
        d.Ok();
    });
    EXPECT_EQ(IDOK, Open());
    // Both deletions appear as queries ahead of the writes, but RemoveObject follows for
    // Information Desk alone: Delay Point #002 never was in the project, so nothing is added or
    // removed for it. Among the writes, the modification opens the step with false, and the
    // removal and the addition continue it with true.
    EXPECT_THAT(Writes(), ElementsAre("QueryDeleteObject(\"Information Desk\", true, &false)",
                                      "QueryDeleteObject(\"Delay Point #002\", true, &false)",
                                      "BeginModifyObject(\"Ticket Barriers\", false, null, true)",
                                      "EndModifyObject(\"Ticket Barriers\")",
                                      "RemoveObject(\"Information Desk\", true, null, true)",
                                      "AddObject(\"Delay Point #001\", true, null, true, true)"));
    EXPECT_EQ(nullptr, factory.Find<Delay_Point>(SampleProject::InformationDesk));
    ASSERT_NE(nullptr, factory.Find<Delay_Point>("Delay Point #001"));
    EXPECT_EQ(nullptr, factory.Find<Delay_Point>("Delay Point #002"));
}

TEST_F(CKivUIDataClonesDialogCommitTest, ADeletionTheProjectNowProtectsIsReportedAndTheRestIsWritten)
{
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [this](DialogView& d) {
        d.SelectItem(IDC_CLONES_LIST, SampleProject::InformationDesk);
        d.Click(IDC_CLONES_DELETE);
        SetCapacity(d, SampleProject::TicketBarriers, "55");
        // Protection is set after the deletion was accepted in the editor, so it is the commit
        // that has to find it. Set any earlier, the Delete click would meet a protected object and
        // another path would be tested.
        Point(SampleProject::InformationDesk).SetSystemImmutable(true);
        ui.ExpectMessageBox("Element \"Information Desk\" is protected from deletion. Operation cancelled.")
            .Caption("Error")
            .Flags(MB_ICONEXCLAMATION);
        d.Ok();
    });
    // The refused deletion does not hold the dialog open: after the message OK still ends with
    // IDOK and the other change is written.
    EXPECT_EQ(IDOK, Open());
    // The refused deletion leaves its query but no RemoveObject, and the modification still opens
    // the step with false.
    EXPECT_THAT(Writes(), ElementsAre("QueryDeleteObject(\"Information Desk\", true, &false)",
                                      "BeginModifyObject(\"Ticket Barriers\", false, null, true)",
                                      "EndModifyObject(\"Ticket Barriers\")"));
    EXPECT_NE(nullptr, factory.Find<Delay_Point>(SampleProject::InformationDesk));
}

TEST_F(CKivUIDataClonesDialogCommitTest, ACopyEditedBackToItsOriginalIsNotWritten)
{
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [](DialogView& d) {
        SetCapacity(d, SampleProject::TicketBarriers, "55");
        SetCapacity(d, SampleProject::InformationDesk, "7");
        // Ticket Barriers goes from 40 to 55 and back to 40. The copy then equals its original, so
        // having been touched is not enough to make it a change.
        SetCapacity(d, SampleProject::TicketBarriers, "40");
        d.Ok();
    });
    EXPECT_EQ(IDOK, Open());
    // Information Desk carries true when it follows Ticket Barriers, but false here: the skipped
    // record takes no part in the step, so the first object really written opens it.
    EXPECT_THAT(Writes(), ElementsAre("BeginModifyObject(\"Information Desk\", false, null, true)",
                                      "EndModifyObject(\"Information Desk\")"));
}

TEST_F(CKivUIDataClonesDialogCommitTest, CancelWritesNothing)
{
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [](DialogView& d) {
        SetCapacity(d, SampleProject::TicketBarriers, "55");
        SetCapacity(d, SampleProject::InformationDesk, "7");
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
    EXPECT_FALSE(editor.IsCommitted());
    EXPECT_THAT(Writes(), IsEmpty());
    EXPECT_EQ(40, Point(SampleProject::TicketBarriers).m_capacity);
}

TEST_F(CKivUIDataClonesDialogCommitTest, ApplyWritesAndGoesOnWithFreshCopiesAtTheSamePosition)
{
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [this](DialogView& d) {
        SetCapacity(d, SampleProject::TicketBarriers, "55");
        d.Click(IDC_CLONES_APPLY);
        // Checked while the dialog is still open, since Apply counts as a commit without closing
        // it.
        EXPECT_TRUE(editor.IsCommitted());
        EXPECT_EQ(SampleProject::TicketBarriers, d.ItemText(IDC_CLONES_LIST, d.SelectedItem(IDC_CLONES_LIST), 0));
        EXPECT_EQ("55", d.Text(IDC_CAPACITY));
        // The object in the pages is a copy, and GetObjectOriginal leads from it to the project's
        // object. Comparing addresses shows that the copy made after Apply is tied to the real
        // object and not to a leftover of the first round.
        EXPECT_EQ(&Point(SampleProject::TicketBarriers), editor.GetObjectOriginal(editor.GetObject()));
        // The fresh copies equal the committed objects: a second Apply has nothing to write.
        factory.ClearCalls();
        d.Click(IDC_CLONES_APPLY);
        EXPECT_THAT(Writes(), IsEmpty());
        d.Cancel();
    });
    // Cancel after Apply still returns IDCANCEL, yet the 55 stays in the project: it gives up what
    // is uncommitted and does not take back what Apply wrote.
    EXPECT_EQ(IDCANCEL, Open());
    EXPECT_EQ(55, Point(SampleProject::TicketBarriers).m_capacity);
}

// An object that became protected while its copy was being edited is asked about, and never written.
struct ProtectedCase
{
    const char* name;
    // True presses Apply, false presses OK. The two ask the same question with different closing
    // words.
    bool apply;
    int answer;
    // Whether the dialog is still up after the answer, in which case the test has to cancel it
    // itself.
    bool staysOpen;
};

class CKivUIDataClonesDialogProtectedTest : public CKivUIDataClonesDialogCommitTest,
                                            public testing::WithParamInterface<ProtectedCase>
{
};

TEST_P(CKivUIDataClonesDialogProtectedTest, AsksBeforeCommittingAndNeverWritesTheProtectedObject)
{
    const ProtectedCase& c = GetParam();
    const std::string question =
        std::string("The following objects are protected from modification:\n\nTicket Barriers\n") +
        (c.apply ? "\nAll changes in these objects will be disregarded. Would you like\nto restore their properties "
                   "now?"
                 : "\nPress \"Yes\" if you wish disregard the changes and close this \nwindow, or press \"No\" to "
                   "continue editing");
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [&](DialogView& d) {
        SetCapacity(d, SampleProject::TicketBarriers, "55");
        SetCapacity(d, SampleProject::InformationDesk, "7");
        // The protection comes after the edit, so a changed copy of a now protected object exists
        // when the commit starts.
        Point(SampleProject::TicketBarriers).SetSystemImmutable(true);
        ui.ExpectMessageBox(question).Flags(MB_YESNO | MB_ICONEXCLAMATION).Answer(c.answer);
        c.apply ? d.Click(IDC_CLONES_APPLY) : d.Ok();
        // OK answered with Yes has already closed the dialog, so Cancel is pressed in the other
        // cases alone.
        if (c.staysOpen) d.Cancel();
    });
    Open();
    // Yes drops the protected object's edit and commits the rest, so Information Desk becomes the
    // first write and carries false. No stops the whole commit, and even the unprotected edit
    // stays unwritten.
    EXPECT_EQ(c.answer == IDYES, editor.IsCommitted());
    if (c.answer == IDYES)
        EXPECT_THAT(Writes(), ElementsAre("BeginModifyObject(\"Information Desk\", false, null, true)",
                                          "EndModifyObject(\"Information Desk\")"));
    else
        EXPECT_THAT(Writes(), IsEmpty());
    // Holds for both answers: the 55 typed before the protection never reaches the project.
    EXPECT_EQ(40, Point(SampleProject::TicketBarriers).m_capacity);
}

const ProtectedCase ProtectedCases[] = {
    {"ApplyYes", true, IDYES, true},
    {"ApplyNo", true, IDNO, true},
    {"OkYes", false, IDYES, false},
    {"OkNo", false, IDNO, true},
};

// Uses the case's name as the test's suffix, so names in the table must be unique and made of
// characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Cases, CKivUIDataClonesDialogProtectedTest, testing::ValuesIn(ProtectedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CKivUIDataClonesDialogCommitTest, DuplicateNamesIgnoringCaseRefuseTheCommitAndItIsNotReportedCommitted)
{
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [this](DialogView& d) {
        SetCapacity(d, SampleProject::TicketBarriers, "55");
        d.SelectItem(IDC_CLONES_LIST, SampleProject::InformationDesk);
        // Differs from the other object's name in case alone, which already counts as a duplicate.
        d.SetText(IDC_NAME, "ticket barriers");
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        // Each refusal leaves the dialog open, so OK can be tried after Apply in the same session,
        // and Cancel is needed to end it.
        for (int press = 0; press < 2; ++press) {
            ui.ExpectMessageBox(DuplicateNames).Caption("Error").Flags(MB_ICONEXCLAMATION);
            press == 0 ? d.Click(IDC_CLONES_APPLY) : d.Ok();
        }
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
    EXPECT_FALSE(editor.IsCommitted());
    EXPECT_THAT(Writes(), IsEmpty());
}

TEST_F(CKivUIDataClonesDialogCommitTest, ANameATypeChangeGaveToEndADuplicateIsWritten)
{
    // Exits are only listed here, never shown.
    Register<DelayPointTestSheet>(Exit::GetThisSmartTimeClass());
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [](DialogView& d) {
        d.SelectItem(IDC_CLONES_TYPE, "Delay Point");
        d.SelectItem(IDC_CLONES_LIST, SampleProject::InformationDesk);
        d.SetText(IDC_NAME, "ticket barriers");
        // Changing the type resolves the clash before OK: the typed spelling stays and the other
        // name gets the suffix #001. The commit then finds no duplicates, and no message box is
        // expected.
        d.SelectItem(IDC_CLONES_TYPE, "All types");
        d.Ok();
    });
    // Opened on CDestinationNode so that delay points and exits are listed together and there are
    // types to switch between.
    EXPECT_EQ(IDOK, Open(CDestinationNode::GetThisSmartTimeClass(), 0, true));
    std::vector<std::string> names;
    // Collects the names from the project's pool, so they are the committed ones. The comparison
    // ignores order, because the names alone matter here.
    for (CGenericObject* point : *factory.Database().GetPool(Delay_Point::GetThisSmartTimeClass()))
        names.push_back(point->GetDescription().GetString());
    EXPECT_THAT(names, testing::UnorderedElementsAre("ticket barriers", "Ticket Barriers #001"));
}

TEST_F(CKivUIDataClonesDialogCommitTest, AHostFailingPartWayKeepsWhatItDidNotTakeForTheNextCommit)
{
    // The failure is matched by the beginning of the recorded call. Information Desk is the second
    // record, so Ticket Barriers has already been written when the host fails.
    factory.FailNext("BeginModifyObject(\"Information Desk\"");
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [this](DialogView& d) {
        SetCapacity(d, SampleProject::InformationDesk, "7");
        SetCapacity(d, SampleProject::TicketBarriers, "55");
        ui.ExpectMessageBox("Unable to write \"Information Desk\" to the project. The changes not yet written are "
                            "kept in the editor.\n\nThe project answered: the host failed "
                            "BeginModifyObject(\"Information Desk\", true, null, true)")
            .Caption("Error")
            .Flags(MB_ICONEXCLAMATION);
        d.Ok();
        // The failed OK leaves the dialog open, which is what makes the second OK possible.
        EXPECT_TRUE(editor.IsCommitted()) << "the host took a part of it";
        EXPECT_EQ(55, Point(SampleProject::TicketBarriers).m_capacity);
        // Without this the calls of the first attempt would be counted among those of the retry.
        factory.ClearCalls();
        d.Ok();
    });
    EXPECT_EQ(IDOK, Open());
    // The retry writes just the object left over. Its flag was true in the failed attempt and is
    // false now, because the retry opens a step of its own.
    EXPECT_THAT(Writes(), ElementsAre("BeginModifyObject(\"Information Desk\", false, null, true)",
                                      "EndModifyObject(\"Information Desk\")"));
    EXPECT_EQ(7, Point(SampleProject::InformationDesk).m_capacity);
}

} // namespace
