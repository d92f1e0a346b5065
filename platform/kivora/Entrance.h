#pragma once
// Where entities enter the model, as its demand lines release them.

#include "platform/kivora/CSourceNode.h"
#include "platform/kivora/CSourceNodeOrigin.h"
#include "platform/kivora/ObjectPicture.h"

class Entrance : public CSourceNode, public CSourceNodeOrigin
{
    DECLARE_SMART_DYNCREATE(Entrance)

public:
    int GetLogicalId() const override { return e_pictureEntrance; }
    bool ProvidesEntityType(const Entity_Type* entityType) const override;

protected:
    void AddFields(ObjectFieldList& fields) override;
};
