#pragma once
// What an origin releases: its demand lines, held as one value of the origin's field list. Base of the origin
// classes; lines are values of their origin: copied, compared and archived with it.

#include "platform/kivora/IDemandData.h"
#include "platform/pellix/CompoundValue.h"

#include <boost/shared_ptr.hpp>

#include <vector>

class Entity_Type;

class CSourceNodeOrigin
{
public:
    using DemandLines = std::vector<boost::shared_ptr<IDemandData>>;

    const DemandLines& GetDemandLines() const { return m_demandLines.lines; }
    void SetDemandLines(const DemandLines& lines) { m_demandLines.lines = lines; }
    // An entity type one of the lines releases, itself or in its supply type.
    bool ReleasesEntityType(const Entity_Type* entityType) const;

protected:
    // The lines as one value: copies hold copies of the lines, not shares of them.
    struct DemandLineList : CompoundValue
    {
        void AddParts(ObjectFieldList& parts) override;
        void Transfer(CVantelArchive& archive) override;
        void Assign(const CompoundValue& source) override;
        bool IsEqualTo(const CompoundValue& other) const override;
        void AppendElement() override;
        // Copies of the lines equal in every source.
        void AssignCommon(const std::vector<const CompoundValue*>& sources) override;

        DemandLines lines;
    };

    CSourceNodeOrigin() = default;
    ~CSourceNodeOrigin() = default;

    DemandLineList m_demandLines;
};
