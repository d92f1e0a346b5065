// The chooser of objects' visual elements: a stair's ends show as child items below it, an object drawn as one
// piece answers as its own element (key 2), and a double click answers the element keys the object gives. Also the
// proxy that carries an end in the tree.

#include "controls/CSelectObjectVisualTreeDlg.h"
#include "controls/CTreeCtrlVisualProxy.h"

#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Exit.h"
#include "platform/kivora/ObjectPicture.h"
#include "platform/ui-driver/TreeItems.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/zantor/VISUAL.h"
#include "resources/tables/SelectObjectDialogs.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Resources::Control;
using namespace Vantel::Visual;
using KivoraTest::SampleProject;
using Resources::Dialog::IDD_SELECT_OBJECT_TREE;
using Pairs = std::vector<std::pair<std::string, ElementKey>>;

constexpr int Tree = IDC_SELECT_OBJECT_TREE_DLG_TREE;
// A path starts at the class heading and goes down to the object; a third text, as in "Stair Up",
// reaches an element below that object.
const TreePath MainStair{"Stair", SampleProject::MainStair};
const TreePath EastStair{"Stair", SampleProject::EastStair};
const TreePath SouthExit{"Exit", SampleProject::SouthExit};

// Each test runs a script through Run and checks the pairs of object name and element key that
// come back. The candidates hold plain pointers to objects found in the database's pools, so the
// database is declared ahead of them and stays alive for every run of the dialog.
class CSelectObjectVisualTreeDlgTest : public testing::Test
{
protected:
    CSelectObjectVisualTreeDlgTest()
    {
        // The pools must be filled before the lookups that follow, which find the sample objects
        // by name.
        SampleProject::Fill(m_database);
        m_main = Stair(SampleProject::MainStair);
        m_east = Stair(SampleProject::EastStair);
        m_exit = static_cast<CModelObject*>(m_database.GetPool(&Exit::classExit)->Find(SampleProject::SouthExit));
        // The main stair's up end twice and its own element: two children, no more.
        m_candidates = {{m_main, e_stairUpEnd},   {m_main, e_objectElement}, {m_east, e_objectElement},
                        {m_main, e_stairDownEnd}, {m_main, e_stairUpEnd},    {m_exit, e_objectElement}};
    }

    // The cast makes no check at run time; it relies on the stair pool holding nothing but model
    // objects.
    CModelObject* Stair(const char* name)
    {
        return static_cast<CModelObject*>(
            m_database.GetPool(&CNewStairObject::classCNewStairObject)->Find(CString(name)));
    }

    // What one run of the dialog left behind. The single answer is kept beside the list because
    // the dialog gives it through a call of its own, and with nothing chosen it still has a value
    // to check.
    struct Answer
    {
        int result;
        Pairs pairs;
        std::pair<const CModelObject*, ElementKey> first;
    };

    Answer Run(bool multiSelect, const std::function<void(DialogView&)>& script)
    {
        // A driver and a dialog of their own for each run, so the table tests can call this in a
        // loop without one case's script or selection reaching the next.
        UiDriver ui;
        ui.OnDialog(IDD_SELECT_OBJECT_TREE, script);
        CSelectObjectVisualTreeDlg dialog("Select link target", &m_database, &m_candidates, multiSelect);
        // The values in a braced list are evaluated from left to right, so DoModal has finished
        // before the selected visual is read. Constructor-style parentheses would not promise that
        // order.
        Answer answer{static_cast<int>(dialog.DoModal()), {}, dialog.GetSelectedObjectVisual()};
        for (const auto& [object, key] : dialog.GetSelectedObjectVisualArray())
            answer.pairs.emplace_back(object->GetDescription().GetString(), key);
        return answer;
    }

    // Reads the texts from the tree control itself, so the tests see what a user would see. It
    // covers the direct children and not their descendants, in the order shown, and a leaf gives
    // an empty list.
    static std::vector<std::string> Children(const DialogView& d, const TreePath& path)
    {
        const TreeItems items(d.Control(Tree));
        std::vector<std::string> texts;
        const HWND tree = d.Control(Tree);
        // The first step asks for the item's first child and the later ones for the next sibling,
        // until the control answers null.
        for (auto child = reinterpret_cast<HTREEITEM>(
                 SendMessage(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(items.Find(path))));
             child != nullptr; child = reinterpret_cast<HTREEITEM>(
                                   SendMessage(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(child))))
            texts.push_back(items.Text(child));
        return texts;
    }

