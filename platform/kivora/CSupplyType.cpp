/*
 * Looks up entity types and shares in the supply's quantities and registers the quantities as a
 * field. Both lookups scan the list on every call and keep no result, so they follow changes to it
 * at once.
 */
#include "platform/kivora/CSupplyType.h"

#include <algorithm>

IMPLEMENT_SMART_DYNCREATE(CSupplyType, CDatabaseObject, "Supply Type", "Supply Types", "SupplyType")

std::vector<Entity_Type*> CSupplyType::GetEntityTypes() const
{
    std::vector<Entity_Type*> types;
    for (const CVantelQuantity& quantity : GetQuantities()) {
        Entity_Type* type = quantity.m_entityType.Get();
        // A reference that yields null is skipped, and quantities naming A, B, A give A, B.
        if (type != nullptr && std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
    }
    return types;
}

Vantel::Utility::FixedPoint2 CSupplyType::GetPercentage(const Entity_Type* entityType) const
{
    Vantel::Utility::FixedPoint2 total = 0;
    // Shares of quantities that name the same type add up, so 30 and 20 give 50. Without the null
    // test, a null argument would match quantities whose reference yields null.
    for (const CVantelQuantity& quantity : GetQuantities())
        if (entityType != nullptr && quantity.m_entityType.Get() == entityType) total += quantity.m_percentage;
    return total;
}

void CSupplyType::AddFields(ObjectFieldList& fields)
{
    CDatabaseObject::AddFields(fields);
    fields.Add(classCSupplyType, {{"Quantities", &m_quantities}});
}
