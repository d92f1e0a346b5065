// The one-object chooser as a person uses it: OK is refused with a message until a model object is chosen, a
// double click on one chooses it, and the caller reads the answer afterwards.

#include "controls/CKivUISelectObjectDialog.h"

#include "platform/kivora/CModelObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/ui-driver/UiDriver.h"
#include "resources/tables/SelectObjectDialogs.h"
#include "tests/support/SampleProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace Resources::Control;
using KivoraTest::SampleProject;
using Resources::Dialog::IDD_SELECT_OBJECT;

constexpr const char* PleaseSelect = "Please select an object.";

// The fixture offers two exits, which are model objects, and one entity type, which is not. That
// mix lets the tests tell an object the dialog may answer from one it only displays. The array
// refers to objects kept in the database's pools, so the database is declared first and is
// destroyed last.
class CKivUISelectObjectDialogTest : public testing::Test
{
protected:
    CKivUISelectObjectDialogTest()
    {
        // The project must be filled before the lookups below, which search its pools by name.
        SampleProject::Fill(m_database);
        m_offered.Add(Object(Exit::classExit, SampleProject::NorthExit));
        m_offered.Add(Object(Exit::classExit, SampleProject::SouthExit));
        m_offered.Add(Object(Entity_Type::classEntity_Type, SampleProject::Commuter));
    }

    // The class chooses the pool and the name chooses the object in it, so the same name in two
    // classes would not be confused.
    CGenericObject* Object(const CSmartTimeClass& smartClass, const char* name)
    {
        return m_database.GetPool(&smartClass)->Find(CString(name));
    }

    // The name of what the dialog answered, "none" for nothing.
    std::string Run(const std::function<void(DialogView&)>& script, int expected)
    {
        UiDriver ui;
        ui.OnDialog(IDD_SELECT_OBJECT, script);
        CKivUISelectObjectDialog dialog(&m_database);
        dialog.SetObjectArray(&m_offered);
        // A null array must leave the earlier offer in place. The tests that go through Run still
        // expect the objects in the tree after this call.
        dialog.SetObjectArray(nullptr);
        // A fatal assertion is not possible here, because it returns without a value and this
        // function has to return a string. A wrong answer is recorded and the function goes on.
        EXPECT_EQ(expected, dialog.DoModal());
        // The name is copied into the returned string while the dialog still exists, so the caller
        // holds nothing that belongs to it.
        return dialog.GetResult() != nullptr ? dialog.GetResult()->GetDescription().GetString() : "none";
    }

    CProjectDatabase m_database;
    CGenericObjectArray m_offered;
};

TEST_F(CKivUISelectObjectDialogTest, ShowsTheOfferedObjectsByClassWithNothingSelected)
{
    Run(
        [](DialogView& d) {
            EXPECT_EQ("Select Object", d.Caption());
            EXPECT_TRUE(d.Has("Objects"));
            // An empty path means no selection, so OK has nothing to answer until the user picks
            // something.
            EXPECT_TRUE(d.SelectedTreeItem(IDC_SELECT_OBJECT_TREE).empty());
            // A tree path names the class branch first and then the object. The branch carries the
            // display name, as in "Entity Type" with a space.
            EXPECT_TRUE(d.HasTreeItem(IDC_SELECT_OBJECT_TREE, {"Exit", SampleProject::NorthExit}));
            EXPECT_TRUE(d.HasTreeItem(IDC_SELECT_OBJECT_TREE, {"Exit", SampleProject::SouthExit}));
            EXPECT_TRUE(d.HasTreeItem(IDC_SELECT_OBJECT_TREE, {"Entity Type", SampleProject::Commuter}));
            d.Cancel();
        },
        IDCANCEL);
}

TEST_F(CKivUISelectObjectDialogTest, OkWithoutAModelObjectIsRefusedAndTheDialogStaysOpen)
{
    struct RefusedCase
    {
        const char* name;
        // The path is empty where the case selects nothing, and the script then skips the
        // selection step.
        TreePath selected;
    };
    const RefusedCase cases[] = {
        {"nothing selected", {}},
        {"a class branch", {"Exit"}},
        {"an object that is no model object", {"Entity Type", SampleProject::Commuter}},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiDriver ui;
        // One message is expected for each case: the first OK is refused with it, and the second,
        // after a valid choice, passes without one.
        ui.ExpectMessageBox(PleaseSelect).Caption("Select Object").Flags(MB_OK | MB_ICONEXCLAMATION);
        ui.OnDialog(IDD_SELECT_OBJECT, [&](DialogView& d) {
            if (!c.selected.empty()) d.SelectTreeItem(IDC_SELECT_OBJECT_TREE, c.selected);
            d.Ok();
            EXPECT_TRUE(d.IsOpen());
            // Choosing an exit in the same run shows that the refusal left the dialog usable. It
            // also closes the dialog, so that DoModal can return.
            d.SelectTreeItem(IDC_SELECT_OBJECT_TREE, {"Exit", SampleProject::SouthExit});
            d.Ok();
        });
        CKivUISelectObjectDialog dialog(&m_database);
        dialog.SetObjectArray(&m_offered);
        ASSERT_EQ(IDOK, dialog.DoModal());
        // The pointer must be proved before the next line reads the name through it.
        ASSERT_NE(nullptr, dialog.GetResult());
        EXPECT_EQ(CString(SampleProject::SouthExit), dialog.GetResult()->GetDescription());
    }
}

TEST_F(CKivUISelectObjectDialogTest, ADoubleClickOnAModelObjectChoosesIt)
{
    EXPECT_EQ(SampleProject::NorthExit,
              Run(
                  [](DialogView& d) {
                      // On a branch or a non-model object it only opens or closes.
                      d.DoubleClickTreeItem(IDC_SELECT_OBJECT_TREE, {"Entity Type"});
                      // This double click lands on a leaf, not a branch, so it is the object's
                      // kind alone that must keep the dialog open.
                      d.DoubleClickTreeItem(IDC_SELECT_OBJECT_TREE, {"Entity Type", SampleProject::Commuter});
                      EXPECT_TRUE(d.IsOpen());
                      // The script never presses OK. The double click has to close the dialog
                      // itself, and Run then expects IDOK from DoModal.
                      d.DoubleClickTreeItem(IDC_SELECT_OBJECT_TREE, {"Exit", SampleProject::NorthExit});
                      EXPECT_FALSE(d.IsOpen());
                  },
                  IDOK));
}

TEST_F(CKivUISelectObjectDialogTest, CancelAnswersNothingWhateverWasSelected)
{
    EXPECT_EQ("none", Run(
                          [](DialogView& d) {
                              // A valid exit is selected first, so the answer "none" comes from
                              // cancelling and not from a missing choice.
                              d.SelectTreeItem(IDC_SELECT_OBJECT_TREE, {"Exit", SampleProject::NorthExit});
                              d.Cancel();
                          },
                          IDCANCEL));
}

} // namespace