    // Gives the index of the item's picture. It also expects the selected picture to be the same
    // one, so that an item does not change its look when it is selected.
    static int Picture(const DialogView& d, const TreePath& path)
    {
        TVITEM item{};
        // The control fills in just the fields named in the mask; without the two image flags both
        // indexes would stay at zero and compare equal for no good reason.
        item.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        item.hItem = TreeItems(d.Control(Tree)).Find(path);
        SendMessage(d.Control(Tree), TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
        EXPECT_EQ(item.iImage, item.iSelectedImage);
        return item.iImage;
    }

    CProjectDatabase m_database;
    CModelObject* m_main = nullptr;
    CModelObject* m_east = nullptr;
    CModelObject* m_exit = nullptr;
    CSelectObjectVisualTreeDlg::ObjectVisuals m_candidates;
};

TEST_F(CSelectObjectVisualTreeDlgTest, AnObjectsElementsShowBelowItOnceEachAndKeyTwoNever)
{
    const Answer answer = Run(false, [](DialogView& d) {
        EXPECT_EQ("Select link target", d.Caption());
        // The main stair was offered four times: its up end twice, its down end once and its own
        // element once. The repeat and the own element add no child, which leaves two.
        EXPECT_EQ((std::vector<std::string>{"Stair Up", "Stair Down"}), Children(d, MainStair));
        // The east stair was offered with its own element alone, so nothing hangs below it, and
        // the same goes for the exit.
        EXPECT_TRUE(Children(d, EastStair).empty());
        EXPECT_TRUE(Children(d, SouthExit).empty());
        EXPECT_EQ(e_pictureStairUp, Picture(d, {"Stair", SampleProject::MainStair, "Stair Up"}));
        EXPECT_EQ(e_pictureStairDown, Picture(d, {"Stair", SampleProject::MainStair, "Stair Down"}));
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, answer.result);
}

// Each row selects or double clicks one item in single selection. Take the main stair: its double
// click leaves OK disabled and the dialog open, so the script cancels and the answer is empty. For
// the "Stair Up" item below it, the double click closes the dialog with that one pair.
TEST_F(CSelectObjectVisualTreeDlgTest, OneElementAtATime)
{
    struct SingleCase
    {
        const char* name;
        bool doubleClick;
        TreePath item;
        // Also decides the expected result, so a row whose double click closes the dialog has to
        // say true here to expect IDOK.
        bool okEnabled;
        bool closes;
        Pairs answered;
    };
    // The east stair goes up only: one element, its up end.
    const SingleCase cases[] = {
        {"an object drawn as one piece", false, SouthExit, true, false, {{SampleProject::SouthExit, e_objectElement}}},
        {"a stair with one end answers as one piece",
         false,
         EastStair,
         true,
         false,
         {{SampleProject::EastStair, e_objectElement}}},
        {"its double click answers its end", true, EastStair, true, true, {{SampleProject::EastStair, e_stairUpEnd}}},
        {"a stair with two ends is no answer", false, MainStair, false, false, {}},
        {"nor is its double click", true, MainStair, false, false, {}},
        {"a class", false, {"Stair"}, false, false, {}},
        {"a class's double click", true, {"Stair"}, false, false, {}},
        {"one end",
         false,
         {"Stair", SampleProject::MainStair, "Stair Down"},
         true,
         false,
         {{SampleProject::MainStair, e_stairDownEnd}}},
        {"one end's double click",
         true,
         {"Stair", SampleProject::MainStair, "Stair Up"},
         true,
         true,
         {{SampleProject::MainStair, e_stairUpEnd}}},
    };
    for (const SingleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = Run(false, [&](DialogView& d) {
            c.doubleClick ? d.DoubleClickTreeItem(Tree, c.item) : d.SelectTreeItem(Tree, c.item);
            // Once the double click has closed the dialog there is no OK button left to ask about,
            // so the script stops here.
            if (c.closes) {
                EXPECT_FALSE(d.IsOpen());
                return;
            }
            EXPECT_EQ(c.okEnabled, d.IsEnabled(IDOK));
            // A disabled OK is not pressed: Enter does nothing then, so Cancel ends the dialog.
            c.okEnabled ? d.Ok() : d.Cancel();
        });
        // The east stair shows why the pairs matter as well as the result: selecting it and
        // pressing OK answers e_objectElement, while a double click answers e_stairUpEnd, both
        // with IDOK.
        EXPECT_EQ(c.okEnabled ? IDOK : IDCANCEL, answer.result);
        EXPECT_EQ(c.answered, answer.pairs);
    }
}

// In multiple selection an object stands for all its elements. In the first row the main stair
// gives its up and down ends and the exit gives its own element, so two selected items answer
// three pairs.
TEST_F(CSelectObjectVisualTreeDlgTest, SeveralObjectsAnswerEveryElementTheyHave)
{
    struct MultipleCase
    {
        const char* name;
        std::function<void(DialogView&)> choose;
        Pairs answered;
    };
    const MultipleCase cases[] = {
        {"two objects",
         [](DialogView& d) {
             d.SelectTreeItem(Tree, MainStair);
             // Toggling adds the exit to the selection and keeps the stair, where a plain
             // selection would replace it.
             d.ToggleTreeItem(Tree, SouthExit);
             d.Ok();
         },
         {{SampleProject::MainStair, e_stairUpEnd},
          {SampleProject::MainStair, e_stairDownEnd},
          {SampleProject::SouthExit, e_objectElement}}},
        {"a class's double click",
         [](DialogView& d) { d.DoubleClickTreeItem(Tree, {"Stair"}); },
         // In the order the class's objects were offered, not as the tree sorts them.
         {{SampleProject::MainStair, e_stairUpEnd},
          {SampleProject::MainStair, e_stairDownEnd},
          {SampleProject::EastStair, e_stairUpEnd}}},
        {"a stair's double click",
         [](DialogView& d) { d.DoubleClickTreeItem(Tree, MainStair); },
         {{SampleProject::MainStair, e_stairUpEnd}, {SampleProject::MainStair, e_stairDownEnd}}},
    };
    for (const MultipleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = Run(true, c.choose);
        // The two double click rows press no button, so for them this also shows that the dialog
        // closed itself.
        EXPECT_EQ(IDOK, answer.result);
        EXPECT_EQ(c.answered, answer.pairs);
    }
}

TEST_F(CSelectObjectVisualTreeDlgTest, CancelOrNoChoiceAnswersANullObjectWithKeyZero)
{
    // The two ways to end without an answer differ in what was selected: the cancelled run has a
    // stair selected that must be dropped, and the other presses OK with nothing selected.
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancel" : "nothing chosen");
        const Answer answer = Run(true, [&](DialogView& d) {
            if (cancel) {
                d.SelectTreeItem(Tree, MainStair);
                return d.Cancel();
            }
            d.Ok();
        });
        EXPECT_TRUE(answer.pairs.empty());
        // The single answer has to be readable even when the list is empty, so it falls back to a
        // null object and e_noElement.
        EXPECT_EQ(nullptr, answer.first.first);
        EXPECT_EQ(e_noElement, answer.first.second);
    }
}

TEST(CTreeCtrlVisualProxyTest, CopiesComparesAndClonesItsElementAndKey)
{
    // Both elements are declared before the proxies that point to them, and so outlive them.
    VISUAL up("Stair Up");
    VISUAL down("Stair Down");
    const CTreeCtrlVisualProxy proxy(&up, e_stairUpEnd);
    // The caller owns the clone, and the smart pointer deletes it at the end of the test.
    const std::unique_ptr<CGenericObject> clone(proxy.Clone());
    // Checked in both directions, because equality is a virtual call on the left object and each
    // side must recognise the other.
    EXPECT_TRUE(clone->IsEqualTo(proxy));
    EXPECT_TRUE(proxy.IsEqualTo(*clone));

    struct DifferenceCase
    {
        const char* name;
        CTreeCtrlVisualProxy other;
    };
    // Each row changes one of the two values and keeps the other, so a comparison that ignored
    // either the element or the key would fail one of them.
    const DifferenceCase differences[] = {
        {"another element", CTreeCtrlVisualProxy(&down, e_stairUpEnd)},
        {"another key", CTreeCtrlVisualProxy(&up, e_stairDownEnd)},
    };
    for (const DifferenceCase& c : differences) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(proxy.IsEqualTo(c.other));
    }
    // An object of the base class has neither element nor key, so it must compare as different
    // without being treated as a proxy.
    EXPECT_FALSE(proxy.IsEqualTo(CGenericObject()));

