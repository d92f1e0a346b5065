#include "geometry/TriangleGridRuns.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Geo::detail {

namespace {

// A cell index from a value computed in floating point, kept within [low, high] before the conversion.
int64_t ClampedIndex(double value, int64_t low, int64_t high)
{
    if (!(value > static_cast<double>(low))) return low;
    if (value >= static_cast<double>(high)) return high;
    return static_cast<int64_t>(value);
}

struct ColumnSpan
{
    int64_t first = 1;
    int64_t last = 0;
    bool IsEmpty() const { return first > last; }
    bool Holds(int64_t c) const { return first <= c && c <= last; }
};

// First column in [low, high] at which a predicate that turns from false to true holds; high + 1 when none.
// The walk starts at a guess, so that a good guess costs one or two evaluations.
template <class Holds> int64_t FirstHolding(const Holds& holds, int64_t low, int64_t high, int64_t guess)
{
    guess = std::clamp(guess, low, high);
    if (holds(guess)) {
        while (guess > low && holds(guess - 1))
            --guess;
        return guess;
    }
    while (guess <= high && !holds(guess))
        ++guess;
    return guess;
}

// Last column in [low, high] at which a predicate that turns from true to false holds; low - 1 when none.
template <class Holds> int64_t LastHolding(const Holds& holds, int64_t low, int64_t high, int64_t guess)
{
    guess = std::clamp(guess, low, high);
    if (holds(guess)) {
        while (guess < high && holds(guess + 1))
            ++guess;
        return guess;
    }
    while (guess >= low && !holds(guess))
        --guess;
    return guess;
}

int64_t Guess(double column)
{
    constexpr double Limit = 1e15;
    if (!(column > -Limit)) return -1;
    return static_cast<int64_t>(std::floor(std::min(column, Limit)));
}

// The columns of [low, high] within the band [bottom, top] whose cells the edge p-q touches. A cell is touched when
// the y values of the edge's line over the cell's x span, limited to the edge's own y extent, meet the band; a
// vertical edge touches the cells whose x span holds its x when its y extent overlaps the band with positive
// length. Over the columns the line's values rise or fall monotonically, so the touched cells are one span.
ColumnSpan TouchedColumns(const GridFrame& frame, const CPoint2D& p, const CPoint2D& q, double bottom, double top,
                          int64_t low, int64_t high)
{
    const double edgeLow = std::min(p.y, q.y);
    const double edgeHigh = std::max(p.y, q.y);
    const double up = std::min(top, edgeHigh);
    const double down = std::max(bottom, edgeLow);
    ColumnSpan span;
    auto left = [&](int64_t c) { return frame.CellLeft(c); };
    auto right = [&](int64_t c) { return frame.CellLeft(c) + frame.scale; };
    auto column = [&](double x) { return (x - frame.originX) / frame.scale; };
    if (p.x == q.x) {
        if (!(up - down > 0.0)) return span;
        const auto reaches = [&](int64_t c) { return right(c) >= p.x; };
        const auto starts = [&](int64_t c) { return left(c) <= p.x; };
        span.first = FirstHolding(reaches, low, high, Guess(column(p.x)) - 1);
        span.last = LastHolding(starts, low, high, Guess(column(p.x)));
        return span;
    }
    if (!(down <= up)) return span;
    const double slope = (q.y - p.y) / (q.x - p.x);
    const auto lineAt = [&](double x) { return p.y + (x - p.x) * slope; };
    if (slope == 0.0) {
        if (p.y <= up && p.y >= down) span = {low, high};
        return span;
    }
    const double xUp = p.x + (up - p.y) / slope;
    const double xDown = p.x + (down - p.y) / slope;
    if (slope > 0.0) {
        // The line's least value over a cell is at its left side, the greatest at its right side.
        const auto belowTop = [&](int64_t c) { return lineAt(left(c)) <= up; };
        const auto aboveBottom = [&](int64_t c) { return lineAt(right(c)) >= down; };
        span.first = FirstHolding(aboveBottom, low, high, Guess(column(xDown)) - 1);
        span.last = LastHolding(belowTop, low, high, Guess(column(xUp)));
    } else {
        const auto belowTop = [&](int64_t c) { return lineAt(right(c)) <= up; };
        const auto aboveBottom = [&](int64_t c) { return lineAt(left(c)) >= down; };
        span.first = FirstHolding(belowTop, low, high, Guess(column(xUp)) - 1);
        span.last = LastHolding(aboveBottom, low, high, Guess(column(xDown)));
    }
    return span;
}

} // namespace

TriangleGridRuns::Range TriangleGridRuns::RangeOf(const GridFrame& frame, const TriangleCorners& t)
{
    const auto lastRow = static_cast<int64_t>(frame.rows) - 1;
    const auto lastColumn = static_cast<int64_t>(frame.columns) - 1;
    const double least = std::min({t.a.y, t.b.y, t.c.y});
    const double greatest = std::max({t.a.y, t.b.y, t.c.y});
    const double leastX = std::min({t.a.x, t.b.x, t.c.x});
    const double greatestX = std::max({t.a.x, t.b.x, t.c.x});
    Range range;
    range.firstRow = ClampedIndex(std::floor((std::floor(least) - frame.originY) / frame.scale), 0, lastRow);
    range.lastRow = std::min(
        lastRow, ClampedIndex(std::ceil((std::floor(greatest) - frame.originY) / frame.scale), 0, lastRow) + 2);
    // Above the top corner no edge reaches a band, and no run starts there.
    while (range.lastRow >= range.firstRow && frame.CellBottom(range.lastRow) > greatest)
        --range.lastRow;
    range.firstColumn = ClampedIndex(std::floor((std::floor(leastX) - frame.originX) / frame.scale), 0, lastColumn);
    range.lastColumn = std::min(
        lastColumn, ClampedIndex(std::ceil((std::floor(greatestX) - frame.originX) / frame.scale), 0, lastColumn) + 2);
    return range;
}

TriangleGridRuns::Run TriangleGridRuns::RunInRow(const GridFrame& frame, const TriangleCorners& t, const Range& range,
                                                 int64_t row)
{
    const std::array<const CPoint2D*, 3> corners = {&t.a, &t.b, &t.c};
    const double bottom = frame.CellBottom(row);
    const double top = bottom + frame.scale;
    std::array<ColumnSpan, 3> spans;
    int64_t start = range.lastColumn + 1;
    for (size_t k = 0; k < 3; ++k) {
        spans[k] =
            TouchedColumns(frame, *corners[k], *corners[(k + 1) % 3], bottom, top, range.firstColumn, range.lastColumn);
        if (!spans[k].IsEmpty()) start = std::min(start, spans[k].first);
    }
    // From the first touched cell on, touched cells and cells whose sample point lies inside continue the run; the
    // first other cell ends it.
    Run run{start, start - 1};
    for (int64_t c = start; c <= range.lastColumn;) {
        int64_t reach = -1;
        for (const ColumnSpan& s : spans)
            if (s.Holds(c)) reach = std::max(reach, s.last);
        if (reach >= c) {
            run.last = reach;
            c = reach + 1;
            continue;
        }
        if (!t.Contains({frame.CellLeft(c) + 0.5, bottom + 0.5}, 0.0)) break;
        run.last = c;
        ++c;
    }
    return run;
}

} // namespace Geo::detail
