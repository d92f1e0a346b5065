// The object tree by type, driven as a person uses it: branches by class and by category, checks that add up to
// their parents, delete requests, drags between two trees, and branch overrides by application and kind.

#include "controls/CGenericObjectTreeCtrlByType.h"
#include "controls/CBranchOverrideAnalysis.h"
#include "controls/CBranchOverrideNonConditionalObject.h"
#include "controls/CGenericObjectCategory.h"
#include "tests/controls/TreePairDialog.h"

#include "platform/kivora/CAnalysisTarget.h"
#include "platform/kivora/CKivTimeAnalysis.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CImageList.h"
#include "platform/resentity/CVornResEntityDataManagerBase.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinMessageBox.h"
#include "platform/win/WinTreeView.h"
#include "tests/support/SampleProject.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ControlsTest;
using KivoraTest::SampleProject;

constexpr std::uint32_t EntityTypeCategory = EntityAttributeDefinition::EntityTypeId;
constexpr std::uint32_t TargetCategory = EntityAttributeDefinition::TargetId;
constexpr std::uint32_t FinalDestinationCategory = EntityAttributeDefinition::FinalDestinationId;

// Two trees sit in one dialog over one sample project: tests fill m_available, and m_chosen
// receives moves and drops or stands alone for the delete key. What a tree holds is checked in two
// ways, through the items on screen with DialogView and through the objects read back with Chosen.
// Categories and branch overrides are set before objects are added, since they decide where each
// object is filed.
class ObjectTreeTest : public testing::Test
{
protected:
    // The project is filled first so that Object can find its samples, and the dialog is created
    // before its trees are given the database.
    ObjectTreeTest()
    {
        SampleProject::Fill(m_database);
        m_dialog.Create(TreePairTemplate);
        for (CGenericObjectTreeCtrlByType* tree : {&m_dialog.m_available, &m_dialog.m_chosen})
            tree->SetDatabase(&m_database);
    }

    // Returns the project's own object, not a copy, so adding it twice or removing it later refers
    // to the same pointer.
    CGenericObject* Object(const CSmartTimeClass& smartClass, const char* name)
    {
        return m_database.GetPool(&smartClass)->Find(CString(name));
    }

    // Five objects of three classes: two exits, two entity types and one delay point. The counts
    // in the tests follow from this, such as three class branches. The ticket barriers come last,
    // which the single-select test relies on.
    void AddSample(CGenericObjectTreeCtrlByType& tree)
    {
        for (const auto& [smartClass, name] : std::vector<std::pair<const CSmartTimeClass*, const char*>>{
                 {&Exit::classExit, SampleProject::NorthExit},
                 {&Exit::classExit, SampleProject::SouthExit},
                 {&Entity_Type::classEntity_Type, SampleProject::Commuter},
                 {&Entity_Type::classEntity_Type, SampleProject::Tourist},
                 {&Delay_Point::classDelay_Point, SampleProject::TicketBarriers}})
            tree.AddObject(Object(*smartClass, name));
    }

    // Call this before adding objects. With exclusions set, each category also gets a check node
    // that says whether its objects are the ones included or the ones excepted.
    void UseCategories(CGenericObjectTreeCtrlByType& tree, bool exclusions)
    {
        tree.SetDataProviderManager(&m_attributes);
        const std::vector<std::uint32_t> ids{TargetCategory, EntityTypeCategory, FinalDestinationCategory};
        tree.SetCategoryIDs(&ids, exclusions);
    }

    std::vector<std::string> Names(const CGenericObjectArray& objects) const
    {
        std::vector<std::string> names;
        for (const CGenericObject* object : objects)
            names.emplace_back(object->GetDescription().GetString());
        return names;
    }

    // Reads back the objects alone, without class or category branches, in the order the tree
    // holds them.
    std::vector<std::string> Chosen(const CGenericObjectTreeCtrlByType& tree) const
    {
        CGenericObjectArray chosen;
        tree.GetChosenObjects(chosen);
        return Names(chosen);
    }

