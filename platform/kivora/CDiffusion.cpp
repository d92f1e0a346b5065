/*
 * Lists, stores, assigns and compares the dispersal points as one value. Their order counts: the
 * same points in another order are not equal.
 */
#include "platform/kivora/CDiffusion.h"

#include "platform/pellix/CVantelArchive.h"
#include "platform/pellix/ObjectFieldList.h"

#include <cstddef>

void CDiffusion::AddParts(ObjectFieldList& parts)
{
    // The pointers lead into the vector, so adding or clearing points makes a list filled earlier
    // stale.
    for (CDistributionPoint& point : m_points) {
        parts.AddPart("x", &point.m_point.x);
        parts.AddPart("y", &point.m_point.y);
        parts.AddPart("z", &point.m_point.z);
        parts.AddPart("Weight", &point.m_weight);
    }
}

void CDiffusion::Transfer(CVantelArchive& archive)
{
    // One lambda serves both directions, which keeps the field order the same for writing and
    // reading. Two points are stored as the count 2 followed by eight numbers.
    const auto transfer = [&archive](CDistributionPoint& point) {
        archive.Transfer(point.m_point.x);
        archive.Transfer(point.m_point.y);
        archive.Transfer(point.m_point.z);
        archive.Transfer(point.m_weight);
    };
    if (archive.IsStoring()) {
        archive.WriteCount(m_points.size());
        for (CDistributionPoint& point : m_points)
            transfer(point);
        return;
    }
    // Read one by one: the count is bounded by the file's size, not by what a point takes in memory.
    std::vector<CDistributionPoint> points;
    for (std::size_t count = archive.ReadCount(); count > 0; --count)
        transfer(points.emplace_back());
    // The old points are replaced only once all new ones are read.
    m_points = std::move(points);
}

void CDiffusion::Assign(const CompoundValue& source)
{
    m_points = static_cast<const CDiffusion&>(source).m_points;
}

bool CDiffusion::IsEqualTo(const CompoundValue& other) const
{
    return m_points == static_cast<const CDiffusion&>(other).m_points;
}
