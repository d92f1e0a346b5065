#pragma once
// A model object whose entities leave it by links: its routings (a primary one, and for some a second one, such as
// a two-way stair's other end or the links into a group), and how its links are chosen.

#include "platform/kivora/CLinkRoutingProperties.h"

class CLinking;
class CModelObject;
class CProxyObjectBase;
class CVantelUlvoLinkArray;

namespace Vantel::UI::Kivora {

class ILinkSource
{
public:
    virtual ~ILinkSource() = default;

    // primary true: the routing editors edit first; false: the second routing, null when there is none. The second
    // argument picks a further routing where a class has one (the links into a group).
    virtual CLinking* GetLinking(bool primary, int which = 0) = 0;
    CVantelUlvoLinkArray* GetLinks(bool primary, int which = 0);
    bool HasSecondRouting() { return GetLinking(false) != nullptr; }
    // Whether a link of the routing primary picks (with bothRoutings, of the second routing too) leads to the target
    // or to one of its parts (a stair's end).
    bool IsLinkedTo(const CModelObject* target, bool primary, bool bothRoutings);
    // Of the routing primary picks; -1 when there is none.
    int GetLinkPropertyMode(bool primary);
    void SetLinkPropertyMode(const CLinkRoutingProperties& properties, bool primary);
    // The routing the proxy's end leaves by (the primary one without a proxy; with allRoutings every routing) starts
    // afresh: the object stops sending its entities on by a routing it was given.
    void ResetLinking(CProxyObjectBase* proxy, bool allRoutings);
    // The routing primary picks (or, with a proxy, the one its end leaves by) becomes a copy of routing; nothing
    // where there is no such routing.
    void SetLinking(bool primary, const CLinking& routing, CProxyObjectBase* proxy);
    // The routing primary picks, or with a proxy the one its end leaves by; null where there is none.
    CLinking* GetRoutingFor(bool primary, CProxyObjectBase* proxy);
    // Whether entities may leave by entity choice (choosing the target themselves).
    virtual bool MayRouteByEntityChoice() const { return true; }

protected:
    ILinkSource() = default;
    ILinkSource(const ILinkSource&) = default;
    ILinkSource& operator=(const ILinkSource&) = default;
};

} // namespace Vantel::UI::Kivora