    // Declared in order of dependence: the dialog comes last and is therefore destroyed before the
    // attributes, the database and the driver that its trees use.
    UiDriver m_ui;
    CProjectDatabase m_database;
    CVornResEntityDataManagerBase m_attributes;
    TreePairDialog m_dialog;
};

TEST_F(ObjectTreeTest, ObjectsSitUnderTheirClassBranchesInTextOrder)
{
    AddSample(m_dialog.m_available);
    DialogView view(m_dialog);
    EXPECT_TRUE(view.HasTreeItem(IDC_AVAILABLE_TREE, {"Exit", SampleProject::NorthExit}));
    EXPECT_TRUE(view.HasTreeItem(IDC_AVAILABLE_TREE, {"Entity Type", SampleProject::Tourist}));
    EXPECT_TRUE(view.HasTreeItem(IDC_AVAILABLE_TREE, {"Delay Point", SampleProject::TicketBarriers}));
    // Reading back walks the arrays, branch by branch in the order they were made.
    EXPECT_EQ((std::vector<std::string>{SampleProject::NorthExit, SampleProject::SouthExit, SampleProject::Commuter,
                                        SampleProject::Tourist, SampleProject::TicketBarriers}),
              Chosen(m_dialog.m_available));
    // The array holds one entry for each class branch, so five objects give three entries.
    EXPECT_EQ(3, m_dialog.m_available.GetArray().GetSize());
    // The pictures come from the object-type strip, one per logical id.
    ASSERT_NE(nullptr, m_dialog.m_available.GetImageList(TVSIL_NORMAL));
    EXPECT_EQ(150, m_dialog.m_available.GetImageList(TVSIL_NORMAL)->GetImageCount());
    int image = 0;
    int selected = 0;
    m_dialog.m_available.GetItemImage(
        m_dialog.m_available.GetItemByObject(nullptr, Object(Exit::classExit, SampleProject::NorthExit)), image,
        selected);
    // The item's image index is the object's logical id itself, so the order of pictures in the
    // strip must match those ids.
    EXPECT_EQ(Object(Exit::classExit, SampleProject::NorthExit)->GetLogicalId(), image);
}

// The second call returns the handle of the existing item. The count of two is the class branch
// plus the one object beneath it.
TEST_F(ObjectTreeTest, AddingAnObjectTwiceKeepsOneItem)
{
    CGenericObject* north = Object(Exit::classExit, SampleProject::NorthExit);
    const HTREEITEM first = m_dialog.m_available.AddObject(north);
    EXPECT_EQ(first, m_dialog.m_available.AddObject(north));
    EXPECT_EQ(2u, m_dialog.m_available.GetCount());
}

// These objects are plain CGenericObject instances with no class the tree can name. They are not
// gathered under a shared branch: each gets its own, so the array has two entries with the same
// text.
TEST_F(ObjectTreeTest, UnknownClassesGetABranchEach)
{
    CGenericObject first("Stray one");
    CGenericObject second("Stray two");
    m_dialog.m_available.AddObject(&first);
    m_dialog.m_available.AddObject(&second);
    EXPECT_EQ(2, m_dialog.m_available.GetArray().GetSize());
    for (const CGenericObject* branch : m_dialog.m_available.GetArray())
        EXPECT_EQ(CString("Unknown Class"), branch->GetDescription());
}

TEST_F(ObjectTreeTest, SingleSelectKeepsTheLastObjectOnly)
{
    m_dialog.m_available.SetSingleSelect(true);
    // Each of the five additions replaces the one before it, so only the last, the ticket
    // barriers, remains.
    AddSample(m_dialog.m_available);
    EXPECT_EQ(std::vector<std::string>{SampleProject::TicketBarriers}, Chosen(m_dialog.m_available));
    CGenericObjectArray more;
    more.Add(Object(Exit::classExit, SampleProject::NorthExit));
    // In single-select mode the overload taking an array refuses with null, even for an array of
    // one, and leaves the earlier object in place.
    EXPECT_EQ(nullptr, m_dialog.m_available.AddObject(&more));
    EXPECT_EQ(std::vector<std::string>{SampleProject::TicketBarriers}, Chosen(m_dialog.m_available));
}

