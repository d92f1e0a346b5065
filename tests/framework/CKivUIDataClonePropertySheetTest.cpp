// The sheet base as a host drives it: what reaches the pages, what is written back and when, and the states of the
// sheet's buttons and tabs. Sheets are worked through the UI driver only.

#include "framework/CKivUIDataClonePropertySheet.h"

#include "framework/StandardException.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/mfc/CPropertyPage.h"
#include "platform/mfc/WinPropertySheet.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "resources/tables/DataClonesEditor.h"
#include "tests/support/DataClonesEditorTest.h"
#include "tests/support/DelayPointTestSheet.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

using namespace KivoraTest::DelayPointTest;
using KivoraTest::DelayPointTestSheet;
using KivoraTest::RecordingDataFactory;
using KivoraTest::SampleProject;
using testing::ElementsAre;
using testing::IsEmpty;
using Sheet = CKivUIDataClonePropertySheet;

class CKivUIDataClonePropertySheetTest : public testing::Test
{
protected:
    // The name must be in the sample project, since the search result is dereferenced at once. The
    // reference is to the object in the database itself, so the tests see what a sheet writes
    // back.
    Delay_Point& Point(const char* name) { return *factory.Find<Delay_Point>(name); }
    // The point as it is now, to compare with later.
    static std::unique_ptr<Delay_Point> Snapshot(const Delay_Point& point)
    {
        // Clone gives a separate object that the caller owns, so later edits of the point do not
        // reach the snapshot.
        return std::unique_ptr<Delay_Point>(static_cast<Delay_Point*>(point.Clone()));
    }

    RecordingDataFactory factory;
    UiDriver ui;
};

TEST_F(CKivUIDataClonePropertySheetTest, OkWritesTheChangedFieldsBackIntoTheObject)
{
    Delay_Point& barriers = Point(SampleProject::TicketBarriers);
    auto expected = Snapshot(barriers);
    // The expected object is the original plus the one edit, so the whole-object comparison after
    // OK also covers the fields the user left alone.
    expected->m_capacity = 55;
    DelayPointTestSheet sheet;
    ui.OnDialog(Caption, [](DialogView& d) {
        EXPECT_EQ("Ticket Barriers", d.Text(IDC_NAME));
        EXPECT_EQ("40", d.Text(IDC_CAPACITY));
        d.SetText(IDC_CAPACITY, "55");
        // Leaving the first page with its edit pending shows that OK collects fields from pages
        // other than the one in front.
        d.SelectTab("Flow");
        EXPECT_EQ(BST_CHECKED, d.CheckState(IDC_LIMIT_FLOW));
        d.Ok();
    });

    EXPECT_EQ(IDOK, sheet.DoModal(&factory, nullptr, &barriers));
    EXPECT_TRUE(expected->IsEqualTo(barriers));
    // Direction 0 loads the object into the pages and 1 writes the pages back, so an accepted run
    // is one of each, in this order.
    EXPECT_THAT(sheet.Transfers(), ElementsAre("TransObjectData(0)", "TransObjectData(1)"));
    EXPECT_THAT(factory.Calls(), IsEmpty()) << "the sheet itself asks the host for nothing";
}

// Cases are named as tests are, and printed by their names.
template <class Case> std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

struct RefusedOkCase
{
    const char* name;
    // Leaves the sheet so that OK is refused; a message box with this text, when not null, tells the user why.
    std::function<void(DialogView&)> refuse;
    const char* message;
    // What the user does next: Cancel, or put things right and press OK.
    std::function<void(DialogView&)> finish;
    // What DoModal must answer in the end; it also selects which outcome the test checks.
    INT_PTR result;
};

void PrintTo(const RefusedOkCase& c, std::ostream* os)
{
    *os << c.name;
}

// OK is refused in two ways: the Links page holds it silently, or the data exchange rejects a
// value with a message, here 0 where 1 to 1000 is allowed. Both are run to a cancel and to an
// accepted OK.
const RefusedOkCase kRefusedOks[] = {
    {"HeldByThePageThenCancelled",
     [](DialogView& d) {
         d.SelectTab("Links");
         d.Check(IDC_HOLD);
     },
     nullptr, [](DialogView& d) { d.Cancel(); }, IDCANCEL},
    {"HeldByThePageThenReleased",
     [](DialogView& d) {
         d.SelectTab("Links");
         d.Check(IDC_HOLD);
     },
     nullptr,
     [](DialogView& d) {
         d.Uncheck(IDC_HOLD);
         d.Ok();
     },
     IDOK},
    {"RefusedByTheExchangeThenCancelled", [](DialogView& d) { d.SetText(IDC_CAPACITY, "0"); },
     "Please enter an integer between 1 and 1000.", [](DialogView& d) { d.Cancel(); }, IDCANCEL},
    {"RefusedByTheExchangeThenCorrected", [](DialogView& d) { d.SetText(IDC_CAPACITY, "0"); },
     "Please enter an integer between 1 and 1000.",
     [](DialogView& d) {
         d.SetText(IDC_CAPACITY, "12");
         d.Ok();
     },
     IDOK},
};

