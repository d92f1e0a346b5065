/*
 * Link questions put to a proxy are passed on to the object it represents, and the proxy answers
 * for itself while it represents nothing.
 */
#include "platform/kivora/CProxyObjectBase.h"

IMPLEMENT_SMART_CLASS(CProxyObjectBase, CModelObject, "Proxy Object", "Proxy Objects", "ProxyObject")

bool CProxyObjectBase::IsProxy() const
{
    return true;
}

CModelObject* CProxyObjectBase::GetLinkedNode()
{
    return m_representee != nullptr ? m_representee->GetLinkedNode() : this;
}

int CProxyObjectBase::Can_Link_To(int mode, CModelObject* target)
{
    return m_representee != nullptr ? m_representee->Can_Link_To(mode, target) : 1;
}

void CProxyObjectBase::SetProxyRepresentee(CModelObject* representee)
{
    m_representee = representee;
}
