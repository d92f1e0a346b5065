/*
 * Edits an ordered list of points and cuts closed outlines into triangles, with validity tests and
 * circle layouts beside that. Partition tries GLPartition, then EarClipPartition; if ear clipping
 * fails too, ReverseAndPartition turns the points round and calls Partition once more, and a
 * second failure ends in a CPolyLineException. That recursion is bounded by g_reversalPending, one
 * flag shared by all polylines. Reorder, ReverseAndPartition and, for closed polylines, Erase
 * change the points first and restore them when the partition fails. The circle layout uses the
 * box in m_extremes, which does not follow later edits.
 */
#include "geometry/CPolyLine2D.h"

#include "geometry/CPartition2D.h"
#include "geometry/CPolyLineException.h"
#include "geometry/EarClipper.h"
#include "geometry/GeoTesselator.h"
#include "geometry/GeometryError.h"
#include "geometry/SegmentGrid.h"
#include "geometry/SegmentIntersection.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>
#include <utility>

namespace Geo {

namespace {

// Set while a partition runs on a reversed polyline, so that a second failure gives up instead of reversing back.
bool g_reversalPending = false;

// Bounds a cross product, which is twice a triangle's area, and not a distance.
constexpr double CollinearTolerance = 1e-10;
constexpr double TesselatorTolerance = 1e-5;
// Given to both the grid and the classifier in IsSimple: a grid with a smaller reach could drop
// pairs the classifier would count as contacts.
constexpr double ContactTolerance = 1e-10;

// Keeps a copy of the points and puts it back unless the operation went through, so a failed partition leaves
// the caller's polyline as it was.
class PointsRollback
{
public:
    explicit PointsRollback(std::vector<CPoint2D>& points) : m_points(points), m_saved(points) {}
    ~PointsRollback()
    {
        if (!m_kept) m_points.swap(m_saved);
    }
    PointsRollback(const PointsRollback&) = delete;
    PointsRollback& operator=(const PointsRollback&) = delete;

