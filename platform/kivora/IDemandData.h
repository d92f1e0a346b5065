#pragma once
// A demand line of an origin as the editors see it: how many entities it releases, of which entity type or supply
// of types, and where they go (its final destinations). Lists of demand lines are vectors of shared pointers to it,
// owned by the sheets and the origins.

class CDatabaseObject;
class CFinalDestinations;
class ObjectFieldList;

class IDemandData
{
public:
    virtual ~IDemandData() = default;

    // An Entity_Type or a CSupplyType; null for none.
    virtual CDatabaseObject* GetEntityObject() const = 0;
    virtual void SetEntityObject(CDatabaseObject* object) = 0;
    virtual const CFinalDestinations* GetFinalDestinations() const = 0;
    virtual CFinalDestinations* GetFinalDestinations() = 0;
    virtual unsigned GetInitialPopulation() const = 0;
    virtual void SetInitialPopulation(unsigned population) = 0;
    virtual bool IsEqualTo(const IDemandData& other) const = 0;

    // Every value of the line in order, for those who copy, compare, save and print lines generically.
    virtual void AddParts(ObjectFieldList& parts) = 0;
};