TEST_F(ObjectTreeTest, RemovingTheLastObjectOfAClassRemovesItsBranch)
{
    AddSample(m_dialog.m_available);
    m_dialog.m_available.RemoveObject(Object(Delay_Point::classDelay_Point, SampleProject::TicketBarriers));
    DialogView view(m_dialog);
    EXPECT_FALSE(view.HasTreeItem(IDC_AVAILABLE_TREE, {"Delay Point"}));
    // Three class branches less the emptied one. The array has to shrink together with the items
    // on screen.
    EXPECT_EQ(2, m_dialog.m_available.GetArray().GetSize());
    // The class comes back with its next object.
    m_dialog.m_available.AddObject(Object(Delay_Point::classDelay_Point, SampleProject::InformationDesk));
    EXPECT_TRUE(view.HasTreeItem(IDC_AVAILABLE_TREE, {"Delay Point", SampleProject::InformationDesk}));
}

TEST_F(ObjectTreeTest, RefreshKeepsWhatTheTreeShowed)
{
    AddSample(m_dialog.m_available);
    // Taken as a list of names so that the comparison covers the order as well as the contents.
    const std::vector<std::string> before = Chosen(m_dialog.m_available);
    m_dialog.m_available.Refresh();
    EXPECT_EQ(before, Chosen(m_dialog.m_available));
    EXPECT_TRUE(DialogView(m_dialog).HasTreeItem(IDC_AVAILABLE_TREE, {"Exit", SampleProject::SouthExit}));
}

TEST_F(ObjectTreeTest, CategoriesFileObjectsDirectlyOrByClass)
{
    // Categories without check nodes, so the paths below contain only categories, classes and
    // objects.
    UseCategories(m_dialog.m_available, false);
    AddSample(m_dialog.m_available);
    CGenericObject unclassified("No category");
    // With categories in use, an object that fits none of them is refused with null instead of
    // getting an "Unknown Class" branch.
    EXPECT_EQ(nullptr, m_dialog.m_available.AddObject(&unclassified));

    DialogView view(m_dialog);
    // Entity types lie directly under their category, while exits and delay points have a class
    // branch in between. The three paths cover both shapes.
    EXPECT_TRUE(view.HasTreeItem(IDC_AVAILABLE_TREE, {"Entity Type", SampleProject::Commuter}));
    EXPECT_TRUE(view.HasTreeItem(IDC_AVAILABLE_TREE, {"Final Destination", "Exit", SampleProject::NorthExit}));
    EXPECT_TRUE(view.HasTreeItem(IDC_AVAILABLE_TREE, {"Target", "Delay Point", SampleProject::TicketBarriers}));
    EXPECT_FALSE(view.HasTreeItem(IDC_AVAILABLE_TREE, {"No category"}));
}

TEST_F(ObjectTreeTest, ResultRepresentationsShareABranchNamedByTheirOwnClass)
{
    // The project holds no analysis targets; on a categorised tree their class still names one shared branch.
    UseCategories(m_dialog.m_available, false);
    CAnalysisTargetExit north(Vantel::Model::ReferenceID{1});
    CAnalysisTargetExit south(Vantel::Model::ReferenceID{2});
    north.SetDescription(SampleProject::NorthExit);
    south.SetDescription(SampleProject::SouthExit);
    m_dialog.m_available.AddObject(&north);
    m_dialog.m_available.AddObject(&south);
    DialogView view(m_dialog);
    EXPECT_TRUE(view.HasTreeItem(IDC_AVAILABLE_TREE, {"Target", "Exit", SampleProject::NorthExit}));
    EXPECT_TRUE(view.HasTreeItem(IDC_AVAILABLE_TREE, {"Target", "Exit", SampleProject::SouthExit}));
    // Both objects fall under Target and nothing else was added, so the first entry of the tree's
    // array is that category. A category is itself an array, and its entries here are class
    // branches.
    const CGenericObjectArray& target = *m_dialog.m_available.GetArray().ElementAt(0)->IsArray();
    EXPECT_EQ(1, target.GetSize()) << "one class branch for both exits";
}

