/*
 * Names a stair end after its stair and picks the links that leave from it, by comparing the end a
 * link leaves from with the proxy's way of travel.
 */
#include "platform/kivora/CStairProxyBase.h"

#include "platform/kivora/CLinkFromToStair.h"
#include "platform/kivora/CNewStairObject.h"

IMPLEMENT_SMART_CLASS(CStairProxyBase, CProxyObjectBase, "Stair End", "Stair Ends", "StairProxy")
IMPLEMENT_SMART_CLASS(CStairProxyUp, CStairProxyBase, "Stair Up", "Stairs Up", "StairProxyUp")
IMPLEMENT_SMART_CLASS(CStairProxyDown, CStairProxyBase, "Stair Down", "Stairs Down", "StairProxyDown")

CStairProxyBase::CStairProxyBase(CNewStairObject* stair) : CProxyObjectBase(stair), m_stair(stair) {}

CString CStairProxyBase::GetDescription() const
{
    return m_stair->GetDescription() + (IsUp() ? " BOTTOM" : " TOP");
}

bool CStairProxyBase::IsLinkFromRelevant(const CVantelUlvoLink& link) const
{
    // For the down end IsUp is false, so a link from the stair's top is refused and one from its
    // bottom accepted.
    if (const auto* from = dynamic_cast<const CLinkFromStair*>(&link)) return from->IsLinkFromStairTop() == IsUp();
    if (const auto* both = dynamic_cast<const CLinkFromToStair*>(&link)) return both->IsLinkFromStairTop() == IsUp();
    return true;
}
