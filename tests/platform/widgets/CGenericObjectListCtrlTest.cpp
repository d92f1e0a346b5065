// The object list as editors use it: objects listed and selected in list order, renamed in place before the parent
// hears the edit end, deleted only when allowed and when the parent agrees, dropped objects taken when their class is
// one the list accepts, and dragged objects leaving it.

#include "platform/quendra/CGenericObjectListCtrl.h"

#include "platform/mfc/CStatic.h"
#include "platform/mfc/MessageMap.h"
#include "platform/quendra/CGenericDragDropWindowManager.h"
#include "platform/quendra/GenericObjectMessages.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "tests/platform/widgets/TestWidgets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace TestWidgets;

constexpr UINT ListId = 330;
// The window objects are dragged from or dropped on.
constexpr UINT OtherId = 331;
constexpr UINT NoSuchBitmap = 65399;
// LVS_SORTASCENDING is what puts the exits in alphabetical order, and LVS_EDITLABELS is what lets
// a label be edited in place. Dropping either breaks the order or rename tests below.
constexpr DWORD ListStyle =
    WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS | LVS_SORTASCENDING | LVS_EDITLABELS;

// The id comes from a call made at start-up, so it is a const variable and not a constexpr like
// the control ids. The message map below refers to it.
const UINT g_deleteRequest = GenericObjectMessages::DeleteRequest();

// Copies each description into a std::string, in array order, so a comparison checks both the
// names and their sequence.
std::vector<std::string> Names(const CGenericObjectArray& objects)
{
    std::vector<std::string> names;
    for (const CGenericObject* object : objects)
        names.emplace_back(object->GetDescription());
    return names;
}

// Answers the list's delete request as told, and writes down what it heard: "delete South Exit" and, at the end of
// a label edit, the name the object has by then: "renamed West Exit".
class ListHost : public HostDialog
{
public:
    CGenericObjectListCtrl m_list;
    std::vector<std::string> m_heard;
    LRESULT m_deleteAnswer = 1;

protected:
    // Reads the name from the object behind the row and not from the text in the notification. If
    // the list told the parent first and renamed afterwards, the log would show the old name and
    // the rename test would fail.
    afx_msg void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
    {
        const auto* info = reinterpret_cast<const NMLVDISPINFO*>(pNMHDR);
        const auto* object = reinterpret_cast<const CGenericObject*>(m_list.GetItemData(info->item.iItem));
        m_heard.push_back("renamed " + std::string(object->GetDescription()));
        *pResult = 0;
    }
    // The lParam carries a pointer to the array of objects about to go. Their names are logged
    // before the answer is given, so a refused request still leaves its trace in m_heard.
    afx_msg LRESULT OnDeleteRequest(WPARAM, LPARAM lParam)
    {
        for (const std::string& name : Names(*reinterpret_cast<const CGenericObjectArray*>(lParam)))
            m_heard.push_back("delete " + name);
        // Zero refuses the deletion and leaves the rows; the default of 1 agrees to it.
        return m_deleteAnswer;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ListHost, HostDialog)
ON_NOTIFY(LVN_ENDLABELEDIT, ListId, &ListHost::OnEndLabelEdit)
ON_REGISTERED_MESSAGE(g_deleteRequest, &ListHost::OnDeleteRequest)
END_MESSAGE_MAP()

class CGenericObjectListCtrlTest : public ::testing::Test
{
protected:
    // The order matters: the host window must exist before the list can be created as its child,
    // and the objects are added once the list is initialised. The ASSERT macros stop the set-up at
    // the first failure, so no test body runs on a half-made window.
    void SetUp() override
    {
        ASSERT_TRUE(host.Create(HostTemplate));
        ASSERT_TRUE(list.Create(ListStyle, RECT{10, 10, 200, 200}, &host, ListId));
        ASSERT_TRUE(list.Initialise(NoSuchBitmap));
        for (auto& object : exits)
            list.AddObject(object.get());
    }

    // Reads the row texts from the window through the driver, while Names(list.GetListedObjects())
    // reads the objects. The two can differ, as when a row shows a name its object does not have.
    std::vector<std::string> Shown() const { return DialogView(host).Items(ListId); }

