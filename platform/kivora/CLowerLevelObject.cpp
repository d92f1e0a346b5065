#include "platform/kivora/CLowerLevelObject.h"

IMPLEMENT_SMART_CLASS(CLowerLevelObject, CAbstractNode, "Level Joining Object", "Level Joining Objects",
                      "LowerLevelObject")

CModelObject* CLowerLevelObject::GetUpperLevelObject() const
{
    return nullptr;
}

void CLowerLevelObject::AddFields(ObjectFieldList& fields)
{
    CAbstractNode::AddFields(fields);
    fields.Add(classCLowerLevelObject, {{"SpatiallySeparate", &m_spatiallySeparate}});
}
