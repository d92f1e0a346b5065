/*
 * Works buttons in a modeless host dialog and checks both the state they take and what they tell
 * their parent. Add creates a button with the next id from 2001 on, DialogView clicks or types as
 * a user would, and the host adds a line with id, notification and state to m_log. Comparing the
 * whole log catches missing, repeated and misordered notifications as well as wrong states.
 */
#include "platform/mfc/CButton.h"

#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinInput.h"
#include "platform/win/WinStyles.h"
#include "tests/platform/dialogs/TestDialogs.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace TestDialogs;

constexpr UINT FirstButton = 2001;

// Buttons made at run time in a modeless host dialog, which logs what they tell it.
class CButtonTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(host.Create(HostTemplate)); }

    CButton& Add(LPCTSTR text, DWORD style)
    {
        // Held by pointer so that the returned reference stays valid when the vector grows.
        auto& button = *buttons.emplace_back(std::make_unique<CButton>());
        // The vector already counts the new button, hence the -1: the first gets id 2001 and top
        // 32, the second 2002 and top 56.
        const auto id = FirstButton + static_cast<UINT>(buttons.size()) - 1;
        const int top = 8 + 24 * static_cast<int>(buttons.size());
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(button.Create(text, WS_VISIBLE | WS_TABSTOP | style, RECT{10, top, 150, top + 20}, &host, id));
        return button;
    }

    UiDriver ui;
    HostDialog host;
    // Declared last and so destroyed first: the buttons go before their parent dialog, and the
    // driver goes last.
    std::vector<std::unique_ptr<CButton>> buttons;
};

TEST_F(CButtonTest, AutoRadioGroupsKeepOneChoiceEach)
{
    // WS_GROUP starts a group that runs up to the next button with that style: ids 2001 to 2003
    // here, 2004 and 2005 below.
    Add("North", BS_AUTORADIOBUTTON | WS_GROUP);
    Add("South", BS_AUTORADIOBUTTON);
    Add("West", BS_AUTORADIOBUTTON);
    Add("Up", BS_AUTORADIOBUTTON | WS_GROUP);
    Add("Down", BS_AUTORADIOBUTTON);
    DialogView d(host);
    // Checked before the other group is used, so the loop can show that choices there leave it
    // alone.
    d.Click("Up");
    // South comes twice: clicking a radio button that is already checked keeps it checked and
    // still notifies.
    for (const char* choice : {"North", "West", "South", "South"}) {
        SCOPED_TRACE(choice);
        d.Click(choice);
        for (const char* other : {"North", "South", "West"})
            EXPECT_EQ(other == std::string(choice), d.IsChecked(other));
        EXPECT_TRUE(d.IsChecked("Up"));
        EXPECT_FALSE(d.IsChecked("Down"));
    }
    // Each click was told after the button had taken its state; the group's others were cleared silently.
    EXPECT_EQ((std::vector<std::string>{"2004 BN_CLICKED checked", "2001 BN_CLICKED checked", "2003 BN_CLICKED checked",
                                        "2002 BN_CLICKED checked", "2002 BN_CLICKED checked"}),
              host.m_log);
}

