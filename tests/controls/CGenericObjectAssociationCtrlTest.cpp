// The association control embedded in a page as an editor embeds it: the caller's working copy kept equal to the
// list through New, Delete (button and key) and selection, and nothing written to the project meanwhile.

#include "controls/CGenericObjectAssociationCtrl.h"
#include "resources/tables/AssociationControl.h"

#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/WinControls.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::RecordingDataFactory;
using KivoraTest::SampleProject;

// Both template ids reach the dialogs through kTable below. The narrow template repeats the
// control ids of the usual one, so the control finds its caption, buttons and list in either.
constexpr UINT PageTemplate = 67810;
// The control's own template with a list whose client area is 241 pixels wide.
constexpr UINT NarrowAssociationTemplate = 67811;
// The group box's only role is to supply the rectangle that SetPosition gives the embedded
// control.
constexpr int IDC_PLACEHOLDER = 1001;

constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
constexpr Resources::DialogControl kPageControls[] = {
    {-1, "Static", "Delays of this gate:", Child | SS_LEFT, 0, {7, 7, 120, 8}},
    {IDC_PLACEHOLDER, "Button", "", Child | BS_GROUPBOX, 0, {7, 20, 300, 160}},
};
// The list spans the control, so placing the control leaves its width; its border and scroll bar make the odd width.
constexpr Resources::DialogControl kNarrowControls[] = {
    {IDC_ASSOCIATION_CAPTION, "Static", "Entity Supply", Child | SS_LEFT, 0, {0, 0, 60, 8}},
    {IDC_ASSOCIATION_NEW, "Button", "New", Child | WS_TABSTOP, 0, {64, 0, 30, 10}},
    {IDC_ASSOCIATION_DELETE, "Button", "Delete", Child | WS_TABSTOP | WS_DISABLED, 0, {96, 0, 30, 10}},
    {IDC_ASSOCIATION_LIST,
     WC_LISTVIEW,
     "",
     Child | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LVS_REPORT,
     0,
     {0, 11, 130, 139}},
};
// The page is a captioned popup, so its client area starts below the window's top edge, which the
// placement test depends on. The narrow template is a WS_CHILD window because it is created inside
// the page.
constexpr Resources::DialogTemplate kDialogs[] = {
    {PageTemplate,
     "Gate",
     WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE,
     0,
     {0, 0, 320, 190},
     {8, "MS Shell Dlg"},
     kPageControls},
    {NarrowAssociationTemplate, "", WS_CHILD | DS_SETFONT, 0, {0, 0, 130, 150}, {8, "MS Shell Dlg"}, kNarrowControls},
};
const Resources::ResourceTable kTable{"association control tests", kDialogs, {}, {}, nullptr};
// Built from kTable during static initialisation, so it has to stay below it: objects in one
// source file are initialised in the order they are defined.
const Resources::ResourceRegistrar kRegistrar(kTable);

// A page that embeds the control over its group box, as the gate and delay editors do.
class AssociationPage : public CDialog
{
public:
    // Only references are kept, so the working copy and the document must outlive the page. The
    // fixture owns both.
    AssociationPage(CGenericObjectArray& workingCopy, CKivUIDataFactory& document, UINT controlTemplate)
        : CDialog(PageTemplate), m_workingCopy(workingCopy), m_document(document), m_controlTemplate(controlTemplate)
    {
    }

    CGenericObjectAssociationCtrl m_association;

protected:
    // Everything the control needs is set before Create, the initial items above all: without them
    // Create fails, as the last test here shows. Positioning comes last because it needs a window
    // to move, and is skipped when there is none.
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_association.SetDocument(&m_document);
        m_association.SetItemTypes(&Exit::classExit);
        m_association.SetCaptions("Delay profiles", "Entity Type", "Delay Profile");
        // Makes column 0 unique, the rule that NewRepeatingTheUniqueColumnAddsNothing relies on.
        m_association.SetUniqueOccurenceColumn(0, true);
        m_association.SetDontUseCGoParameterFlag(false);
        // Passes the address of the caller's own array. The tests watch that same array to see
        // what the control adds and removes.
        m_association.SetInitialItems(&m_workingCopy);
        if (m_association.Create(m_controlTemplate, this)) m_association.SetPosition(this, GetDlgItem(IDC_PLACEHOLDER));
        return TRUE;
    }