TEST_F(ObjectTreeTest, CheckNodesStayFirstAndKeepTheirState)
{
    CGenericObjectTreeCtrlByType& tree = m_dialog.m_available;
    UseCategories(tree, true);
    // A category starts out as excluded when the tree is set up with exclusions.
    EXPECT_TRUE(tree.IsCategoryExcluded(EntityTypeCategory));
    tree.AddObject(Object(Entity_Type::classEntity_Type, SampleProject::Tourist));
    // Sorts before the tourist, and still after the check node.
    tree.AddObject(Object(Entity_Type::classEntity_Type, SampleProject::Commuter));
    // Only entity types have been added, so the single root item is their category.
    const HTREEITEM category = tree.GetRootItem();
    std::vector<std::string> children;
    for (HTREEITEM child = tree.GetChildItem(category); child != nullptr; child = tree.GetNextSiblingItem(child))
        children.emplace_back(tree.GetItemText(child).GetString());
    // The label of the check node begins with a space, which is part of the text to match.
    EXPECT_EQ((std::vector<std::string>{" All EXCEPT...", SampleProject::Commuter, SampleProject::Tourist}), children);

    // Turning the exclusion off also changes the label of the check node already on screen, from "
    // All EXCEPT..." to " All selected...".
    tree.SetCategoryExclusion(EntityTypeCategory, false, true);
    EXPECT_FALSE(tree.IsCategoryExcluded(EntityTypeCategory));
    DialogView view(m_dialog);
    EXPECT_TRUE(view.HasTreeItem(IDC_AVAILABLE_TREE, {"Entity Type", " All selected..."}));

    // Emptying the category takes its item and check node away; its next object brings both back as they were.
    tree.RemoveObject(Object(Entity_Type::classEntity_Type, SampleProject::Tourist));
    tree.RemoveObject(Object(Entity_Type::classEntity_Type, SampleProject::Commuter));
    // Zero items means the check node does not keep an otherwise empty category alive. The
    // exclusion setting must therefore be stored apart from the items, or it could not come back
    // with the next object.
    EXPECT_EQ(0u, tree.GetCount());
    tree.AddObject(Object(Entity_Type::classEntity_Type, SampleProject::Tourist));
    EXPECT_TRUE(view.HasTreeItem(IDC_AVAILABLE_TREE, {"Entity Type", " All selected..."}));
    EXPECT_FALSE(tree.IsCategoryExcluded(EntityTypeCategory));
}

TEST_F(ObjectTreeTest, SelectedObjectsOfACategorisedTreeComeInCategoryGroups)
{
    CGenericObjectTreeCtrlByType& tree = m_dialog.m_available;
    UseCategories(tree, false);
    AddSample(tree);
    DialogView view(m_dialog);
    // The first call starts the selection and the two toggles add to it. The order is mixed on
    // purpose: an entity type, an exit, then another entity type.
    view.SelectTreeItem(IDC_AVAILABLE_TREE, {"Entity Type", SampleProject::Tourist});
    view.ToggleTreeItem(IDC_AVAILABLE_TREE, {"Final Destination", "Exit", SampleProject::SouthExit});
    view.ToggleTreeItem(IDC_AVAILABLE_TREE, {"Entity Type", SampleProject::Commuter});
    CGenericObjectArray groups;
    tree.GetSelectedObjects(groups);
    ASSERT_EQ((std::vector<std::string>{"Entity Type", "Final Destination"}), Names(groups));
    // Groups follow the order in which their category was first selected, and the commuter joins
    // the existing group instead of opening a third. Within the group the tourist stays first, so
    // this is selection order, not the tree's text order.
    EXPECT_EQ((std::vector<std::string>{SampleProject::Tourist, SampleProject::Commuter}),
              Names(*groups.ElementAt(0)->IsArray()));
    EXPECT_EQ(std::vector<std::string>{SampleProject::SouthExit}, Names(*groups.ElementAt(1)->IsArray()));
    // The groups are made for this call and belong to the caller. The objects listed in them still
    // belong to the project.
    for (CGenericObject* group : groups)
        delete group;
}

