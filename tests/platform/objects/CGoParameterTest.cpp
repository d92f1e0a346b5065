// Object parameters write their owner's field only with a value of the field's type inside the range; a text
// parameter keeps its text.

#include "platform/pellix/CGoParameter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

namespace {

TEST(CGoParameter, NumberIsWrittenOnlyInsideItsRangeAndOfItsType)
{
    std::int32_t priority = 5;
    // The parameter keeps the address of the field, so the field has to outlive it. The accepted
    // range here is 0 to 100000, both ends included.
    CGoParameter parameter(nullptr, &priority, "Priority", 0, 100000, 1, false, true);
    parameter.SetObjectValue(std::int32_t{100000});
    EXPECT_EQ(100000, priority);
    EXPECT_EQ(CGoParameter::Value(std::int32_t{100000}), parameter.GetObjectValue()) << "read from the field";
    // Written behind the parameter's back: the next read answers 7, so no earlier value is
    // remembered.
    priority = 7;
    EXPECT_EQ(CGoParameter::Value(std::int32_t{7}), parameter.GetObjectValue());

    // One above the range, one below it, a float and a text. The last two would fit as the number
    // 5 but are refused for their type, and the field stays at 7 each time.
    const CGoParameter::Value refused[] = {std::int32_t{100001}, std::int32_t{-1}, 5.0f, CString("5")};
    for (const CGoParameter::Value& value : refused) {
        EXPECT_THROW(parameter.SetObjectValue(value), std::invalid_argument);
        EXPECT_EQ(7, priority);
    }
}

TEST(CGoParameter, FloatAndDoubleFieldsKeepTheirTypes)
{
    float weight = 12.5f;
    double ratio = 0.5;
    CGoParameter weightParameter(nullptr, &weight, "Weight", 0, 100, 0, false, true);
    CGoParameter ratioParameter(nullptr, &ratio, "Ratio", 0, 1, 0, false, true);
    EXPECT_FALSE(weightParameter.IsInteger());
    weightParameter.SetObjectValue(33.25f);
    ratioParameter.SetObjectValue(0.75);
    EXPECT_EQ(33.25f, weight);
    EXPECT_EQ(0.75, ratio);
    // The value lies inside 0 to 100 and is exact in both types, so only its type can be the
    // reason for refusal.
    EXPECT_THROW(weightParameter.SetObjectValue(33.25), std::invalid_argument) << "a double for a float field";
}

TEST(CGoParameter, TextParameterHoldsItsText)
{
    CGoParameter name("Name", "", true, true);
    EXPECT_FALSE(name.IsNumber());
    name.SetObjectValue(CString("N1"));
    EXPECT_EQ(CGoParameter::Value(CString("N1")), name.GetObjectValue());
    EXPECT_THROW(name.SetObjectValue(std::int32_t{1}), std::invalid_argument);
}

} // namespace
