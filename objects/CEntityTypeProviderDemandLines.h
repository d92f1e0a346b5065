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
    explicit CEntityTypeProviderDemandLines(const std::vector<boost::shared_ptr<IDemandData>>* lines) : m_lines(lines)
    {
    }

    CGenericObjectArray* GetEntityTypes() override;

private:
    const std::vector<boost::shared_ptr<IDemandData>>* m_lines;
};
