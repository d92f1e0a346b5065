/*
 * Stores, copies and compares a train service's entries and gathers the references inside them.
 * The entries are not in the field list, so each value override lets the base class do its part
 * first and then handles m_entries. TransferLinks serves both directions and visits an entry's
 * lists in GetLinkLists order, so reading follows the order of writing.
 */
#include "platform/kivora/CTrainService.h"

#include "platform/pellix/CVantelArchive.h"

IMPLEMENT_SMART_DYNCREATE(CTrainService, CModelObject, "Train Service", "Train Services", "TrainService")

namespace {

void TransferLinks(CVantelArchive& archive, CTrainService::Entry& entry)
{
    for (CVantelUlvoLinkArray* links : entry.GetLinkLists())
        links->Transfer(archive);
}

} // namespace

void CTrainService::SmartBase(CVantelArchive& archive)
{
    CModelObject::SmartBase(archive);
    if (archive.IsStoring()) {
        archive.WriteCount(m_entries.size());
        for (Entry& entry : m_entries)
            TransferLinks(archive, entry);
        return;
    }
    // Read one by one: the count is bounded by the file's size, not by what an entry takes in memory.
    std::vector<Entry> entries;
    for (std::size_t count = archive.ReadCount(); count > 0; --count)
        TransferLinks(archive, entries.emplace_back());
    // Replaced only once every entry has been read, so an exception during reading leaves the old
    // entries.
    m_entries = std::move(entries);
}

void CTrainService::Copy(const CGenericObject& source)
{
    CModelObject::Copy(source);
    // With a source of another class, only the base class's part is copied and the entries stay.
    if (const auto* service = dynamic_cast<const CTrainService*>(&source)) m_entries = service->m_entries;
}

bool CTrainService::IsEqualTo(const CGenericObject& other) const
{
    // The cast needs other to be a CTrainService, and it is reached only when the base comparison
    // has passed.
    return CModelObject::IsEqualTo(other) && m_entries == static_cast<const CTrainService&>(other).m_entries;
}

std::vector<ObjectReference*> CTrainService::GetListedReferences()
{
    std::vector<ObjectReference*> references;
    for (Entry& entry : m_entries)
        for (CVantelUlvoLinkArray* links : entry.GetLinkLists()) {
            // The links' targets and the references in their lists alike.
            ObjectFieldList parts;
            links->AddParts(parts);
            // The pointers lead into the links themselves, so they must not be used after those
            // links or their lists change.
            parts.ForEachReference([&references](ObjectReference& reference) { references.push_back(&reference); });
        }
    return references;
}
