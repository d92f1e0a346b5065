#pragma once
// A supply of entities made of several entity types in fixed shares (its quantities), which demand lines and
// direction modifiers may name instead of one entity type.

#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/CVantelQuantity.h"
#include "platform/kivora/ModelRecordList.h"
#include "platform/kivora/ObjectPicture.h"

#include <vector>

class Entity_Type;

class CSupplyType : public CDatabaseObject
{
    DECLARE_SMART_DYNCREATE(CSupplyType)

public:
    int GetLogicalId() const override { return e_pictureSupplyType; }

    std::vector<CVantelQuantity>& GetQuantities() { return m_quantities.GetRecords(); }
    const std::vector<CVantelQuantity>& GetQuantities() const { return m_quantities.GetRecords(); }
    // The entity types of the quantities, in order, each once.
    std::vector<Entity_Type*> GetEntityTypes() const;
    // The type's share; 0 for a type the supply does not hold.
    Vantel::Utility::FixedPoint2 GetPercentage(const Entity_Type* entityType) const;

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    ModelRecordList<CVantelQuantity> m_quantities;
};
