#pragma once
// A node where entities enter the model; they are of the entity types it provides.

#include "platform/kivora/CAbstractNode.h"

class Entity_Type;

class CSourceNode : public CAbstractNode
{
    DECLARE_SMART_CLASS(CSourceNode)

public:
    virtual bool ProvidesEntityType(const Entity_Type* entityType) const = 0;

protected:
    CSourceNode() = default;
};
