// The data-clones editor's commands as a user works them: which buttons and menu entries are offered, New, Copy,
// Delete and the in-place Rename, and the rules every one of them names objects by. Driven through the UI driver
// only, on the recording factory, with the delay-point test sheet registered as a host would.

#include "framework/CKivUIDataClonesDialog.h"

#include "framework/CObjectUIVisibilityInterface.h"
#include "framework/ICloneDialogItemRenameObserver.h"
#include "platform/kivora/CDataProfile.h"
#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/CKivGraphFx.h"
#include "platform/kivora/CKivTimeAnalysis.h"
#include "platform/kivora/CSpeedProfile.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/MessageMap.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageBox.h"
#include "platform/win/WinSystem.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/DataClonesEditor.h"
#include "tests/support/DataClonesEditorTest.h"
#include "tests/support/DelayPointTestSheet.h"
#include "tests/support/ModelBuilder.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace KivoraTest::DelayPointTest;
using namespace Resources::Control;
using KivoraTest::Build;
using KivoraTest::DelayPointTestSheet;
using KivoraTest::RecordingDataFactory;
using KivoraTest::SampleProject;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The recording factory with the answers these tests vary.
class CommandFactory : public RecordingDataFactory
{
public:
    // The flag can only narrow the answer: with `creatable` false each class is refused, with it
    // true the recording factory still decides.
    bool CanCreateObjectOfType(const CSmartTimeClass* smartClass) const override
    {
        return creatable && RecordingDataFactory::CanCreateObjectOfType(smartClass);
    }
    // Both conversion lists are handed out by value, so a test has to fill `from` and `to` before
    // it opens the editor.
    std::vector<Conversion> GetConversionsFrom() const override { return from; }
    std::vector<Conversion> GetConversionsTo() const override { return to; }

    bool creatable = true;
    std::vector<Conversion> from;
    std::vector<Conversion> to;
};

// Hides the originals that have the name.
class HidingPolicy : public CObjectUIVisibilityInterface
{
public:
    explicit HidingPolicy(const char* hidden) : m_hidden(hidden) {}
    bool IsObjectVisibleInUIElement(const CGenericObject* object, int&) const override
    {
        // A null object counts as visible. The comparison heeds case, so the hidden name has to be
        // given exactly as the original is spelled.
        return object == nullptr || object->GetDescription() != m_hidden;
    }

private:
    CString m_hidden;
};

// Keeps one line for each rename it is told of, so a test can check both that the observer was
// called and what state the object was in at that moment.
class RenameLog : public ICloneDialogItemRenameObserver
{
public:
    void ItemRenamed(CGenericObject* object, const CString& name) override
    {
        // The left side is read from the object during the call and the right side is the name
        // passed in. Equal sides mean the object was already renamed when the observers were told;
        // an old name on the left would mean they were told too early.
        renamed.push_back(std::string(object->GetDescription().GetString()) + " <- " + name.GetString());
    }
    void ItemReselected(CGenericObject*) override {}

    std::vector<std::string> renamed;
};

using Buttons = std::vector<std::pair<int, const char*>>;

// The buttons in their order on screen, by the names the cases use.
const Buttons kButtons = {
    {IDOK, "OK"},
    {IDC_CLONES_APPLY, "Apply"},
    {IDC_CLONES_NEW, "New"},
    {IDC_CLONES_COPY, "Copy"},
    {IDC_CLONES_DELETE, "Delete"},
    {IDC_CLONES_RENAME, "Rename"},
    {IDC_CLONES_EXPORT, "Export"},
    {IDC_CLONES_IMPORT, "Import"},
};
// The buttons of the context menu's commands, in the menu's order.
const Buttons kMenuButtons = {
    {IDC_CLONES_NEW, "New"}, {IDC_CLONES_DELETE, "Delete"}, {IDC_CLONES_RENAME, "Rename"}, {IDC_CLONES_COPY, "Copy"}};

// Joins the names with single spaces in the order of the table passed in, not in the order on
// screen, so an expected string must follow that table. With New and Copy enabled, the default
// table gives "New Copy". Nothing enabled gives an empty string.
std::string EnabledButtons(const DialogView& d, const Buttons& buttons = kButtons)
{
    std::string enabled;
    for (const auto& [id, name] : buttons)
        if (d.IsEnabled(id)) enabled += enabled.empty() ? name : std::string(" ") + name;
    return enabled;
}

// The menu's enabled command entries, in the same words.
std::string EnabledEntries(const Headless::PopupMenuCall& menu)
{
    std::string enabled;
    // Skips the entries that can't be chosen and joins the rest as `EnabledButtons` does, so that
    // the two results can be compared as plain strings.
    for (const Headless::MenuEntry& entry : menu.items)
        if (entry.IsChoosable()) enabled += enabled.empty() ? entry.text : " " + entry.text;
    return enabled;
}

// Keeps the grayed entries as well, marked by a suffix, for tests that care about an entry being
// listed but not choosable.
std::vector<std::string> Entries(const Headless::PopupMenuCall& menu)
{
    std::vector<std::string> texts;
    for (const Headless::MenuEntry& entry : menu.items)
        texts.push_back(entry.text + (entry.IsChoosable() ? "" : " (grayed)"));
    return texts;
}

// Every case table below names its rows.
template <class Case>
requires requires(const Case& c)
{
    // The constraint keeps this operator template to types with a `name` member; without it, the
    // template would be a candidate for anything streamed in this namespace.
    c.name;
}
// GoogleTest prints a parameter through this operator when a case fails. Without it, the failure
// would show the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.name;
}

// Turns the row's `name` into the last part of the test's name. GoogleTest wants these names
// unique within a suite and made of letters, digits and underscores, so a new row can't use spaces
// or repeat a name.
struct CaseName
{
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};

// Takes the window's screen rectangle and moves it into the editor's client coordinates, so that
// controls can be compared with each other and with the editor's client area wherever the editor
// stands.
CRect InEditor(HWND window, const CWnd& editor)
{
    CRect rect;
    GetWindowRect(window, &rect);
    editor.ScreenToClient(&rect);
    return rect;
}

