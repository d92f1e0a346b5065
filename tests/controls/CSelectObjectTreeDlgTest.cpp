// The chooser of one object or several for a named operation: OK is enabled only when the selection is an answer,
// a double click answers at once (a whole class when several may be chosen), and Cancel answers nothing.

#include "controls/CSelectObjectTreeDlg.h"

#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Exit.h"
#include "platform/ui-driver/UiDriver.h"
#include "resources/tables/SelectObjectDialogs.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Resources::Control;
using KivoraTest::SampleProject;
using Resources::Dialog::IDD_SELECT_OBJECT_TREE;
using Names = std::vector<std::string>;

constexpr int Tree = IDC_SELECT_OBJECT_TREE_DLG_TREE;

class CSelectObjectTreeDlgTest : public testing::Test
{
protected:
    CSelectObjectTreeDlgTest()
    {
        SampleProject::Fill(m_database);
        for (const char* name : {SampleProject::NorthExit, SampleProject::SouthExit})
            m_offered.Add(m_database.GetPool(&Exit::classExit)->Find(CString(name)));
        m_offered.Add(m_database.GetPool(&CNewStairObject::classCNewStairObject)->Find(SampleProject::MainStair));
    }

    struct Answer
    {
        int result;
        Names objects;
        std::string first;
    };

    Answer Run(bool multiSelect, const std::function<void(DialogView&)>& script)
    {
        UiDriver ui;
        ui.OnDialog(IDD_SELECT_OBJECT_TREE, script);
        CSelectObjectTreeDlg dialog("Select target objects", &m_database, &m_offered, multiSelect);
        Answer answer{static_cast<int>(dialog.DoModal()), {}, "none"};
        for (const CGenericObject* object : dialog.GetSelectedObjectArray())
            answer.objects.emplace_back(object->GetDescription().GetString());
        if (dialog.GetSelectedObject() != nullptr) answer.first = dialog.GetSelectedObject()->GetDescription();
        return answer;
    }

    CProjectDatabase m_database;
    CGenericObjectArray m_offered;
};

TEST_F(CSelectObjectTreeDlgTest, TheTitleNamesTheOperationAndTheTreeHasTheFocus)
{
    const Answer answer = Run(false, [](DialogView& d) {
        EXPECT_EQ("Select target objects", d.Caption());
        EXPECT_TRUE(d.HasFocus(Tree));
        EXPECT_TRUE(d.SelectedTreeItem(Tree).empty());
        EXPECT_TRUE(d.HasTreeItem(Tree, {"Stair", SampleProject::MainStair}));
        // OK is not refused: with nothing chosen it closes with nothing.
        d.Ok();
    });
    EXPECT_EQ(IDOK, answer.result);
    EXPECT_TRUE(answer.objects.empty());
    EXPECT_EQ("none", answer.first);
}

TEST_F(CSelectObjectTreeDlgTest, OneObjectAtATime)
{
    const Answer answer = Run(false, [](DialogView& d) {
        d.SelectTreeItem(Tree, {"Exit", SampleProject::SouthExit});
        EXPECT_TRUE(d.IsEnabled(IDOK));
        d.SelectTreeItem(Tree, {"Exit"});
        EXPECT_FALSE(d.IsEnabled(IDOK));
        // A branch's double click only opens or closes it.
        d.DoubleClickTreeItem(Tree, {"Exit"});
        EXPECT_TRUE(d.IsOpen());
        d.SelectTreeItem(Tree, {"Exit", SampleProject::NorthExit});
        d.Ok();
    });
    EXPECT_EQ(IDOK, answer.result);
    EXPECT_EQ(Names{SampleProject::NorthExit}, answer.objects);
}

TEST_F(CSelectObjectTreeDlgTest, ADoubleClickAnswersTheObjectOrInAMultipleChoiceTheWholeClass)
{
    struct DoubleClickCase
    {
        const char* name;
        bool multiSelect;
        TreePath item;
        Names answered;
    };
    const DoubleClickCase cases[] = {
        {"one object", false, {"Stair", SampleProject::MainStair}, {SampleProject::MainStair}},
        {"one of several", true, {"Exit", SampleProject::SouthExit}, {SampleProject::SouthExit}},
        {"a class", true, {"Exit"}, {SampleProject::NorthExit, SampleProject::SouthExit}},
    };
    for (const DoubleClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = Run(c.multiSelect, [&](DialogView& d) {
            d.SelectTreeItem(Tree, {"Stair", SampleProject::MainStair});
            d.DoubleClickTreeItem(Tree, c.item);
            EXPECT_FALSE(d.IsOpen());
        });
        EXPECT_EQ(IDOK, answer.result);
        EXPECT_EQ(c.answered, answer.objects);
        EXPECT_EQ(c.answered.front(), answer.first);
    }
}

TEST_F(CSelectObjectTreeDlgTest, SeveralObjectsAddedAndTakenOutWithControlClick)
{
    const Answer answer = Run(true, [](DialogView& d) {
        d.SelectTreeItem(Tree, {"Exit", SampleProject::SouthExit});
        d.ToggleTreeItem(Tree, {"Stair", SampleProject::MainStair});
        d.ToggleTreeItem(Tree, {"Exit", SampleProject::SouthExit});
        EXPECT_TRUE(d.IsEnabled(IDOK));
        d.ToggleTreeItem(Tree, {"Stair", SampleProject::MainStair});
        EXPECT_FALSE(d.IsEnabled(IDOK));
        d.ToggleTreeItem(Tree, {"Exit", SampleProject::NorthExit});
        // A class branch among the chosen stands for its objects.
        d.ToggleTreeItem(Tree, {"Stair"});
        d.Ok();
    });
    EXPECT_EQ(IDOK, answer.result);
    EXPECT_EQ((Names{SampleProject::NorthExit, SampleProject::MainStair}), answer.objects);
}

TEST_F(CSelectObjectTreeDlgTest, CancelAnswersNothing)
{
    const Answer answer = Run(true, [](DialogView& d) {
        d.SelectTreeItem(Tree, {"Exit"});
        d.Cancel();
    });
    EXPECT_EQ(IDCANCEL, answer.result);
    EXPECT_TRUE(answer.objects.empty());
    EXPECT_EQ("none", answer.first);
}

} // namespace