    CTreeCtrlVisualProxy target(&down, e_stairDownEnd);
    // The target starts with both values different from the proxy's, so equality afterwards proves
    // that both were copied.
    target.Copy(proxy);
    EXPECT_TRUE(target.IsEqualTo(proxy));
    // From another kind of object only the name comes across.
    target.Copy(CGenericObject("Plain"));
    // The element is still the one taken over by the copy before, which shows that a plain object
    // leaves it alone.
    EXPECT_EQ(&up, target.GetVisualElement());
    EXPECT_EQ(CString("Plain"), target.GetDescription());
}

TEST(CTreeCtrlVisualProxyTest, ItsClassIsRegisteredAtLoadAndMakesAnEmptyProxy)
{
    const CSmartTimeClass* record = CSmartTimeClass::FromKey("TreeControlVisualProxy");
    // Stops the test here on failure, since the checks below go through this pointer.
    ASSERT_EQ(&CTreeCtrlVisualProxy::classCTreeCtrlVisualProxy, record);
    EXPECT_EQ(CString("Tree Control Visual Proxy"), record->GetDisplayName());
    EXPECT_EQ(CString("Tree Control Visual Proxies"), record->GetPluralName());
    EXPECT_EQ(CString("CGenericObject"), record->GetBaseClassName());
    EXPECT_FALSE(record->IsArrayClass());
    // The record makes the object without naming its type, and the cast below proves that it
    // really is a proxy.
    const std::unique_ptr<CGenericBaseClass> made(record->CreateObject());
    const auto* proxy = dynamic_cast<const CTreeCtrlVisualProxy*>(made.get());
    ASSERT_NE(nullptr, proxy);
    EXPECT_EQ(nullptr, proxy->GetVisualElement());
    EXPECT_EQ(e_noElement, proxy->GetElementKey());
    EXPECT_EQ(CString(CGenericObject::DefaultName), proxy->GetDescription());
    EXPECT_TRUE(proxy->DeleteMe());
}

} // namespace