    // The argument is evaluated before the call, so when Partition throws, m_kept is still false
    // and the destructor restores the points during unwinding.
    bool Keep(bool succeeded)
    {
        m_kept = succeeded;
        return succeeded;
    }

private:
    std::vector<CPoint2D>& m_points;
    std::vector<CPoint2D> m_saved;
    bool m_kept = false;
};

// Clears the flag at the end of the scope, by return or by exception, whatever its value was
// before.
class FlagReset
{
public:
    explicit FlagReset(bool& flag) : m_flag(flag) {}
    ~FlagReset() { m_flag = false; }
    FlagReset(const FlagReset&) = delete;
    FlagReset& operator=(const FlagReset&) = delete;

private:
    bool& m_flag;
};

// The cross product is zero when c lies on the line through a and b, on either side of them, so a
// path doubling back or repeating a point also counts. For (0,0), (2,0), (1,0) it is 1 * 0 - 0 * 2
// = 0. A NaN fails both comparisons and gives false.
bool IsCollinear(const CPoint2D& a, const CPoint2D& b, const CPoint2D& c)
{
    const double cross = (c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x);
    return cross >= -CollinearTolerance && cross <= CollinearTolerance;
}

} // namespace

// The extremes are taken from m_points, as the parameter has been moved from; this relies on
// m_points being declared before m_extremes.
CPolyLine2D::CPolyLine2D(std::vector<CPoint2D> points, bool closed)
    : m_closed(closed), m_points(std::move(points)), m_extremes(PointExtremes::Of(m_points))
{
}

CPolyLine2D::CPolyLine2D(const CPolyLine2D& other)
    : m_closed(other.m_closed), m_points(other.m_points),
      m_partition(other.m_partition ? std::make_shared<CPartition2D>(*other.m_partition) : nullptr),
      m_extremes(other.m_extremes)
{
}

// All copying happens before the first member changes, so an exception while copying leaves this
// polyline as it was.
CPolyLine2D& CPolyLine2D::operator=(const CPolyLine2D& other)
{
    if (this != &other) {
        CPolyLine2D copy(other);
        m_closed = copy.m_closed;
        m_points.swap(copy.m_points);
        m_partition.swap(copy.m_partition);
        m_extremes = copy.m_extremes;
    }
    return *this;
}

CPolyLine2D::~CPolyLine2D() = default;

// Four points make four segments when closed and three when open; a single closed point counts as
// one segment back to itself.
size_t CPolyLine2D::GetSegmentCount() const
{
    if (m_points.empty()) return 0;
    return m_closed ? m_points.size() : m_points.size() - 1;
}

void CPolyLine2D::Clear()
{
    m_points.clear();
    m_closed = false;
}

CPoint2D CPolyLine2D::GetPosition(size_t triangle, double u, double v) const
{
    if (!m_partition) throw detail::GeometryError("CPolyLine2D::GetPosition", "Polyline is not partitioned.");
    return m_partition->GetTriangle(triangle).GetRandomPosition(u, v);
}

void CPolyLine2D::Translate(double a, double b, bool polar)
{
    const CPoint2D offset(a, b, polar);
    for (CPoint2D& p : m_points) {
        p.x += offset.x;
        p.y += offset.y;
    }
}

void CPolyLine2D::Rotate(double angle, const CPoint2D* centre)
{
    for (CPoint2D& p : m_points)
        p.RotatePoint(angle, centre);
}

// With the flag set, the nested Partition cannot reverse again: its failing ear clipping comes
// back here and throws, and the outer call's guards then restore the points and clear the flag. On
// success the points stay in reversed order.
bool CPolyLine2D::ReverseAndPartition(bool& reversed)
{
    if (reversed) {
        reversed = false;
        throw CPolyLineException(*this, FirstPoint(), "CPolyLine2D::Reorder",
                                 "Partitioning to triangles failed; invalid input points");
    }
    // A flag left set would refuse the one reversal of every later partition, so it is cleared however this ends.
    const FlagReset reset(reversed);
    reversed = true;
    PointsRollback rollback(m_points);
    std::reverse(m_points.begin(), m_points.end());
    return rollback.Keep(Partition());
}

// With points A, B, C, D and start 2 the order becomes C, D, A, B before partitioning.
bool CPolyLine2D::Reorder(size_t start)
{
    if (start > m_points.size())
        throw detail::GeometryError("CPolyLine2D::Reorder", "Reorder called on out of bound index.");
    if (!m_closed) throw detail::GeometryError("CPolyLine2D::Reorder", "Reorder called on open Polyline.");
    PointsRollback rollback(m_points);
    std::rotate(m_points.begin(), m_points.begin() + static_cast<std::ptrdiff_t>(start), m_points.end());
    return rollback.Keep(Partition());
}

bool CPolyLine2D::Erase(size_t a, size_t b)
{
    // The arguments may come in either order: Erase(3, 1) removes points 1 and 2. Equal ones
    // remove nothing, though a closed polyline is still partitioned.
    const size_t first = std::min(a, b);
    const size_t last = std::max(a, b);
    if (last > m_points.size())
        throw detail::GeometryError("CPolyLine2D::Erase", "Erase called on out of bound index.");
    const auto begin = m_points.begin();
    if (!m_closed) {
        m_points.erase(begin + static_cast<std::ptrdiff_t>(first), begin + static_cast<std::ptrdiff_t>(last));
        return true;
    }
    // The rollback only copies the points here, so the iterator taken above stays valid.
    PointsRollback rollback(m_points);
    m_points.erase(begin + static_cast<std::ptrdiff_t>(first), begin + static_cast<std::ptrdiff_t>(last));
    return rollback.Keep(Partition());
}

void CPolyLine2D::Print() const
{
    std::cout << *this << std::endl;
}

// The removal runs first because IsSimple skips neighbouring segments and would miss one folding
// back onto the one before it. Points already removed stay removed when the result is false.
bool CPolyLine2D::Validate()
{
    return RemoveCollinearPoints() && IsSimple();
}

bool CPolyLine2D::RemoveCollinearPoints()
{
    if (m_points.size() < 2) return false;
    if (!m_closed) {
        // The end points are never removed. After a removal i stays, since a new triple now starts
        // there: (0,0), (1,0), (2,0), (2,1) loses (1,0), then (0,0), (2,0), (2,1) is tested and
        // kept.
        for (size_t i = 0; i + 2 < m_points.size();) {
            if (IsCollinear(m_points[i], m_points[i + 1], m_points[i + 2]))
                m_points.erase(m_points.begin() + static_cast<std::ptrdiff_t>(i + 1));
            else
                ++i;
        }
        return true;
    }
    // Every point starts one cyclic triple; a removal uses up a triple and the same start is examined again.
    size_t i = 0;
    for (size_t triples = m_points.size(); triples > 0; --triples) {
        const size_t n = m_points.size();
        i %= n;
        const size_t middle = (i + 1) % n;
        if (!IsCollinear(m_points[i], m_points[middle], m_points[(i + 2) % n])) {
            ++i;
            continue;
        }
        // A collinear triple among three points or fewer leaves no polygon to keep.
        if (n < 4) return false;
        m_points.erase(m_points.begin() + static_cast<std::ptrdiff_t>(middle));
        // Only a triple that wraps round has its middle before its start: with i = 4 of five
        // points the middle is 0, and erasing it moves the start to 3.
        if (middle < i) --i;
    }
    return true;
}

// Tests each pair of non-neighbouring segments once, from the lower index, among the grid's
// candidates. The closed outline (0,0), (2,2), (2,0), (0,2) fails at segments 0 and 2, which cross
// at (1,1).
bool CPolyLine2D::IsSimple() const
{
    const size_t m = GetSegmentCount();
    if (m <= 2) return true;
    std::vector<SegmentGrid::Segment> segments(m);
    for (size_t k = 0; k < m; ++k)
        segments[k] = {m_points[k], m_points[NextIndex(k)]};
    const SegmentGrid grid(std::move(segments), ContactTolerance);

    std::vector<uint32_t> candidates;
    for (size_t i = 0; i + 2 < m; ++i) {
        const SegmentGrid::Segment& a = grid.GetSegment(i);
        const size_t nextI = NextIndex(i);
        // The first and the closing segment of a polygon meet by construction.
        const size_t end = (i == 0 && m_closed) ? m - 1 : m;
        grid.Candidates(a.a, a.b, candidates);
        for (const uint32_t j : candidates) {
            if (j < i + 2 || j >= end) continue;
            const size_t nextJ = NextIndex(j);
            if (i == j || i == nextJ || nextI == j || nextI == nextJ) continue;
            const SegmentGrid::Segment& b = grid.GetSegment(j);
            switch (ClassifySegments(a.a, a.b, b.a, b.b, ContactTolerance)) {
            case SegmentContact::Crossing:
            case SegmentContact::Overlap:
                return false;
            case SegmentContact::Touching:
                // A touch is refused only where one segment's end meets the other's start, as when
                // the outline visits a point twice; other touches are let through.
                if (PointsCoincide(a.b, b.a) || PointsCoincide(b.b, a.a)) return false;
                break;
            case SegmentContact::None:
                break;
            }
        }
    }
    return true;
}

bool CPolyLine2D::GLPartition()
{
    // m_partition is assigned only once the tessellator has returned, so a failure leaves the
    // earlier partition in place.
    try {
        GeoTesselator tesselator(TesselatorTolerance);
        m_partition = tesselator.PerformPartition(*this);
    } catch (...) {
        throw CPolyLineException(*this, FirstPoint(), "CPolyLine2D::GLPartition", "Error partitioning polyline.");
    }
    return true;
}

bool CPolyLine2D::EarClipPartition()
{
    if (!m_closed) {
        m_partition.reset();
        return true;
    }
    // Clip fills three point indices per triangle, for a counter-clockwise square 0, 1, 2 and 0,
    // 2, 3. Fewer than three finite points succeed with no corners, while a point that is not
    // finite fails in both directions and so ends in the exception.
    std::vector<size_t> corners;
    if (!EarClipper(*this).Clip(corners)) return ReverseAndPartition(g_reversalPending);
    m_partition = std::make_shared<CPartition2D>(m_points, corners, true, 0.0);
    g_reversalPending = false;
    return true;
}

// Indexes are range-checked, unlike in GetPoint, and a bad one throws std::out_of_range. Nothing
// is partitioned again.
void CPolyLine2D::SwapPoints(size_t i, size_t j)
{
    std::swap(m_points.at(i), m_points.at(j));
}

CPoint2D CPolyLine2D::FirstPoint() const
{
    return m_points.empty() ? CPoint2D() : m_points.front();
}

size_t CPolyLine2D::NextIndex(size_t i) const
{
    const size_t n = m_points.size();
    if (m_closed) return n == 0 ? NoIndex : (i + 1) % n;
    return i + 1 >= n ? NoIndex : i + 1;
}

// The cross product of prev to p and prev to next is positive for a left turn, so a straight
// corner counts as reflex. At (1,0) between (0,0) and (1,1) it is 1, not reflex; walked the other
// way it is -1. The index is not checked.
bool CPolyLine2D::IsReflexVertex(size_t i) const
{
    const size_t n = m_points.size();
    const CPoint2D& prev = m_points[i == 0 ? n - 1 : i - 1];
    const CPoint2D& p = m_points[i];
    const CPoint2D& next = m_points[(i + 1) % n];
    return (p.x - prev.x) * (next.y - prev.y) - (p.y - prev.y) * (next.x - prev.x) <= 0.0;
}

bool CPolyLine2D::Partition()
{
    try {
        return GLPartition();
    } catch (...) {
        // Whatever stopped the tessellator, ear clipping gets its chance; its own failure reaches the caller.
    }
    return EarClipPartition();
}

void CPolyLine2D::GenerateCircleCentres(double radius, CircleTessellationScheme scheme,
                                        std::vector<CPoint2D>& centres) const
{
    const double r = std::fabs(radius);
    const PointExtremes& box = m_extremes;
    if (!(r > 0.0) || std::isinf(r) || box.IsEmpty() || (scheme != e_square && scheme != e_hexagonal)) return;
    // Hexagonal rows are shifted by r against each other, so a row step of sqrt(3) * r puts
    // neighbouring centres sqrt(r² + 3r²) = 2r apart.
    const double rowStep = scheme == e_square ? 2 * r : std::sqrt(3.0) * r;
    // An estimate on the high side, made in doubles before anything is allocated: a 10 by 10 box
    // with r = 1 gives 7 * 8 = 56, while the square scheme lays out 36.
    const double rows = (box.top - box.bottom + 2 * r) / rowStep + 1;
    const double columns = (box.right - box.left + 4 * r) / (2 * r) + 1;
    // Written as a negated comparison so that a NaN product is refused too.
    if (!(rows * columns <= static_cast<double>(MaxCircleCentres))) {
        std::ostringstream text;
        text << "A radius of " << r << " over the box (" << box.left << ", " << box.top << ", " << box.right << ", "
             << box.bottom << ") would give about " << rows * columns << " centres; at most " << MaxCircleCentres
             << " are laid out.";
        throw detail::GeometryError("CPolyLine2D::GenerateCircleCentres", text.str());
    }
    // Coordinates so large that a step does not move them would never end a row.
    auto advance = [](double value, double step) {
        const double next = value + step;
        if (next == value)
            throw detail::GeometryError("CPolyLine2D::GenerateCircleCentres",
                                        "The radius is too small for coordinates this large.");
        return next;
    };
    const double top = box.top + r;
    const double right = box.right + r;
    if (scheme == e_square && !(top > box.bottom - r)) return;
    const size_t before = centres.size();
    try {
        size_t row = 0;
        for (double y = box.bottom - r; y < top; y = advance(y, rowStep), ++row) {
            // x is advanced before each centre is stored, so with box.left = 0 and r = 1 square
            // rows begin at 1, even hexagonal rows at 0 and odd ones at -1.
            double x = scheme == e_square ? box.left - r : box.left - (row % 2 == 0 ? 2 : 3) * r;
            while (x < right) {
                x = advance(x, 2 * r);
                centres.push_back({x, y});
            }
        }
    } catch (...) {
        // Drops only what this call appended, also when the vector itself ran out of memory.
        centres.resize(before);
        throw;
    }
}

bool CPolyLine2D::IsReversalPending()
{
    return g_reversalPending;
}

// Writes the closed flag, the count and one "x y" line per point, with no newline after the last.
// Digits follow the stream's own precision.
std::ostream& operator<<(std::ostream& out, const CPolyLine2D& polyline)
{
    out << (polyline.IsClosed() ? 1 : 0) << '\n' << polyline.GetPointCount() << '\n';
    const std::vector<CPoint2D>& points = polyline.GetPoints();
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) out << '\n';
        out << points[i].x << ' ' << points[i].y;
    }
    return out;
}

} // namespace Geo
