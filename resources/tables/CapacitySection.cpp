/*
 * Draws the Calculate button's icon in code, at both sizes from one pixel function, and hands the
 * two bitmaps to the program's resources during static initialisation.
 */
#include "resources/tables/CapacitySection.h"

#include "resources/ResourceTable.h"

namespace {

constexpr COLORREF Paper = 0x00F0F0F0;
constexpr COLORREF Ink = 0x00404040;

// A calculator: a frame, a display band and keys on a grid, at any size.
template <int Size> COLORREF CalculatorPixel(int x, int y)
{
    const bool frame = x == 1 || x == Size - 2 || y == 0 || y == Size - 1;
    const bool display = y >= Size / 8 && y < Size / 3 && x > 2 && x < Size - 3;
    // Columns and rows divisible by 4 stay blank as gaps between the keys: at size 16 the keys
    // fill columns 3, 5 to 7 and 9 to 11.
    const bool key = y > Size / 2 && x > 2 && x < Size - 3 && (x % 4 != 0) && (y % 4 != 0);
    return frame || display || key ? Ink : Paper;
}

constexpr Resources::Bitmap kIcons[] = {
    {Resources::Icon::IDI_CALCULATE, 16, 16, 0, Paper, {}, &CalculatorPixel<16>},
    {Resources::Icon::IDI_CALCULATE_LARGE, 24, 24, 0, Paper, {}, &CalculatorPixel<24>},
};

const Resources::ResourceTable kTable{"capacity section", {}, {}, kIcons, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace
