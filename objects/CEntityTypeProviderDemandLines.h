#pragma once
// The entity types all demand lines of an origin release, in the lines' order: each line's entity type, or its
// supply type's entity types. The list of lines stays the caller's (a sheet's working list).

#include "objects/CEntityTypeProvider.h"

#include <boost/shared_ptr.hpp>

#include <vector>

class IDemandData;

class CEntityTypeProviderDemandLines : public CEntityTypeProvider
{
public:
    using DemandLines = std::vector<boost::shared_ptr<IDemandData>>;

    explicit CEntityTypeProviderDemandLines(DemandLines* lines) : m_lines(lines) {}

    CGenericObjectArray* GetEntityTypes() override;
    // The caller's list, which the origin pages edit.
    DemandLines* GetDemandLines() const { return m_lines; }

private:
    DemandLines* m_lines;
};
