/*
 * Copies and compares a geometry through its entities' virtual Clone and IsEqualTo, so nothing
 * here depends on their kinds. AddObject refuses null, which lets both operations dereference
 * every element unchecked.
 */
#include "platform/welbric/CDXFGeometry.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

CDXFGeometry::CDXFGeometry(const CDXFGeometry& other) : VISUAL(other)
{
    for (const auto& object : other.m_objects)
        m_objects.push_back(object->Clone());
}

CDXFGeometry& CDXFGeometry::operator=(const CDXFGeometry& other)
{
    if (this != &other) {
        // Cloning into a local first means that a Clone that throws leaves this geometry
        // unchanged.
        CDXFGeometry copy(other);
        *this = std::move(copy);
    }
    return *this;
}

CDXFGeometry::~CDXFGeometry() = default;

void CDXFGeometry::AddObject(std::unique_ptr<DXF_Object> object)
{
    if (!object) throw std::invalid_argument("CDXFGeometry::AddObject: no entity given");
    m_objects.push_back(std::move(object));
}

bool CDXFGeometry::IsSameShape(const CDXFGeometry& other) const
{
    if (m_objects.size() != other.m_objects.size()) return false;
    for (std::size_t i = 0; i < m_objects.size(); ++i)
        if (!m_objects[i]->IsEqualTo(*other.m_objects[i])) return false;
    return true;
}
