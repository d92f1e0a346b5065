#pragma once
// The result-entity data's answer to the check of a compiled entity filter on names that are not spatial objects:
// entity types by the data's list of entity types, other attributes by the values they list.

#include "platform/utility/ISimulationObjectsQAProvider.h"

class CVornResEntityDataManagerBase;

class CSimulationObjectsQAProvider : public Vantel::Utility::EntityFilter::ISimulationObjectsQAProvider
{
public:
    // The data manager must outlive the provider.
    explicit CSimulationObjectsQAProvider(const CVornResEntityDataManagerBase& data) : m_data(data) {}

    // An attribute without a value list and other than the entity type takes any name; an attribute the data does
    // not define none.
    bool IsValueKnown(std::uint32_t attributeId, std::string_view name) const override;

private:
    const CVornResEntityDataManagerBase& m_data;
};
