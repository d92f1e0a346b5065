#pragma once
// The object database's demand line: what the editors create and copy behind IDemandData. A new line follows the
// profile basis with no entity object, no profile, no population and no final destinations.

#include "platform/kivora/CDemandProfile.h"
#include "platform/kivora/CFinalDestinations.h"
#include "platform/kivora/IDemandData.h"
#include "platform/kivora/ModelReference.h"

class CDatabaseObject;

class CDemandData : public IDemandData
{
public:
    CDemandData() = default;
    // A line of a fixed population (the population basis).
    explicit CDemandData(unsigned initialPopulation);
    CDemandData(const CDemandData& source);
    CDemandData& operator=(const CDemandData& source);

    DemandBasis GetDemandBasis() const override;
    void SetDemandBasis(DemandBasis basis) override;
    EntityBasis GetEntityBasis() const override;
    CDatabaseObject* GetEntityObject() const override;
    // Anything but an entity type, a supply type or null: std::invalid_argument.
    void SetEntityObject(CDatabaseObject* object) override;
    const CFinalDestinations* GetFinalDestinations() const override;
    CFinalDestinations* GetFinalDestinations() override;
    CDatabaseObject* GetDemandProfile() const override;
    // Anything but a CDemandProfile or null: std::invalid_argument.
    void SetDemandProfile(CDatabaseObject* profile) override;
    unsigned GetInitialPopulation() const override;
    void SetInitialPopulation(unsigned population) override;
    Entity_Type* GetEntityType() const override;
    void SetEntityType(Entity_Type* entityType) override;
    CSupplyType* GetSupplyType() const override;
    void SetSupplyType(CSupplyType* supplyType) override;
    bool IsEqualTo(const IDemandData& other) const override;
    const GUID& GetID() const override;
    ObjectReference* GetDemandProfileAddr() override;
    ObjectReference* GetEntityObjectAddr() override;
    void AddParts(ObjectFieldList& parts) override;

    // A new line with the same values and an identity of its own, owned by the caller.
    CDemandData* Clone() const;
    // A basis read from a file is one of the two.
    static bool IsDemandBasis(std::int32_t basis);

private:
    GUID m_id = CreateGuid();
    std::int32_t m_demandBasis = e_profileBasis;
    std::uint32_t m_initialPopulation = 0;
    ModelReference<CDatabaseObject> m_entityObject;
    ModelReference<CDemandProfile> m_demandProfile;
    CFinalDestinations m_finalDestinations;
};
