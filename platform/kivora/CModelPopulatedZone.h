#pragma once
// An area where entities are at the start of a run, as many as its demand lines' initial populations say.

#include "platform/kivora/CSourceNode.h"
#include "platform/kivora/CSourceNodeOrigin.h"
#include "platform/kivora/ObjectPicture.h"

class CModelPopulatedZone : public CSourceNode, public CSourceNodeOrigin
{
    DECLARE_SMART_DYNCREATE(CModelPopulatedZone)

public:
    int GetLogicalId() const override { return e_picturePopulatedZone; }
    bool ProvidesEntityType(const Entity_Type* entityType) const override;

protected:
    void AddFields(ObjectFieldList& fields) override;
};
