#pragma once
// A node that changes what passing entities do: their next target (by its links), their entity type (to one type
// or a supply of types, for a share of them) and their final destination (by its final-destination routing).

#include "platform/kivora/CAbstractNode.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/ModelReference.h"
#include "platform/kivora/ObjectPicture.h"

class Direction_Modifier : public CAbstractNode
{
    DECLARE_SMART_DYNCREATE(Direction_Modifier)

public:
    int GetLogicalId() const override { return e_pictureDirectionModifier; }
    // Which final destinations entities are given, when the modifier changes them.
    CLinking* GetFinalDestinationRouting() { return &m_finalDestinations; }

    // Read and written directly by the direction-modifier editors.
    bool m_changeTarget = true;
    bool m_changeEntityType = false;
    bool m_changeFinalDestination = false;
    // The new entity type comes from the supply type when one is set, else it is the entity type.
    ModelReference<CSupplyType> m_supplyType;
    ModelReference<Entity_Type> m_entityType;
    // Of the passing entities whose type changes.
    float m_percentage = 100.0f;

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    CLinking m_finalDestinations;
};
