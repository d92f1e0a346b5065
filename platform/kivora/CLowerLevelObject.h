#pragma once
// A node that joins two levels (a stair, an escalator), placed on the lower one. Its ends may lie in one space
// (entities at the top and at the bottom share the routing's space) or be spatially separate. Entities may target
// it, and it may limit the flow through it.

#include "platform/kivora/CDestinationNode.h"

class CModelObject;

class CLowerLevelObject : public CDestinationNode
{
    DECLARE_SMART_CLASS(CLowerLevelObject)

public:
    bool IsSpatiallySeparate() const { return m_spatiallySeparate; }
    void SetSpatiallySeparate(bool separate) { m_spatiallySeparate = separate; }
    // The object that stands for this one on the upper level, or null.
    virtual CModelObject* GetUpperLevelObject() const;

protected:
    CLowerLevelObject() = default;
    void AddFields(ObjectFieldList& fields) override;

private:
    bool m_spatiallySeparate = false;
};
