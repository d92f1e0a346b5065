#pragma once
// A zone that entities cross between an entry and an exit without being simulated one by one: how many it holds,
// what they count as doing inside, how long each entity type is held, and how the exit's geometry follows the
// entry's.

#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/EntityDelayList.h"
#include "platform/kivora/ObjectPicture.h"

#include <cstdint>
#include <vector>

class CKivMesoscopicTransitZone : public CDestinationNode
{
    DECLARE_SMART_DYNCREATE(CKivMesoscopicTransitZone)

public:
    // How the zone's entry and exit were drawn; the layout sets it. The editors rely only on the codes: the exit can
    // be made consistent with the entry for 2, 3 and 5, and entity positions translated on exit for 3.
    enum GeometryType : std::int32_t
    {
        e_geometryNotSet = 0,
        e_geometryIrregular = 1,
        e_geometryRectangular = 2,
        e_geometryParallel = 3,
        e_geometryPolyline = 4,
        e_geometryCircular = 5,
    };

    int GetLogicalId() const override { return e_pictureMesoscopicTransitZone; }
    // Entities head for a transit zone on the way: a target in the results.
    std::uint32_t GetAttributeCategoryClassification() const override { return 0x200000; }

    GeometryType GetGeometryType() const;
    void SetGeometryType(GeometryType type) { m_geometryType = type; }
    std::vector<CEntityDelay*> GetEntityDelays() const { return m_entityDelays.GetDelays(); }
    // Keeps copies (see EntityDelayList::SetDelays); the caller keeps its delays.
    void SetEntityDelays(const std::vector<CEntityDelay*>& delays) { m_entityDelays.SetDelays(delays); }

    // Read and written directly by the transit-zone editor.
    std::uint32_t m_capacity = 100;
    // An activity code (CAnalysisActivity), 0 for none; eight bits are codes, a wider value read from a file is kept
    // as read.
    std::uint32_t m_entityActivity = 6;
    bool m_makeExitConsistent = false;
    // Translates only while it is 1.
    std::uint32_t m_useTranslation = 1;

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    std::int32_t m_geometryType = e_geometryNotSet;
    EntityDelayList m_entityDelays;
};
