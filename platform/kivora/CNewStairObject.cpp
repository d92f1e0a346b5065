/*
 * Lets the direction of a stair decide which ends, visual elements and routings it offers. Both
 * ends, the secondary routing and the upper level are permanent members, so changing direction
 * creates or destroys nothing; it changes what the getters hand out. The proxy getters are the
 * base of the end count, the indexing, the drawing and the routing lookup, which therefore agree
 * with each other.
 */
#include "platform/kivora/CNewStairObject.h"

#include <stdexcept>
#include <string>

IMPLEMENT_SMART_DYNCREATE(CNewStairObject, CLowerLevelObject, "Stair", "Stairs", "Stair")

CNewStairObject::CNewStairObject() = default;

void CNewStairObject::SetStairDirection(std::int32_t direction)
{
    // The range test works because the directions are consecutive, 1 to 3. It comes before the
    // assignment, so a refused value leaves the old direction in place.
    if (direction < e_stairUp || direction > e_stairBoth)
        throw std::invalid_argument("CNewStairObject::SetStairDirection: direction " + std::to_string(direction));
    m_stairDirection = direction;
}

CStairProxyUp* CNewStairObject::GetProxyUp() const
{
    return m_stairDirection == e_stairDown ? nullptr : const_cast<CStairProxyUp*>(&m_proxyUp);
}

CStairProxyDown* CNewStairObject::GetProxyDown() const
{
    return m_stairDirection == e_stairUp ? nullptr : const_cast<CStairProxyDown*>(&m_proxyDown);
}

int CNewStairObject::GetProxyCount() const
{
    return (GetProxyUp() != nullptr ? 1 : 0) + (GetProxyDown() != nullptr ? 1 : 0);
}

CProxyObjectBase* CNewStairObject::GetProxyObject(int index) const
{
    // Index 0 is the first end present: a down-only stair gives its down end at 0 and null at 1,
    // while a two-way stair gives up at 0 and down at 1.
    if (index == 0) return GetProxyUp() != nullptr ? static_cast<CProxyObjectBase*>(GetProxyUp()) : GetProxyDown();
    if (index == 1 && GetProxyCount() == 2) return GetProxyDown();
    return nullptr;
}

CModelObject* CNewStairObject::GetUpperLevelObject() const
{
    // Unlike an escalator's partner, the upper level is handed out unconditionally.
    return const_cast<CNewStairUpperLevel*>(&m_upperLevel);
}

CNewStairObject* CNewStairObject::StairLowerFromGenericObject(CGenericObject* object)
{
    if (auto* stair = dynamic_cast<CNewStairObject*>(object)) return stair;
    if (auto* upper = dynamic_cast<CNewStairUpperLevel*>(object)) return upper->GetLowerLevelObject();
    if (auto* end = dynamic_cast<CStairProxyBase*>(object)) return end->GetAssociatedStair();
    return nullptr;
}

void CNewStairObject::SetPercentOfFollowers(bool primary, std::int32_t percent)
{
    // For a one-way stair with primary false there is no routing, and the call does nothing.
    if (CLinking* routing = GetLinking(primary)) routing->SetPercentOfFollowers(percent);
}

void CNewStairObject::SetPercentOfLeaders(bool primary, std::int32_t percent)
{
    if (CLinking* routing = GetLinking(primary)) routing->SetPercentOfLeaders(percent);
}

void CNewStairObject::EnumerateVisualElements(std::vector<Vantel::Visual::ElementKey>& keys) const
{
    keys.clear();
    if (GetProxyUp() != nullptr) keys.push_back(Vantel::Visual::e_stairUpEnd);
    if (GetProxyDown() != nullptr) keys.push_back(Vantel::Visual::e_stairDownEnd);
}

VISUAL* CNewStairObject::GetVisualElement(Vantel::Visual::ElementKey key)
{
    if (key == Vantel::Visual::e_stairUpEnd) return GetProxyUp() != nullptr ? &m_upEndVisual : nullptr;
    if (key == Vantel::Visual::e_stairDownEnd) return GetProxyDown() != nullptr ? &m_downEndVisual : nullptr;
    // The stair's own element can still be fetched here, though EnumerateVisualElements does not
    // list it.
    return CLowerLevelObject::GetVisualElement(key);
}

int CNewStairObject::GetVisualIconID(Vantel::Visual::ElementKey key) const
{
    // Chosen by key alone, whatever the direction.
    if (key == Vantel::Visual::e_stairUpEnd) return e_pictureStairUp;
    if (key == Vantel::Visual::e_stairDownEnd) return e_pictureStairDown;
    return CLowerLevelObject::GetVisualIconID(key);
}

CLinking* CNewStairObject::GetLinking(bool primary, int which)
{
    if (which != 0) return nullptr;
    if (primary) return CLowerLevelObject::GetLinking(true);
    // The secondary routing keeps its contents while the stair is one-way; it is just not
    // reachable through this method.
    return m_stairDirection == e_stairBoth ? &m_secondaryRouting : nullptr;
}

CLinking* CNewStairObject::GetLinkingFor(const CProxyObjectBase* proxy)
{
    // Needed before the comparisons: a down-only stair has a null up end, which a null proxy would
    // match.
    if (proxy == nullptr) return nullptr;
    if (proxy == GetProxyUp()) return GetLinking(true);
    // With direction 2 the down end leaves by the primary routing, with direction 3 by the
    // secondary.
    if (proxy == GetProxyDown()) return m_stairDirection == e_stairBoth ? GetLinking(false) : GetLinking(true);
    return nullptr;
}

CModelObject* CNewStairObject::EndFor(CModelObject* target, bool forDown)
{
    auto* stair = dynamic_cast<CNewStairObject*>(target);
    // A target that is no stair, null included, is returned unchanged.
    if (stair == nullptr) return target;
    CModelObject* end = forDown ? static_cast<CModelObject*>(stair->GetProxyDown()) : stair->GetProxyUp();
    // An up-only stair asked for its down end is returned itself, so a stair never turns into
    // null.
    return end != nullptr ? end : stair;
}

void CNewStairObject::AddFields(ObjectFieldList& fields)
{
    CLowerLevelObject::AddFields(fields);
    // Secondary routing and both filters are listed whatever the direction and flags say, so
    // settings not in use remain among the stair's values.
    fields.Add(classCNewStairObject, {{"StairDirection", &m_stairDirection},
                                      {"SecondaryRouting", &m_secondaryRouting},
                                      {"DistanceFactorUp", &m_distanceFactorUp},
                                      {"DistanceFactorDown", &m_distanceFactorDown},
                                      {"GroupEditDirectionBlocked", &m_groupEditDirectionBlocked},
                                      {"HasEntityFilter", &m_hasFilter},
                                      {"DirectionalFilter", &m_directionalFilter},
                                      {"FilterUp", &m_filterUp},
                                      {"FilterDown", &m_filterDown},
                                      {"UpwardFocalPoint", &m_upwardFocalPoint},
                                      {"DownwardFocalPoint", &m_downwardFocalPoint},
                                      {"UpperLevelNameStub", &m_upperLevelNameStub}});
}
