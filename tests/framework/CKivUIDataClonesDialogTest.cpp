// The data-clones editor as a host opens it: working copies of every object of the class, the class's sheet embedded
// beside the list, and selection changes that save the edited copy and load the next one. Driven through the UI
// driver only, on the recording factory, with a test sheet registered for delay points as a host would.

#include "framework/CKivUIDataClonesDialog.h"

#include "framework/CKivUIDataClonePropertySheet.h"
#include "profiles/CEntityTypePropertySheet.h"

#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CRect.h"
#include "platform/quendra/CQuendraApp.h"
#include "platform/simulator/CApplicationPermissions.h"
#include "resources/tables/DataClonesEditor.h"
#include "tests/support/DataClonesEditorTest.h"
#include "tests/support/DelayPointTestSheet.h"
#include "tests/support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace KivoraTest::DelayPointTest;
using namespace Resources::Control;
using KivoraTest::DelayPointTestSheet;
using KivoraTest::SampleProject;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::StartsWith;

// These tests open the data-clones editor on a recording factory and check how it lists objects,
// swaps them through one embedded sheet, lays itself out and filters classes. Each hands a script
// to ui.OnDialog and then opens the editor, which runs the script while the dialog is up.
// Selecting a row saves the pages into the previous working copy and loads the next copy into
// them. Most scripts end in Cancel, so the project should come out unchanged.
class CKivUIDataClonesDialogTest : public KivoraTest::DataClonesEditorTest<>
{
protected:
    // Done before any test opens the editor, which takes the sheet for the selected object from
    // this registration.
    CKivUIDataClonesDialogTest() { Register<DelayPointTestSheet>(Delay_Point::GetThisSmartTimeClass()); }

    // Usable only once the editor has made its sheet, which selecting an object brings about. The
    // cast to a reference throws if the sheet is of another class.
    const DelayPointTestSheet& PointSheet() const { return dynamic_cast<const DelayPointTestSheet&>(*sheet); }
};

// A window's rectangle in the editor's client coordinates.
CRect InEditor(HWND window, const CWnd& editor)
{
    // GetWindowRect gives screen coordinates. Converting both corners to the editor's client area
    // lets rectangles of different controls, taken before and after a resize, be compared
    // directly.
    CRect rect;
    GetWindowRect(window, &rect);
    editor.ScreenToClient(&rect);
    return rect;
}