TEST_F(CButtonTest, ClicksChangeAutoButtonsOnlyAndAlwaysNotify)
{
    struct ClickCase
    {
        const char* label;
        DWORD style;
        std::vector<std::string> log; // after three clicks
    };
    const ClickCase cases[] = {
        {"auto check box",
         BS_AUTOCHECKBOX,
         {"2001 BN_CLICKED checked", "2001 BN_CLICKED unchecked", "2001 BN_CLICKED checked"}},
        {"push-like auto check box",
         BS_AUTOCHECKBOX | BS_PUSHLIKE,
         {"2001 BN_CLICKED checked", "2001 BN_CLICKED unchecked", "2001 BN_CLICKED checked"}},
        {"auto 3-state box",
         BS_AUTO3STATE,
         {"2001 BN_CLICKED checked", "2001 BN_CLICKED indeterminate", "2001 BN_CLICKED unchecked"}},
        {"plain check box",
         BS_CHECKBOX,
         {"2001 BN_CLICKED unchecked", "2001 BN_CLICKED unchecked", "2001 BN_CLICKED unchecked"}},
        {"plain radio button",
         BS_RADIOBUTTON,
         {"2001 BN_CLICKED unchecked", "2001 BN_CLICKED unchecked", "2001 BN_CLICKED unchecked"}},
        {"push button",
         BS_PUSHBUTTON,
         {"2001 BN_CLICKED unchecked", "2001 BN_CLICKED unchecked", "2001 BN_CLICKED unchecked"}},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A new host for each case starts with an empty log and lets the id be used again.
        HostDialog fresh;
        ASSERT_TRUE(fresh.Create(HostTemplate));
        CButton button;
        ASSERT_TRUE(button.Create("Box", WS_VISIBLE | c.style, RECT{10, 10, 100, 30}, &fresh, FirstButton));
        DialogView d(fresh);
        for (int i = 0; i < 3; ++i)
            d.Click("Box");
        // The 3-state box goes from unchecked to checked, indeterminate and back to unchecked; the
        // types without automatic change report the same state three times.
        EXPECT_EQ(c.log, fresh.m_log);
    }
}

TEST_F(CButtonTest, SetCheckKeepsOnlyTheStatesTheButtonHas)
{
    struct StateCase
    {
        const char* label;
        DWORD style;
        int set;
        int kept;
    };
    const StateCase cases[] = {
        {"3-state keeps indeterminate", BS_3STATE, BST_INDETERMINATE, BST_INDETERMINATE},
        {"two states turn it into checked", BS_AUTOCHECKBOX, BST_INDETERMINATE, BST_CHECKED},
        {"radio", BS_AUTORADIOBUTTON, BST_CHECKED, BST_CHECKED},
        {"push button has none", BS_PUSHBUTTON, BST_CHECKED, BST_UNCHECKED},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.label);
        CButton& button = Add(c.label, c.style);
        button.SetCheck(c.set);
        // A two-state box turns indeterminate into checked, and a push button stays unchecked
        // whatever is set.
        EXPECT_EQ(c.kept, button.GetCheck());
    }
    // Setting a state from the program sends no notification; clicks do.
    EXPECT_TRUE(host.m_log.empty());
}

TEST_F(CButtonTest, RestyledToThreeStatesTheBoxCyclesThroughIndeterminate)
{
    CButton& box = Add("Apply", BS_AUTOCHECKBOX);
    box.SetButtonStyle(BS_AUTO3STATE);
    EXPECT_EQ(BS_AUTO3STATE, box.GetButtonStyle());
    // The new type replaces the old one but leaves the window's general styles, such as the tab
    // stop, in place.
    EXPECT_TRUE(box.GetStyle() & WS_TABSTOP);
    box.SetCheck(BST_INDETERMINATE);
    DialogView d(host);
    d.Click("Apply");
    // Indeterminate is the last state of the cycle, so one click leads back to unchecked.
    EXPECT_EQ(BST_UNCHECKED, d.CheckState("Apply"));
    d.SetCheck("Apply", BST_INDETERMINATE);
    EXPECT_EQ(BST_INDETERMINATE, box.GetCheck());
}

TEST_F(CButtonTest, SpaceBarClicksTheButtonWithTheFocus)
{
    Add("First", BS_AUTOCHECKBOX);
    Add("Second", BS_AUTOCHECKBOX);
    DialogView d(host);
    // The click also gives First the focus, which is where the Tab key starts from.
    d.Click("First");
    d.PressKey(VK_TAB);
    EXPECT_TRUE(d.HasFocus("Second"));
    d.PressKey(VK_SPACE);
    EXPECT_TRUE(d.IsChecked("Second"));
    EXPECT_EQ((std::vector<std::string>{"2001 BN_CLICKED checked", "2002 BN_CLICKED checked"}), host.m_log);
}

} // namespace
