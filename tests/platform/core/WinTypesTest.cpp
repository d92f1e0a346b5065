/*
 * Checks the Windows arithmetic, word packing, type widths and dialog base units that the platform
 * layer provides on Linux. Most checks are plain calls compared with fixed results. The base units
 * are process-wide state, so the test that changes them must put the defaults back for later
 * tests.
 */
#include "platform/win/WinTypes.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct MulDivCase
{
    const char* label;
    int number;
    int numerator;
    int denominator;
    // -1 also reports a zero denominator or a result beyond 32 bits, so it cannot be told from a
    // true -1.
    int result;
};

constexpr MulDivCase kMulDivs[] = {
    {"exact", 12, 3, 4, 9},
    {"half rounds up", 1, 1, 2, 1},
    {"below half rounds down", 1, 1, 3, 0},
    {"above half rounds up", 2, 1, 3, 1},
    {"negative half rounds away from zero", -1, 1, 2, -1},
    {"negative denominator half", 3, 1, -2, -2},
    {"both negative", -3, 1, -2, 2},
    {"dialog units to pixels", 100, 8, 4, 200},
    {"intermediate beyond 32 bits", 2000000000, 3, 4, 1500000000},
    {"zero denominator", 5, 3, 0, -1},
    {"result too large", INT_MAX, 2, 1, -1},
    {"result INT_MIN fits", INT_MIN, 1, 1, INT_MIN},
    {"result below INT_MIN", INT_MIN, 2, 1, -1},
};

TEST(WinTypesTest, MulDivRoundsHalfAwayFromZero)
{
    for (const auto& c : kMulDivs) {
        SCOPED_TRACE(c.label);
        // For example, 3 * 1 / -2 is -1.5 and gives -2, while 2000000000 * 3 needs more than 32
        // bits before the division brings it back into range.
        EXPECT_EQ(c.result, MulDiv(c.number, c.numerator, c.denominator));
    }
}

TEST(WinTypesTest, WordPackingTruncatesAndZeroExtends)
{
    const LPARAM packed = MAKELPARAM(-2, 7);
    // -2 is cut to 0xFFFE, so its sign bits do not spill into the high word.
    EXPECT_EQ(0x0007FFFE, packed);
    EXPECT_EQ(0xFFFE, LOWORD(packed));
    EXPECT_EQ(7, HIWORD(packed));
    EXPECT_EQ(0xFFFF, HIWORD(MAKELONG(1, -1)));
    // HIWORD is unsigned; a signed coordinate needs the cast to SHORT.
    EXPECT_EQ(-1, static_cast<SHORT>(HIWORD(MAKELONG(1, -1))));
    EXPECT_EQ(0x00332211u, RGB(0x11, 0x22, 0x33));
    EXPECT_EQ(0x22, GetGValue(RGB(0x11, 0x22, 0x33)));
}

TEST(WinTypesTest, WindowsWidthsOnLinux)
{
    // A 64-bit Linux long has 8 bytes, so LONG cannot simply be long.
    EXPECT_EQ(4u, sizeof(LONG));
    EXPECT_EQ(4u, sizeof(DWORD));
    EXPECT_EQ(4u, sizeof(COLORREF));
    EXPECT_EQ(sizeof(void*), sizeof(WPARAM));
    EXPECT_EQ(sizeof(void*), sizeof(LPARAM));
}

TEST(WinTypesTest, DialogBaseUnitsDefaultAndOverride)
{
    EXPECT_EQ(8, LOWORD(GetDialogBaseUnits()));
    EXPECT_EQ(16, HIWORD(GetDialogBaseUnits()));
    SetDialogBaseUnits(6, 13);
    EXPECT_EQ(6, LOWORD(GetDialogBaseUnits()));
    EXPECT_EQ(13, HIWORD(GetDialogBaseUnits()));
    SetDialogBaseUnits(DefaultDialogBaseUnitX, DefaultDialogBaseUnitY);
}

} // namespace
