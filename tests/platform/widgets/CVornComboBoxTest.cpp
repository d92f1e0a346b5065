// The combo whose drop-down list widens to its longest item, and never becomes narrower than the box.

#include "platform/halvix/CVornComboBox.h"

#include "platform/mfc/CRect.h"
#include "platform/ui-driver/UiDriver.h"
#include "platform/win/WinComboListMessages.h"
#include "platform/win/WinStyles.h"
#include "tests/platform/widgets/TestWidgets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace TestWidgets;

TEST(CVornComboBoxTest, DropListFitsTheLongestItemButNotLessThanTheBox)
{
    UiDriver ui;
    HostDialog host;
    ASSERT_TRUE(host.Create(HostTemplate));
    CVornComboBox combo;
    // The box is 60 wide (10 to 70), narrow enough for the long strings below to pass it.
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, RECT{10, 10, 70, 200}, &host, 350));
    CRect box;
    combo.GetWindowRect(&box);

    // "Age" needs less room than the box, so the box's own width is the lower limit that applies.
    combo.AddString("Age");
    combo.AdjustDropListForContent();
    EXPECT_EQ(box.Width(), combo.GetDroppedWidth());

    combo.AddString(std::string(60, 'W').c_str());
    combo.AdjustDropListForContent();
    const int wide = combo.GetDroppedWidth();
    EXPECT_GT(wide, box.Width());
    // Twice as many letters must widen the list again, which shows that the width is worked out
    // anew at each call and not just once.
    combo.AddString(std::string(120, 'W').c_str());
    combo.AdjustDropListForContent();
    EXPECT_GT(combo.GetDroppedWidth(), wide);
}

} // namespace
