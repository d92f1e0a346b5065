/*
 * Answers naming and linking through the stair it was built on and stores no text itself, so the
 * stair must be non-null and alive whenever a name is asked for.
 */
#include "platform/kivora/CNewStairUpperLevel.h"

#include "platform/kivora/CNewStairObject.h"

IMPLEMENT_SMART_CLASS(CNewStairUpperLevel, CModelObject, "Stair Upper Level", "Stair Upper Levels", "StairUpperLevel")

CString CNewStairUpperLevel::GetNameStub() const
{
    return m_stair->m_upperLevelNameStub;
}

CString CNewStairUpperLevel::GetDescription() const
{
    CString name;
    name.Format("%s%s", GetNameStub().GetString(), m_stair->GetDescription().GetString());
    return name;
}

CModelObject* CNewStairUpperLevel::GetLinkedNode()
{
    return m_stair;
}