private:
    CGenericObjectArray& m_workingCopy;
    CKivUIDataFactory& m_document;
    UINT m_controlTemplate;
};

// The constructor prepares the working copy, Open builds the page around it, and each test then
// compares three things: the rows on screen, the working copy and the project's pool of exits.
// Association and Report may be used only after Open, since they go through m_page.
class AssociationCtrlTest : public testing::Test
{
protected:
    // South goes in before North, so a list that merely kept the array's order would fail the
    // sorting check. The pool is counted after the cloning, so a later difference can only come
    // from the control.
    AssociationCtrlTest()
    {
        // The page's working copy: clones of the gate's associations, in an order the list will sort.
        for (const char* name : {SampleProject::SouthExit, SampleProject::NorthExit})
            m_workingCopy.Add(Pool().Find(CString(name))->Clone());
        m_exitsBefore = Pool().GetSize();
    }

    // The page goes first because its control still points at the working copy. Only then are the
    // clones destroyed, along with any objects the control has put among them.
    ~AssociationCtrlTest() override
    {
        m_page.reset();
        m_workingCopy.RecurseDestroy();
    }

    // Returns void because ASSERT_TRUE needs that. The template is a parameter so that the column
    // width test can swap in the narrow list.
    void Open(UINT controlTemplate = Resources::Dialog::IDD_GENERIC_OBJECT_ASSOCIATION)
    {
        m_page = std::make_unique<AssociationPage>(m_workingCopy, m_factory, controlTemplate);
        ASSERT_TRUE(m_page->Create(PageTemplate));
    }

    CGenericObjectAssociationCtrl& Association() { return m_page->m_association; }
    CListCtrl& Report() { return *static_cast<CListCtrl*>(Association().GetDlgItem(IDC_ASSOCIATION_LIST)); }

    // Gives the project's own array by reference, so a size or a lookup taken after an action
    // shows the project as it is then.
    CGenericObjectArray& Pool() { return *m_factory.GetProjectDatabase()->GetPool(&Exit::classExit); }

    // Copies the descriptions in array order, so that the result compares directly with Rows(),
    // order included.
    std::vector<std::string> Names(const CGenericObjectArray& objects) const
    {
        std::vector<std::string> names;
        for (const CGenericObject* object : objects)
            names.emplace_back(object->GetDescription().GetString());
        return names;
    }

    // The list's rows, in order.
    std::vector<std::string> Rows() { return DialogView(Association()).Items(IDC_ASSOCIATION_LIST); }

    // Members are destroyed in reverse order, so the driver, declared first, outlives every window
    // the tests open, and the factory and working copy outlive the page.
    UiDriver m_ui;
    RecordingDataFactory m_factory;
    CGenericObjectArray m_workingCopy;
    INT_PTR m_exitsBefore = 0;
    std::unique_ptr<AssociationPage> m_page;
};

