#include "platform/kivora/CNewStairUpperLevel.h"

#include "platform/kivora/CNewStairObject.h"

IMPLEMENT_SMART_CLASS(CNewStairUpperLevel, CModelObject, "Stair Upper Level", "Stair Upper Levels", "StairUpperLevel")

CString CNewStairUpperLevel::GetDescription() const
{
    return m_stair->GetDescription();
}

CModelObject* CNewStairUpperLevel::GetLinkedNode()
{
    return m_stair;
}
