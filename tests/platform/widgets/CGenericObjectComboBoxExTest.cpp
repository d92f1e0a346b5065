// The object combo as pages use it: the objects of the arrays given, in order, by name; the object the user or the
// program selected, known to the combo before its parent hears of the change; and none when no object has the name.

#include "platform/quendra/CGenericObjectComboBoxEx.h"

#include "platform/mfc/MessageMap.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinStyles.h"
#include "tests/platform/widgets/TestWidgets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace TestWidgets;

constexpr UINT ComboId = 320;
// Given to Initialise for its bitmap; the tests expect the listing to succeed with it.
constexpr UINT NoSuchBitmap = 65399;

// Writes down the combo's chosen object each time it hears of a change of selection.
class ListeningHost : public HostDialog
{
public:
    CGenericObjectComboBoxEx m_combo;
    std::vector<CGenericObject*> m_heard;

protected:
    // Reads the combo while the notification is being handled, so m_heard shows whether the combo
    // had already taken over the new choice when its parent was told. A null entry would mean that
    // nothing was selected.
    afx_msg void OnSelchangeCombo() { m_heard.push_back(m_combo.GetSelectedObject()); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ListeningHost, HostDialog)
ON_CBN_SELCHANGE(ComboId, &ListeningHost::OnSelchangeCombo)
END_MESSAGE_MAP()

class CGenericObjectComboBoxExTest : public ::testing::Test
{
protected:
    // Leaves Initialise to the tests, so that they can still change the arrays before the list is
    // built.
    void SetUp() override
    {
        ASSERT_TRUE(host.Create(HostTemplate));
        ASSERT_TRUE(combo.Create(WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, RECT{10, 10, 200, 200}, &host, ComboId));
        for (auto& object : exits)
            first.Add(object.get());
        for (auto& object : profiles)
            second.Add(object.get());
        // The order of these calls is the order of listing: exits first, then profiles.
        combo.AddArray(&first);
        combo.AddArray(&second);
    }

    std::vector<std::string> Items() const { return DialogView(host).Items(ComboId); }
    // Answers the text shown in the window, which is checked apart from the object the combo
    // holds; a negative index means no selection and gives an empty string.
    std::string Selected() const
    {
        const int index = DialogView(host).SelectedItem(ComboId);
        return index < 0 ? "" : Items()[static_cast<std::size_t>(index)];
    }

