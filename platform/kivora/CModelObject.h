#pragma once
// A database object that is part of the model's layout (nodes, zones, paths), as opposed to profiles, types and
// analyses.

#include "platform/kivora/CAvailabilityManager.h"
#include "platform/kivora/CDatabaseObject.h"

class CProxyObjectBase;

class CModelObject : public CDatabaseObject
{
    DECLARE_SMART_CLASS(CModelObject)

public:
    // The objects that stand for parts of this one in links (a stair's ends); none for most objects.
    virtual int GetProxyCount() const;
    // Null outside 0..GetProxyCount() - 1.
    virtual CProxyObjectBase* GetProxyObject(int index) const;
    virtual bool IsProxy() const;
    // The node a link to this object reaches: the object itself, or the stair that a stair end or a stair's upper
    // level belongs to.
    virtual CModelObject* GetLinkedNode();
    // When the object is available during a run, and its condition.
    CAvailabilityManager* GetAvailabilityManager() { return &m_availability; }
    const CAvailabilityManager* GetAvailabilityManager() const { return &m_availability; }

protected:
    CModelObject() = default;
    void AddFields(ObjectFieldList& fields) override;

private:
    CAvailabilityManager m_availability;
};
