// The tree of many selected items: Control+click adds and takes out items, a plain click starts again with one, and
// readers get the items in the order they were selected.

#include "platform/halvix/CTreeCtrlEx.h"

#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinStyles.h"
#include "tests/platform/widgets/TestWidgets.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using namespace TestWidgets;

constexpr UINT TreeId = 340;

struct Step
{
    bool control;
    const char* item;
};

struct SelectionCase
{
    const char* name;
    bool multiSelect;
    std::vector<Step> steps;
    std::vector<std::string> selected;
};

// Items are inserted as Exit, Gate, Queue, so the first case clicks them in reverse: a list in
// tree order would give Exit first and fail. In the second case Exit is selected, Gate joins it,
// and the second Control+click on Exit leaves only Gate.
const SelectionCase kSelections[] = {
    {"in the order clicked", true, {{false, "Queue"}, {true, "Gate"}, {true, "Exit"}}, {"Queue", "Gate", "Exit"}},
    {"a second Control+click takes the item out", true, {{false, "Exit"}, {true, "Gate"}, {true, "Exit"}}, {"Gate"}},
    {"a plain click starts again", true, {{false, "Exit"}, {true, "Gate"}, {false, "Queue"}}, {"Queue"}},
    {"one item when many are not allowed", false, {{false, "Exit"}, {true, "Gate"}}, {"Gate"}},
};

class CTreeCtrlExTest : public ::testing::TestWithParam<SelectionCase>
{
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp keeps the test body from running, so the tests can rely on a
        // live tree holding three items.
        ASSERT_TRUE(host.Create(HostTemplate));
        ASSERT_TRUE(tree.Create(WS_VISIBLE | WS_TABSTOP | TVS_SHOWSELALWAYS, RECT{10, 10, 200, 200}, &host, TreeId));
        for (const char* name : {"Exit", "Gate", "Queue"})
            tree.InsertItem(name);
    }

    // Texts stand in for the handles, so a failure prints readable names; the order of
    // GetSelectedItems is kept.
    std::vector<std::string> Selected() const
    {
        std::vector<std::string> names;
        for (const HTREEITEM item : tree.GetSelectedItems())
            names.emplace_back(tree.GetItemText(item));
        return names;
    }

    // Members are destroyed from the bottom up: the tree goes before the host it sits in, and the
    // driver goes last.
    UiDriver ui;
    HostDialog host;
    CTreeCtrlEx tree;
};

TEST_P(CTreeCtrlExTest, SelectsAsClicked)
{
    const SelectionCase& c = GetParam();
    tree.SetMultiSelect(c.multiSelect);
    DialogView view(host);
    for (const Step& step : c.steps)
        step.control ? view.ToggleTreeItem(TreeId, {step.item}) : view.SelectTreeItem(TreeId, {step.item});
    EXPECT_EQ(c.selected, Selected());
    // The count has its own getter, so it is compared separately from the list.
    EXPECT_EQ(c.selected.size(), tree.GetSelectedCount());
}

INSTANTIATE_TEST_SUITE_P(Clicks, CTreeCtrlExTest, ::testing::ValuesIn(kSelections),
                         [](const ::testing::TestParamInfo<SelectionCase>& info) {
                             std::string name = info.param.name;
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter name, so "a plain click starts again" becomes
                             // "a_plain_click_starts_again". The cast matters because isalnum is
                             // undefined for negative char values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// Runs without a parameter although the fixture has one, so nothing here or in SetUp may call
// GetParam.
TEST_F(CTreeCtrlExTest, DeletedItemLeavesTheSelection)
{
    tree.SetMultiSelect(true);
    DialogView view(host);
    view.SelectTreeItem(TreeId, {"Exit"});
    view.ToggleTreeItem(TreeId, {"Queue"});
    // The last item in the list is the one selected last, Queue.
    tree.DeleteItem(tree.GetSelectedItems().back());
    EXPECT_EQ(std::vector<std::string>{"Exit"}, Selected());
}

} // namespace
