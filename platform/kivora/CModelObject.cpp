#include "platform/kivora/CModelObject.h"

IMPLEMENT_SMART_CLASS(CModelObject, CDatabaseObject, "Model Object", "Model Objects", "ModelObject")

int CModelObject::GetProxyCount() const
{
    return 0;
}

CProxyObjectBase* CModelObject::GetProxyObject(int) const
{
    return nullptr;
}

bool CModelObject::IsProxy() const
{
    return false;
}

CModelObject* CModelObject::GetLinkedNode()
{
    return this;
}

void CModelObject::AddFields(ObjectFieldList& fields)
{
    CDatabaseObject::AddFields(fields);
    m_availability.AddFields(classCModelObject, fields);
}
