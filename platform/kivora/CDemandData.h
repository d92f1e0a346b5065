#pragma once
// The object database's demand line: what the editors create and copy behind IDemandData.

#include "platform/kivora/CFinalDestinations.h"
#include "platform/kivora/IDemandData.h"
#include "platform/kivora/ModelReference.h"

class CDatabaseObject;

class CDemandData : public IDemandData
{
public:
    CDemandData() = default;
    explicit CDemandData(unsigned initialPopulation);

    CDatabaseObject* GetEntityObject() const override;
    // Anything but an entity type, a supply type or null: std::invalid_argument.
    void SetEntityObject(CDatabaseObject* object) override;
    const CFinalDestinations* GetFinalDestinations() const override;
    CFinalDestinations* GetFinalDestinations() override;
    unsigned GetInitialPopulation() const override;
    void SetInitialPopulation(unsigned population) override;
    bool IsEqualTo(const IDemandData& other) const override;
    void AddParts(ObjectFieldList& parts) override;

    // A new line with the same values, owned by the caller.
    CDemandData* Clone() const;

private:
    std::uint32_t m_initialPopulation = 0;
    ModelReference<CDatabaseObject> m_entityObject;
    CFinalDestinations m_finalDestinations;
};