// The tests share one pattern: prepare the factory and its database, queue the user's actions with
// `OnEditor`, then open the editor. The actions run while the editor is open and finish with
// Cancel, which is why opening it is expected to return IDCANCEL. Checks on the factory's recorded
// calls come after that.
class CKivUIDataClonesDialogCommandsTest : public KivoraTest::DataClonesEditorTest<CommandFactory>
{
protected:
    // Each test starts with delay points editable; a test that needs further classes registers
    // them before it opens the editor.
    CKivUIDataClonesDialogCommandsTest() { Register(Delay_Point::GetThisSmartTimeClass()); }

    // This overload hides the base's template of the same name, so the call inside must be
    // qualified. The delay point sheet serves for whatever class is passed.
    void Register(const CSmartTimeClass* smartClass)
    {
        DataClonesEditorTest::Register<DelayPointTestSheet>(smartClass);
    }
    // Only queues the script; nothing in it runs until the editor opens. A test that opens the
    // editor twice queues a script before each run, and whatever a script captures by reference
    // must live until that run is over.
    void OnEditor(std::function<void(DialogView&)> run) { ui.OnDialog(Resources::Dialog::IDD_DATA_CLONES, run); }
    // Puts the point straight into the database, past the editor's own name checks, so names the
    // editor would refuse can be set up too.
    void AddPoint(const char* name) { Build<Delay_Point>(name).AddTo(factory.Database()); }
    // The opening bracket is part of the prefix, so an operation whose name merely starts with the
    // same letters isn't counted. The calls stay in the order in which they were recorded.
    std::vector<std::string> CallsOf(const std::string& operation) const
    {
        std::vector<std::string> calls;
        for (const std::string& call : factory.Calls())
            if (call.starts_with(operation + "(")) calls.push_back(call);
        return calls;
    }
};

// A fixture run over a table of cases.
template <class Case>
class CaseTest : public CKivUIDataClonesDialogCommandsTest, public testing::WithParamInterface<Case>
{
};

struct ButtonCase
{
    const char* name;
    bool readOnly;
    // This flag and the next are set on the Ticket Barriers original, even in rows that select
    // nothing.
    bool immutable;
    bool autoGenerated;
    // "All types": the editor is opened for destination nodes and their derived classes.
    bool allTypes;
    bool creatable;
    // The delay point selected, or null.
    const char* selected;
    // Button names as `EnabledButtons` joins them, so in the order of `kButtons`.
    const char* enabled;
};

using CKivUIDataClonesDialogButtonTest = CaseTest<ButtonCase>;

TEST_P(CKivUIDataClonesDialogButtonTest, ButtonsAndMenuOfferWhatTheModelAllows)
{
    const ButtonCase& c = GetParam();
    factory.SetReadOnly(c.readOnly);
    factory.creatable = c.creatable;
    Point(SampleProject::TicketBarriers).SetSystemImmutable(c.immutable);
    Point(SampleProject::TicketBarriers).SetAutoGenerated(c.autoGenerated);
    // A second class under destination nodes, so that the "all types" rows have more than one type
    // to list.
    Register(Exit::GetThisSmartTimeClass());
    // Only rows with a selection right-click an item, so only they may expect a menu.
    if (c.selected != nullptr) ui.ExpectPopupMenu().Dismiss();
    OnEditor([this, &c](DialogView& d) {
        if (c.selected != nullptr) d.SelectItem(IDC_CLONES_LIST, c.selected);
        EXPECT_EQ(c.enabled, EnabledButtons(d));
        if (c.selected != nullptr) {
            d.RightClickItem(IDC_CLONES_LIST, c.selected);
            const Headless::PopupMenuCall& menu = ui.CommonDialogs().PopupMenus().back();
            // No conversions are set here, so the menu holds just its four commands. This must
            // hold before the entries are compared with the four buttons.
            ASSERT_EQ(4u, menu.items.size());
            // `kMenuButtons` lists the buttons in the menu's order; with the default table, Copy
            // would come before Delete and the strings would differ although the same commands are
            // enabled.
            EXPECT_EQ(EnabledButtons(d, kMenuButtons), EnabledEntries(menu));
        }
        d.Cancel();
    });
    // The second argument is the maximum number of items, which another test sets to 2. With 0,
    // New stays enabled although two points are already listed.
    EXPECT_EQ(IDCANCEL,
              Open(c.allTypes ? CDestinationNode::GetThisSmartTimeClass() : Delay_Point::GetThisSmartTimeClass(), 0,
                   c.allTypes));
}

const ButtonCase kButtonCases[] = {
    {"NothingSelected", false, false, false, false, true, nullptr, "OK Apply New Import"},
    {"Selected", false, false, false, false, true, SampleProject::TicketBarriers,
     "OK Apply New Copy Delete Rename Export Import"},
    {"ImmutableOriginal", false, true, false, false, true, SampleProject::TicketBarriers,
     "OK Apply New Copy Export Import"},
    {"AutoGeneratedOriginal", false, false, true, false, true, SampleProject::TicketBarriers,
     "OK Apply New Copy Delete Rename Export Import"},
    {"AllTypes", false, false, false, true, true, SampleProject::TicketBarriers, "OK Apply Copy Delete Rename"},
    {"NotCreatable", false, false, false, false, false, SampleProject::TicketBarriers,
     "OK Apply Copy Delete Rename Export"},
    {"ReadOnlyNothingSelected", true, false, false, false, true, nullptr, ""},
    {"ReadOnlySelected", true, false, false, false, true, SampleProject::TicketBarriers, ""},
    {"ReadOnlyAllTypes", true, false, false, true, true, SampleProject::TicketBarriers, ""},
};

// With `CaseName` the rows can be run singly by name, such as
// Cases/CKivUIDataClonesDialogButtonTest.ButtonsAndMenuOfferWhatTheModelAllows/Selected.
INSTANTIATE_TEST_SUITE_P(Cases, CKivUIDataClonesDialogButtonTest, testing::ValuesIn(kButtonCases), CaseName());

