// The object tree chooser: a class branch is no answer in single selection, while in multiple selection a double
// click on it answers all its objects; a double click on an object answers it at once.

#include "controls/CSelectObjectTreeDlg.h"

#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Exit.h"
#include "platform/ui-driver/UiDriver.h"
#include "resources/tables/ObjectSelectionDialogs.h"
#include "tests/support/RecordingDataFactory.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using KivoraTest::SampleProject;
using Resources::Control::IDC_SELECT_OBJECT_TREE;
using Names = std::vector<std::string>;

constexpr UINT Chooser = Resources::Dialog::IDD_SELECT_OBJECT_TREE;

// Compares answers by name, so a failed expectation prints readable text instead of addresses. The
// array's order is kept, which lets the tests check the order of an answer, and the names are
// copies that outlive the chooser.
Names NamesOf(const CGenericObjectArray& objects)
{
    Names names;
    for (const CGenericObject* object : objects)
        names.emplace_back(object->GetDescription().GetString());
    return names;
}

// Each test hands Choose a script and then checks the names it brought back. The exits array is
// made from the factory's database in the constructor, so the factory has to be declared before
// it. The reverse order of destruction then also frees the array while the database still exists.
class SelectObjectTreeDlgTest : public testing::Test
{
protected:
    SelectObjectTreeDlgTest() : m_exits(factory.Database().CreateArray(&Exit::classExit)) {}

    // The chooser over the project's exits; the script plays in it. Answers what DoModal answered.
    INT_PTR Choose(bool multiSelect, UiDriver::DialogHandler script, Names& answer)
    {
        CSelectObjectTreeDlg chooser("Select exits to close", &factory.Database(), m_exits.get(), multiSelect, nullptr,
                                     false);
        // The script has to be in place before DoModal, which does not return until the dialog has
        // closed.
        ui.OnDialog(Chooser, std::move(script));
        const INT_PTR result = chooser.DoModal();
        // Read while the chooser is still in scope, since it is destroyed when this function
        // returns.
        answer = NamesOf(chooser.GetSelectedObjectArray());
        return result;
    }

    KivoraTest::RecordingDataFactory factory;
    UiDriver ui;

private:
    std::unique_ptr<CGenericObjectArray> m_exits;
};

TEST_F(SelectObjectTreeDlgTest, InSingleSelectionABranchIsNoAnswer)
{
    Names answer;
    EXPECT_EQ(IDOK, Choose(
                        false,
                        [](DialogView& d) {
                            EXPECT_EQ("Select exits to close", d.Caption());
                            EXPECT_FALSE(d.IsEnabled(IDOK));
                            d.SelectTreeItem(IDC_SELECT_OBJECT_TREE, {"Exit"});
                            // Selecting the class heading leaves OK disabled, just as having
                            // nothing selected did above.
                            EXPECT_FALSE(d.IsEnabled(IDOK));
                            // Only expands or collapses the branch.
                            d.DoubleClickTreeItem(IDC_SELECT_OBJECT_TREE, {"Exit"});
                            // The double click must leave the dialog open, or the steps after it
                            // would have no tree to work on.
                            ASSERT_TRUE(d.IsOpen());
                            d.SelectTreeItem(IDC_SELECT_OBJECT_TREE, {"Exit", SampleProject::NorthExit});
                            EXPECT_TRUE(d.IsEnabled(IDOK));
                            d.Ok();
                        },
                        answer));
    EXPECT_EQ(Names{SampleProject::NorthExit}, answer);
}

TEST_F(SelectObjectTreeDlgTest, InMultipleSelectionADoubleClickedBranchAnswersAllItsObjects)
{
    Names answer;
    // The script never presses OK, so IDOK can come from nothing but the double click closing the
    // dialog.
    EXPECT_EQ(IDOK, Choose(
                        true, [](DialogView& d) { d.DoubleClickTreeItem(IDC_SELECT_OBJECT_TREE, {"Exit"}); }, answer));
    EXPECT_EQ((Names{SampleProject::NorthExit, SampleProject::SouthExit, SampleProject::TaxiRankExit}), answer);
}

TEST_F(SelectObjectTreeDlgTest, ControlClicksAddToAMultipleSelection)
{
    Names answer;
    EXPECT_EQ(IDOK, Choose(
                        true,
                        [](DialogView& d) {
                            d.SelectTreeItem(IDC_SELECT_OBJECT_TREE, {"Exit", SampleProject::SouthExit});
                            d.ToggleTreeItem(IDC_SELECT_OBJECT_TREE, {"Exit", SampleProject::NorthExit});
                            d.Ok();
                        },
                        answer));
    // The answer follows the order of the clicks: the south exit was selected first, so it comes
    // before the north exit, the reverse of their order when the whole branch is answered.
    EXPECT_EQ((Names{SampleProject::SouthExit, SampleProject::NorthExit}), answer);
}

} // namespace