// The state image a parent shows over its children's: 1 unchecked, 2 checked, 3 mixed.
struct ParentCheckCase
{
    const char* name;
    // These are object statuses, numbered differently from the state images: 0 is unchecked, 1
    // checked, 2 mixed and -1 has no box. A checked child therefore has status 1, while a checked
    // parent shows image 2.
    std::vector<int> children;
    int parent;
};

// A parent counts as checked only if every child is exactly checked. For {1, 2} one child is
// checked and one mixed, so the parent shows 3, and a child without a box spoils the full check in
// the same way.
const ParentCheckCase kParentChecks[] = {
    {"all checked", {1, 1}, 2},
    {"none checked", {0, 0}, 1},
    {"some checked", {1, 0}, 3},
    {"a mixed child is not a checked one", {1, 2}, 3},
    {"a child without a box is not a checked one", {1, -1}, 3},
};

TEST_F(ObjectTreeTest, ParentsShowWhatTheirChildrenAddUpTo)
{
    for (const ParentCheckCase& c : kParentChecks) {
        SCOPED_TRACE(c.name);
        m_dialog.m_available.RemoveAll();
        std::vector<std::unique_ptr<Exit>> exits;
        for (std::size_t i = 0; i < c.children.size(); ++i) {
            exits.push_back(std::make_unique<Exit>());
            exits.back()->SetDescription(CString(("Exit " + std::to_string(i)).c_str()));
            // Set before the object is added, so the parent's image has to be worked out from the
            // statuses as the items arrive.
            exits.back()->SetStatus(c.children[i]);
            m_dialog.m_available.AddObject(exits.back().get());
        }
        EXPECT_EQ(c.parent, DialogView(m_dialog).TreeCheckState(IDC_AVAILABLE_TREE, {"Exit"}));
        // Empties the tree while the exits still exist. They are owned by the vector, which
        // destroys them at the end of this round, and the tree would otherwise keep pointers to
        // them.
        m_dialog.m_available.RemoveAll();
    }
}

// Only the branch is selected, not the exits below it, yet both exits must arrive in the other
// tree.
TEST_F(ObjectTreeTest, MovingASelectedBranchMovesItsObjects)
{
    AddSample(m_dialog.m_available);
    DialogView view(m_dialog);
    view.SelectTreeItem(IDC_AVAILABLE_TREE, {"Exit"});
    m_dialog.m_available.AddSelectedToTarget(m_dialog.m_chosen);
    EXPECT_EQ((std::vector<std::string>{SampleProject::NorthExit, SampleProject::SouthExit}),
              Chosen(m_dialog.m_chosen));
}

// One press of the Delete key: the tree's settings, the parent's answer, and what must follow in
// the parent's log, the beeps and the remaining objects.
struct DeleteCase
{
    const char* name;
    bool allowDelete;
    bool selectSouth;
    // What the parent returns to the request: 1 lets the deletion go ahead and 0 refuses it.
    LRESULT answer;
    // The last number in a logged request is how many objects were selected, 1 with the south exit
    // selected and 0 with nothing selected.
    std::vector<std::string> log;
    std::vector<UINT> beeps;
    std::vector<std::string> left;
};

