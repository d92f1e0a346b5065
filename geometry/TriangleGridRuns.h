#pragma once
// Which cells of a partition's bucket grid list a triangle, as runs of cells along a row: the cells an edge of
// the triangle touches, from the first of them in a row on, and the cells between whose sample point lies inside.

#include "geometry/TriangleCorners.h"

#include <cstddef>
#include <cstdint>

namespace Geo::detail {

// Cell (row r, column c) spans x from originX + c * scale to that plus scale, and y likewise from the bottom.
struct GridFrame
{
    double originX = 0.0;
    double originY = 0.0;
    double scale = 1.0;
    size_t columns = 1;
    size_t rows = 1;

    double CellLeft(int64_t column) const { return originX + static_cast<double>(column) * scale; }
    double CellBottom(int64_t row) const { return originY + static_cast<double>(row) * scale; }
};

class TriangleGridRuns
{
public:
    // Columns [first, last] of one row.
    struct Run
    {
        int64_t first = 0;
        int64_t last = -1;
    };

    struct Range
    {
        int64_t firstRow = 0;
        int64_t lastRow = -1;
        int64_t firstColumn = 0;
        int64_t lastColumn = -1;
    };

    // The rows and columns a triangle's cells can lie in: from the cell of its least corner to two cells beyond the
    // cell of its greatest one, within the grid; rows above its top corner hold none of its cells.
    static Range RangeOf(const GridFrame& frame, const TriangleCorners& triangle);
    // The triangle's run in one row of its range; first > last when the row holds none of its cells.
    static Run RunInRow(const GridFrame& frame, const TriangleCorners& triangle, const Range& range, int64_t row);
};

} // namespace Geo::detail
