/*
 * Stores an object's own distance and tests whether an entity fits at a point. The test works on x
 * and y and goes from the outline, through the clearance to its edges, to the accessible spaces,
 * stopping at the first failure.
 */
#include "platform/kivora/CSocialDistancingParams.h"

#include "platform/kivora/CDatabaseAccessibleSpaceManager.h"
#include "platform/simulator/CProfileDatabase.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

double DistanceToSegment(const VECTOR3& p, const VECTOR3& a, const VECTOR3& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    // An edge of zero length, from a repeated outline point, takes t as 0 and measures to a
    // instead of dividing by zero.
    double t = lengthSquared > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0.0;
    // Beyond an end the nearer end counts: for a segment from (0,0) to (4,0) and p at (6,0), t
    // drops from 1.5 to 1 and the distance is 2.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Even-odd rule: a point on an edge may fall either way, which the edge clearance decides anyway.
bool InsidePolygon(const VECTOR3& p, const std::vector<VECTOR3>& polygon)
{
    bool inside = false;
    // j trails i and starts at the last point, which brings in the closing edge.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const VECTOR3& a = polygon[i];
        const VECTOR3& b = polygon[j];
        // The first test skips horizontal edges, so the division by b.y - a.y never meets zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

} // namespace

void CSocialDistancingParams::SetUsingSocialDistance(double distance)
{
    m_using = true;
    m_distance = distance;
}

double CSocialDistancingParams::GetSystemMaxEntityRadius(const CString& country, const CString& entityProfile)
{
    for (const auto& profile : Vantel::Simulator::CProfileDatabase::GetSystemDatabase().GetEntityProfiles())
        if (country == profile.country && entityProfile == profile.key) return profile.maxEntityRadius;
    return 0.0;
}

bool CSocialDistancingParams::ValidatePointWithinAS(CDatabaseAccessibleSpaceManager& manager, const VECTOR3& centre,
                                                    double entityRadius, const std::vector<VECTOR3>& outline)
{
    if (outline.size() < 3 || !std::isfinite(centre.x) || !std::isfinite(centre.y)) return false;
    if (!InsidePolygon(centre, outline)) return false;
    for (std::size_t i = 0; i < outline.size(); ++i)
        if (DistanceToSegment(centre, outline[i], outline[(i + 1) % outline.size()]) < entityRadius) return false;
    for (const auto& space : manager.GetAccessibleSpaces())
        if (space->ContainsPoint(centre.x, centre.y)) return true;
    return false;
}