TEST_F(CKivUIDataClonesDialogCommandsTest, TheMenuOffersTheConversionsOfTheCurrentObjectsClass)
{
    const CSmartTimeClass* points = Delay_Point::GetThisSmartTimeClass();
    const CSmartTimeClass* exits = Exit::GetThisSmartTimeClass();
    // Both conversions start from exits. The first lists delay points in its pairs and can be
    // chosen for the current object; the second lists only exits, so it appears grayed.
    factory.from = {{exits, {{points, RUNTIME_CLASS(CDialog)}}, 4136, "Delay point from exit..."},
                    {exits, {{exits, RUNTIME_CLASS(CDialog)}}, 4136, "Exit from exit..."}};
    // This one goes the other way, from the current delay point to exits, and is listed after the
    // "from" entries.
    factory.to = {{exits, {{points, RUNTIME_CLASS(CDialog)}}, 4137, "Delay point to exits..."}};
    // One expectation for each of the two right-clicks below, which happen in two separate runs of
    // an editor.
    ui.ExpectPopupMenu().Dismiss();
    ui.ExpectPopupMenu().Dismiss();
    OnEditor([this](DialogView& d) {
        d.RightClickItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        EXPECT_THAT(Entries(ui.CommonDialogs().PopupMenus().back()),
                    ElementsAre("New", "Delete", "Rename", "Copy", "Delay point from exit...",
                                "Exit from exit... (grayed)", "Delay point to exits..."));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
    // An object whose original is protected may be converted to another class, not from one.
    Point(SampleProject::TicketBarriers).SetSystemImmutable(true);
    OnEditor([this](DialogView& d) {
        d.RightClickItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        // Compared with the first run, Delete, Rename and the conversion from exits are gone,
        // while Copy and the conversion to exits stay.
        EXPECT_EQ("New Copy Delay point to exits...", EnabledEntries(ui.CommonDialogs().PopupMenus().back()));
        d.Cancel();
    });
    // A second dialog object with the same factory, so the run starts from the changed original.
    CKivUIDataClonesDialog again;
    EXPECT_EQ(IDCANCEL, again.DoModal(false, &factory, nullptr, points, 0, false, nullptr));
}

TEST_F(CKivUIDataClonesDialogCommandsTest, AMenuCommandRunsAsItsButtonDoes)
{
    // The chosen command is carried out within the right-click, so the copy can be looked for in
    // the next step without clicking anything else.
    ui.ExpectPopupMenu().Choose("Copy");
    OnEditor([](DialogView& d) {
        d.RightClickItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        EXPECT_THAT(d.Items(IDC_CLONES_LIST), Contains("Ticket Barriers #001"));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
}

TEST_F(CKivUIDataClonesDialogCommandsTest, NewListsANumberedObjectOfTheTypeAndSelectsIt)
{
    OnEditor([this](DialogView& d) {
        d.Click(IDC_CLONES_NEW);
        d.Click(IDC_CLONES_NEW);
        // The list is sorted by name, so both new objects stand before the two from the project,
        // although they were added later.
        EXPECT_THAT(d.Items(IDC_CLONES_LIST),
                    ElementsAre("Delay Point #001", "Delay Point #002", SampleProject::InformationDesk,
                                SampleProject::TicketBarriers));
        // Index 1 is "Delay Point #002", the object from the second click, so the selection moved
        // on from the first new one.
        EXPECT_EQ(1, d.SelectedItem(IDC_CLONES_LIST));
        EXPECT_EQ("Delay Point #002", d.Text(IDC_NAME));
        EXPECT_TRUE(d.IsEnabled(IDC_CAPACITY));
        EXPECT_TRUE(editor.DidEdit());
        // A new object has no counterpart in the database; this is what tells it from a working
        // copy.
        EXPECT_EQ(nullptr, editor.GetObjectOriginal(editor.GetObject()));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
    // Cancel drops both new objects, so the database must not have been asked to add anything.
    EXPECT_THAT(factory.Calls(), Not(Contains(HasSubstr("AddObject"))));
}

TEST_F(CKivUIDataClonesDialogCommandsTest, CopyTakesTheEditedValuesUnderANewName)
{
    // Set on the original so that the check below means something: the copy has to drop the mark,
    // not just lack it by default.
    Point(SampleProject::TicketBarriers).SetAutoGenerated(true);
    OnEditor([this](DialogView& d) {
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        // The value is only typed, not applied. Copy has to take it over from the sheet first, or
        // the new object would get the stored 40 instead of 55.
        d.SetText(IDC_CAPACITY, "55");
        d.Click(IDC_CLONES_COPY);
        EXPECT_EQ("Ticket Barriers #001", d.Text(IDC_NAME));
        EXPECT_EQ("55", d.Text(IDC_CAPACITY));
        const auto* copy = dynamic_cast<const CDatabaseObject*>(editor.GetObject());
        ASSERT_NE(nullptr, copy);
        EXPECT_FALSE(copy->IsAutoGenerated());
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
    // The original keeps its 40, because the 55 reached the working objects alone and Cancel
    // dropped them.
    EXPECT_EQ(40, Point(SampleProject::TicketBarriers).m_capacity);
}

struct GeneratedNameCase
{
    const char* name;
    // Names added beside the two points of the sample project. `copied` must be one of them, or
    // there is nothing to select.
    std::vector<std::string> existing;
    const char* copied;
    const char* expected;
};

using CKivUIDataClonesDialogGeneratedNameTest = CaseTest<GeneratedNameCase>;

TEST_P(CKivUIDataClonesDialogGeneratedNameTest, ACopyIsNumberedOneAboveTheHighest)
{
    const GeneratedNameCase& c = GetParam();
    for (const std::string& name : c.existing)
        AddPoint(name.c_str());
    OnEditor([&c](DialogView& d) {
        d.SelectItem(IDC_CLONES_LIST, c.copied);
        d.Click(IDC_CLONES_COPY);
        EXPECT_EQ(c.expected, d.Text(IDC_NAME));
        // Checks the selected row as well as the name field. Should nothing be selected, the index
        // -1 becomes a huge unsigned number and `at` throws rather than reading outside the list.
        EXPECT_EQ(c.expected, d.Items(IDC_CLONES_LIST).at(static_cast<std::size_t>(d.SelectedItem(IDC_CLONES_LIST))));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
}

// Makes "Gate #001" up to the given count. The format pads to at least three digits, so 7 becomes
// "#007"; a count below 1 gives an empty list.
std::vector<std::string> NumberedGates(int count)
{
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number) {
        CString name;
        name.Format("Gate #%03d", number);
        names.emplace_back(name.GetString());
    }
    return names;
}

// A number mark is " #" with at least three digits, and the copy gets the highest number in use
// for the same base plus one: 7 and 12 give 013. "#12" is too short to be a mark, so the whole
// name becomes the base. 999 is followed by 1000, as three digits are a minimum width. A number
// too large to be read is passed over, so 7 leads to 008, and when copied itself it stays in the
// base. "Gatehouse" is another base than "Gate", while "gate" counts as the same.
const GeneratedNameCase kGeneratedNameCases[] = {
    {"AboveTheHighestInTheDatabase", {"Gate #007", "Gate #012"}, "Gate #007", "Gate #013"},
    {"TwoDigitsAreNoNumberMark", {"Gate #12"}, "Gate #12", "Gate #12 #001"},
    {"OtherNamesSharingTheStartDoNotCount", {"Gate", "Gatehouse #050"}, "Gate", "Gate #001"},
    {"PastThreeDigits", NumberedGates(999), "Gate #500", "Gate #1000"},
    {"HugeSuffixIsNoNumber", {"Gate #007", "Gate #123456789012345678901234567890"}, "Gate #007", "Gate #008"},
    {"HugeBaseKeepsItsDigits",
     {"Gate #123456789012345678901234567890"},
     "Gate #123456789012345678901234567890",
     "Gate #123456789012345678901234567890 #001"},
    {"NumbersOfAnotherCaseCount", {"gate #004", "Gate"}, "Gate", "Gate #005"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CKivUIDataClonesDialogGeneratedNameTest, testing::ValuesIn(kGeneratedNameCases),
                         CaseName());

TEST_F(CKivUIDataClonesDialogCommandsTest, ACopyOfANameWithAForbiddenCharacterIsReportedAndNotAdded)
{
    // Only the database takes this name unchecked. The copy's generated name goes through the
    // editor's rules, and there the slash is refused.
    AddPoint("Desk/East");
    OnEditor([](DialogView& d) {
        d.SelectItem(IDC_CLONES_LIST, "Desk/East");
        d.Click(IDC_CLONES_COPY);
        EXPECT_THAT(d.Items(IDC_CLONES_LIST),
                    ElementsAre("Desk/East", SampleProject::InformationDesk, SampleProject::TicketBarriers));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
    // The report carries the complete generated name, number included, so the name is made first
    // and checked afterwards.
    EXPECT_THAT(CallsOf("ReportInvalidName"),
                ElementsAre("ReportInvalidName(\"Desk/East #001\", 8, \"from this dialog\", window)"));
}

TEST_F(CKivUIDataClonesDialogCommandsTest, NewAndCopyRefuseBeyondTheMaximum)
{
    OnEditor([](DialogView& d) {
        d.Click(IDC_CLONES_NEW);
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        d.Click(IDC_CLONES_COPY);
        EXPECT_THAT(d.Items(IDC_CLONES_LIST),
                    ElementsAre(SampleProject::InformationDesk, SampleProject::TicketBarriers));
        d.Cancel();
    });
    // One box for New and one for Copy. They may be announced after the script is queued, because
    // the script starts only with the opening of the editor.
    ui.ExpectMessageBox("Number of items has reached maximum");
    ui.ExpectMessageBox("Number of items has reached maximum");
    // The maximum of 2 equals the number of points in the project, so the editor is full from the
    // start.
    EXPECT_EQ(IDCANCEL, Open(Delay_Point::GetThisSmartTimeClass(), 2));
    EXPECT_THAT(CallsOf("CreateObject"), testing::SizeIs(2)); // the two working copies
}

struct DeleteCase
{
    const char* name;
    bool readOnly;
    bool immutable;
    bool autoGenerated;
    // Whether the Delete key is used in place of the button. The key isn't held back by a disabled
    // button, so its rows show that the command obeys the same rules by itself.
    bool byKey;
    const char* selected;
    // The expected list afterwards. Its length also tells the test whether the deletion went
    // through.
    std::vector<std::string> listed;
    // The item selected afterwards, -1 for none.
    int selectedAfter;
    // The text of the expected message box, or null when none may appear.
    const char* box;
};

using CKivUIDataClonesDialogDeleteTest = CaseTest<DeleteCase>;

TEST_P(CKivUIDataClonesDialogDeleteTest, DeleteRemovesTheObjectFromTheListOnly)
{
    const DeleteCase& c = GetParam();
    // A third point, so that the list holds Information Desk, Ticket Barriers and Waiting Area at
    // 0, 1 and 2, with a first, a middle and a last item to delete.
    AddPoint("Waiting Area");
    factory.SetReadOnly(c.readOnly);
    Point(c.selected).SetSystemImmutable(c.immutable);
    Point(c.selected).SetAutoGenerated(c.autoGenerated);
    if (c.box != nullptr) ui.ExpectMessageBox(c.box).Caption("Error").Flags(MB_OK | MB_ICONEXCLAMATION);
    OnEditor([&c](DialogView& d) {
        d.SelectItem(IDC_CLONES_LIST, c.selected);
        if (c.byKey) {
            // The sheet took the focus; a second click gives it back to the list.
            d.SelectItem(IDC_CLONES_LIST, c.selected);
            d.PressKey(VK_DELETE);
        } else
            d.Click(IDC_CLONES_DELETE);
        EXPECT_THAT(d.Items(IDC_CLONES_LIST), ElementsAreArray(c.listed));
        EXPECT_EQ(c.selectedAfter, d.SelectedItem(IDC_CLONES_LIST));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
    // Three objects are listed at first, so two left over means a deletion. The host must have
    // been asked in just those rows; a refused deletion ends before the question. A row with
    // another starting list would break this reckoning.
    const bool asked = c.listed.size() == 2;
    EXPECT_EQ(asked, !CallsOf("QueryDeleteObject").empty());
    // Even a completed deletion touches the editor's list alone, since the run ends with Cancel.
    EXPECT_THAT(factory.Calls(), Not(Contains(HasSubstr("RemoveObject"))));
}

const DeleteCase kDeleteCases[] = {
    {"TheNextItemTakesThePlace",
     false,
     false,
     false,
     false,
     SampleProject::InformationDesk,
     {SampleProject::TicketBarriers, "Waiting Area"},
     0,
     nullptr},
    {"TheLastItemGivesWayToTheNewLast",
     false,
     false,
     false,
     false,
     "Waiting Area",
     {SampleProject::InformationDesk, SampleProject::TicketBarriers},
     1,
     nullptr},
    {"TheDeleteKey",
     false,
     false,
     false,
     true,
     SampleProject::TicketBarriers,
     {SampleProject::InformationDesk, "Waiting Area"},
     1,
     nullptr},
    {"AnAutoGeneratedOriginalIsProtected",
     false,
     false,
     true,
     false,
     SampleProject::TicketBarriers,
     {SampleProject::InformationDesk, SampleProject::TicketBarriers, "Waiting Area"},
     1,
     "This object is protected from deletion."},
    {"TheDeleteKeyInAReadOnlyModel",
     true,
     false,
     false,
     true,
     SampleProject::TicketBarriers,
     {SampleProject::InformationDesk, SampleProject::TicketBarriers, "Waiting Area"},
     1,
     nullptr},
    {"TheDeleteKeyOnAnImmutableOriginal",
     false,
     true,
     false,
     true,
     SampleProject::TicketBarriers,
     {SampleProject::InformationDesk, SampleProject::TicketBarriers, "Waiting Area"},
     1,
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Cases, CKivUIDataClonesDialogDeleteTest, testing::ValuesIn(kDeleteCases), CaseName());

TEST_F(CKivUIDataClonesDialogCommandsTest, DeletingTheLastObjectShowsTheHint)
{
    OnEditor([](DialogView& d) {
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        d.Click(IDC_CLONES_DELETE);
        // No new selection is needed: deleting the last item selected the one before it, so the
        // second click removes that one.
        d.Click(IDC_CLONES_DELETE);
        EXPECT_THAT(d.Items(IDC_CLONES_LIST), IsEmpty());
        EXPECT_TRUE(d.IsVisible(IDC_CLONES_HINT));
        // The sheet's field may be gone altogether or merely hidden, so its existence is asked
        // first.
        EXPECT_FALSE(d.Has(IDC_CAPACITY) && d.IsVisible(IDC_CAPACITY));
        EXPECT_FALSE(d.IsEnabled(IDC_CLONES_DELETE));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
}

TEST_F(CKivUIDataClonesDialogCommandsTest, RenameEditsTheLabelAndTellsTheObservers)
{
    RenameLog log;
    // The editor gets the log's address and calls it during the run, so the log must live until
    // `Open` has returned.
    editor.AddRenameObserver(&log);
    OnEditor([](DialogView& d) {
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        d.Click(IDC_CLONES_RENAME);
        d.EditItemLabel(IDC_CLONES_LIST, SampleProject::TicketBarriers, "Main Gates");
        EXPECT_THAT(d.Items(IDC_CLONES_LIST), ElementsAre(SampleProject::InformationDesk, "Main Gates"));
        // Leaving the item and coming back loads the page afresh, so the name field shows what the
        // object holds and not just what the label says.
        d.SelectItem(IDC_CLONES_LIST, SampleProject::InformationDesk);
        d.SelectItem(IDC_CLONES_LIST, "Main Gates");
        EXPECT_EQ("Main Gates", d.Text(IDC_NAME));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
    // The new name on both sides shows that the object is renamed before the observers hear of it.
    EXPECT_THAT(log.renamed, ElementsAre("Main Gates <- Main Gates"));
    // The original is still found under its old name, as the rename went to the working copy and
    // was cancelled.
    EXPECT_STREQ(SampleProject::TicketBarriers, Point(SampleProject::TicketBarriers).GetDescription().GetString());
}

struct RefusedNameCase
{
    const char* name;
    const char* typed;
    // The host's report, or null when the editor's own message box refuses the name.
    const char* report;
};

using CKivUIDataClonesDialogRefusedNameTest = CaseTest<RefusedNameCase>;

TEST_P(CKivUIDataClonesDialogRefusedNameTest, ARefusedRenameKeepsTheOldName)
{
    const RefusedNameCase& c = GetParam();
    RenameLog log;
    editor.AddRenameObserver(&log);
    // Names with outer spaces are refused by the editor itself with a box; the others are reported
    // to the host. A row goes one way or the other, so the box is expected only where there is no
    // report.
    if (c.report == nullptr)
        ui.ExpectMessageBox("Name can't have Leading or Trailing Spaces. Please enter a different name.")
            .Caption("Error");
    OnEditor([&c](DialogView& d) {
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        d.EditItemLabel(IDC_CLONES_LIST, SampleProject::TicketBarriers, c.typed);
        EXPECT_THAT(d.Items(IDC_CLONES_LIST),
                    ElementsAre(SampleProject::InformationDesk, SampleProject::TicketBarriers));
        // Reselecting shows that the object kept its name too, not just the label in the list.
        d.SelectItem(IDC_CLONES_LIST, SampleProject::InformationDesk);
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        EXPECT_EQ(SampleProject::TicketBarriers, d.Text(IDC_NAME));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
    if (c.report != nullptr)
        EXPECT_THAT(CallsOf("ReportInvalidName"), ElementsAre(c.report));
    else
        EXPECT_THAT(CallsOf("ReportInvalidName"), IsEmpty());
    // Observers hear of accepted names alone.
    EXPECT_THAT(log.renamed, IsEmpty());
}

// The report's second value tells the refusals apart: 2 for a name that a listed object has, 8 for
// a forbidden character. The duplicate is typed in another case on purpose, since names that
// differ only in case count as the same.
const RefusedNameCase kRefusedNameCases[] = {
    {"Empty", "", "ReportInvalidName(\"\", 1, \"from this dialog\", window)"},
    {"LeadingSpace", " Gates", nullptr},
    {"TrailingSpace", "Gates ", nullptr},
    {"DuplicateIgnoringCase", "INFORMATION desk",
     "ReportInvalidName(\"INFORMATION desk\", 2, \"from this dialog\", window)"},
    {"ForbiddenCharacter", "Gates|1", "ReportInvalidName(\"Gates|1\", 8, \"from this dialog\", window)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CKivUIDataClonesDialogRefusedNameTest, testing::ValuesIn(kRefusedNameCases),
                         CaseName());

TEST_F(CKivUIDataClonesDialogCommandsTest, ARenameToTheNameOfAHiddenOriginalIsReportedAsSuch)
{
    OnEditor([](DialogView& d) {
        // Only one of the two points is listed, so the user can't see what the new name collides
        // with.
        EXPECT_THAT(d.Items(IDC_CLONES_LIST), ElementsAre(SampleProject::TicketBarriers));
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        d.EditItemLabel(IDC_CLONES_LIST, SampleProject::TicketBarriers, "information desk");
        EXPECT_THAT(d.Items(IDC_CLONES_LIST), ElementsAre(SampleProject::TicketBarriers));
        d.Cancel();
    });
    // The shared pointer owns the policy, so the test has nothing to delete.
    EXPECT_EQ(IDCANCEL,
              Open(Delay_Point::GetThisSmartTimeClass(), 0, false, nullptr,
                   boost::shared_ptr<CObjectUIVisibilityInterface>(new HidingPolicy(SampleProject::InformationDesk))));
    // The value is 4 here and 2 when the other object is listed, which lets the host explain a
    // clash with something hidden.
    EXPECT_THAT(CallsOf("ReportInvalidName"),
                ElementsAre("ReportInvalidName(\"information desk\", 4, \"from this dialog\", window)"));
}

TEST_F(CKivUIDataClonesDialogCommandsTest, NoLabelEditStartsInAReadOnlyModelOrOnAnImmutableOriginal)
{
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only model" : "immutable original");
        factory.SetReadOnly(readOnly);
        // Just one of the two restrictions holds in each pass, so either has to prevent the label
        // edit by itself. The mark is also taken off again when the model is read-only.
        Point(SampleProject::TicketBarriers).SetSystemImmutable(!readOnly);
        OnEditor([](DialogView& d) {
            d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
            // As in the delete test, the second click brings the focus back from the sheet to the
            // list, where the F2 key has to arrive.
            d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
            d.PressKey(VK_F2);
            // An open label edit would hold the focus.
            EXPECT_TRUE(d.HasFocus(IDC_CLONES_LIST));
            d.Cancel();
        });
        // Each pass gets a dialog object of its own, so nothing of the first pass can affect the
        // second.
        CKivUIDataClonesDialog dialog;
        EXPECT_EQ(IDCANCEL,
                  dialog.DoModal(false, &factory, nullptr, Delay_Point::GetThisSmartTimeClass(), 0, false, nullptr));
    }
}

struct HintCase
{
    const char* name;
    const CSmartTimeClass* smartClass;
    bool creatable;
    const char* hint;
};

using CKivUIDataClonesDialogHintTest = CaseTest<HintCase>;

TEST_P(CKivUIDataClonesDialogHintTest, TheHintNamesTheTypeWithItsArticle)
{
    const HintCase& c = GetParam();
    // An editor must be registered for the class to be edited; the sheet itself isn't looked at
    // here, as no object is selected.
    Register(c.smartClass);
    factory.creatable = c.creatable;
    OnEditor([&c](DialogView& d) {
        EXPECT_EQ(c.hint, d.Text(IDC_CLONES_HINT));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open(c.smartClass));
}

// A class that can be created gets the longer hint with its plural name. Otherwise the hint is
// singular and the article follows the first letter: "a Delay Point", but "an Exit" and "an Entity
// Type".
const HintCase kHintCases[] = {
    {"Creatable", Delay_Point::GetThisSmartTimeClass(), true,
     "Hint: Create new Delay Points using the buttons on the left,\nor select one from the existing list."},
    {"Consonant", Delay_Point::GetThisSmartTimeClass(), false,
     "Hint: Select a Delay Point from the existing list to view its properties."},
    {"Vowel", Exit::GetThisSmartTimeClass(), false,
     "Hint: Select an Exit from the existing list to view its properties."},
    {"VowelOfTwoWords", Entity_Type::GetThisSmartTimeClass(), false,
     "Hint: Select an Entity Type from the existing list to view its properties."},
};

INSTANTIATE_TEST_SUITE_P(Cases, CKivUIDataClonesDialogHintTest, testing::ValuesIn(kHintCases), CaseName());

TEST_F(CKivUIDataClonesDialogCommandsTest, SwitchingTheTypeRenamesDuplicatesIgnoringCase)
{
    Register(Exit::GetThisSmartTimeClass());
    OnEditor([](DialogView& d) {
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        // Typed on the sheet, the clashing name isn't refused as it would be in a label edit. It
        // is settled when the type is switched.
        d.SetText(IDC_NAME, "information desk");
        d.SelectItem(IDC_CLONES_TYPE, "Delay Point");
        // The edited object gets the number and keeps its typed spelling; the object that had the
        // name first is left alone.
        EXPECT_THAT(d.Items(IDC_CLONES_LIST), ElementsAre(SampleProject::InformationDesk, "information desk #001"));
        d.Cancel();
    });
    // Opened for all destination nodes, because the type can be switched only when several are
    // offered.
    EXPECT_EQ(IDCANCEL, Open(CDestinationNode::GetThisSmartTimeClass(), 0, true));
}

struct FitCase
{
    const char* name;
    LONG screenWidth;
    LONG screenHeight;
    // The expected window rectangle in screen coordinates.
    CRect window;
};

using CKivUIDataClonesDialogFitTest = CaseTest<FitCase>;

TEST_P(CKivUIDataClonesDialogFitTest, TheDataProfileEditorFillsItsSizeOnTheMonitor)
{
    const FitCase& c = GetParam();
    // Sets the monitor's size for this test. It has to be in place before the editor opens, as the
    // editor works out its size from it.
    const Headless::ScreenSize screen(c.screenWidth, c.screenHeight);
    Register(CSpeedProfile::GetThisSmartTimeClass());
    OnEditor([this, &c](DialogView& d) {
        CRect window;
        GetWindowRect(d.Window(), &window);
        EXPECT_EQ(c.window, window);
        CRect client;
        editor.GetClientRect(&client);
        const CRect list = InEditor(d.Control(IDC_CLONES_LIST), editor);
        const CRect hint = InEditor(d.Control(IDC_CLONES_HINT), editor);
        // The hint fills the space beside the list: it starts 16 to the right of it, at 10 from
        // the top, ends 4 before the client edge and shares the list's bottom.
        EXPECT_EQ(CRect(list.right + 16, 10, client.right - 4, list.bottom), hint);
        const CRect ok = InEditor(d.Control(IDOK), editor);
        const CRect cancel = InEditor(d.Control(IDCANCEL), editor);
        // The separator runs from the list's left edge to Cancel's right edge. It is 2 high, from
        // 10 to 8 above the OK button.
        EXPECT_EQ(CRect(list.left, ok.top - 10, cancel.right, ok.top - 8),
                  InEditor(d.Control(IDC_CLONES_SEPARATOR), editor));
        EXPECT_TRUE(d.IsVisible(IDC_CLONES_SEPARATOR));
        EXPECT_LE(cancel.bottom, client.bottom);
        // The command buttons stay clear of the grown list.
        EXPECT_GT(InEditor(d.Control(IDC_CLONES_NEW), editor).top, list.bottom);
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open(CDataProfile::GetThisSmartTimeClass(), 0, true));
}

// The first window is 1462 - 458 = 1004 wide and 895 - 185 = 710 high, and centred: (1920 - 1004)
// / 2 = 458 and (1080 - 710) / 2 = 185. That size doesn't fit on 800 by 600, so there the window
// takes the monitor's whole area.
const FitCase kFitCases[] = {
    {"CentredOnALargeMonitor", 1920, 1080, CRect(458, 185, 1462, 895)},
    {"AsLargeAsASmallMonitor", 800, 600, CRect(0, 0, 800, 600)},
};

INSTANTIATE_TEST_SUITE_P(Cases, CKivUIDataClonesDialogFitTest, testing::ValuesIn(kFitCases), CaseName());

// The reminder names what the editor lists of what the project hides.
struct ReminderCase
{
    const char* name;
    // The classes registered in addition to the delay points; they decide the wording.
    std::vector<const CSmartTimeClass*> edited;
    const char* text;
};

// The text depends on which of the two classes can be edited, and having both gives a wording of
// its own, not two reminders. With neither, there is nothing to remind of even when the project
// hides the analyses.
const ReminderCase kReminderCases[] = {
    {"Analyses", {CKivTimeAnalysis::GetThisSmartTimeClass()}, "Reminder: conditional analyses are hidden"},
    {"Graphs", {CKivGraphFx::GetThisSmartTimeClass()}, "Reminder: the graphs of conditional analyses are hidden"},
    {"Both",
     {CKivTimeAnalysis::GetThisSmartTimeClass(), CKivGraphFx::GetThisSmartTimeClass()},
     "Reminder: conditional analyses, and their graphs, are hidden"},
    {"Neither", {}, nullptr},
};

using ReminderTest = CaseTest<ReminderCase>;

TEST_P(ReminderTest, ShowsWhenTheProjectHidesConditionalAnalyses)
{
    const ReminderCase& c = GetParam();
    for (const CSmartTimeClass* smartClass : c.edited)
        Register(smartClass);
    // Both states run on the same registrations, so the project's setting alone makes the
    // difference between them.
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        factory.Database().SetConditionalAnalysesHidden(hidden);
        OnEditor([&c, hidden](DialogView& d) {
            EXPECT_EQ(hidden && c.text != nullptr, d.IsVisible(IDC_CLONES_REMINDER));
            // The text matters only while the reminder is shown, and the null text of the last row
            // must not be compared.
            if (hidden && c.text != nullptr) {
                EXPECT_EQ(c.text, d.Text(IDC_CLONES_REMINDER));
            }
            d.Cancel();
        });
        // Every class with an editor: the delay points always, and those of the case.
        CKivUIDataClonesDialog dialog;
        EXPECT_EQ(IDCANCEL,
                  dialog.DoModal(false, &factory, nullptr, CDatabaseObject::GetThisSmartTimeClass(), 0, true, nullptr));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReminderTest, testing::ValuesIn(kReminderCases), CaseName());

TEST_F(CKivUIDataClonesDialogCommandsTest, TheListIsOrderedByNameIgnoringCase)
{
    // Added out of order and in mixed case. An order that heeds case would put "beta Desk" and
    // "information booth" after "Ticket Barriers", as small letters follow capitals there.
    AddPoint("beta Desk");
    AddPoint("Alpha Desk");
    AddPoint("information booth");
    OnEditor([](DialogView& d) {
        EXPECT_THAT(d.Items(IDC_CLONES_LIST),
                    ElementsAre("Alpha Desk", "beta Desk", "information booth", SampleProject::InformationDesk,
                                SampleProject::TicketBarriers));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
}

TEST_F(CKivUIDataClonesDialogCommandsTest, EscapeDoesNotCloseTheEditor)
{
    OnEditor([](DialogView& d) {
        // A plain MFC dialog takes Escape as Cancel and closes, which would lose the edits; here
        // only the Cancel command may end it.
        d.PressKey(VK_ESCAPE);
        EXPECT_TRUE(d.IsOpen());
        // In the embedded sheet too.
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        // Moves the focus into the sheet, a dialog of its own that gets the key first.
        d.Click(IDC_CAPACITY);
        d.PressKey(VK_ESCAPE);
        EXPECT_TRUE(d.IsOpen());
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
}

// A sheet that counts the idle messages it hears.
class IdleCountingSheet : public DelayPointTestSheet
{
public:
    // Static because the editor creates the sheet itself and the test has no instance to ask. The
    // count outlives a test, so it must be reset before each use.
    static inline int idles = 0;

protected:
    afx_msg LRESULT OnKickIdle(WPARAM, LPARAM)
    {
        ++idles;
        // Zero tells MFC's modal loop that no further idle work is wanted until new messages
        // arrive.
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

// Naming the test sheet as the base passes the messages not handled here on to its own map.
BEGIN_MESSAGE_MAP(IdleCountingSheet, DelayPointTestSheet)
ON_MESSAGE(WM_KICKIDLE, &IdleCountingSheet::OnKickIdle)
END_MESSAGE_MAP()

TEST_F(CKivUIDataClonesDialogCommandsTest, TheIdleMessageReachesTheEmbeddedSheet)
{
    // The qualified name reaches the base's template, since the fixture's own `Register` would use
    // the ordinary test sheet. It comes after the fixture's registration of the same class, and
    // the count shows that this later one is used.
    DataClonesEditorTest::Register<IdleCountingSheet>(Delay_Point::GetThisSmartTimeClass());
    IdleCountingSheet::idles = 0;
    OnEditor([](DialogView& d) {
        EXPECT_GT(IdleCountingSheet::idles, 0);
        d.Cancel();
    });
    // Passing the point gives the editor an object to show at once, so the sheet is there to hear
    // idle messages before the script does anything.
    EXPECT_EQ(IDCANCEL, Open(Delay_Point::GetThisSmartTimeClass(), 0, false, &Point(SampleProject::TicketBarriers)));
}

} // namespace

namespace {

TEST_F(CKivUIDataClonesDialogCommandsTest, AnEditorRunsAgainWithNothingOfItsEarlierRun)
{
    // Both runs go through the fixture's one editor object, unlike the tests that make a new
    // dialog for a second run.
    for (int run = 0; run < 2; ++run) {
        OnEditor([](DialogView& d) {
            // Leftovers of the first run would show up as a doubled type or doubled objects.
            EXPECT_THAT(d.Items(IDC_CLONES_TYPE), ElementsAre("Delay Point"));
            EXPECT_THAT(d.Items(IDC_CLONES_LIST),
                        ElementsAre(SampleProject::InformationDesk, SampleProject::TicketBarriers));
            // Leaves a selection and a loaded sheet behind for the second run to start without.
            d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
            d.Cancel();
        });
        EXPECT_EQ(IDCANCEL, Open()) << "run " << run;
    }
}

TEST_F(CKivUIDataClonesDialogCommandsTest, AfterARefusedLoadTheCommandsWaitForTheSelectionToMatchThePages)
{
    // Only one box is expected, from the pick that can't load; taking the selection away and
    // cancelling must not bring up another.
    ui.ExpectMessageBox("Please enter an integer between 1 and 1000.");
    OnEditor([](DialogView& d) {
        d.SelectItem(IDC_CLONES_LIST, SampleProject::TicketBarriers);
        // Just below the allowed range of 1 to 1000, so the sheet can't be left with this value.
        d.SetText(IDC_CAPACITY, "0");
        // A click on the list's empty part takes the selection away without a check; the next pick cannot load.
        d.Click(IDC_CLONES_LIST);
        ASSERT_EQ(-1, d.SelectedItem(IDC_CLONES_LIST));
        // The list marks Information Desk, but the pages still hold Ticket Barriers with its
        // refused capacity.
        d.SelectItem(IDC_CLONES_LIST, SampleProject::InformationDesk);
        ASSERT_EQ(SampleProject::InformationDesk, d.ItemText(IDC_CLONES_LIST, d.SelectedItem(IDC_CLONES_LIST), 0));
        // Delete, Copy, Rename and Export act on the current object and are withheld while list
        // and pages disagree, as they could hit the wrong one. New, OK and Apply don't depend on
        // the selected row. The string follows the order of the table given here.
        EXPECT_EQ("New OK Apply", EnabledButtons(d, {{IDC_CLONES_NEW, "New"},
                                                     {IDOK, "OK"},
                                                     {IDC_CLONES_APPLY, "Apply"},
                                                     {IDC_CLONES_DELETE, "Delete"},
                                                     {IDC_CLONES_COPY, "Copy"},
                                                     {IDC_CLONES_RENAME, "Rename"},
                                                     {IDC_CLONES_EXPORT, "Export"}}));
        // The refusal put the focus on the refused field; the key goes to the list.
        ::SetFocus(d.Control(IDC_CLONES_LIST));
        // The key bypasses the disabled button, so the command has to notice the mismatch itself.
        d.PressKey(VK_DELETE);
        EXPECT_THAT(d.Items(IDC_CLONES_LIST),
                    ElementsAre(SampleProject::InformationDesk, SampleProject::TicketBarriers));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, Open());
    // The deletion stops before the host is asked, not because the host declined.
    EXPECT_THAT(CallsOf("QueryDeleteObject"), IsEmpty());
}

} // namespace
