/*
 * Decides whether a filter's spatial object exists in the loaded results. The attribute id picks
 * one reference table, which is then searched for an item with the given name and kind. Items
 * store their kind as a number, so GetObjectTypeName turns it into the text the filter uses before
 * the two are compared.
 */
#include "platform/resentity/CSpatialObjectsDataProvider.h"

#include "platform/resentity/CVornResEntityDataManagerBase.h"

#include <boost/algorithm/string/predicate.hpp>

#include <algorithm>
#include <iterator>

namespace {

// One row of the code-to-name table. The codes have gaps, so rows are found by comparing codes,
// not by position.
struct ObjectTypeName
{
    std::int32_t code;
    std::string_view name;
};

// The kinds the reference tables hold, by the object-type codes of the model's object-type table.
constexpr ObjectTypeName ObjectTypeNames[] = {
    {1, "Exit"},
    {2, "Entrance"},
    {3, "PopulatedZone"},
    {4, "DelayPoint"},
    {5, "Queue"},
    {6, "FocalNode"},
    {7, "EvacuationZone"},
    {8, "WaitingZone"},
    {9, "LevelExit"},
    {17, "Escalator"},
    {20, "StairTop"},
    {21, "StairBottom"},
    {23, "QueueGroup"},
    {24, "Group"},
    {25, "MesoscopicTransitZone"},
    {57, "GateSide"},
    {65, "ServiceAsOrigin"},
    {66, "ServiceAsFinalDestination"},
};

// The second target attribute the attribute filter bar lists from the target table.
constexpr std::uint32_t SecondTargetId = 0xA00000;

} // namespace

bool CSpatialObjectsDataProvider::IsSpatialObjectKnown(std::uint32_t attributeId, std::string_view objectType,
                                                       std::string_view name) const
{
    const Vantel::Model::CSpatialObjectsReferenceTable* table = nullptr;
    // Both target attributes share the target table; origins and final destinations have one each.
    if (attributeId == EntityAttributeDefinition::TargetId || attributeId == SecondTargetId)
        table = &m_data.GetTargetTable();
    else if (attributeId == EntityAttributeDefinition::OriginId)
        table = &m_data.GetOriginTable();
    else if (attributeId == EntityAttributeDefinition::FinalDestinationId)
        table = &m_data.GetFinalDestinationTable();
    // An attribute tied to none of these tables knows no spatial object.
    if (table == nullptr) return false;
    // Name and kind must match on the same item: an item "North" of code 1 is found as "exit" and
    // "north", but not as "Entrance" and "North".
    return std::any_of(table->begin(), table->end(), [&](const auto& entry) {
        const Vantel::Model::CSpatialObjectsReferenceTableItem& item = entry.second;
        return !item.IsExcluded() && boost::iequals(item.GetName(), name) &&
               boost::iequals(GetObjectTypeName(item.GetObjectTypeCode()), objectType);
    });
}

// Code 9 gives "LevelExit", while 10 is not listed and gives an empty name. An item with such a
// code can therefore match only an empty object type. The views point at string literals, so they
// stay valid for the whole run.
std::string_view CSpatialObjectsDataProvider::GetObjectTypeName(std::int32_t objectTypeCode)
{
    const auto found =
        std::find_if(std::begin(ObjectTypeNames), std::end(ObjectTypeNames),
                     [objectTypeCode](const ObjectTypeName& entry) { return entry.code == objectTypeCode; });
    return found == std::end(ObjectTypeNames) ? std::string_view() : found->name;
}
