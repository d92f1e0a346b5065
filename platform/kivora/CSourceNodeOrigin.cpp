/*
 * Treats an origin's demand lines as one value that can be searched, archived, copied, compared
 * and merged. The lines sit behind shared pointers, so copying goes through CopyOf to keep two
 * origins from editing the same line. Reading, assigning and merging build a new list aside and
 * move it in last, so an exception midway leaves the old lines in place.
 */
#include "platform/kivora/CSourceNodeOrigin.h"

#include "platform/kivora/CDemandData.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/mfc/CException.h"
#include "platform/pellix/CVantelArchive.h"
#include "platform/pellix/ObjectFieldList.h"

#include <boost/make_shared.hpp>

#include <algorithm>

namespace {

// The parts refer to the line's own values, so transferring them reads into or writes from that
// line, which must outlive the list.
ObjectFieldList PartsOf(IDemandData& line)
{
    ObjectFieldList parts;
    line.AddParts(parts);
    return parts;
}

// A line of a class the database does not know cannot be copied, so the copy shares it.
boost::shared_ptr<IDemandData> CopyOf(const boost::shared_ptr<IDemandData>& line)
{
    const auto* known = dynamic_cast<const CDemandData*>(line.get());
    return known != nullptr ? boost::make_shared<CDemandData>(*known) : line;
}

} // namespace

bool CSourceNodeOrigin::ReleasesEntityType(const Entity_Type* entityType) const
{
    for (const auto& line : GetDemandLines()) {
        CDatabaseObject* object = line->GetEntityObject();
        // A line may have no object; skipping it also keeps a null type from matching a null
        // object.
        if (object == nullptr || entityType == nullptr) continue;
        if (object == entityType) return true;
        if (const auto* supply = dynamic_cast<const CSupplyType*>(object)) {
            const std::vector<Entity_Type*> types = supply->GetEntityTypes();
            if (std::find(types.begin(), types.end(), entityType) != types.end()) return true;
        }
    }
    return false;
}

void CSourceNodeOrigin::DemandLineList::AddParts(ObjectFieldList& parts)
{
    for (const auto& line : lines)
        line->AddParts(parts);
}

void CSourceNodeOrigin::DemandLineList::Transfer(CVantelArchive& archive)
{
    if (archive.IsStoring()) {
        // The count goes first because reading uses it to know how many lines follow.
        archive.WriteCount(lines.size());
        for (const auto& line : lines)
            PartsOf(*line).Transfer(archive);
        return;
    }
    // Read one by one: the count is bounded by the file's size, not by what a line takes in memory.
    DemandLines read;
    for (std::size_t count = archive.ReadCount(); count > 0; --count) {
        auto line = boost::make_shared<CDemandData>();
        PartsOf(*line).Transfer(archive);
        // An unknown demand basis ends the read before the current lines are replaced.
        if (!CDemandData::IsDemandBasis(line->GetDemandBasis())) AfxThrowArchiveException(CArchiveException::badIndex);
        read.push_back(line);
    }
    lines = std::move(read);
}

void CSourceNodeOrigin::DemandLineList::Assign(const CompoundValue& source)
{
    DemandLines copies;
    for (const auto& line : static_cast<const DemandLineList&>(source).lines)
        copies.push_back(CopyOf(line));
    lines = std::move(copies);
}

void CSourceNodeOrigin::DemandLineList::AssignCommon(const std::vector<const CompoundValue*>& sources)
{
    // Pointers to the sources' lines are gathered, so only the lines that turn out common are
    // copied.
    std::vector<std::vector<const boost::shared_ptr<IDemandData>*>> lists;
    for (const CompoundValue* source : sources) {
        auto& list = lists.emplace_back();
        for (const auto& line : static_cast<const DemandLineList&>(*source).lines)
            list.push_back(&line);
    }
    DemandLines common;
    // Lines match by content, not by pointer: sources holding A, B, C and B, C share B and C.
    for (const auto* line : ElementsInEvery(lists, [](const auto&a, const auto&b) { return a->IsEqualTo(*b); }))
        common.push_back(CopyOf(*line));
    lines = std::move(common);
}

void CSourceNodeOrigin::DemandLineList::AppendElement()
{
    lines.push_back(boost::make_shared<CDemandData>());
}

bool CSourceNodeOrigin::DemandLineList::IsEqualTo(const CompoundValue& other) const
{
    const DemandLines& theirs = static_cast<const DemandLineList&>(other).lines;
    // Order and length count: A, B differs from B, A, and two empty lists are equal.
    return std::equal(lines.begin(), lines.end(), theirs.begin(), theirs.end(),
                      [](const auto& a, const auto& b) { return a->IsEqualTo(*b); });
}
