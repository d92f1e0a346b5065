/*
 * Builds the shared link operations on the one GetLinking that each class supplies. Reads and
 * changes first pick a routing, directly or through GetRoutingFor when a proxy may be given, and a
 * missing routing yields null, -1, false or no change.
 */
#include "platform/kivora/ILinkSource.h"

#include "platform/kivora/CLinking.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CVantelUlvoLinkArray.h"

namespace Vantel::UI::Kivora {

CVantelUlvoLinkArray* ILinkSource::GetLinks(bool primary, int which)
{
    CLinking* linking = GetLinking(primary, which);
    return linking != nullptr ? &linking->GetLinks() : nullptr;
}

bool ILinkSource::IsLinkedTo(const CModelObject* target, bool primary, bool bothRoutings)
{
    if (target == nullptr) return false;
    const auto leadsTo = [target](CVantelUlvoLinkArray* links) {
        if (links == nullptr) return false;
        for (const CVantelUlvoLink& link : *links) {
            CModelObject* reached = link.Link();
            // A link to a part counts through its linked node, so a link to a stair's end matches
            // when the target is the stair.
            if (reached != nullptr && (reached == target || reached->GetLinkedNode() == target)) return true;
        }
        return false;
    };
    return leadsTo(GetLinks(primary)) || (bothRoutings && leadsTo(GetLinks(!primary)));
}

int ILinkSource::GetLinkPropertyMode(bool primary)
{
    CLinking* linking = GetLinking(primary);
    return linking != nullptr ? linking->GetLinkRoutingProperties().LinkPropertyMode : -1;
}

void ILinkSource::SetLinkPropertyMode(const CLinkRoutingProperties& properties, bool primary)
{
    if (CLinking* linking = GetLinking(primary)) linking->SetLinkRoutingProperties(properties);
}

CLinking* ILinkSource::GetRoutingFor(bool primary, CProxyObjectBase* proxy)
{
    if (proxy == nullptr) return GetLinking(primary);
    // With a proxy, primary no longer matters: the stair picks the routing by the end. An object
    // that is not a stair has none to offer.
    auto* stair = dynamic_cast<CNewStairObject*>(this);
    return stair != nullptr ? stair->GetLinkingFor(proxy) : nullptr;
}

void ILinkSource::ResetLinking(CProxyObjectBase* proxy, bool allRoutings)
{
    if (allRoutings) {
        // The proxy is ignored here, and an absent second routing is skipped.
        for (const bool primary : {true, false})
            if (CLinking* linking = GetLinking(primary)) *linking = CLinking();
        return;
    }
    if (CLinking* linking = GetRoutingFor(true, proxy)) *linking = CLinking();
}

void ILinkSource::SetLinking(bool primary, const CLinking& routing, CProxyObjectBase* proxy)
{
    // The address check skips copying a routing onto itself.
    if (CLinking* linking = GetRoutingFor(primary, proxy); linking != nullptr && linking != &routing)
        *linking = routing;
}

} // namespace Vantel::UI::Kivora
