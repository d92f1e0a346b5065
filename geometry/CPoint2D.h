#pragma once
// A point of the plane in model metres, with the comparisons and small point tests the geometry module shares.

#include <cmath>

namespace Geo {

struct CPoint2D
{
    // Exact lexicographic order (x, then y): the key order of the planar graph's node map.
    struct OpLessRaw
    {
        bool operator()(const CPoint2D& a, const CPoint2D& b) const;
    };

    // Order in which points closer than the tolerance on both axes are equivalent; used to merge points.
    struct OpLessTolerant
    {
        double tolerance;
        bool operator()(const CPoint2D& a, const CPoint2D& b) const;
    };

    CPoint2D() = default;
    // With polar set, a is a distance and b an angle in radians. Inline: the point queries make points by the
    // million.
    CPoint2D(double a, double b, bool polar = false)
        : x(polar ? a * std::cos(b) : a), y(polar ? a * std::sin(b) : b)
    {
    }

    // Turns the point about the centre (the origin when null); a positive angle turns clockwise with y up.
    void RotatePoint(double angle, const CPoint2D* centre = nullptr);

    bool operator==(const CPoint2D&) const = default;

    double x = 0.0;
    double y = 0.0;
};

CPoint2D PolarToCartesian(double distance, double angle);

// True when p lies on the segment a-b; the cross product must be within the tolerance, the order along the
// segment is decided with a fixed 1e-10. The strict form excludes the ends.
bool IsPointOnSegment(const CPoint2D& a, const CPoint2D& b, const CPoint2D& p, bool inclusive, double tolerance);

// True when both coordinate differences lie strictly inside the process-wide coincidence tolerance.
bool PointsCoincide(const CPoint2D& a, const CPoint2D& b);

// A radius of zero or less asks for exact equality.
bool IsWithinDistance(const CPoint2D& a, const CPoint2D& b, double radius);

// Direction of the segment a-b in radians; segments shorter than 1e-10 in x count as vertical (or 0 when tiny).
double DirectionAngle(const CPoint2D& a, const CPoint2D& b);

bool IsFinite(const CPoint2D& p);

constexpr double DefaultCoincidenceTolerance = 1e-10;

double GetCoincidenceTolerance();

// The coincidence tolerance is process-wide: point merging widens it for its own duration only, and this scope
// puts the previous value back however the scope is left.
class CoincidenceToleranceScope
{
public:
    explicit CoincidenceToleranceScope(double tolerance);
    ~CoincidenceToleranceScope();
    CoincidenceToleranceScope(const CoincidenceToleranceScope&) = delete;
    CoincidenceToleranceScope& operator=(const CoincidenceToleranceScope&) = delete;

private:
    double m_previous;
};

} // namespace Geo
