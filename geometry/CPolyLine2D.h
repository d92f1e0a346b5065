#pragma once
// An ordered list of points, open (a path) or closed (a polygon); the model libraries hand their outlines to the
// library in this form.

#include "geometry/CPoint2D.h"
#include "geometry/PointExtremes.h"

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <vector>

namespace Geo {

class CPartition2D;

class CPolyLine2D
{
public:
    enum CircleTessellationScheme : int32_t
    {
        e_hexagonal = 0,
        e_square = 1,
    };

    static constexpr size_t NoIndex = SIZE_MAX;
    // The most centres one call lays out; a tiny radius over a large box is refused rather than exhausting memory.
    static constexpr size_t MaxCircleCentres = 10'000'000;

    CPolyLine2D() = default;
    // Fills the extreme indexes and the box; no later operation updates them.
    CPolyLine2D(std::vector<CPoint2D> points, bool closed);
    // Copies get a partition of their own.
    CPolyLine2D(const CPolyLine2D& other);
    CPolyLine2D& operator=(const CPolyLine2D& other);

    virtual ~CPolyLine2D();
    virtual size_t GetSegmentCount() const;
    // Removes the points and opens the polyline.
    virtual void Clear();
    // A point of the given triangle of the partition for u and v in [0, 1]; uniform ones give uniform points.
    virtual CPoint2D GetPosition(size_t triangle, double u, double v) const;
    virtual void Translate(double a, double b, bool polar = false);
    virtual void Rotate(double angle, const CPoint2D* centre = nullptr);
    // Reverses the points and partitions once; with the flag already set the earlier reversal did not help, so it
    // throws. The flag is clear again when the call returns, and the points are as they were when it fails.
    virtual bool ReverseAndPartition(bool& reversed);
    // Makes point start the first and partitions; start may equal the point count (no change).
    virtual bool Reorder(size_t start);
    // Removes the points from min(a, b) up to, not including, max(a, b); partitions a closed polyline.
    virtual bool Erase(size_t a, size_t b);
    virtual void Print() const;
    virtual bool Validate();
    virtual bool RemoveCollinearPoints();
    virtual bool IsSimple() const;
    // The tessellator; an open polyline gets no partition. Any failure becomes a CPolyLineException.
    virtual bool GLPartition();
    // Ear clipping; a clockwise polyline or one without a clippable ear is reversed once and partitioned again.
    virtual bool EarClipPartition();
    virtual void SwapPoints(size_t i, size_t j);

    CPoint2D& GetPoint(size_t i) { return m_points[i]; }
    const CPoint2D& GetPoint(size_t i) const { return m_points[i]; }
    const std::vector<CPoint2D>& GetPoints() const { return m_points; }
    size_t GetPointCount() const { return m_points.size(); }
    bool IsClosed() const { return m_closed; }
    const PointExtremes& GetExtremes() const { return m_extremes; }
    // Null until partitioned; moving points later does not update it.
    const std::shared_ptr<CPartition2D>& GetPartition() const { return m_partition; }
    // NoIndex after the last point of an open polyline.
    size_t NextIndex(size_t i) const;
    // True when the turn at point i is not counter-clockwise; meant for closed polylines.
    bool IsReflexVertex(size_t i) const;
    // The tessellator first; when it fails, ear clipping, whose own failure reaches the caller.
    bool Partition();

    // Appends candidate centres of circles of |radius| over the bounding box, in rows from the bottom; the caller
    // keeps the ones it accepts. A radius of zero, infinite or not a number gives none. Throws, appending nothing,
    // when the count would pass MaxCircleCentres or the radius is too small to move the box's coordinates.
    void GenerateCircleCentres(double radius, CircleTessellationScheme scheme, std::vector<CPoint2D>& centres) const;

    // Whether a partition attempt is under way on a reversed polyline; clear between calls.
    static bool IsReversalPending();

private:
    CPoint2D FirstPoint() const;

    bool m_closed = false;
    std::vector<CPoint2D> m_points;
    std::shared_ptr<CPartition2D> m_partition;
    PointExtremes m_extremes;
};

std::ostream& operator<<(std::ostream& out, const CPolyLine2D& polyline);

} // namespace Geo