TEST_F(AssociationCtrlTest, OpensOverThePlaceholderWithTheListSortedAndNothingChanged)
{
    Open();
    DialogView view(Association());
    EXPECT_EQ("Delay profiles", view.Text(IDC_ASSOCIATION_CAPTION));
    EXPECT_EQ((std::vector<std::string>{SampleProject::NorthExit, SampleProject::SouthExit}), Rows());
    EXPECT_FALSE(view.IsEnabled(IDC_ASSOCIATION_DELETE));
    EXPECT_TRUE(view.IsEnabled(IDC_ASSOCIATION_NEW));
    // Sorting the rows on opening must not count as a change made by the user.
    EXPECT_FALSE(Association().HasListChanged());

    // The control's corner is the group box's, in the page's client area (below the caption).
    CRect placeholder;
    // GetWindowRect answers in screen coordinates for both windows, so the corners compare without
    // any conversion.
    m_page->GetDlgItem(IDC_PLACEHOLDER)->GetWindowRect(&placeholder);
    CRect control;
    Association().GetWindowRect(&control);
    EXPECT_EQ(placeholder.TopLeft(), control.TopLeft());
    // The list reaches the control's right and bottom edges.
    CRect client;
    Association().GetClientRect(&client);
    // The client rectangle starts at 0,0 of the control, while the list's rectangle below is in
    // screen coordinates, so it is converted first.
    Association().ClientToScreen(&client);
    CRect list;
    ::GetWindowRect(view.Control(IDC_ASSOCIATION_LIST), &list);
    EXPECT_EQ(client.BottomRight(), list.BottomRight());

    EXPECT_NE(std::string::npos, view.Dump().find("column \"Entity Type\", column \"Delay Profile\""));
}

TEST_F(AssociationCtrlTest, NewPutsTheObjectIntoTheWorkingCopyAtOnceAndNothingIntoTheProject)
{
    Open();
    // Forgets the calls made while the page opened, so the complete call list can be compared
    // below.
    m_factory.ClearCalls();
    DialogView view(Association());
    view.Click(IDC_ASSOCIATION_NEW);
    EXPECT_EQ((std::vector<std::string>{"Exit", SampleProject::NorthExit, SampleProject::SouthExit}), Rows());
    // Rows and working copy must agree in order too, so the new object is not simply appended to
    // the array: it stands first in both.
    EXPECT_EQ(Rows(), Names(m_workingCopy));
    EXPECT_TRUE(Association().HasListChanged());
    // The new row is selected, so it can go again.
    EXPECT_TRUE(view.IsEnabled(IDC_ASSOCIATION_DELETE));
    // The top row's index plus the rows per page must reach the row count, meaning the end of the
    // list is in view. With three rows and a top index of 0, a page has to hold at least three.
    EXPECT_GE(Report().GetTopIndex() + Report().GetCountPerPage(), Report().GetItemCount());

    // Made through the document, outside the project: a page's Cancel has nothing to undo.
    EXPECT_EQ((std::vector<std::string>{"CreateObject(Exit, true, \"\", null) -> \"Exit\""}), m_factory.Calls());
    EXPECT_EQ(m_exitsBefore, Pool().GetSize());
}

// The second New yields another "Exit", which would repeat the first in the unique column, so the
// count stays at three: the two clones and one new object.
TEST_F(AssociationCtrlTest, NewRepeatingTheUniqueColumnAddsNothing)
{
    Open();
    DialogView view(Association());
    view.Click(IDC_ASSOCIATION_NEW);
    view.Click(IDC_ASSOCIATION_NEW);
    EXPECT_EQ((std::vector<std::string>{"Exit", SampleProject::NorthExit, SampleProject::SouthExit}),
              Names(m_workingCopy));
}

TEST_F(AssociationCtrlTest, SelectingChangesNothingAndDeleteTakesTheSelectedObjectOut)
{
    Open();
    DialogView view(Association());
    view.SelectItem(IDC_ASSOCIATION_LIST, SampleProject::SouthExit);
    EXPECT_FALSE(Association().HasListChanged());
    // Fatal when it fails, because clicking a disabled button would make the checks that follow
    // meaningless.
    ASSERT_TRUE(view.IsEnabled(IDC_ASSOCIATION_DELETE));

    view.Click(IDC_ASSOCIATION_DELETE);
    EXPECT_EQ(std::vector<std::string>{SampleProject::NorthExit}, Rows());
    EXPECT_EQ(Rows(), Names(m_workingCopy));
    EXPECT_TRUE(Association().HasListChanged());
    EXPECT_FALSE(view.IsEnabled(IDC_ASSOCIATION_DELETE));
    // The project's own exit was never in the working copy.
    EXPECT_NE(nullptr, Pool().Find(CString(SampleProject::SouthExit)));
}

