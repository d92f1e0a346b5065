/*
 * Makes a link to the upper level lead to the lower-level object.
 */
#include "platform/kivora/CUpperLevelObject.h"

#include "platform/kivora/CLowerLevelObject.h"

IMPLEMENT_SMART_CLASS(CUpperLevelObject, CModelObject, "Upper Level", "Upper Levels", "UpperLevel")

CModelObject* CUpperLevelObject::GetLinkedNode()
{
    return m_lower;
}
