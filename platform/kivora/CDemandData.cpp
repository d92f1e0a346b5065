/*
 * Holds the values of one demand line and lets them be edited, compared and copied. Setters that
 * take a general object check its class before storing it, and the entity type, supply type and
 * entity basis are worked out from one stored reference. Equality goes through the list that
 * AddParts fills, so a new value has to be added there as well as to the copy constructor and the
 * assignment.
 */
#include "platform/kivora/CDemandData.h"

#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/pellix/ObjectFieldList.h"

#include <stdexcept>
#include <string>

namespace {

// The list holds pointers into the line's own fields, so it must not outlive the line.
ObjectFieldList PartsOf(const IDemandData& line)
{
    ObjectFieldList parts;
    // Only read through the pointers the list hands out.
    const_cast<IDemandData&>(line).AddParts(parts);
    return parts;
}

std::string ClassOf(const CDatabaseObject& object)
{
    return object.GetSmartTimeClass()->GetClassName().GetString();
}

} // namespace

CDemandData::CDemandData(unsigned initialPopulation)
    : m_demandBasis(e_populationBasis), m_initialPopulation(initialPopulation)
{
}

// The initializer list leaves out m_id, so its default initializer runs and the copy gets a new
// GUID; Clone relies on this.
CDemandData::CDemandData(const CDemandData& source)
    : m_demandBasis(source.m_demandBasis), m_initialPopulation(source.m_initialPopulation),
      m_entityObject(source.m_entityObject), m_demandProfile(source.m_demandProfile),
      m_finalDestinations(source.m_finalDestinations)
{
}

CDemandData& CDemandData::operator=(const CDemandData& source)
{
    // The identity stays: it is no value.
    m_demandBasis = source.m_demandBasis;
    m_initialPopulation = source.m_initialPopulation;
    m_entityObject = source.m_entityObject;
    m_demandProfile = source.m_demandProfile;
    m_finalDestinations = source.m_finalDestinations;
    return *this;
}

IDemandData::DemandBasis CDemandData::GetDemandBasis() const
{
    // The cast checks nothing: the field must already hold a value that IsDemandBasis accepts.
    return static_cast<DemandBasis>(m_demandBasis);
}

void CDemandData::SetDemandBasis(DemandBasis basis)
{
    if (!IsDemandBasis(basis))
        throw std::invalid_argument("CDemandData::SetDemandBasis: " + std::to_string(static_cast<int>(basis)));
    m_demandBasis = basis;
}

bool CDemandData::IsDemandBasis(std::int32_t basis)
{
    return basis == e_profileBasis || basis == e_populationBasis;
}

IDemandData::EntityBasis CDemandData::GetEntityBasis() const
{
    // The basis is not stored but follows from the object: with a CSupplyType set, the first test
    // gives null and the second returns e_supplyTypeBasis. With no object both casts give null.
    if (GetEntityType() != nullptr) return e_entityTypeBasis;
    if (GetSupplyType() != nullptr) return e_supplyTypeBasis;
    return e_noEntityBasis;
}

CDatabaseObject* CDemandData::GetEntityObject() const
{
    return m_entityObject.Get();
}

void CDemandData::SetEntityObject(CDatabaseObject* object)
{
    if (object != nullptr && !object->IsSmartKindOf(&Entity_Type::classEntity_Type) &&
        !object->IsSmartKindOf(&CSupplyType::classCSupplyType))
        throw std::invalid_argument("CDemandData::SetEntityObject: a " + ClassOf(*object));
    m_entityObject = object;
}

const CFinalDestinations* CDemandData::GetFinalDestinations() const
{
    return &m_finalDestinations;
}

CFinalDestinations* CDemandData::GetFinalDestinations()
{
    return &m_finalDestinations;
}

CDatabaseObject* CDemandData::GetDemandProfile() const
{
    return m_demandProfile.Get();
}

void CDemandData::SetDemandProfile(CDatabaseObject* profile)
{
    // This check must come before the static_cast below, which would not notice an object of
    // another class. Null passes and clears the profile.
    if (profile != nullptr && !profile->IsSmartKindOf(&CDemandProfile::classCDemandProfile))
        throw std::invalid_argument("CDemandData::SetDemandProfile: a " + ClassOf(*profile));
    m_demandProfile = static_cast<CDemandProfile*>(profile);
}

unsigned CDemandData::GetInitialPopulation() const
{
    return m_initialPopulation;
}

void CDemandData::SetInitialPopulation(unsigned population)
{
    m_initialPopulation = population;
}

Entity_Type* CDemandData::GetEntityType() const
{
    return dynamic_cast<Entity_Type*>(GetEntityObject());
}

void CDemandData::SetEntityType(Entity_Type* entityType)
{
    // No class check as in SetEntityObject: the parameter's type already guarantees it. This
    // replaces a supply type set earlier, as both share the one reference.
    m_entityObject = entityType;
}

CSupplyType* CDemandData::GetSupplyType() const
{
    return dynamic_cast<CSupplyType*>(GetEntityObject());
}

void CDemandData::SetSupplyType(CSupplyType* supplyType)
{
    m_entityObject = supplyType;
}

bool CDemandData::IsEqualTo(const IDemandData& other) const
{
    // The identity is not among the parts, so two lines with equal values but different GUIDs can
    // compare equal.
    return ObjectFieldList::AreEqual(PartsOf(*this), PartsOf(other));
}

const GUID& CDemandData::GetID() const
{
    return m_id;
}

ObjectReference* CDemandData::GetDemandProfileAddr()
{
    return &m_demandProfile;
}

ObjectReference* CDemandData::GetEntityObjectAddr()
{
    return &m_entityObject;
}

void CDemandData::AddParts(ObjectFieldList& parts)
{
    parts.AddPart("DemandBasis", &m_demandBasis);
    parts.AddPart("InitialPopulation", &m_initialPopulation);
    parts.AddPart("EntityObject", &m_entityObject);
    parts.AddPart("DemandProfile", &m_demandProfile);
    parts.AddPart("FinalDestinations", &m_finalDestinations);
}

CDemandData* CDemandData::Clone() const
{
    return new CDemandData(*this);
}
