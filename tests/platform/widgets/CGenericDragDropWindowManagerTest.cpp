/*
 * Drives mouse drags between windows of a host dialog and checks what the drag and drop manager
 * delivers. The drop windows write the messages they receive into one shared log, so its order
 * shows who heard first. A completed drop leaves two lines and a refused one none, and the manager
 * must be idle again after either. The manager is a single instance shared by the tests, so the
 * window classes it accepts as targets are reset before each of them.
 */
#include "platform/quendra/CGenericDragDropWindowManager.h"

#include "platform/mfc/CStatic.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/ui-driver/UiDriverFailure.h"
#include "platform/win/WinWindow.h"
#include "tests/platform/widgets/TestWidgets.h"

#include <gtest/gtest.h>

namespace {

using namespace TestWidgets;

constexpr UINT SourceId = 201;
constexpr UINT TargetId = 202;

// Two windows side by side in a host dialog; the source holds two objects to drag.
class DragDropTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Create(HostTemplate));
        ASSERT_TRUE(source.Create(&host, SourceId, RECT{10, 10, 150, 180}));
        ASSERT_TRUE(target.Create(&host, TargetId, RECT{170, 10, 310, 180}));
        for (const auto& object : objects)
            source.m_objects.Add(object.get());
        manager.ResetDropTargetClasses();
    }

    // Expects the target's line first, then the source's; both carry the target's id as wParam,
    // and the 2 is the number of dragged objects.
    std::vector<std::string> Delivered(UINT dropTarget)
    {
        const std::string to = std::to_string(dropTarget);
        return {to + " GODD_DRAG_ARRAY_AVAILABLE wParam " + to + " from 201 to " + to + " with 2",
                "201 GODD_DROP_COMPLETE wParam " + to + " from 201 to " + to + " with 2"};
    }

    // Members are destroyed in reverse order, so the windows go before the log they write to and
    // the objects the source points at.
    UiDriver ui;
    CGenericDragDropWindowManager& manager = CGenericDragDropWindowManager::GetDragDropWindowManager();
    std::vector<std::unique_ptr<CGenericObject>> objects = Objects({"Exit 1", "Exit 2"});
    std::vector<std::string> log;
    HostDialog host;
    DropWindow source{log};
    DropWindow target{log};
};

TEST_F(DragDropTest, DropReachesTheTargetBeforeTheSourceHearsItIsComplete)
{
    DialogView(host).DragAndDrop(SourceId, TargetId);
    EXPECT_EQ(Delivered(TargetId), log);
    EXPECT_FALSE(manager.IsDragging());
    EXPECT_EQ(nullptr, manager.GetDragSource());
    EXPECT_EQ(nullptr, manager.GetDropTarget());
}

TEST_F(DragDropTest, DropOnTheSourceItselfIsDeliveredWithTheSameWindowAsSourceAndTarget)
{
    DialogView(host).DragAndDrop(SourceId, SourceId);
    EXPECT_EQ(Delivered(SourceId), log);
}

TEST_F(DragDropTest, RefusedDropsDeliverNothingAndEndTheDrag)
{
    struct Case
    {
        const char* name;
        void (*refuse)(DropWindow& target, CGenericDragDropWindowManager& manager);
    };
    const Case cases[] = {
        {"drops not allowed", [](DropWindow& t, CGenericDragDropWindowManager&) { t.SetAllowDrop(false); }},
        {"objects of another class",
         [](DropWindow& t, CGenericDragDropWindowManager&) {
             t.AddDropClass(CGenericObjectArray::GetThisSmartTimeClass());
         }},
        {"target of a window class the source does not drop on",
         [](DropWindow&, CGenericDragDropWindowManager& m) { m.AddValidDropTargetClass(RUNTIME_CLASS(CStatic)); }},
        {"target disabled", [](DropWindow& t, CGenericDragDropWindowManager&) { t.EnableWindow(FALSE); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DropWindow refusing(log);
        ASSERT_TRUE(refusing.Create(&host, 203, RECT{320, 10, 400, 180}));
        c.refuse(refusing, manager);
        DialogView(host).DragAndDrop(SourceId, 203);
        EXPECT_TRUE(log.empty());
        EXPECT_FALSE(manager.IsDragging());
        // The third case narrows the manager's target classes; without the reset the next window
        // would be refused for that reason and not for being disabled.
        manager.ResetDropTargetClasses();
    }
}

TEST_F(DragDropTest, DropClassTakesDerivedObjectsUnlessItTakesItsClassOnly)
{
    CGenericObjectArray branch("Exits");
    source.m_objects.Add(&branch);
    struct Case
    {
        int role;
        // Counts log lines, not objects: 2 is one line from the target and one from the source.
        std::size_t delivered;
    };
    for (const Case c :
         {Case{CGenericDragDropWnd::e_dropClassAndDerived, 2}, Case{CGenericDragDropWnd::e_dropClassOnly, 0}}) {
        SCOPED_TRACE(c.role);
        log.clear();
        DropWindow taking(log);
        ASSERT_TRUE(taking.Create(&host, 203, RECT{320, 10, 400, 180}));
        // The source now drags three objects, the branch being of a class derived from the one
        // taken. With e_dropClassOnly the branch is not acceptable, and then nothing at all is
        // delivered, not even part of the objects.
        taking.AddDropClass(CGenericObject::GetThisSmartTimeClass(), c.role);
        DialogView(host).DragAndDrop(SourceId, 203);
        EXPECT_EQ(c.delivered, log.size());
    }
}

TEST_F(DragDropTest, DropWhereNoWindowTakesObjectsDeliversNothing)
{
    DialogView(host).DragAndDrop(SourceId, IDC_LABEL);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(manager.IsDragging());
}

TEST_F(DragDropTest, TargetGoneWithItsInterfaceTakesNoMoreDrops)
{
    auto passing = std::make_unique<DropWindow>(log);
    ASSERT_TRUE(passing->Create(&host, 203, RECT{320, 10, 400, 180}));
    // Detach separates the object from its window, so destroying the object leaves the window in
    // the host. The drag can still end on it, but the manager must no longer reach the destroyed
    // object.
    passing->Detach();
    passing.reset();
    DialogView(host).DragAndDrop(SourceId, 203);
    EXPECT_TRUE(log.empty());
}

TEST_F(DragDropTest, DriverFailsADragFromAWindowThatStartsNone)
{
    // A refused drop returns quietly, while a drag that never starts raises a failure in the
    // driver.
    EXPECT_THROW(DialogView(host).DragAndDrop(IDC_LABEL, TargetId), UiDriverFailure);
    EXPECT_TRUE(log.empty());
}

} // namespace
