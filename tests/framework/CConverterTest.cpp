/*
 * Checks that rectangle edges in pixels move to the nearest whole dialog unit, with base units
 * passed in or taken from the system.
 */
#include "framework/CConverter.h"

#include <gtest/gtest.h>

namespace {

struct SnapCase
{
    const char* label;
    int horizontal, vertical;
    RECT in;
    RECT out;
};

// With base units 8 x 16 one dialog unit is 2 x 2 pixels; with 6 x 13 it is 1.5 x 1.625.
constexpr SnapCase kSnaps[] = {
    {"13 rounds up to 14", 8, 16, {13, 13, 13, 13}, {14, 14, 14, 14}},
    {"already whole", 8, 16, {0, 2, 40, 22}, {0, 2, 40, 22}},
    {"negative halves away from zero", 8, 16, {-13, -13, -1, -1}, {-14, -14, -2, -2}},
    {"odd base units", 6, 13, {10, 10, 11, 11}, {11, 10, 11, 11}},
};

TEST(CConverterTest, EdgesSnapToTheNearestDialogUnit)
{
    for (const auto& c : kSnaps) {
        SCOPED_TRACE(c.label);
        RECT r = c.in;
        // The rectangle is changed in place. With base unit 6, left 10 is 6.67 units, rounded to
        // 7, which is 10.5 pixels and so 11.
        PixDLUConversion::CConverter(c.horizontal, c.vertical).SnapToDialogUnits(r);
        EXPECT_EQ(c.out.left, r.left);
        EXPECT_EQ(c.out.top, r.top);
        EXPECT_EQ(c.out.right, r.right);
        EXPECT_EQ(c.out.bottom, r.bottom);
    }
}

TEST(CConverterTest, DefaultsComeFromTheSystemBaseUnits)
{
    // Set before the converter below is constructed, which takes its units from here.
    SetDialogBaseUnits(8, 16);
    RECT r{13, 13, 13, 13};
    PixDLUConversion::CConverter().SnapToDialogUnits(r);
    EXPECT_EQ(14, r.left);
    EXPECT_EQ(14, r.top);
}

} // namespace
