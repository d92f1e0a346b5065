#pragma once
// A stair between two levels, travelled up, down or both ways. Each way of travel has an end (a proxy) that links
// enter and leave by: the primary routing holds the links leaving the top after travelling up (or, for a stair
// travelled only down, those leaving the bottom), the secondary routing of a two-way stair those leaving the bottom.

#include "platform/kivora/CLowerLevelObject.h"
#include "platform/kivora/CModelTargetsValue.h"
#include "platform/kivora/CNewStairUpperLevel.h"
#include "platform/kivora/CStairProxyBase.h"
#include "platform/kivora/ObjectPicture.h"

#include <cstdint>
#include <vector>

class CNewStairObject : public CLowerLevelObject
{
    DECLARE_SMART_DYNCREATE(CNewStairObject)

public:
    enum StairDirection : std::int32_t
    {
        e_stairUp = 1,
        e_stairDown = 2,
        e_stairBoth = 3,
    };

    CNewStairObject();
    int GetLogicalId() const override { return e_pictureStair; }

    StairDirection GetStairDirection() const { return static_cast<StairDirection>(m_stairDirection); }
    // Anything but the three directions: std::invalid_argument.
    void SetStairDirection(std::int32_t direction);
    // The ends the direction has: up for up and both, down for down and both; null otherwise.
    CStairProxyUp* GetProxyUp() const;
    CStairProxyDown* GetProxyDown() const;
    // The ends the direction has, up first.
    int GetProxyCount() const override;
    CProxyObjectBase* GetProxyObject(int index) const override;
    CModelObject* GetUpperLevelObject() const override;
    // The stair an object stands for: the stair itself, its upper level or one of its ends; null for anything else.
    static CNewStairObject* StairLowerFromGenericObject(CGenericObject* object);
    // The stair is drawn as its ends, one element for each end its direction has (up first); its own element (key
    // 2) stays the whole stair's.
    void EnumerateVisualElements(std::vector<Vantel::Visual::ElementKey>& keys) const override;
    VISUAL* GetVisualElement(Vantel::Visual::ElementKey key) override;
    int GetVisualIconID(Vantel::Visual::ElementKey key) const override;
    CLinking* GetSecondaryRouting() { return &m_secondaryRouting; }
    // Primary: the primary routing; otherwise the secondary routing, which only a two-way stair has.
    CLinking* GetLinking(bool primary, int which = 0) override;
    // The routing whose links leave by the end the proxy stands for; null for another object's proxy or an end the
    // direction does not have.
    CLinking* GetLinkingFor(const CProxyObjectBase* proxy);
    using ILinkSource::GetLinkPropertyMode;
    // How the links of the primary routing are chosen; -1 when there is none.
    virtual int GetLinkPropertyMode() { return GetLinkPropertyMode(true); }
    bool HasSpecifyLinksEnabled() { return GetLinkPropertyMode() == CLinkRoutingProperties::e_specifyLinks; }
    // Percentages of a direction's routing: true the primary routing (upward links, or a one-way stair's only
    // links), false the secondary one; nothing where that routing does not exist.
    void SetPercentOfFollowers(bool primary, std::int32_t percent);
    void SetPercentOfLeaders(bool primary, std::int32_t percent);
    // A stair whose direction may not be changed while it is edited with others.
    bool IsGroupEditDirectionBlocked() const { return m_groupEditDirectionBlocked; }
    void SetGroupEditDirectionBlocked(bool blocked) { m_groupEditDirectionBlocked = blocked; }
    // Whether the stair carries an entity filter; with the directional flag it holds one per way of travel.
    bool HasFilter() const override { return m_hasFilter; }
    void SetHasFilter(bool hasFilter) { m_hasFilter = hasFilter; }
    // The filter of each way of travel while the stair carries a filter; null otherwise.
    virtual CModelTargets* GetFilterUp() { return m_hasFilter ? &m_filterUp.Get() : nullptr; }
    virtual CModelTargets* GetFilterDown() { return m_hasFilter ? &m_filterDown.Get() : nullptr; }

    // A link target as links to a stair reach it: the stair's end for the way of travel when it has that end.
    static CModelObject* EndFor(CModelObject* target, bool forDown);

    // Metres of walking one metre of the stair is worth, per way of travel.
    double m_distanceFactorUp = 1.0;
    double m_distanceFactorDown = 1.0;
    bool m_directionalFilter = false;
    // The name stub of the stair's upper level.
    CString m_upperLevelNameStub;
    // Focal-point navigation towards the stair, per way of travel.
    bool m_upwardFocalPoint = false;
    bool m_downwardFocalPoint = false;

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    std::int32_t m_stairDirection = e_stairBoth;
    bool m_groupEditDirectionBlocked = false;
    bool m_hasFilter = false;
    CModelTargetsValue m_filterUp;
    CModelTargetsValue m_filterDown;
    CLinking m_secondaryRouting;
    CStairProxyUp m_proxyUp{this};
    CStairProxyDown m_proxyDown{this};
    CNewStairUpperLevel m_upperLevel{this};
    VISUAL m_upEndVisual{"Stair Up"};
    VISUAL m_downEndVisual{"Stair Down"};
};
