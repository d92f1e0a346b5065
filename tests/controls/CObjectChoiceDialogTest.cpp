// The object chooser as a person uses it: objects moved between "Available" and "Selected" with the four buttons
// and by dragging, disabled analysis results pruned on the way back, the reminder line, and what OK hands back.

#include "controls/CObjectChoiceDialog.h"

#include "platform/kivora/CKivGraphFx.h"
#include "platform/kivora/CKivTimeAnalysis.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "resources/tables/ObjectChoiceDialog.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::SampleProject;
using Resources::Dialog::IDD_OBJECT_CHOICE;

// Runs the chooser on a sample project, from construction to what it hands back. Each test
// supplies the offered and the initial objects and a script of user actions; checks inside the
// script see the open dialog, while the names returned by Choose show the result after OK.
class ObjectChoiceDialogTest : public testing::Test
{
protected:
    ObjectChoiceDialogTest() { SampleProject::Fill(m_database); }

    CGenericObject* Object(const CSmartTimeClass& smartClass, const char* name)
    {
        // Looks the object up by name in the pool of its class, so the arrays built here point at
        // the project's own objects and not at copies.
        return m_database.GetPool(&smartClass)->Find(CString(name));
    }
    CGenericObject* Analysis(const char* name) { return Object(CKivTimeAnalysis::classCKivTimeAnalysis, name); }

    CGenericObjectArray Offer(const std::vector<CGenericObject*>& objects)
    {
        CGenericObjectArray array;
        for (CGenericObject* object : objects)
            array.Add(object);
        return array;
    }

    CGenericObjectArray Exits()
    {
        // Two objects of one class and one of another, enough for the trees to have a class branch
        // that holds several objects and one that holds a single object.
        return Offer({Object(Exit::classExit, SampleProject::NorthExit),
                      Object(Exit::classExit, SampleProject::SouthExit),
                      Object(Entity_Type::classEntity_Type, SampleProject::Commuter)});
    }

    static std::vector<std::string> Names(const CGenericObjectArray& objects)
    {
        std::vector<std::string> names;
        for (const CGenericObject* object : objects)
            names.emplace_back(object->GetDescription().GetString());
        return names;
    }

    // Runs the chooser with the script and answers what it hands back after OK.
    std::vector<std::string> Choose(CGenericObjectArray& available, const CGenericObjectArray& initial, bool prune,
                                    const std::function<void(DialogView&)>& script)
    {
        UiDriver ui;
        // Registered before DoModal, which returns only when the dialog closes; the script
        // therefore runs from within that call, and the OK after it lets the call return.
        ui.OnDialog(IDD_OBJECT_CHOICE, [&](DialogView& d) {
            script(d);
            d.Ok();
        });
        CObjectChoiceDialog dialog(&m_database, available, prune, false, true);
        // Set before the dialog opens, so the script finds these objects on the chosen side from
        // its first step.
        dialog.SetInitialSelection(initial);
        EXPECT_EQ(IDOK, dialog.DoModal());
        CGenericObjectArray chosen;
        // If reading back appended instead of replacing, "Stale" would lead the returned names and
        // fail the comparisons in the tests.
        chosen.Add(&m_stale);
        dialog.GetChosenObjects(chosen);
        return Names(chosen);
    }

    // Holds the objects that the arrays point at. It is filled anew for each test, since gtest
    // makes a new fixture every time.
    CProjectDatabase m_database;
    // Stands in the caller's array before it is filled: reading back empties it first.
    CGenericObject m_stale{"Stale"};
};

TEST_F(ObjectChoiceDialogTest, TheTemplateShowsBothTreesAndTheFourMoves)
{
    CGenericObjectArray available = Exits();
    Choose(available, {}, false, [](DialogView& d) {
        EXPECT_EQ("Select Objects", d.Caption());
        for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{{IDC_CHOICE_ADD, ">"},
                                                                               {IDC_CHOICE_REMOVE, "<"},
                                                                               {IDC_CHOICE_ADD_ALL, ">>"},
                                                                               {IDC_CHOICE_REMOVE_ALL, "<<"},
                                                                               {IDOK, "OK"},
                                                                               {IDCANCEL, "Cancel"}})
            EXPECT_EQ(text, d.Text(id));
        EXPECT_TRUE(d.Has("Available"));
        EXPECT_TRUE(d.Has("Selected"));
    });
}