class RefusedOkTest : public CKivUIDataClonePropertySheetTest, public testing::WithParamInterface<RefusedOkCase>
{
};

// A refused OK leaves the sheet as if OK had not been pressed: only the OK that closes the sheet writes back.
TEST_P(RefusedOkTest, NothingIsWrittenUntilAnOkIsAccepted)
{
    const RefusedOkCase& c = GetParam();
    Delay_Point& desk = Point(SampleProject::InformationDesk);
    const auto before = Snapshot(desk);
    DelayPointTestSheet sheet;
    if (c.message != nullptr) ui.ExpectMessageBox(c.message);
    ui.OnDialog(Caption, [&c](DialogView& d) {
        // This valid edit is pending before the refusal, so a write made too early would change
        // the desk.
        d.SetText(IDC_MAX_TIME, "30");
        c.refuse(d);
        d.Ok();
        // The assertion leaves the handler if the sheet has closed, so finish is not run on a
        // closed dialog.
        ASSERT_TRUE(d.IsOpen());
        c.finish(d);
    });

    EXPECT_EQ(c.result, sheet.DoModal(&factory, nullptr, &desk));
    if (c.result == IDCANCEL) {
        EXPECT_TRUE(before->IsEqualTo(desk));
        EXPECT_THAT(sheet.Transfers(), ElementsAre("TransObjectData(0)"));
    } else {
        EXPECT_EQ(30.0f, desk.m_maxTime);
        // OK was pressed twice, yet there is one write-back.
        EXPECT_THAT(sheet.Transfers(), ElementsAre("TransObjectData(0)", "TransObjectData(1)"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedOkTest, testing::ValuesIn(kRefusedOks), CaseName<RefusedOkCase>);

TEST_F(CKivUIDataClonePropertySheetTest, GroupEditTransfersTheArrayAndWritesOnlyWhatTheUserChanged)
{
    Delay_Point& barriers = Point(SampleProject::TicketBarriers);
    Delay_Point& desk = Point(SampleProject::InformationDesk);
    // Three points; capacity is the field they differ on (40, 6 and 40).
    Delay_Point& gate =
        *KivoraTest::Build<Delay_Point>("Stair Gate").Set(&Delay_Point::m_capacity, 40).AddTo(factory.Database());
    // Copies are taken after the gate is built and before the sheet opens, and then get the new
    // maximum time alone. Capacity keeps 40, 6 and 40, because its field is blank where the values
    // differ and the user does not fill it in.
    auto expectedBarriers = Snapshot(barriers);
    auto expectedDesk = Snapshot(desk);
    auto expectedGate = Snapshot(gate);
    expectedBarriers->m_maxTime = expectedDesk->m_maxTime = expectedGate->m_maxTime = 30.0f;
    CGenericObjectArray points;
    points.Add(&barriers);
    points.Add(&desk);
    points.Add(&gate);
    DelayPointTestSheet sheet;
    ui.OnDialog(Caption, [](DialogView& d) {
        EXPECT_EQ("Multiple Delay Points", d.Text(IDC_NAME));
        // With several objects the name field shows a text for the group and is locked, so the
        // user cannot give them all one name.
        EXPECT_FALSE(d.IsEnabled(IDC_NAME));
        EXPECT_EQ("", d.Text(IDC_CAPACITY)) << "40, 6 and 40";
        d.SetText(IDC_MAX_TIME, "30");
        d.SelectTab("Flow");
        EXPECT_EQ(BST_INDETERMINATE, d.CheckState(IDC_LIMIT_FLOW));
        d.Ok();
    });

    EXPECT_EQ(IDOK, sheet.DoModal(&factory, nullptr, points));
    // Several objects go through the array transfer, again with one load and one write-back for
    // the whole group.
    EXPECT_THAT(sheet.Transfers(), ElementsAre("TransObjectArrayData(0)", "TransObjectArrayData(1)"));
    EXPECT_TRUE(expectedBarriers->IsEqualTo(barriers));
    EXPECT_TRUE(expectedDesk->IsEqualTo(desk));
    EXPECT_TRUE(expectedGate->IsEqualTo(gate));
}

// Each run adds its objects to those the sheet holds, and decides its own write-back.
TEST_F(CKivUIDataClonePropertySheetTest, TheArrayFormAppendsOnEveryRun)
{
    Delay_Point& barriers = Point(SampleProject::TicketBarriers);
    Delay_Point& desk = Point(SampleProject::InformationDesk);
    const auto deskBefore = Snapshot(desk);
    CGenericObjectArray first;
    first.Add(&barriers);
    CGenericObjectArray second;
    second.Add(&desk);
    DelayPointTestSheet sheet;
    // Two handlers are queued for the same caption and serve the two DoModal calls below in turn,
    // so their order must match that of the calls.
    ui.OnDialog(Caption, [](DialogView& d) {
        EXPECT_EQ("40", d.Text(IDC_CAPACITY));
        d.SetText(IDC_MAX_TIME, "30");
        d.Ok();
    });
    ui.OnDialog(Caption, [](DialogView& d) {
        EXPECT_EQ("", d.Text(IDC_CAPACITY)) << "both points now";
        d.SetText(IDC_MAX_TIME, "45");
        d.Cancel();
    });

    // The first run holds just the barriers, so capacity is 40. The second adds the desk to them,
    // and since 40 and 6 differ the field is blank.
    EXPECT_EQ(IDOK, sheet.DoModal(&factory, nullptr, first));
    EXPECT_EQ(IDCANCEL, sheet.DoModal(&factory, nullptr, second));
    const CGenericObjectArray& held = sheet.GetDatabaseObjectArray();
    EXPECT_THAT(std::vector<CGenericObject*>(held.begin(), held.end()), ElementsAre(&barriers, &desk));
    // The 30 of the accepted first run stays; the 45 typed in the cancelled run reaches neither
    // point.
    EXPECT_EQ(30.0f, barriers.m_maxTime);
    EXPECT_TRUE(deskBefore->IsEqualTo(desk)) << "the second run was cancelled";
    EXPECT_THAT(sheet.Transfers(),
                ElementsAre("TransObjectArrayData(0)", "TransObjectArrayData(1)", "TransObjectArrayData(0)"));
}

struct ButtonCase
{
    const char* name;
    bool readOnly;
    // Enter presses the default button, so the answer shows which button that is.
    INT_PTR enterGives;
};

void PrintTo(const ButtonCase& c, std::ostream* os)
{
    *os << c.name;
}

const ButtonCase kButtons[] = {
    {"WritableEnterIsOk", false, IDOK},
    {"ReadOnlyEnterCancels", true, IDCANCEL},
};

class ReadOnlyTest : public CKivUIDataClonePropertySheetTest, public testing::WithParamInterface<ButtonCase>
{
};

TEST_P(ReadOnlyTest, AReadOnlyDocumentLeavesOnlyCancel)
{
    const ButtonCase& c = GetParam();
    factory.SetReadOnly(c.readOnly);
    Delay_Point& desk = Point(SampleProject::InformationDesk);
    DelayPointTestSheet sheet(DelayPointTestSheet::LinksTab::Last, true);
    ui.OnDialog(Caption, [&c](DialogView& d) {
        EXPECT_EQ(!c.readOnly, d.IsEnabled(IDOK));
        EXPECT_EQ(!c.readOnly, d.IsEnabled(ID_APPLY_NOW));
        EXPECT_TRUE(d.IsEnabled(IDCANCEL));
        // The text is entered in both cases; with a read-only document Enter then cancels, so the
        // desk keeps its maximum time of 120.
        d.SetText(IDC_MAX_TIME, "30");
        d.PressKey(VK_RETURN);
    });

    EXPECT_EQ(c.enterGives, sheet.DoModal(&factory, nullptr, &desk));
    EXPECT_EQ(c.readOnly ? 120.0f : 30.0f, desk.m_maxTime);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadOnlyTest, testing::ValuesIn(kButtons), CaseName<ButtonCase>);

TEST_F(CKivUIDataClonePropertySheetTest, EnablingAStandardPageTheSheetLacksDoesNothing)
{
    DelayPointTestSheet sheet;
    // Called before the window exists, and again for another page while it is open; neither call
    // may touch the three tabs the sheet has.
    sheet.EnablePage(Sheet::e_availability, false);
    ui.OnDialog(Caption, [&sheet](DialogView& d) {
        sheet.EnablePage(Sheet::e_fds, false);
        EXPECT_THAT(d.Tabs(), ElementsAre("Main", "Flow", "Links"));
        for (int tab = 0; tab < 3; ++tab)
            EXPECT_TRUE(d.IsTabEnabled(tab)) << "tab " << tab;
        d.Cancel();
    });

    EXPECT_EQ(IDCANCEL, sheet.DoModal(&factory, nullptr, &Point(SampleProject::TicketBarriers)));
    // The setting is remembered even for a page the sheet does not have, while e_main, which was
    // not set here, counts as enabled.
    EXPECT_FALSE(sheet.IsPageEnabled(Sheet::e_availability));
    EXPECT_TRUE(sheet.IsPageEnabled(Sheet::e_main));
}

class LinksTabTest : public CKivUIDataClonePropertySheetTest,
                     public testing::WithParamInterface<DelayPointTestSheet::LinksTab>
{
};

TEST_P(LinksTabTest, TheLinksPageIsFoundByItsIndexWhereverItsTabIs)
{
    // Tab positions count from 0: Links is tab 0 when it comes first, and tab 2 behind Main and
    // Flow when last.
    const int linksTab = GetParam() == DelayPointTestSheet::LinksTab::First ? 0 : 2;
    DelayPointTestSheet sheet(GetParam());
    // Disabled before the sheet opens, so the setting has to be kept and applied once the tabs
    // exist.
    sheet.EnablePage(Sheet::e_links, false);
    EXPECT_FALSE(sheet.IsPageEnabled(Sheet::e_links));
    ui.OnDialog(Caption, [&sheet, linksTab](DialogView& d) {
        EXPECT_EQ("Links", d.Tabs()[linksTab]);
        EXPECT_FALSE(d.IsTabEnabled(linksTab));
        EXPECT_TRUE(d.IsTabEnabled("Main"));
        EXPECT_TRUE(d.IsTabEnabled("Flow"));
        EXPECT_FALSE(sheet.IsPageEnabled(Sheet::e_links));
        // While the sheet is open the change takes effect on the tab at once, and it outlasts the
        // window, as the check after DoModal shows.
        sheet.EnablePage(Sheet::e_links, true);
        EXPECT_TRUE(d.IsTabEnabled(linksTab));
        d.SelectTab("Links");
        d.Cancel();
    });

    EXPECT_EQ(IDCANCEL, sheet.DoModal(&factory, nullptr, &Point(SampleProject::TicketBarriers)));
    EXPECT_TRUE(sheet.IsPageEnabled(Sheet::e_links));
}

INSTANTIATE_TEST_SUITE_P(Positions, LinksTabTest,
                         testing::Values(DelayPointTestSheet::LinksTab::First, DelayPointTestSheet::LinksTab::Last),
                         [](const testing::TestParamInfo<DelayPointTestSheet::LinksTab>& info) {
                             return info.param == DelayPointTestSheet::LinksTab::First ? "First" : "Last";
                         });

TEST_F(CKivUIDataClonePropertySheetTest, TheRunWindowIsTheDocuments)
{
    DelayPointTestSheet sheet;
    // The run window is read from the document, so asking without one throws instead of giving a
    // default. SetDocument alone is enough; the sheet need not open.
    EXPECT_THROW(sheet.GetStartSeconds(), Vantel::Exception::StandardException) << "no document yet";
    sheet.SetDocument(&factory);
    EXPECT_EQ(SampleProject::StartSeconds, sheet.GetStartSeconds());
    EXPECT_EQ(SampleProject::DurationSeconds, sheet.GetDurationSeconds());
    EXPECT_EQ(SampleProject::StartSeconds + SampleProject::DurationSeconds, sheet.GetEndSeconds());
}

TEST_F(CKivUIDataClonePropertySheetTest, EveryPageMustBeAnObjectPage)
{
    DelayPointTestSheet sheet;
    // A page of the plain library class, added behind the object pages. SetDataProviderManager
    // passes over it, but DoModal rejects it with an exception that reaches the caller.
    CPropertyPage plain(MainTemplate);
    sheet.AddPage(&plain);
    sheet.SetDataProviderManager(factory.GetAttributeProvider());
    EXPECT_EQ(factory.GetAttributeProvider(), sheet.m_linksPage.GetProviderManager()) << "other pages are skipped";

    EXPECT_THROW(sheet.DoModal(&factory, nullptr, &Point(SampleProject::TicketBarriers)),
                 Vantel::Exception::StandardException);
}

TEST_F(CKivUIDataClonePropertySheetTest, ASheetWithoutADocumentSaysSoAndDoesNotOpen)
{
    DelayPointTestSheet sheet;
    // This exception is raised while the sheet initialises, and there it turns into an error box
    // and a cancel instead of reaching the caller.
    ui.ExpectMessageBox("Exception in CKivUIDataClonePropertySheet::OnInitDialog\n\rMessage: no document is set")
        .Caption("Error")
        .Answer(IDOK);
    EXPECT_EQ(IDCANCEL, sheet.DoModal(nullptr, nullptr, &Point(SampleProject::TicketBarriers)));
}

// A sheet whose transfer fails in one direction, after its pages did their part.
class FailingTransferSheet : public DelayPointTestSheet
{
public:
    // The default makes the load fail, which is the direction the editor test at the end relies
    // on.
    explicit FailingTransferSheet(int failingDirection = e_objectIntoPages) : m_failingDirection(failingDirection) {}
    int TransObjectData(CGenericObject* object, int direction) override
    {
        // The base transfer runs first, so by the time of the throw the pages or the object have
        // already been filled.
        DelayPointTestSheet::TransObjectData(object, direction);
        if (direction == m_failingDirection)
            throw Vantel::Exception::StandardException("FailingTransferSheet::TransObjectData", "the transfer failed",
                                                       0, true);
        return 1;
    }

private:
    int m_failingDirection;
};

// The box text is built from the two texts given to the exception: where it arose and what went
// wrong.
constexpr const char* TransferFailed =
    "Exception in FailingTransferSheet::TransObjectData\n\rMessage: the transfer failed";

TEST_F(CKivUIDataClonePropertySheetTest, AFailedLoadIsAnErrorBoxAndTheSheetNeverOpens)
{
    FailingTransferSheet sheet(e_objectIntoPages);
    ui.ExpectMessageBox(TransferFailed).Caption("Error").Flags(MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(IDCANCEL, sheet.DoModal(&factory, nullptr, &Point(SampleProject::TicketBarriers)));
    EXPECT_THAT(factory.Calls(), IsEmpty());
}

TEST_F(CKivUIDataClonePropertySheetTest, AFailedWriteBackIsAnErrorBoxAndAnswersCancel)
{
    // The pages wrote into the object before the sheet failed, so a host that edits a copy drops it.
    FailingTransferSheet sheet(e_pagesIntoObject);
    // Editing a copy keeps the sample project's own barriers out of the failed write.
    const std::unique_ptr<Delay_Point> copy = Snapshot(Point(SampleProject::TicketBarriers));
    ui.OnDialog(Caption, [](DialogView& d) {
        d.SetText(IDC_CAPACITY, "55");
        d.Ok();
    });
    ui.ExpectMessageBox(TransferFailed).Caption("Error");
    EXPECT_EQ(IDCANCEL, sheet.DoModal(&factory, nullptr, copy.get()));
    // The answer is cancel, yet the copy already holds 55; a cancel after a failed write-back does
    // not mean the object is unchanged.
    EXPECT_EQ(55, copy->m_capacity);
    EXPECT_THAT(factory.Calls(), IsEmpty());
}

class EditorWithAFailingSheetTest : public KivoraTest::DataClonesEditorTest<>
{
protected:
    // Makes the failing sheet the one the editor uses for delay points. No direction is passed, so
    // it fails on loading.
    EditorWithAFailingSheetTest() { Register<FailingTransferSheet>(Delay_Point::GetThisSmartTimeClass()); }
};

TEST_F(EditorWithAFailingSheetTest, ALoadThatFailsInTheEditorEndsItWithAnErrorBoxAndWritesNothing)
{
    ui.ExpectMessageBox(TransferFailed).Caption("Error");
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [](DialogView& d) {
        // Selecting the item makes the editor load it into the sheet, and that failure ends the
        // whole editor with a cancel and no writes.
        d.SelectItem(Resources::Control::IDC_CLONES_LIST, SampleProject::TicketBarriers);
    });
    EXPECT_EQ(IDCANCEL, Open());
    EXPECT_FALSE(editor.IsCommitted());
    EXPECT_THAT(Writes(), IsEmpty());
}

} // namespace
