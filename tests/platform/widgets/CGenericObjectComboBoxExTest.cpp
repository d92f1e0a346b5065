// The object combo as pages use it: the objects of the arrays given, in order, by name; the object the user or the
// program selected; and none when no object has the name asked for.

#include "platform/quendra/CGenericObjectComboBoxEx.h"

#include "platform/pellix/CGenericObjectArray.h"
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
constexpr UINT NoSuchBitmap = 65399;

class CGenericObjectComboBoxExTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Create(HostTemplate));
        ASSERT_TRUE(combo.Create(WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, RECT{10, 10, 200, 200}, &host, ComboId));
        for (auto& object : exits)
            first.Add(object.get());
        for (auto& object : profiles)
            second.Add(object.get());
    }

    UiDriver ui;
    HostDialog host;
    CGenericObjectComboBoxEx combo;
    std::vector<std::unique_ptr<CGenericObject>> exits = Objects({"North Exit", "South Exit"});
    std::vector<std::unique_ptr<CGenericObject>> profiles = Objects({"Adult Males"});
    CGenericObjectArray first;
    CGenericObjectArray second;
};

TEST_F(CGenericObjectComboBoxExTest, ListsTheArraysAsTheyAreWhenInitialised)
{
    combo.AddArray(&first);
    combo.AddArray(&second);
    const auto late = Objects({"Taxi Rank Exit"});
    first.Add(late.front().get());
    ASSERT_TRUE(combo.Initialise(NoSuchBitmap));
    EXPECT_EQ((std::vector<std::string>{"North Exit", "South Exit", "Taxi Rank Exit", "Adult Males"}),
              DialogView(host).Items(ComboId))
        << "the arrays are kept, not copied";
    EXPECT_EQ(nullptr, combo.GetSelectedObject());
}

TEST_F(CGenericObjectComboBoxExTest, AnswersTheObjectSelectedByNameOrByTheUser)
{
    combo.AddArray(&first);
    combo.AddArray(&second);
    ASSERT_TRUE(combo.Initialise(NoSuchBitmap));
    EXPECT_TRUE(combo.SelectByObjectName("Adult Males"));
    EXPECT_EQ(profiles.front().get(), combo.GetSelectedObject());
    EXPECT_FALSE(combo.SelectByObjectName("West Exit"));
    EXPECT_EQ(nullptr, combo.GetSelectedObject()) << "no object has the name";
    DialogView(host).SelectItem(ComboId, "South Exit");
    EXPECT_EQ(exits.back().get(), combo.GetSelectedObject());
}

} // namespace