// The two failures sound different: MB_ICONHAND when deleting is not allowed, in which case the
// parent is never asked, and MB_ICONEXCLAMATION when the parent refuses. An empty selection still
// sends a request and makes no sound.
const DeleteCase kDeletes[] = {
    {"not allowed: a beep and no request",
     false,
     true,
     1,
     {},
     {MB_ICONHAND},
     {SampleProject::NorthExit, SampleProject::SouthExit}},
    {"accepted", true, true, 1, {"delete request 1002 with 1"}, {}, {SampleProject::NorthExit}},
    {"refused: nothing goes",
     true,
     true,
     0,
     {"delete request 1002 with 1"},
     {MB_ICONEXCLAMATION},
     {SampleProject::NorthExit, SampleProject::SouthExit}},
    {"nothing selected still asks",
     true,
     false,
     1,
     {"delete request 1002 with 0"},
     {},
     {SampleProject::NorthExit, SampleProject::SouthExit}},
};

TEST_F(ObjectTreeTest, TheDeleteKeyAsksTheParent)
{
    for (const DeleteCase& c : kDeletes) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the beeps compared below are those of this case alone. The
        // dialog is shared, which is why its log and tree are cleared as well.
        UiDriver ui;
        m_dialog.m_log.clear();
        m_dialog.m_chosen.RemoveAll();
        m_dialog.m_chosen.AllowDelete(c.allowDelete);
        m_dialog.m_deleteAnswer = c.answer;
        m_dialog.m_chosen.AddObject(Object(Exit::classExit, SampleProject::NorthExit));
        m_dialog.m_chosen.AddObject(Object(Exit::classExit, SampleProject::SouthExit));
        DialogView view(m_dialog);
        // Without a selection the tree is still clicked, so that the key press reaches it.
        if (c.selectSouth)
            view.SelectTreeItem(IDC_CHOSEN_TREE, {"Exit", SampleProject::SouthExit});
        else
            view.Click(IDC_CHOSEN_TREE);
        view.PressKey(VK_DELETE);
        EXPECT_EQ(c.log, m_dialog.m_log);
        EXPECT_EQ(c.beeps, ui.Beeps());
        EXPECT_EQ(c.left, Chosen(m_dialog.m_chosen));
    }
}

TEST_F(ObjectTreeTest, ADragBetweenTreesMovesTheObjectsAndTellsTheParentInOrder)
{
    // Both trees get the same categories, so the dragged objects find the same branch in the tree
    // that receives them.
    UseCategories(m_dialog.m_available, true);
    UseCategories(m_dialog.m_chosen, true);
    AddSample(m_dialog.m_available);
    DialogView view(m_dialog);
    // A whole category: its objects travel, its check node stays.
    view.SelectTreeItem(IDC_AVAILABLE_TREE, {"Entity Type"});
    view.DragTreeItem(IDC_AVAILABLE_TREE, {"Entity Type"}, IDC_CHOSEN_TREE);
    // The log is compared whole: the parent hears of the dragged array first and of the completed
    // drop second, once each.
    EXPECT_EQ((std::vector<std::string>{"drag array available 1002", "drop complete 1002"}), m_dialog.m_log);
    EXPECT_TRUE(view.HasTreeItem(IDC_CHOSEN_TREE, {"Entity Type", SampleProject::Commuter}));
    EXPECT_TRUE(view.HasTreeItem(IDC_CHOSEN_TREE, {"Entity Type", SampleProject::Tourist}));
    // Once its objects have left, the category disappears from the source tree together with its
    // check node. The other categories stay as they were.
    EXPECT_FALSE(view.HasTreeItem(IDC_AVAILABLE_TREE, {"Entity Type"}));
    EXPECT_TRUE(view.HasTreeItem(IDC_AVAILABLE_TREE, {"Final Destination", "Exit", SampleProject::NorthExit}));
}

