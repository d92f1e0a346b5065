#pragma once
// A train service of the timetable: at each of its stops, where the passengers who alight go and which other
// services they change to. The service itself is the final destination that links to it name.

#include "platform/kivora/CModelObject.h"
#include "platform/kivora/CVantelUlvoLinkArray.h"

#include <array>
#include <vector>

class CTrainService : public CModelObject
{
    DECLARE_SMART_DYNCREATE(CTrainService)

public:
    // One stop of the service.
    struct Entry
    {
        // Both lists, for those who treat every link of the entry alike.
        std::array<CVantelUlvoLinkArray*, 2> GetLinkLists() { return {&m_alightingLinks, &m_transferLinks}; }

        friend bool operator==(const Entry& a, const Entry& b) = default;

        // Where alighting passengers go in the station.
        CVantelUlvoLinkArray m_alightingLinks;
        // The services alighting passengers change to.
        CVantelUlvoLinkArray m_transferLinks;
    };

    CModelObject* GetAsFinalDestination() { return this; }
    std::vector<Entry>& GetEntries() { return m_entries; }

    // The entries are values too, beside those of the field list.
    void SmartBase(CVantelArchive& archive) override;
    void Copy(const CGenericObject& source) override;
    bool IsEqualTo(const CGenericObject& other) const override;
    std::vector<ObjectReference*> GetListedReferences() override;

private:
    std::vector<Entry> m_entries;
};
