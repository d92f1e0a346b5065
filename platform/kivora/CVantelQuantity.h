/*
 * Holds a type reference and its percentage as a plain value, and lists both by name for field
 * handling.
 */
#pragma once
// One entity type's share of a supply type.

#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/ModelReference.h"
#include "platform/pellix/ObjectFieldList.h"
#include "platform/utility/fixed_point.h"

class CVantelQuantity
{
public:
    // The parts point at this object's members, so the list must not be used after the quantity is
    // moved or destroyed.
    void AddParts(ObjectFieldList& parts)
    {
        parts.AddPart("EntityType", &m_entityType);
        parts.AddPart("Percentage", &m_percentage);
    }

    ModelReference<Entity_Type> m_entityType;
    Vantel::Utility::FixedPoint2 m_percentage = 0;
};