// A drop on the source must not be treated as a move. The parent hears nothing, and the order read
// back is unchanged, so the object was not taken out and added again elsewhere.
TEST_F(ObjectTreeTest, ADropOnItsOwnTreeChangesNothing)
{
    AddSample(m_dialog.m_available);
    const std::vector<std::string> before = Chosen(m_dialog.m_available);
    DialogView view(m_dialog);
    view.SelectTreeItem(IDC_AVAILABLE_TREE, {"Exit", SampleProject::NorthExit});
    view.DragTreeItem(IDC_AVAILABLE_TREE, {"Exit", SampleProject::NorthExit}, IDC_AVAILABLE_TREE);
    EXPECT_TRUE(m_dialog.m_log.empty());
    EXPECT_EQ(before, Chosen(m_dialog.m_available));
}

// Adds two objects that are not in the sample project, for branches its own samples do not reach:
// an exit marked as a model builder object and an analysis marked as conditional.
class BranchOverrideTest : public ObjectTreeTest
{
protected:
    // The flags decide the branch and the descriptions only name the items, so both are set before
    // a test adds the objects to a tree.
    BranchOverrideTest()
    {
        m_modelBuilt.SetDescription("Built Exit");
        m_modelBuilt.SetModelBuilderObject(true);
        m_conditional.SetDescription("Queue Watch");
        m_conditional.SetConditional(true);
    }

    Exit m_modelBuilt;
    CKivTimeAnalysis m_conditional;
};

TEST_F(BranchOverrideTest, DatabaseObjectsGoUnderTheirApplication)
{
    CGenericObjectTreeCtrlByType& tree = m_dialog.m_available;
    // The override is registered for one class and before any object of that class is added. It
    // puts an application level between the class branch and the object.
    tree.AddBranchOverride(&Exit::classExit,
                           boost::make_shared<CBranchOverrideNonConditionalObject>(&m_database, true));
    tree.AddObject(Object(Exit::classExit, SampleProject::NorthExit));
    tree.AddObject(&m_modelBuilt);
    DialogView view(m_dialog);
    EXPECT_TRUE(view.HasTreeItem(IDC_AVAILABLE_TREE, {"Exit", "VANTEL Simulator", SampleProject::NorthExit}));
    EXPECT_TRUE(view.HasTreeItem(IDC_AVAILABLE_TREE, {"Exit", "VANTEL Model Builder", "Built Exit"}));

    // Removing the only object of an application takes just that application's branch away. The
    // class branch stays until the north exit, under the other application, is gone too.
    tree.RemoveObject(&m_modelBuilt);
    EXPECT_FALSE(view.HasTreeItem(IDC_AVAILABLE_TREE, {"Exit", "VANTEL Model Builder"}));
    tree.RemoveObject(Object(Exit::classExit, SampleProject::NorthExit));
    EXPECT_EQ(0u, tree.GetCount());
    // The array is checked beside the item count because the branches live in both, and a leftover
    // entry would not be visible on screen.
    EXPECT_EQ(0, tree.GetArray().GetSize());
}

