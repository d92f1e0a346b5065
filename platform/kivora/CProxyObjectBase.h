#pragma once
// An object that stands for a part of another model object in links (a stair's end): links to it reach the object
// it represents, and of that object's links only some leave from the part it stands for. It belongs to the object it
// represents and is not held by the project.

#include "platform/kivora/CModelObject.h"

class CVantelUlvoLink;

class CProxyObjectBase : public CModelObject
{
    DECLARE_SMART_CLASS(CProxyObjectBase)

public:
    bool IsProxy() const override;
    CModelObject* GetLinkedNode() override;
    // As the object it represents; a proxy without one cannot link.
    int Can_Link_To(int mode, CModelObject* target) override;

    CModelObject* GetProxyRepresentee() const { return m_representee; }
    virtual void SetProxyRepresentee(CModelObject* representee);
    // Whether the link, one of the representee's, leaves from the part this proxy stands for.
    virtual bool IsLinkFromRelevant(const CVantelUlvoLink& link) const = 0;

protected:
    explicit CProxyObjectBase(CModelObject* representee) : m_representee(representee) {}

private:
    CModelObject* m_representee;
};