    UiDriver ui;
    ListeningHost host;
    CGenericObjectComboBoxEx& combo = host.m_combo;
    std::vector<std::unique_ptr<CGenericObject>> exits = Objects({"South Exit", "North Exit"});
    std::vector<std::unique_ptr<CGenericObject>> profiles = Objects({"Adult Males"});
    std::vector<std::unique_ptr<CGenericObject>> extras = Objects({"All types", "Gate"});
    CGenericObjectArray first;
    CGenericObjectArray second;
};

TEST_F(CGenericObjectComboBoxExTest, ListsTheArraysAsTheyAreWhenInitialised)
{
    const auto late = Objects({"Taxi Rank Exit"});
    // Added after AddArray but before Initialise, the object is still listed, at the end of its
    // own array and ahead of the second.
    first.Add(late.front().get());
    ASSERT_TRUE(combo.Initialise(NoSuchBitmap));
    EXPECT_EQ((std::vector<std::string>{"South Exit", "North Exit", "Taxi Rank Exit", "Adult Males"}), Items())
        << "the arrays are kept, not copied";
    EXPECT_EQ(nullptr, combo.GetSelectedObject());
    EXPECT_EQ("", Selected());
}

TEST_F(CGenericObjectComboBoxExTest, ListingAndFirstSelectionFollowTheOptions)
{
    struct Case
    {
        const char* name;
        void (*configure)(CGenericObjectComboBoxEx& combo, CGenericObject* special, CGenericObject* own);
        std::vector<std::string> items;
        std::string selected;
    };
    const Case cases[] = {
        {"own objects come before the arrays",
         [](CGenericObjectComboBoxEx& c, CGenericObject*, CGenericObject* own) { c.AddObjectToArray(own); },
         {"Gate", "South Exit", "North Exit", "Adult Males"},
         ""},
        {"special first item stays first when sorted",
         [](CGenericObjectComboBoxEx& c, CGenericObject* special, CGenericObject* own) {
             c.AddObjectToArray(own);
             c.SetSpecialFirstItem(special);
             // By name alone "Adult Males" would precede "All types", so this case shows that the
             // special item is kept out of the sorting.
             c.m_bSortByName = true;
         },
         {"All types", "Adult Males", "Gate", "North Exit", "South Exit"},
         ""},
        {"without an empty selection the first item is chosen",
         [](CGenericObjectComboBoxEx& c, CGenericObject*, CGenericObject*) { c.m_bAllowNoSelection = false; },
         {"South Exit", "North Exit", "Adult Males"},
         "South Exit"},
        {"the default object is chosen",
         [](CGenericObjectComboBoxEx& c, CGenericObject* special, CGenericObject*) {
             c.SetSpecialFirstItem(special);
             // The default is chosen although this case does not forbid an empty selection; the
             // object is also in the list, as the special item.
             c.SetDefaultObject(special);
         },
         {"All types", "South Exit", "North Exit", "Adult Males"},
         "All types"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new host and combo, because options set on one combo would carry over
        // to the next case.
        ListeningHost fresh;
        ASSERT_TRUE(fresh.Create(HostTemplate));
        CGenericObjectComboBoxEx& tried = fresh.m_combo;
        ASSERT_TRUE(tried.Create(WS_VISIBLE | CBS_DROPDOWNLIST, RECT{10, 10, 200, 200}, &fresh, ComboId));
        tried.AddArray(&first);
        tried.AddArray(&second);
        // Options are set before Initialise, which builds the list and makes the first selection
        // from them.
        c.configure(tried, extras[0].get(), extras[1].get());
        ASSERT_TRUE(tried.Initialise(NoSuchBitmap));
        EXPECT_EQ(c.items, DialogView(fresh).Items(ComboId));
        const CGenericObject* chosen = tried.GetSelectedObject();
        EXPECT_EQ(c.selected, chosen != nullptr ? std::string(chosen->GetDescription()) : "");
        EXPECT_TRUE(fresh.m_heard.empty()) << "initialising is no change by the user";
    }
}

TEST_F(CGenericObjectComboBoxExTest, AnswersTheObjectSelectedByNameOrByTheUser)
{
    ASSERT_TRUE(combo.Initialise(NoSuchBitmap));
    EXPECT_TRUE(combo.SelectByObjectName("Adult Males"));
    EXPECT_EQ(profiles.front().get(), combo.GetSelectedObject());
    EXPECT_EQ("Adult Males", Selected());
    // A failed search is not ignored: it clears the earlier choice of "Adult Males", both in the
    // combo and on screen.
    EXPECT_FALSE(combo.SelectByObjectName("West Exit"));
    EXPECT_EQ(nullptr, combo.GetSelectedObject()) << "no object has the name";
    EXPECT_EQ("", Selected());
    EXPECT_TRUE(host.m_heard.empty()) << "selecting by name tells the parent nothing";
    // The driver picks as a user would, so unlike SelectByObjectName this makes the parent hear of
    // the change, exactly once.
    DialogView(host).SelectItem(ComboId, "North Exit");
    EXPECT_EQ(exits.back().get(), combo.GetSelectedObject());
    EXPECT_EQ(std::vector<CGenericObject*>{exits.back().get()}, host.m_heard)
        << "the combo knows the user's pick before its parent hears of it";
    // Initialise rebuilds the list but starts from the choice already held, so "North Exit"
    // survives although no default was set.
    ASSERT_TRUE(combo.Initialise(NoSuchBitmap));
    EXPECT_EQ("North Exit", Selected()) << "listing again keeps the user's pick";
}

TEST_F(CGenericObjectComboBoxExTest, UpdateSelectionShowsTheChosenObject)
{
    ASSERT_TRUE(combo.Initialise(NoSuchBitmap));
    // SetSelectedObject sets the choice, and UpdateSelection brings the window in line with it.
    combo.SetSelectedObject(exits.back().get());
    combo.UpdateSelection();
    EXPECT_EQ("North Exit", Selected());
    const auto stranger = Objects({"Elsewhere"});
    combo.SetSelectedObject(stranger.front().get());
    // The earlier "North Exit" must not stay on screen; with no matching item the shown selection
    // is cleared.
    combo.UpdateSelection();
    EXPECT_EQ("", Selected()) << "an object the combo does not list shows no selection";
}

} // namespace