TEST_F(BranchOverrideTest, AnalysesGoUnderApplicationAndKind)
{
    struct Case
    {
        // A case pairs the settings with the full path expected for each analysis. An empty
        // reporting path means that the reporting analysis is not added in that case.
        const char* name;
        bool applicationBranches;
        bool hidden;
        bool showConditional;
        std::vector<std::string> reporting;
        std::vector<std::string> conditional;
    };
    // Without application branches the path loses its middle level and the kind sits directly
    // under the class. In the last case the project hides conditional analyses but the override is
    // told to show them, and the override wins.
    const Case cases[] = {
        {"by application",
         true,
         false,
         false,
         {"Time Analysis", "VANTEL Simulator", "Reporting", SampleProject::ConcourseCount},
         {"Time Analysis", "VANTEL Simulator", "Conditional", "Queue Watch"}},
        {"by kind only",
         false,
         false,
         false,
         {"Time Analysis", "Reporting", SampleProject::ConcourseCount},
         {"Time Analysis", "Conditional", "Queue Watch"}},
        {"hidden but shown", true, true, true, {}, {"Time Analysis", "VANTEL Simulator", "Conditional", "Queue Watch"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGenericObjectTreeCtrlByType& tree = m_dialog.m_available;
        tree.RemoveAll();
        // Set before the analyses are added, because hiding is decided when an object is filed.
        // The database outlives the round, so each case sets the value again.
        m_database.SetConditionalAnalysesHidden(c.hidden);
        // Registers an override for the same class in every round, while the tree is empty, so
        // that each case is filed by its own settings.
        tree.AddBranchOverride(
            &CKivTimeAnalysis::classCKivTimeAnalysis,
            boost::make_shared<CBranchOverrideAnalysis>(&m_database, c.applicationBranches, c.showConditional));
        tree.AddObject(&m_conditional);
        tree.AddObject(&m_conditional);
        if (!c.reporting.empty())
            tree.AddObject(Object(CKivTimeAnalysis::classCKivTimeAnalysis, SampleProject::ConcourseCount));
        DialogView view(m_dialog);
        EXPECT_TRUE(view.HasTreeItem(IDC_AVAILABLE_TREE, c.conditional));
        if (!c.reporting.empty()) {
            EXPECT_TRUE(view.HasTreeItem(IDC_AVAILABLE_TREE, c.reporting));
        }
        // One item for the analysis added twice.
        CGenericObjectArray shown;
        tree.GetChosenObjects(shown);
        // Two analyses when the reporting one was added, otherwise one. If the repeated addition
        // had made a second item, these would be 3 and 2.
        EXPECT_EQ(c.reporting.empty() ? 1 : 2, shown.GetSize());
        // Emptying prunes kind, application and class branches in turn.
        tree.RemoveObject(&m_conditional);
        // Runs in the last case too, where this analysis was never added, so removing an object
        // the tree does not hold must change nothing.
        tree.RemoveObject(Object(CKivTimeAnalysis::classCKivTimeAnalysis, SampleProject::ConcourseCount));
        EXPECT_EQ(0u, tree.GetCount());
        EXPECT_EQ(0, tree.GetArray().GetSize());
    }
}

TEST_F(BranchOverrideTest, HiddenConditionalAnalysesLeaveNoEmptyBranch)
{
    CGenericObjectTreeCtrlByType& tree = m_dialog.m_available;
    m_database.SetConditionalAnalysesHidden(true);
    tree.AddBranchOverride(&CKivTimeAnalysis::classCKivTimeAnalysis,
                           boost::make_shared<CBranchOverrideAnalysis>(&m_database, true, false));
    // The project hides conditional analyses and the override does not insist on showing them, so
    // this addition must not leave an application branch with nothing in it.
    tree.AddObject(&m_conditional);
    DialogView view(m_dialog);
    EXPECT_FALSE(view.HasTreeItem(IDC_AVAILABLE_TREE, {"Time Analysis", "VANTEL Simulator"}));
    // A reporting analysis of the same class is still filed as usual afterwards, so the hidden one
    // has not blocked the class.
    tree.AddObject(Object(CKivTimeAnalysis::classCKivTimeAnalysis, SampleProject::ConcourseCount));
    EXPECT_TRUE(view.HasTreeItem(IDC_AVAILABLE_TREE,
                                 {"Time Analysis", "VANTEL Simulator", "Reporting", SampleProject::ConcourseCount}));
    // The kind branches stand out in bold.
    HTREEITEM item = tree.GetChildItem(tree.GetChildItem(tree.GetRootItem()));
    // The walk goes from the class to its application and then to the first kind. Finding
    // "Reporting" there also shows that no "Conditional" branch stands before it.
    EXPECT_EQ(CString("Reporting"), tree.GetItemText(item));
    // The mask limits the returned state to the bold bit, so selection or expansion cannot affect
    // the comparison.
    EXPECT_EQ(TVIS_BOLD, tree.GetItemState(item, TVIS_BOLD));
}

} // namespace
