// The selection panel inside a page: what it shows of the offered and the already chosen objects, before and after
// its window exists, the moves, and the callbacks the page hears (each change of the chosen side once, double-clicks
// with the selection).

#include "controls/CObjectSelectionPanel.h"

#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Exit.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "resources/ResourceTable.h"
#include "resources/tables/ObjectSelectionPanel.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::SampleProject;
using Vantel::UI::KivoraUI::CObjectSelectionPanel;
using Texts = std::vector<std::string>;

constexpr UINT PageTemplate = 68200;

// The page's single static control marks the place of the panel, which is created as a child of
// this dialog and not from this table.
constexpr Resources::DialogControl kPageControls[] = {
    {1001, "Static", "", WS_CHILD | WS_VISIBLE, 0, {7, 7, 266, 122}},
};
constexpr Resources::DialogTemplate kDialogs[] = {
    {PageTemplate,
     "Page",
     WS_POPUP | WS_CAPTION | DS_SETFONT | WS_VISIBLE,
     0,
     {0, 0, 280, 140},
     {8, "MS Shell Dlg"},
     kPageControls},
};
const Resources::ResourceTable kTable{"selection panel tests", kDialogs, {}, {}, nullptr};
// Defined after kTable, because objects of one source file are initialised in the order of their
// definition. Both exist before the tests run, and so before the fixture creates its page from
// PageTemplate.
const Resources::ResourceRegistrar kRegistrar(kTable);

// Public: the tables' steps reach it.
class ObjectSelectionPanelTest : public testing::Test
{
public:
    // Creates the page but not the panel's window: each test decides whether to set objects before
    // or after Open. The callback counts in m_changes what the page would hear.
    ObjectSelectionPanelTest()
    {
        SampleProject::Fill(m_database);
        m_page.Create(PageTemplate);
        m_panel.SetDatabase(&m_database);
        m_panel.SetChosenObjectsTreeChangedCallback([this] { ++m_changes; });
    }

    CGenericObjectArray Exits(const std::vector<const char*>& names)
    {
        CGenericObjectArray array;
        for (const char* name : names)
            array.Add(m_database.GetPool(&Exit::classExit)->Find(CString(name)));
        return array;
    }
    CGenericObjectArray AllExits() { return Exits({SampleProject::NorthExit, SampleProject::SouthExit}); }

    // As a page places it over its placeholder.
    void Open()
    {
        // ASSERT_TRUE returns from the function on failure, which is why Open must stay void; a
        // failure ends Open but not the calling test.
        ASSERT_TRUE(m_panel.Create(Resources::Dialog::IDD_OBJECT_SELECTION_PANEL, &m_page));
        m_panel.ShowWindow(SW_SHOW);
    }
    DialogView View() { return DialogView(m_panel); }

    static Texts Names(const CGenericObjectArray& objects)
    {
        Texts names;
        for (const CGenericObject* object : objects)
            names.emplace_back(object->GetDescription().GetString());
        return names;
    }
    Texts Chosen()
    {
        CGenericObjectArray chosen;
        // A leftover in the caller's array: it would head the names if GetChosenObjects appended
        // to the array rather than emptying it first.
        chosen.Add(&m_held);
        m_panel.GetChosenObjects(chosen);
        return Names(chosen);
    }
    Texts Available()
    {
        CGenericObjectArray available;
        available.Add(&m_held);
        m_panel.GetAvailableObjects(available);
        return Names(available);
    }

    // The order matters: members are destroyed in reverse, so the panel goes before its parent
    // page, then the database it was given, and the UI driver last. The driver is likewise in
    // place before the page is constructed.
    UiDriver m_ui;
    CProjectDatabase m_database;
    CDialog m_page{PageTemplate};
    CObjectSelectionPanel m_panel;
    CGenericObject m_held{"Held"};
    int m_changes = 0;
};

TEST_F(ObjectSelectionPanelTest, TheTemplateShowsBothTreesAndTheFourMoves)
{
    m_panel.SetAvailable(AllExits());
    Open();
    DialogView d = View();
    for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{{IDC_CHOICE_ADD, ">"},
                                                                           {IDC_CHOICE_REMOVE, "<"},
                                                                           {IDC_CHOICE_ADD_ALL, ">>"},
                                                                           {IDC_CHOICE_REMOVE_ALL, "<<"}})
        EXPECT_EQ(text, d.Text(id));
    EXPECT_TRUE(d.Has("Available"));
    EXPECT_TRUE(d.Has(" Selected"));
    EXPECT_TRUE(d.HasTreeItem(IDC_CHOICE_AVAILABLE, {"Exit", SampleProject::NorthExit}));
}

