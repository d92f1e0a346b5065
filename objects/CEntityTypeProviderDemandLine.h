#pragma once
// The entity types of one demand line: its entity type, or its supply type's entity types. The line is shared with
// the caller for as long as the provider lives.

#include "objects/CEntityTypeProvider.h"

#include <boost/shared_ptr.hpp>

class IDemandData;

class CEntityTypeProviderDemandLine : public CEntityTypeProvider
{
public:
    explicit CEntityTypeProviderDemandLine(boost::shared_ptr<IDemandData> line) : m_line(std::move(line)) {}

    CGenericObjectArray* GetEntityTypes() override;

private:
    boost::shared_ptr<IDemandData> m_line;
};