TEST_F(ObjectChoiceDialogTest, ObjectsMoveBothWaysSomeAndAll)
{
    CGenericObjectArray available = Exits();
    // Offered and already chosen: shown on the chosen side only.
    const CGenericObjectArray initial = Offer({Object(Entity_Type::classEntity_Type, SampleProject::Commuter)});
    const std::vector<std::string> chosen = Choose(available, initial, false, [](DialogView& d) {
        EXPECT_TRUE(d.HasTreeItem(IDC_CHOICE_CHOSEN, {"Entity Type", SampleProject::Commuter}));
        EXPECT_FALSE(d.HasTreeItem(IDC_CHOICE_AVAILABLE, {"Entity Type"}));
        // Nothing is selected on opening, so the script selects a branch or an object before each
        // single-arrow move.
        EXPECT_TRUE(d.SelectedTreeItem(IDC_CHOICE_AVAILABLE).empty());

        // A class branch moves every object of its class.
        d.SelectTreeItem(IDC_CHOICE_AVAILABLE, {"Exit"});
        d.Click(IDC_CHOICE_ADD);
        EXPECT_TRUE(d.HasTreeItem(IDC_CHOICE_CHOSEN, {"Exit", SampleProject::NorthExit}));
        EXPECT_TRUE(d.HasTreeItem(IDC_CHOICE_CHOSEN, {"Exit", SampleProject::SouthExit}));
        EXPECT_FALSE(d.HasTreeItem(IDC_CHOICE_AVAILABLE, {"Exit"}));

        d.SelectTreeItem(IDC_CHOICE_CHOSEN, {"Exit", SampleProject::NorthExit});
        // Moving one of the two exits leaves the class branch on both sides, each with one object.
        d.Click(IDC_CHOICE_REMOVE);
        EXPECT_TRUE(d.HasTreeItem(IDC_CHOICE_AVAILABLE, {"Exit", SampleProject::NorthExit}));
        EXPECT_FALSE(d.HasTreeItem(IDC_CHOICE_CHOSEN, {"Exit", SampleProject::NorthExit}));
        EXPECT_TRUE(d.HasTreeItem(IDC_CHOICE_CHOSEN, {"Exit", SampleProject::SouthExit}));

        // Needs no selection. NorthExit is already back, so this returns SouthExit and Commuter,
        // the latter having been chosen from the start.
        d.Click(IDC_CHOICE_REMOVE_ALL);
        EXPECT_FALSE(d.HasTreeItem(IDC_CHOICE_CHOSEN, {"Exit"}));
        EXPECT_TRUE(d.HasTreeItem(IDC_CHOICE_AVAILABLE, {"Exit", SampleProject::SouthExit}));
        EXPECT_TRUE(d.HasTreeItem(IDC_CHOICE_AVAILABLE, {"Entity Type", SampleProject::Commuter}));

        d.Click(IDC_CHOICE_ADD_ALL);
        EXPECT_FALSE(d.HasTreeItem(IDC_CHOICE_AVAILABLE, {"Exit"}));
        EXPECT_FALSE(d.HasTreeItem(IDC_CHOICE_AVAILABLE, {"Entity Type"}));

        // Delete never removes anything: the chooser refuses the chosen tree's request.
        d.SelectTreeItem(IDC_CHOICE_CHOSEN, {"Exit", SampleProject::SouthExit});
        d.PressKey(VK_DELETE);
        EXPECT_TRUE(d.HasTreeItem(IDC_CHOICE_CHOSEN, {"Exit", SampleProject::SouthExit}));
        // Takes one exit out again, so that what OK hands back differs from the full offer: of the
        // three objects, SouthExit and Commuter remain.
        d.SelectTreeItem(IDC_CHOICE_CHOSEN, {"Exit", SampleProject::NorthExit});
        d.Click(IDC_CHOICE_REMOVE);
    });
    EXPECT_EQ((std::vector<std::string>{SampleProject::SouthExit, SampleProject::Commuter}), chosen);
}

TEST_F(ObjectChoiceDialogTest, ADragMovesTheSelectionAcross)
{
    CGenericObjectArray available = Exits();
    const std::vector<std::string> chosen = Choose(available, {}, false, [](DialogView& d) {
        // The drag carries the tree's selection, so the item is selected first.
        d.SelectTreeItem(IDC_CHOICE_AVAILABLE, {"Exit", SampleProject::SouthExit});
        d.DragTreeItem(IDC_CHOICE_AVAILABLE, {"Exit", SampleProject::SouthExit}, IDC_CHOICE_CHOSEN);
        EXPECT_FALSE(d.HasTreeItem(IDC_CHOICE_AVAILABLE, {"Exit", SampleProject::SouthExit}));
    });
    EXPECT_EQ(std::vector<std::string>{SampleProject::SouthExit}, chosen);
}

