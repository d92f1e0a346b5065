#pragma once
// Buckets segments into a uniform grid so that the segments which can meet a query segment under the tolerant
// segment classification are found without testing all of them.

#include "geometry/CPoint2D.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Geo {

class SegmentGrid
{
public:
    struct Segment
    {
        CPoint2D a;
        CPoint2D b;
    };

    // The tolerance is the one the caller classifies with; it widens the reach of every segment.
    SegmentGrid(std::vector<Segment> segments, double tolerance);

    // Replaces out with every segment that may classify as anything but no contact against a-b, each once, in
    // no particular order. A superset: callers classify the candidates themselves.
    void Candidates(const CPoint2D& a, const CPoint2D& b, std::vector<uint32_t>& out) const;

    // A segment's box widened by how far a point of another segment can lie from it and still make the
    // classification with this tolerance report contact: segments whose boxes miss each other are not in contact.
    struct Box
    {
        double minX, minY, maxX, maxY;
        // How far the box reaches beyond the segment.
        double reach;
        bool Meets(const Box& other) const
        {
            return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
        }
    };
    static Box ContactBox(const CPoint2D& a, const CPoint2D& b, double tolerance);

    const Segment& GetSegment(size_t i) const { return m_segments[i]; }
    size_t GetSegmentCount() const { return m_segments.size(); }

private:
    static double Reach(const CPoint2D& a, const CPoint2D& b, double tolerance);
    static Box WidenedBox(const CPoint2D& a, const CPoint2D& b, double reach);
    bool IsLocal(const CPoint2D& a, const CPoint2D& b, double reach) const;
    template <class Visit> void ForEachCell(const CPoint2D& a, const CPoint2D& b, double reach, Visit&& visit) const;
    size_t Column(double x) const;
    size_t Row(double y) const;

    std::vector<Segment> m_segments;
    std::vector<Box> m_boxes;
    double m_tolerance;
    double m_originX = 0.0;
    double m_originY = 0.0;
    double m_cell = 1.0;
    size_t m_columns = 1;
    size_t m_rows = 1;
    // Cell c holds m_entries[m_offsets[c]] up to m_entries[m_offsets[c + 1]].
    std::vector<size_t> m_offsets;
    std::vector<uint32_t> m_entries;
    // Segments whose reach spans many cells, or that are not finite: candidates of every query.
    std::vector<uint32_t> m_everywhere;
    mutable std::vector<uint32_t> m_seen;
    mutable uint32_t m_query = 0;
};

} // namespace Geo
