#pragma once
// The result-entity data's answer to the check of a compiled entity filter on spatial objects: the target, origin
// and final-destination tables, searched by the kind's object-type code and the object's name.

#include "platform/utility/ISpatialObjectsDataProvider.h"

#include <cstdint>

class CVornResEntityDataManagerBase;

class CSpatialObjectsDataProvider : public Vantel::Utility::EntityFilter::ISpatialObjectsDataProvider
{
public:
    // The data manager must outlive the provider.
    explicit CSpatialObjectsDataProvider(const CVornResEntityDataManagerBase& data) : m_data(data) {}

    // Known when the table of the attribute (targets also for 0xA00000) holds an item, not excluded, whose kind's
    // internal name and whose name equal the given ones, ignoring case.
    bool IsSpatialObjectKnown(std::uint32_t attributeId, std::string_view objectType,
                              std::string_view name) const override;

    // The internal name of a spatial kind's object-type code, as scripts write it: 1 "Exit", 65
    // "ServiceAsOrigin", ...; empty for a code of no spatial kind.
    static std::string_view GetObjectTypeName(std::int32_t objectTypeCode);

private:
    const CVornResEntityDataManagerBase& m_data;
};
