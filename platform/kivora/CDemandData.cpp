#include "platform/kivora/CDemandData.h"

#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/pellix/ObjectFieldList.h"

#include <stdexcept>
#include <string>

namespace {

ObjectFieldList PartsOf(const IDemandData& line)
{
    ObjectFieldList parts;
    // Only read through the pointers the list hands out.
    const_cast<IDemandData&>(line).AddParts(parts);
    return parts;
}

} // namespace

CDemandData::CDemandData(unsigned initialPopulation) : m_initialPopulation(initialPopulation) {}

CDatabaseObject* CDemandData::GetEntityObject() const
{
    return m_entityObject.Get();
}

void CDemandData::SetEntityObject(CDatabaseObject* object)
{
    if (object != nullptr && !object->IsSmartKindOf(&Entity_Type::classEntity_Type) &&
        !object->IsSmartKindOf(&CSupplyType::classCSupplyType))
        throw std::invalid_argument(std::string("CDemandData::SetEntityObject: a ") +
                                    object->GetSmartTimeClass()->GetClassName().GetString());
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

unsigned CDemandData::GetInitialPopulation() const
{
    return m_initialPopulation;
}

void CDemandData::SetInitialPopulation(unsigned population)
{
    m_initialPopulation = population;
}

bool CDemandData::IsEqualTo(const IDemandData& other) const
{
    return ObjectFieldList::AreEqual(PartsOf(*this), PartsOf(other));
}

void CDemandData::AddParts(ObjectFieldList& parts)
{
    parts.AddPart("InitialPopulation", &m_initialPopulation);
    parts.AddPart("EntityObject", &m_entityObject);
    parts.AddPart("FinalDestinations", &m_finalDestinations);
}

CDemandData* CDemandData::Clone() const
{
    return new CDemandData(*this);
}
