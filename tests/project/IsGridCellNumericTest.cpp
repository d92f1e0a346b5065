// Which texts the navigation-parameter grids take as a value: finite decimals only, whatever the name column holds.

#include "project/IsGridCellNumeric.h"

#include "platform/halvix/CGridCtrl.h"

#include <gtest/gtest.h>

namespace {

// Writes texts into a small grid and checks which of them count as numbers, in a value column and
// in column 0.
struct CellCase
{
    const char* text;
    bool numeric;
};

TEST(IsGridCellNumericTest, ValuesMustBeWholeFiniteNumbers)
{
    // 1e309 is well-formed but exceeds the largest double, about 1.8e308, so it fails on range;
    // blanks around a number pass, a unit after it does not.
    const CellCase cases[] = {
        {"0.5", true},  {"-2", true},   {"1.5e-3", true}, {" 7.6 ", true}, {"+.25", true},
        {"", false},    {"abc", false}, {"1.2.3", false}, {"1,5", false},  {"0x10", false},
        {"inf", false}, {"nan", false}, {"1e309", false}, {"5 m", false},
    };
    CGridCtrl grid(2, 2, 1, 0);
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.text);
        grid.SetItemText(1, 1, c.text);
        EXPECT_EQ(c.numeric, IsGridCellNumeric(grid, 1, 1));
    }
}

TEST(IsGridCellNumericTest, TheNameColumnAlwaysPasses)
{
    CGridCtrl grid(2, 2, 1, 0);
    // Text like this fails in column 1, as "abc" does above.
    grid.SetItemText(1, 0, "alpha_weight");
    EXPECT_TRUE(IsGridCellNumeric(grid, 1, 0));
}

} // namespace