TEST_F(ObjectSelectionPanelTest, TheInitialSelectionShowsOnTheChosenSideOnly)
{
    struct SelectionCase
    {
        const char* name;
        // Takes the fixture as an argument, so the steps can stand in a table without capturing
        // anything.
        std::function<void(ObjectSelectionPanelTest&)> act;
        Texts chosen;
        Texts available;
    };
    const SelectionCase cases[] = {
        {"set before the window exists",
         [](ObjectSelectionPanelTest& t) {
             // Given before the window exists, so the panel has to keep both arrays and show them
             // once it is created.
             t.m_panel.SetAvailable(t.AllExits());
             t.m_panel.SetInitialSelection(t.Exits({SampleProject::SouthExit}));
             t.Open();
         },
         {"Held", SampleProject::SouthExit},
         {"Held", SampleProject::NorthExit}},
        {"set on the open panel",
         [](ObjectSelectionPanelTest& t) {
             t.m_panel.SetAvailable(t.AllExits());
             t.Open();
             t.m_panel.SetInitialSelection(t.Exits({SampleProject::NorthExit}));
         },
         {"Held", SampleProject::NorthExit},
         {"Held", SampleProject::SouthExit}},
        {"offered again afterwards: the selection was already taken",
         [](ObjectSelectionPanelTest& t) {
             t.m_panel.SetAvailable(t.AllExits());
             t.Open();
             t.m_panel.SetInitialSelection(t.Exits({SampleProject::NorthExit}));
             // The selection was used up by the call before; offering both exits again no longer
             // filters against it, so NorthExit stands on both sides.
             t.m_panel.SetAvailable(t.AllExits());
         },
         {"Held", SampleProject::NorthExit},
         {"Held", SampleProject::NorthExit, SampleProject::SouthExit}},
        {"reset empties both trees",
         [](ObjectSelectionPanelTest& t) {
             t.m_panel.SetAvailable(t.AllExits());
             t.m_panel.SetInitialSelection(t.Exits({SampleProject::SouthExit}));
             t.Open();
             // Clears the chosen as well as the available side, hence the two empty lists.
             t.m_panel.ResetControls();
         },
         {},
         {}},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.act(*this);
        // An emptied caller's array: reading back empties it first.
        EXPECT_EQ(Texts(c.chosen.begin() + (c.chosen.empty() ? 0 : 1), c.chosen.end()), Chosen());
        EXPECT_EQ(Texts(c.available.begin() + (c.available.empty() ? 0 : 1), c.available.end()), Available());
        EXPECT_EQ(0, m_changes) << "the setters are no change of the user's";
        // The same panel object serves the next case, which opens it anew, so its window has to go
        // first.
        m_panel.DestroyWindow();
    }
}

TEST_F(ObjectSelectionPanelTest, EveryMoveAndEveryDragTellsThePageOnce)
{
    m_panel.SetAvailable(AllExits());
    Open();
    DialogView d = View();
    d.SelectTreeItem(IDC_CHOICE_AVAILABLE, {"Exit", SampleProject::NorthExit});
    d.Click(IDC_CHOICE_ADD);
    // The count is compared after each button move, so one that told the page twice, say once per
    // object, would fail at that very step.
    EXPECT_EQ(1, m_changes);
    EXPECT_EQ(Texts({SampleProject::NorthExit}), Chosen());
    // NorthExit is already chosen, so this moves SouthExit alone and still counts as one change.
    d.Click(IDC_CHOICE_ADD_ALL);
    EXPECT_EQ(2, m_changes);
    d.SelectTreeItem(IDC_CHOICE_CHOSEN, {"Exit", SampleProject::SouthExit});
    d.Click(IDC_CHOICE_REMOVE);
    EXPECT_EQ(3, m_changes);
    EXPECT_EQ(Texts({SampleProject::NorthExit}), Chosen());
    d.Click(IDC_CHOICE_REMOVE_ALL);
    EXPECT_EQ(4, m_changes);
    EXPECT_TRUE(Chosen().empty());
    // The order of the two directions matters: the first drag puts SouthExit on the chosen side,
    // where the second picks it up and takes it back. These are changes 5 and 6, and both exits
    // end up available.
    for (const int from : {IDC_CHOICE_AVAILABLE, IDC_CHOICE_CHOSEN}) {
        const int to = from == IDC_CHOICE_AVAILABLE ? IDC_CHOICE_CHOSEN : IDC_CHOICE_AVAILABLE;
        d.SelectTreeItem(from, {"Exit", SampleProject::SouthExit});
        d.DragTreeItem(from, {"Exit", SampleProject::SouthExit}, to);
        EXPECT_TRUE(d.HasTreeItem(to, {"Exit", SampleProject::SouthExit}));
    }
    EXPECT_EQ(6, m_changes);
    EXPECT_EQ(Texts({SampleProject::NorthExit, SampleProject::SouthExit}), Available());
}

TEST_F(ObjectSelectionPanelTest, ADoubleClickHandsTheTreesSelectionToItsCallback)
{
    Texts availableClicks;
    Texts chosenClicks;
    m_panel.SetAvailableObjectsTreeDoubleClickCallback([&](CGenericObjectArray& objects) {
        // The size is tested before ElementAt(0), so a click without a selection would be recorded
        // as "0 " and not read an element that does not exist.
        availableClicks.push_back(std::to_string(objects.GetSize()) + " " +
                                  (objects.GetSize() != 0 ? objects.ElementAt(0)->GetDescription().GetString() : ""));
    });
    m_panel.SetChosenObjectsTreeDoubleClickCallback(
        [&](CGenericObjectArray& objects) { chosenClicks.push_back(std::to_string(objects.GetSize())); });
    m_panel.SetAvailable(AllExits());
    m_panel.SetInitialSelection(Exits({SampleProject::SouthExit}));
    Open();
    DialogView d = View();
    d.DoubleClickTreeItem(IDC_CHOICE_AVAILABLE, {"Exit", SampleProject::NorthExit});
    EXPECT_EQ(Texts({std::string("1 ") + SampleProject::NorthExit}), availableClicks);
    // Nothing selected on the chosen side: the callback gets an empty array.
    m_panel.GetDlgItem(IDC_CHOICE_CHOSEN)->SendMessage(WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_EQ(Texts({"0"}), chosenClicks);
    // A double-click by itself moves nothing; the panel leaves the reaction to its callback, so
    // the change count stays at 0.
    EXPECT_EQ(0, m_changes);
}

} // namespace