TEST_F(CKivUIDataClonesDialogTest, ListsAWorkingCopyOfEveryObjectOfTheClass)
{
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [this](DialogView& d) {
        EXPECT_EQ("Edit Delay Point", d.Caption());
        EXPECT_THAT(d.Items(IDC_CLONES_LIST),
                    ElementsAre(SampleProject::InformationDesk, SampleProject::TicketBarriers));
        const CGenericObjectArray listed = editor.GetCurrentListedObjects();
        ASSERT_EQ(2, listed.GetSize());
        for (INT_PTR index = 0; index < listed.GetSize(); ++index) {
            CGenericObject* copy = listed.ElementAt(index);
            CGenericObject* original = editor.GetObjectOriginal(copy);
            // A copy carries its original's name, so looking that name up in the project must give
            // the very object the editor reports as the original, and the copy must be a different
            // one.
            EXPECT_EQ(&Point(copy->GetDescription()), original);
            EXPECT_NE(original, copy);
        }
        // Nothing is selected yet, so the hint stands where the sheet will appear.
        EXPECT_TRUE(d.IsVisible(IDC_CLONES_HINT));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
}

TEST_F(CKivUIDataClonesDialogTest, SelectingAnotherObjectSavesTheEditedCopyAndLoadsTheNextIntoTheSamePages)
{
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [](DialogView& d) {
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        EXPECT_FALSE(d.IsVisible(IDC_CLONES_HINT));
        EXPECT_EQ("40", d.Text(IDC_CAPACITY));
        d.SetText(IDC_CAPACITY, "55");
        d.SelectItem(IDC_CLONES_LIST, SampleProject::InformationDesk);
        EXPECT_EQ("Information Desk", d.Text(IDC_NAME));
        EXPECT_EQ("6", d.Text(IDC_CAPACITY));
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        // The pages showed the other object in between, so 55 can only come from the working copy
        // that the selection change saved.
        EXPECT_EQ("55", d.Text(IDC_CAPACITY));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
    ASSERT_NE(nullptr, sheet);
    // 0 loads the pages and 1 saves them. The first selection only loads; each of the two changes
    // after it saves the old copy and then loads the next, which gives 0, 1, 0, 1, 0. Cancel adds
    // no further save. That one sheet recorded all five shows that it was reused.
    EXPECT_THAT(PointSheet().Transfers(), ElementsAre("TransObjectData(0)", "TransObjectData(1)", "TransObjectData(0)",
                                                      "TransObjectData(1)", "TransObjectData(0)"));
}

TEST_F(CKivUIDataClonesDialogTest, EditsReachTheWorkingCopiesOnly)
{
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [this](DialogView& d) {
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        d.SetText(IDC_CAPACITY, "55");
        d.SelectItem(IDC_CLONES_LIST, SampleProject::InformationDesk);
        d.SetText(IDC_CAPACITY, "9");
        // Going back saves the 9 typed for the information desk, so both edits are in working
        // copies when the project is checked.
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        // Until a commit, the project does not see them.
        EXPECT_EQ(40, Point(SampleProject::TicketBarriers).m_capacity);
        EXPECT_EQ(6, Point(SampleProject::InformationDesk).m_capacity);
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
    EXPECT_EQ(40, Point(SampleProject::TicketBarriers).m_capacity);
    // Creating the working copies is all the host may have been asked for; any call that begins,
    // ends or adds a change would fail this.
    EXPECT_THAT(factory.Calls(), Each(StartsWith("CreateObject(")));
}

// Export checks the pages and saves the object from that one reading of them.
TEST_F(CKivUIDataClonesDialogTest, SavingTheCurrentObjectReadsItsPagesOnce)
{
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [this](DialogView& d) {
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        // Counted after the selection, so exchanges made while loading the object do not enter the
        // difference.
        const int before = PointSheet().m_linksPage.SavingExchanges();
        // The file dialog is cancelled because only the reading of the pages matters; they are
        // read although no file gets written.
        ui.ExpectFileDialog().Saving().Cancel();
        d.Click(IDC_CLONES_EXPORT);
        EXPECT_EQ(before + 1, PointSheet().m_linksPage.SavingExchanges());
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
}

TEST_F(CKivUIDataClonesDialogTest, APageThatRefusesItsValueKeepsTheSelection)
{
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [](DialogView& d) {
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        // 0 is just below the accepted range of 1 to 1000, so the save that the next selection
        // sets off is refused.
        d.SetText(IDC_CAPACITY, "0");
        d.SelectItem(IDC_CLONES_LIST, SampleProject::InformationDesk);
        EXPECT_THAT(d.Items(IDC_CLONES_LIST),
                    ElementsAre(SampleProject::InformationDesk, SampleProject::TicketBarriers));
        // Row 1 is Ticket Barriers, after Information Desk in row 0: the selection stays with the
        // object whose pages still hold the refused value.
        EXPECT_EQ(1, d.SelectedItem(IDC_CLONES_LIST));
        EXPECT_EQ("Ticket Barriers", d.Text(IDC_NAME));
        d.Cancel();
    });
    ui.ExpectMessageBox("Please enter an integer between 1 and 1000.");
    EXPECT_EQ(IDCANCEL, Open());
}

TEST_F(CKivUIDataClonesDialogTest, TheInitialObjectIsSelectedAsItsWorkingCopy)
{
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [this](DialogView& d) {
        EXPECT_EQ(1, d.SelectedItem(IDC_CLONES_LIST));
        EXPECT_EQ("40", d.Text(IDC_CAPACITY));
        // The caller passes the project's object, but the editor's current object is its copy, so
        // the two are compared through the copy's original.
        EXPECT_EQ(&Point(SampleProject::TicketBarriers), editor.GetObjectOriginal(editor.GetObject()));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open(Delay_Point::GetThisSmartTimeClass(), 0, false, &Point(SampleProject::TicketBarriers)));
}

TEST_F(CKivUIDataClonesDialogTest, TheObjectOfAnImmutableOriginalShowsItsPagesDisabled)
{
    // Set on the project's object before the editor opens; the working copy's pages have to follow
    // the state of the original.
    Point(SampleProject::TicketBarriers).SetSystemImmutable(true);
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [](DialogView& d) {
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        EXPECT_EQ("40", d.Text(IDC_CAPACITY));
        EXPECT_FALSE(d.IsEnabled(IDC_CAPACITY));
        // The same pages serve both objects, so they must be enabled again for one that may be
        // edited.
        d.SelectItem(IDC_CLONES_LIST, SampleProject::InformationDesk);
        EXPECT_TRUE(d.IsEnabled(IDC_CAPACITY));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
}

TEST_F(CKivUIDataClonesDialogTest, TheEditorGrowsToHoldASheetLargerThanTheHintArea)
{
    Register<CEntityTypePropertySheet>(Entity_Type::GetThisSmartTimeClass());
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [this](DialogView& d) {
        // Measured before the first selection, because that is what places the sheet and makes the
        // editor grow.
        const CRect okBefore = InEditor(d.Control(IDOK), editor);
        const CRect separatorBefore = InEditor(d.Control(IDC_CLONES_SEPARATOR), editor);
        d.SelectItem(IDC_CLONES_LIST, SampleProject::Commuter);
        const CRect placed = InEditor(sheet->GetSafeHwnd(), editor);
        const CRect hint = InEditor(d.Control(IDC_CLONES_HINT), editor);
        // The sheet starts 10 units left of and above the hint, and the checks below want 7 units
        // between it and the separator and at least 7 to the editor's right edge.
        EXPECT_EQ(hint.left - 10, placed.left);
        EXPECT_EQ(hint.top - 10, placed.top);
        CRect client;
        editor.GetClientRect(&client);
        const CRect separator = InEditor(d.Control(IDC_CLONES_SEPARATOR), editor);
        EXPECT_EQ(placed.bottom + 7, separator.top);
        EXPECT_LE(placed.right + 7, client.right);
        const CRect ok = InEditor(d.Control(IDOK), editor);
        // The bottom row moves with the separator.
        EXPECT_EQ(okBefore.top - separatorBefore.top, ok.top - separator.top);
        // Without this the test would also pass with a sheet that fits and leaves the editor at
        // its old size.
        EXPECT_GT(separator.top, separatorBefore.top);
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open(Entity_Type::GetThisSmartTimeClass()));
}

struct SetUpCase
{
    const char* name;
    const CSmartTimeClass* smartClass;
    bool includeDerived;
    // The one class the application may not edit, or null.
    const CSmartTimeClass* withheld;
    // In the database's class order, after "All types".
    std::vector<std::string> types;
    // In row order, which does not group by class: the exits stand between the two delay points.
    std::vector<std::string> listed;
};

// GoogleTest prints a failing case with this operator; without it the struct would appear as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const SetUpCase& c)
{
    return out << c.name;
}

class CKivUIDataClonesDialogSetUpTest : public CKivUIDataClonesDialogTest, public testing::WithParamInterface<SetUpCase>
{
protected:
    // Permissions are static and outlive the test, so a class withheld here would stay withheld in
    // the tests that follow.
    ~CKivUIDataClonesDialogSetUpTest() override { CApplicationPermissions::AllowEveryObjectType(); }

    // The test withholds a class for this same id, so the permission applies to the application
    // that exists while the editor is open.
    CQuendraApp application{ApplicationId};
    static constexpr int ApplicationId = 3;
};

TEST_P(CKivUIDataClonesDialogSetUpTest, ListsTheObjectsOfEveryPermittedClass)
{
    const SetUpCase& c = GetParam();
    // Exits have no editor of their own here; listing them does not need one that fits.
    Register<DelayPointTestSheet>(Exit::GetThisSmartTimeClass());
    if (c.withheld != nullptr)
        CApplicationPermissions::SetObjectTypeAllowed(ApplicationId, c.withheld->GetKey(), false);
    ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, [&c](DialogView& d) {
        EXPECT_THAT(d.Items(IDC_CLONES_TYPE), ElementsAreArray(c.types));
        EXPECT_THAT(d.Items(IDC_CLONES_LIST), ElementsAreArray(c.listed));
        d.Cancel();
    });
    // The fixed arguments leave the number of objects uncapped and select no initial object, so
    // only the class and the derived flag of the case decide what is listed.
    EXPECT_EQ(IDCANCEL, editor.DoModal(false, &factory, nullptr, c.smartClass, 0, c.includeDerived, nullptr));
}

// The base class has no objects of its own, so without derived classes both lists are empty. With
// them, exits and delay points give two types and "All types" comes first. Withholding exits
// leaves a single type, and "All types" goes along with the exits' rows.
const SetUpCase kSetUpCases[] = {
    {"OneClass",
     Delay_Point::GetThisSmartTimeClass(),
     false,
     nullptr,
     {"Delay Point"},
     {SampleProject::InformationDesk, SampleProject::TicketBarriers}},
    {"DerivedClassesNotAsked", CDestinationNode::GetThisSmartTimeClass(), false, nullptr, {}, {}},
    {"DerivedClasses",
     CDestinationNode::GetThisSmartTimeClass(),
     true,
     nullptr,
     {"All types", "Exit", "Delay Point"},
     {SampleProject::InformationDesk, SampleProject::NorthExit, SampleProject::SouthExit, SampleProject::TaxiRankExit,
      SampleProject::TicketBarriers}},
    {"WithheldClass",
     CDestinationNode::GetThisSmartTimeClass(),
     true,
     Exit::GetThisSmartTimeClass(),
     {"Delay Point"},
     {SampleProject::InformationDesk, SampleProject::TicketBarriers}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CKivUIDataClonesDialogSetUpTest, testing::ValuesIn(kSetUpCases),
                         [](const testing::TestParamInfo<SetUpCase>& info) { return std::string(info.param.name); });

} // namespace
