/*
 * Keeps a model object's entity delays as a list that owns deep copies. Construction, assignment
 * and SetDelays all go through Copies, and the generic operations work on the fields of each delay
 * in turn. The pointers handed out by GetDelays still belong to the list, so they must not be
 * deleted or kept across a change to it.
 */
#include "platform/kivora/EntityDelayList.h"

#include "platform/pellix/CVantelArchive.h"
#include "platform/pellix/ObjectFieldList.h"

#include <algorithm>
#include <cstddef>

EntityDelayList::EntityDelayList(const EntityDelayList& other) : CompoundValue(other)
{
    // Passes false so that the fallback delay keeps its entity type; only SetDelays clears it.
    m_delays = Copies(other.GetDelays(), false);
}

EntityDelayList& EntityDelayList::operator=(const EntityDelayList& other)
{
    if (this != &other) m_delays = Copies(other.GetDelays(), false);
    return *this;
}

std::vector<CEntityDelay*> EntityDelayList::GetDelays() const
{
    std::vector<CEntityDelay*> delays;
    for (const auto& delay : m_delays)
        delays.push_back(delay.get());
    return delays;
}

void EntityDelayList::SetDelays(const std::vector<CEntityDelay*>& delays)
{
    // Copied before the old delays go, so a list set from its own delays keeps them.
    m_delays = Copies(delays, true);
}

std::vector<std::unique_ptr<CEntityDelay>> EntityDelayList::Copies(const std::vector<CEntityDelay*>& delays,
                                                                   bool clearFallbackType)
{
    std::vector<std::unique_ptr<CEntityDelay>> copies;
    for (const CEntityDelay* delay : delays) {
        // Null entries are dropped, so the result can be shorter than the input: three pointers
        // with one null give two copies.
        if (delay == nullptr) continue;
        auto& copy = copies.emplace_back(std::make_unique<CEntityDelay>(*delay));
        // Clears the type on the copy, leaving the caller's delay as it was.
        if (clearFallbackType && copy->IsFallbackProfile()) copy->SetEntityType(nullptr);
    }
    return copies;
}

void EntityDelayList::AddParts(ObjectFieldList& parts)
{
    for (const auto& delay : m_delays)
        for (const ObjectField& field : delay->GetFields())
            parts.AddPart(field.name, field.value);
}

void EntityDelayList::Transfer(CVantelArchive& archive)
{
    if (archive.IsStoring()) {
        // The count goes first because reading needs it to know how many delays follow: two delays
        // are stored as 2, then the fields of each.
        archive.WriteCount(m_delays.size());
        for (const auto& delay : m_delays)
            delay->GetFields().Transfer(archive);
        return;
    }
    // Read one by one: the count is bounded by the file's size, not by what a delay takes in memory.
    std::vector<std::unique_ptr<CEntityDelay>> delays;
    for (std::size_t count = archive.ReadCount(); count > 0; --count)
        delays.emplace_back(std::make_unique<CEntityDelay>())->GetFields().Transfer(archive);
    // Replaces the old delays only once all have been read, so an exception while reading leaves
    // the list unchanged.
    m_delays = std::move(delays);
}

void EntityDelayList::Assign(const CompoundValue& source)
{
    *this = static_cast<const EntityDelayList&>(source);
}

bool EntityDelayList::IsEqualTo(const CompoundValue& other) const
{
    const auto& theirs = static_cast<const EntityDelayList&>(other).m_delays;
    // Passing both end iterators makes lists of different lengths unequal. Order counts as well:
    // A, B differs from B, A.
    return std::equal(m_delays.begin(), m_delays.end(), theirs.begin(), theirs.end(),
                      [](const auto& a, const auto& b) { return a->IsEqualTo(*b); });
}

void EntityDelayList::AppendElement()
{
    m_delays.push_back(std::make_unique<CEntityDelay>());
}

void EntityDelayList::RemoveElementsReferringTo(const GUID& identity)
{
    std::erase_if(m_delays, [&identity](const auto& delay) {
        // The fallback test comes first, so that delay stays whatever identity it holds.
        return !delay->IsFallbackProfile() && delay->GetEntityTypeIdentity() == identity;
    });
}
