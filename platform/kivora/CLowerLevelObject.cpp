/*
 * Registers the class, answers no upper-level object by default and lists its one field after the
 * base's, under its own class.
 */
#include "platform/kivora/CLowerLevelObject.h"

IMPLEMENT_SMART_CLASS(CLowerLevelObject, CDestinationNode, "Level Joining Object", "Level Joining Objects",
                      "LowerLevelObject")

CModelObject* CLowerLevelObject::GetUpperLevelObject() const
{
    return nullptr;
}

void CLowerLevelObject::AddFields(ObjectFieldList& fields)
{
    CDestinationNode::AddFields(fields);
    fields.Add(classCLowerLevelObject, {{"SpatiallySeparate", &m_spatiallySeparate}});
}
