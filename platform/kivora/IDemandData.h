#pragma once
// A demand line of an origin as the editors see it: which entity type or supply of types it releases, how many
// (through an arrival profile or as a fixed initial population, as its demand basis says) and where they go (its
// final destinations). Lists of demand lines are vectors of shared pointers to it, owned by the sheets and the
// origins. The order of the operations is the interface's slot order, which callers across libraries rely on.

#include "platform/win/GUID.h"

#include <cstdint>

class CDatabaseObject;
class CFinalDestinations;
class CSupplyType;
class Entity_Type;
class ObjectFieldList;
class ObjectReference;

class IDemandData
{
public:
    enum DemandBasis : std::int32_t
    {
        e_profileBasis = 0,
        e_populationBasis = 1,
    };
    // What the entity object is.
    enum EntityBasis : std::int32_t
    {
        e_noEntityBasis = -1,
        e_entityTypeBasis = 0,
        e_supplyTypeBasis = 1,
    };

    virtual ~IDemandData() = default;
    virtual DemandBasis GetDemandBasis() const = 0;
    // A basis other than the two: std::invalid_argument.
    virtual void SetDemandBasis(DemandBasis basis) = 0;
    virtual EntityBasis GetEntityBasis() const = 0;
    // An Entity_Type or a CSupplyType; null for none.
    virtual CDatabaseObject* GetEntityObject() const = 0;
    virtual void SetEntityObject(CDatabaseObject* object) = 0;
    virtual const CFinalDestinations* GetFinalDestinations() const = 0;
    virtual CFinalDestinations* GetFinalDestinations() = 0;
    // The arrival profile (a CDemandProfile) the profile basis follows; null for none.
    virtual CDatabaseObject* GetDemandProfile() const = 0;
    virtual void SetDemandProfile(CDatabaseObject* profile) = 0;
    // The entities the population basis releases at the start.
    virtual unsigned GetInitialPopulation() const = 0;
    virtual void SetInitialPopulation(unsigned population) = 0;
    // The entity object as one kind; null when it is none or of the other kind. Setting one replaces the object.
    virtual Entity_Type* GetEntityType() const = 0;
    virtual void SetEntityType(Entity_Type* entityType) = 0;
    virtual CSupplyType* GetSupplyType() const = 0;
    virtual void SetSupplyType(CSupplyType* supplyType) = 0;
    // Every value equal; the identity does not count.
    virtual bool IsEqualTo(const IDemandData& other) const = 0;
    // The line's own identity: each line made, copied or read gets a new one, so it is no value of the line.
    virtual const GUID& GetID() const = 0;
    // The references behind the profile and the entity object, for those who resolve lines read from a file.
    virtual ObjectReference* GetDemandProfileAddr() = 0;
    virtual ObjectReference* GetEntityObjectAddr() = 0;

    // Every value of the line in order, for those who copy, compare, save and print lines generically.
    virtual void AddParts(ObjectFieldList& parts) = 0;
};
