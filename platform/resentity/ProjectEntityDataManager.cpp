/*
 * Derives entity types and the target, origin and final-destination tables from a project's
 * classes and objects. Refresh walks the classes in order, asks GetObjectTypeCodes for the codes
 * of each and files the objects under running reference numbers. The codes come from a fixed table
 * of kinds, searched by class key, then by display name, then again for each base class. The
 * finished set is passed to the base class in one call.
 */
#include "platform/resentity/ProjectEntityDataManager.h"

#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/pellix/CGenericObject.h"
#include "platform/pellix/CSmartTimeClass.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Vantel::Model::CSpatialObjectsReferenceTable;
using Vantel::Model::CSpatialObjectsReferenceTableItem;
using Vantel::Model::ReferenceID;
using Codes = ProjectEntityDataManager::ObjectTypeCodes;

constexpr std::int32_t None = Codes::NoCode;

struct SpatialKind
{
    std::string_view name;
    Codes codes;
};

// Each row gives the codes as target, origin and final destination, in the member order of
// ObjectTypeCodes; None keeps the kind out of that table.
constexpr SpatialKind SpatialKinds[] = {
    {"Exit", {1, None, 1}},
    {"Entrance", {None, 2, None}},
    {"PopulatedZone", {None, 3, None}},
    {"DelayPoint", {4, None, None}},
    {"Queue", {5, None, None}},
    {"FocalNode", {6, None, None}},
    {"EvacuationZone", {None, 7, None}},
    {"WaitingZone", {8, None, 8}},
    {"LevelExit", {9, None, None}},
    {"Escalator", {17, None, None}},
    {"StairTop", {20, None, None}},
    {"StairBottom", {21, None, None}},
    {"QueueGroup", {23, None, None}},
    {"Group", {24, 24, 24}},
    {"MesoscopicTransitZone", {25, None, None}},
    {"GateSide", {57, None, None}},
    {"TrainService", {66, 65, 66}},
};

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    // Passing both ends makes names of different length unequal, so "Queue" does not match
    // "QueueGroup". The casts are needed because std::tolower is undefined for negative char
    // values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

const SpatialKind* KindNamed(std::string_view name)
{
    const auto found = std::find_if(std::begin(SpatialKinds), std::end(SpatialKinds),
                                    [name](const SpatialKind& kind) { return EqualIgnoringCase(kind.name, name); });
    return found == std::end(SpatialKinds) ? nullptr : found;
}

const SpatialKind* KindOf(const CSmartTimeClass& smartClass)
{
    if (const SpatialKind* kind = KindNamed(smartClass.GetKey().GetString())) return kind;
    // With the blanks removed, a display name such as "Delay Point" matches the row "DelayPoint".
    std::string displayName = smartClass.GetDisplayName().GetString();
    displayName.erase(std::remove(displayName.begin(), displayName.end(), ' '), displayName.end());
    return KindNamed(displayName);
}

} // namespace

ProjectEntityDataManager::ProjectEntityDataManager(const CProjectDatabase& project) : m_project(project)
{
    Refresh();
}

void ProjectEntityDataManager::Refresh()
{
    std::vector<std::string> entityTypes;
    CSpatialObjectsReferenceTable targets;
    CSpatialObjectsReferenceTable origins;
    CSpatialObjectsReferenceTable finalDestinations;
    // Counting restarts with each Refresh, so a reference kept from before may stand for another
    // object afterwards.
    std::uint32_t nextReference = 1;
    for (INT_PTR index = 0; index < m_project.GetClassCount(); ++index) {
        const DatabaseClass& record = *m_project.GetClassAt(index);
        const CSmartTimeClass& smartClass = *record.GetSmartTimeClass();
        const bool isEntityType = smartClass.IsDerivedFrom(Entity_Type::GetThisSmartTimeClass());
        const Codes codes = GetObjectTypeCodes(smartClass);
        for (const CGenericObject* object : record.GetObjects()) {
            std::string name = object->GetDescription().GetString();
            if (isEntityType) entityTypes.push_back(name);
            // Objects of no spatial kind leave before the counter moves, so they use up no number.
            if (!codes.IsSpatial()) continue;
            const auto reference = static_cast<ReferenceID>(nextReference++);
            // An object has the same number in all its tables: a train service numbered 3 is
            // reference 3 with code 66 as target, 65 as origin and 66 as final destination.
            if (codes.target != None)
                targets.Add(reference, {name, codes.target, CSpatialObjectsReferenceTableItem::TargetFlag});
            if (codes.origin != None) origins.Add(reference, {name, codes.origin, 0});
            if (codes.finalDestination != None) finalDestinations.Add(reference, {name, codes.finalDestination, 0});
        }
    }
    // The new set is built in locals, so an exception while reading the project leaves the
    // previous data in place.
    SetResults(std::move(entityTypes), std::move(targets), std::move(origins), std::move(finalDestinations));
}

ProjectEntityDataManager::ObjectTypeCodes
ProjectEntityDataManager::GetObjectTypeCodes(const CSmartTimeClass& smartClass)
{
    // The walk starts at the class itself, so its own kind wins over an inherited one.
    for (const CSmartTimeClass* level = &smartClass; level != nullptr; level = level->GetBaseClass())
        if (const SpatialKind* kind = KindOf(*level)) return kind->codes;
    return {};
}