    UiDriver ui;
    ListHost host;
    // A shorthand for the host's member, declared after host because it refers into it.
    CGenericObjectListCtrl& list = host.m_list;
    // Added in this order, which is not alphabetical, so a list that failed to sort would be
    // noticed. The tests rely on front() being "South Exit" and back() being "East Exit".
    std::vector<std::unique_ptr<CGenericObject>> exits = Objects({"South Exit", "North Exit", "East Exit"});
};

TEST_F(CGenericObjectListCtrlTest, ListsAndSelectsInListOrder)
{
    EXPECT_EQ((std::vector<std::string>{"East Exit", "North Exit", "South Exit"}), Names(list.GetListedObjects()))
        << "the list sorts its items";
    EXPECT_EQ(0, list.GetSelectedObjects().GetSize());
    const auto added = Objects({"Central Exit"});
    // The TRUE asks for the new row to be selected, which the next check confirms. The object
    // stays owned by the added vector.
    list.AddObject(added.front().get(), TRUE);
    EXPECT_EQ(std::vector<std::string>{"Central Exit"}, Names(list.GetSelectedObjects()));
    EXPECT_TRUE(list.SelectByObject(exits.front().get()));
    EXPECT_EQ(std::vector<std::string>{"South Exit"}, Names(list.GetSelectedObjects())) << "the selection is replaced";
    EXPECT_TRUE(list.RemoveObject(exits.front().get()));
    EXPECT_FALSE(list.SelectByObject(exits.front().get())) << "no longer listed";
    EXPECT_EQ((std::vector<std::string>{"Central Exit", "East Exit", "North Exit"}), Shown());
    // Selects through the user's path this time, to show that GetSelectedObjects follows the
    // control's own selection and not just SelectByObject.
    DialogView(host).SelectItem(ListId, "North Exit");
    EXPECT_EQ(std::vector<std::string>{"North Exit"}, Names(list.GetSelectedObjects()));
}

TEST_F(CGenericObjectListCtrlTest, SelectionOfManyIsInListOrderWhateverTheClickOrder)
{
    DialogView view(host);
    view.SelectItem(ListId, "South Exit");
    // Toggling adds East to the selection after South. The result still begins with East, because
    // it follows row order.
    view.ToggleItem(ListId, "East Exit");
    EXPECT_EQ((std::vector<std::string>{"East Exit", "South Exit"}), Names(list.GetSelectedObjects()));
}

TEST_F(CGenericObjectListCtrlTest, RenamesTheObjectBeforeTheParentHearsTheEditEnd)
{
    // exits.back() is "East Exit", the row whose label is edited below.
    list.SelectByObject(exits.back().get());
    ASSERT_NE(nullptr, list.EditName());
    DialogView(host).EditItemLabel(ListId, "East Exit", "West Exit");
    EXPECT_EQ("West Exit", std::string(exits.back()->GetDescription()));
    EXPECT_EQ(std::vector<std::string>{"renamed West Exit"}, host.m_heard);
}

TEST_F(CGenericObjectListCtrlTest, ShowsANewNameWithoutRenamingTheObjectUntilRefreshed)
{
    EXPECT_TRUE(list.SetNewNameForObject(exits.front().get(), "Main Exit"));
    // The new text stays in the third row, although "Main Exit" would sort before "North Exit":
    // changing the text does not move the row. Refresh then brings back the object's own
    // description.
    EXPECT_EQ((std::vector<std::string>{"East Exit", "North Exit", "Main Exit"}), Shown());
    EXPECT_EQ("South Exit", std::string(exits.front()->GetDescription()));
    list.Refresh();
    EXPECT_EQ((std::vector<std::string>{"East Exit", "North Exit", "South Exit"}), Shown());
}

TEST_F(CGenericObjectListCtrlTest, DeleteKeyRemovesTheSelectionOnlyWhenAllowedAndAgreed)
{
    struct Case
    {
        const char* name;
        bool allowed;
        LRESULT answer;
        std::vector<std::string> heard;
        std::vector<std::string> left;
    };
    // The agreed case has to come last. The cases share one list, and once "South Exit" is removed
    // a later case could not select it. The first case expects no request at all, so the parent is
    // not even asked when deletion is off.
    const Case cases[] = {
        {"not allowed", false, 1, {}, {"East Exit", "North Exit", "South Exit"}},
        {"refused by the parent", true, 0, {"delete South Exit"}, {"East Exit", "North Exit", "South Exit"}},
        {"agreed", true, 1, {"delete South Exit"}, {"East Exit", "North Exit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.m_heard.clear();
        host.m_deleteAnswer = c.answer;
        list.AllowDelete(c.allowed);
        DialogView view(host);
        view.SelectItem(ListId, "South Exit");
        view.PressKey(VK_DELETE);
        EXPECT_EQ(c.heard, host.m_heard);
        EXPECT_EQ(c.left, Shown());
    }
}

TEST_F(CGenericObjectListCtrlTest, TakesDroppedObjectsOfTheAcceptedClassesOnly)
{
    std::vector<std::string> log;
    DropWindow source(log);
    ASSERT_TRUE(source.Create(&host, OtherId, RECT{220, 10, 300, 200}));
    // An object array can itself be put in an array of objects, so it serves here as an object of
    // a class derived from CGenericObject.
    CGenericObjectArray branch("Entrances");
    const auto dropped = Objects({"Car Park Exit"});
    source.m_objects.Add(dropped.front().get());
    source.m_objects.Add(&branch);
    struct Case
    {
        const char* name;
        const CSmartTimeClass* accepted;
        int role;
        std::vector<std::string> listed;
    };
    // The cases build on one another, since accepted classes and listed objects carry over. With
    // the exact class only, neither dragged object arrives, not even "Car Park Exit". With derived
    // classes accepted as well, both do, making five rows. The last case adds no class and drops
    // the same two again, and the count stays at five.
    const Case cases[] = {
        {"objects of an accepted class only",
         CGenericObject::GetThisSmartTimeClass(),
         CGenericDragDropWnd::e_dropClassOnly,
         {"East Exit", "North Exit", "South Exit"}},
        {"an accepted class and those derived from it",
         CGenericObject::GetThisSmartTimeClass(),
         CGenericDragDropWnd::e_dropClassAndDerived,
         {"Car Park Exit", "East Exit", "Entrances", "North Exit", "South Exit"}},
        {"already listed objects once",
         nullptr,
         0,
         {"Car Park Exit", "East Exit", "Entrances", "North Exit", "South Exit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.accepted != nullptr) list.AddDropClass(c.accepted, c.role);
        // Clears target classes left in the shared manager, so that each drop is decided by what
        // the list accepts.
        CGenericDragDropWindowManager::GetDragDropWindowManager().ResetDropTargetClasses();
        DialogView(host).DragAndDrop(OtherId, ListId);
        EXPECT_EQ(c.listed, Names(list.GetListedObjects()));
        log.clear();
    }
}

TEST_F(CGenericObjectListCtrlTest, DragMovesItsSelectedObjectsToAnotherWindow)
{
    std::vector<std::string> log;
    DropWindow target(log);
    ASSERT_TRUE(target.Create(&host, OtherId, RECT{220, 10, 300, 200}));
    // An earlier drag (a tree's) limited its targets to some classes; that limit does not outlive it.
    CGenericDragDropWindowManager::GetDragDropWindowManager().AddValidDropTargetClass(RUNTIME_CLASS(CStatic));
    DialogView(host).DragItem(ListId, "North Exit", OtherId);
    // The entry reads as receiver, message, source and target: window 331 is offered an array of
    // one object coming from list 330. The dragged row then leaves the list, as the next check
    // shows.
    EXPECT_EQ((std::vector<std::string>{"331 GODD_DRAG_ARRAY_AVAILABLE wParam 331 from 330 to 331 with 1"}), log);
    EXPECT_EQ((std::vector<std::string>{"East Exit", "South Exit"}), Shown());
}

} // namespace