TEST_F(AssociationCtrlTest, TheDeleteKeyInTheListKeepsTheWorkingCopyInStep)
{
    Open();
    DialogView view(Association());
    view.SelectItem(IDC_ASSOCIATION_LIST, SampleProject::NorthExit);
    // The key must have the same effect as the button: the row goes, the object leaves the array
    // and the list counts as changed.
    view.PressKey(VK_DELETE);
    EXPECT_EQ(std::vector<std::string>{SampleProject::SouthExit}, Rows());
    EXPECT_EQ(Rows(), Names(m_workingCopy));
    EXPECT_TRUE(Association().HasListChanged());
}

// By default a dialog treats Return as OK and Escape as Cancel, and both end it. An embedded
// control that did so would vanish from its page, so both windows must stay visible and both rows
// must remain.
TEST_F(AssociationCtrlTest, ReturnAndEscapeLeaveTheEmbeddedControlOpen)
{
    Open();
    DialogView view(Association());
    view.SelectItem(IDC_ASSOCIATION_LIST, SampleProject::NorthExit);
    for (const int key : {VK_RETURN, VK_ESCAPE}) {
        SCOPED_TRACE(key);
        view.PressKey(key);
        EXPECT_TRUE(Association().IsWindowVisible());
        EXPECT_TRUE(m_page->IsWindowVisible());
        EXPECT_EQ(2, static_cast<int>(Rows().size()));
    }
}

// Half of 241 rounds down to 120 and the second column takes the remaining 121, so the two fill
// the client area exactly. The width is asserted first because the expected numbers hold for that
// width alone.
TEST_F(AssociationCtrlTest, AListOf241PixelsSplitsIntoColumnsOf120And121)
{
    Open(NarrowAssociationTemplate);
    CRect client;
    Report().GetClientRect(&client);
    ASSERT_EQ(241, client.Width());
    EXPECT_EQ(120, Report().GetColumnWidth(0));
    EXPECT_EQ(121, Report().GetColumnWidth(1));
}

TEST_F(AssociationCtrlTest, ReadingAndReplacingTheAssociations)
{
    Open();
    CGenericObject earlier("earlier");
    // Starts with one entry to show that reading appends: one earlier item plus two associations
    // makes three, and the earlier one keeps its place.
    std::vector<CGenericObject*> items{&earlier};
    Association().GetAssociationItems(items);
    ASSERT_EQ(3u, items.size());
    EXPECT_EQ(&earlier, items[0]);
    // The pointers handed out are the working copy's own objects, not clones, so they remain the
    // array's to destroy.
    EXPECT_EQ(m_workingCopy.ElementAt(0), items[1]);

    // The list shows the clones at once, never the objects destroyed for them.
    Association().SetAssociationItems({Pool().Find(CString(SampleProject::TaxiRankExit))});
    ASSERT_EQ(1, m_workingCopy.GetSize());
    // The item passed in belongs to the project, so the working copy must hold a different object
    // of the same name. Sharing the pointer would let the fixture's clean-up destroy the project's
    // exit.
    EXPECT_NE(Pool().Find(CString(SampleProject::TaxiRankExit)), m_workingCopy.ElementAt(0));
    EXPECT_EQ(std::vector<std::string>{SampleProject::TaxiRankExit}, Rows());
}

// Skips the page and its setup, so no initial items are given. Create must then report failure and
// leave no window behind.
TEST(AssociationCtrlWithoutItemsTest, IsNotCreated)
{
    UiDriver ui;
    CGenericObjectAssociationCtrl association;
    EXPECT_FALSE(association.Create(Resources::Dialog::IDD_GENERIC_OBJECT_ASSOCIATION));
    EXPECT_EQ(nullptr, association.GetSafeHwnd());
}

} // namespace
