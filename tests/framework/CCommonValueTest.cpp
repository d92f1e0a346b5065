/*
 * Folds lists of values into one common value and checks what it then shows and whether it reports
 * a difference, including for NaN and for a value the user picks afterwards.
 */
#include "framework/CCommonValue.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// The list must not be empty, since its first value starts the fold and the rest are merged into
// it.
template <typename T> CCommonValue<T> CommonOf(const std::vector<T>& values)
{
    CCommonValue<T> common;
    common.Start(values.front());
    for (size_t i = 1; i < values.size(); ++i)
        common.Merge(values[i]);
    return common;
}

TEST(CCommonValueTest, ShowsTheFirstValueAndWhetherAnyDiffers)
{
    const auto same = CommonOf<int>({4, 4, 4});
    EXPECT_EQ(4, same.Value());
    EXPECT_FALSE(same.Differs());

    const auto late = CommonOf<std::string>({"a", "a", "b"});
    EXPECT_EQ("a", late.Value());
    EXPECT_TRUE(late.Differs());

    // Once differing, a later return to the first value does not clear the flag.
    EXPECT_TRUE((CommonOf<int>({1, 2, 1}).Differs()));
}

TEST(CCommonValueTest, NotANumberAlwaysDiffers)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN compares unequal even to itself, while -0.0 equals 0.0, so the last case agrees.
    EXPECT_TRUE((CommonOf<double>({nan, nan}).Differs()));
    EXPECT_TRUE((CommonOf<double>({1.0, nan}).Differs()));
    EXPECT_FALSE((CommonOf<double>({-0.0, 0.0}).Differs()));
}

TEST(CCommonValueTest, TheUsersChoiceNoLongerDiffers)
{
    auto common = CommonOf<int>({1, 2});
    common.SetFromUser(5);
    EXPECT_EQ(5, common.Value());
    EXPECT_FALSE(common.Differs());
}

} // namespace