TEST_F(ObjectChoiceDialogTest, DisabledAnalysisResultsArePrunedOnTheWayBackOnlyWhenAsked)
{
    struct PruneCase
    {
        const char* name;
        bool prune;
        std::function<void(DialogView&)> moveBack;
        // Whether the disabled analysis shows up in the available tree after the move; expected
        // only in the cases without pruning.
        bool disabledOffered;
    };
    // Tree path of the disabled analysis: class label, then object name. Its first element alone
    // addresses the class branch and thereby both analyses.
    const std::vector<std::string> analysisBranch{"Time Analysis", SampleProject::PlatformOccupancy};
    // The same objects go back by three routes, single arrow, double arrow and drag, and pruning
    // has to hold on each of them.
    const auto moveSelected = [&](DialogView& d) {
        d.SelectTreeItem(IDC_CHOICE_CHOSEN, {analysisBranch[0]});
        d.Click(IDC_CHOICE_REMOVE);
    };
    const auto moveAll = [](DialogView& d) { d.Click(IDC_CHOICE_REMOVE_ALL); };
    const auto drag = [&](DialogView& d) {
        d.SelectTreeItem(IDC_CHOICE_CHOSEN, {analysisBranch[0]});
        d.DragTreeItem(IDC_CHOICE_CHOSEN, {analysisBranch[0]}, IDC_CHOICE_AVAILABLE);
    };
    const PruneCase cases[] = {
        {"< with pruning", true, moveSelected, false}, {"<< with pruning", true, moveAll, false},
        {"drag with pruning", true, drag, false},      {"< without pruning", false, moveSelected, true},
        {"<< without pruning", false, moveAll, true},  {"drag without pruning", false, drag, true},
    };
    for (const PruneCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Empty at first, with both analyses chosen, so whatever the available tree shows came
        // through the move.
        CGenericObjectArray available;
        const CGenericObjectArray initial =
            Offer({Analysis(SampleProject::ConcourseCount), Analysis(SampleProject::PlatformOccupancy)});
        const std::vector<std::string> chosen = Choose(available, initial, c.prune, [&](DialogView& d) {
            c.moveBack(d);
            EXPECT_TRUE(d.HasTreeItem(IDC_CHOICE_AVAILABLE, {analysisBranch[0], SampleProject::ConcourseCount}));
            // With pruning the disabled PlatformOccupancy is dropped on the way: it is in neither
            // tree afterwards. ConcourseCount returns in all six cases.
            EXPECT_EQ(c.disabledOffered, d.HasTreeItem(IDC_CHOICE_AVAILABLE, analysisBranch));
            EXPECT_FALSE(d.HasTreeItem(IDC_CHOICE_CHOSEN, analysisBranch));
        });
        // A pruned object is not handed back as chosen either.
        EXPECT_TRUE(chosen.empty());
    }
}

TEST_F(ObjectChoiceDialogTest, TheReminderShowsExactlyWhenConditionalAnalysesAreHidden)
{
    struct ReminderCase
    {
        const char* name;
        bool hidden;
        std::vector<const char*> analyses;
        std::vector<const char*> graphs;
        // Puts the analyses and graphs into the initial selection instead of the offered array.
        bool initialOnly;
        const char* text; // null: the line is hidden
    };
    const ReminderCase cases[] = {
        {"analyses and graphs",
         true,
         {SampleProject::ConcourseCount},
         {SampleProject::ConcourseGraph},
         false,
         "Reminder: conditional analyses, and their graphs, are hidden from the Available list"},
        {"analyses only",
         true,
         {SampleProject::ConcourseCount},
         {},
         false,
         "Reminder: conditional analyses are hidden from the Available list"},
        {"graphs only",
         true,
         {},
         {SampleProject::OccupancyGraph},
         false,
         "Reminder: the graphs of conditional analyses are hidden from the Available list"},
        {"an analysis already chosen counts",
         true,
         {SampleProject::ConcourseCount},
         {},
         true,
         "Reminder: conditional analyses are hidden from the Available list"},
        {"neither offered", true, {}, {}, false, nullptr},
        {"the project shows them",
         false,
         {SampleProject::ConcourseCount},
         {SampleProject::ConcourseGraph},
         false,
         nullptr},
    };
    for (const ReminderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in every case, because the database is shared by the whole loop and would keep the
        // previous value.
        m_database.SetConditionalAnalysesHidden(c.hidden);
        // The exits are there in each case, so "neither offered" means a chooser with objects but
        // without analyses or graphs, not an empty one.
        CGenericObjectArray offered = Exits();
        for (const char* name : c.analyses)
            offered.Add(Analysis(name));
        for (const char* name : c.graphs)
            offered.Add(Object(CKivGraphFx::classCKivGraphFx, name));
        // With initialOnly the offered side gets the exits alone and the full array goes into the
        // initial selection. In "an analysis already chosen counts" ConcourseCount therefore
        // starts on the chosen side, yet the reminder still appears.
        CGenericObjectArray available = c.initialOnly ? Exits() : offered;
        Choose(available, c.initialOnly ? offered : CGenericObjectArray(), false, [&](DialogView& d) {
            // Visibility and text are checked separately: a hidden line must also have an empty
            // text, so that no reminder is left behind in it.
            EXPECT_EQ(c.text != nullptr, d.IsVisible(IDC_CHOICE_REMINDER));
            EXPECT_EQ(c.text != nullptr ? c.text : "", d.Text(IDC_CHOICE_REMINDER));
        });
    }
}

} // namespace
