#pragma once
// The routing of a node: how entities leaving it choose among its links (the method), the links, the entity-choice
// decision, the shares of leaders and followers and whether targets' availability counts. One value of its node's
// field list, whose parts are its settings and every link's values.

#include "platform/kivora/CLinkRoutingProperties.h"
#include "platform/kivora/CVantelUlvoLinkArray.h"
#include "platform/mfc/CString.h"
#include "platform/pellix/CompoundValue.h"

#include <cstdint>
#include <vector>

class CGenericObjectArray;
class CLinkInfo;
class CModelObject;
class CProxyObjectBase;
class Graph;

class CLinking : public CompoundValue
{
public:
    enum LinkMethod : std::int32_t
    {
        e_linkNone = 0,
        e_linkPercentage = 1,
        e_linkEntityType = 2,
        e_linkEntityChoice = 3,
        e_linkFinalDestination = 4,
        // 5 and 6 are older percentage methods; editors show and write them as percentage.
    };
    // The entity-choice decision methods.
    static constexpr std::int32_t FewestOccupants = 1;
    static constexpr std::int32_t ShortestDistance = 2;

    // One call of PostPropertySheetEditUpdateLinks, kept so its callers can be checked.
    struct EditUpdate
    {
        CModelObject* node;
        CProxyObjectBase* proxy;
        CVantelUlvoLinkArray links;
        Graph* graph;
        LinkMethod mode;
    };

    CLinking() = default;
    CLinking(const CLinking&) = default;
    CLinking& operator=(const CLinking&) = default;
    ~CLinking() override;

    const CString& GetDescription() const { return m_description; }
    void SetDescription(const CString& description) { m_description = description; }

    LinkMethod GetRouteMode() const { return static_cast<LinkMethod>(m_linkMethod); }
    void SetRouteMode(LinkMethod method) { m_linkMethod = method; }
    CVantelUlvoLinkArray& GetLinks() { return m_links; }
    const CVantelUlvoLinkArray& GetLinks() const { return m_links; }
    // 0..100; outside: std::invalid_argument.
    std::int32_t GetPercentOfLeaders() const { return m_percentOfLeaders; }
    void SetPercentOfLeaders(std::int32_t percent);
    std::int32_t GetPercentOfFollowers() const { return m_percentOfFollowers; }
    void SetPercentOfFollowers(std::int32_t percent);
    const CLinkRoutingProperties& GetLinkRoutingProperties() const { return m_linkProperties; }
    void SetLinkRoutingProperties(const CLinkRoutingProperties& properties) { m_linkProperties = properties; }

    void DeleteAllLinks() { m_links.RemoveAll(); }
    // Appends a link between the info's ends and answers its index, or -1 when no link is added: without a target, to
    // the node itself (or its own stair end), or when the routing already has a link to that target by the same
    // ends. The link's class follows the ends: from a stair, to a stair, both, or neither.
    INT_PTR AddLink(const CLinkInfo& info);
    // Removes the link to the info's target, whatever its stair ends; false when there is none.
    bool DeleteLink(const CLinkInfo& info);
    // The entity types of the list (nested arrays included) that links of this routing may be for; every one.
    void GetAvailableEntityTypes(const CGenericObjectArray& entityTypes, CGenericObjectArray& available) const;
    // The final destinations of the list (nested arrays included) that links of this routing may lead to: those not
    // already a link's target.
    void GetAvailableFinalDestinations(const CGenericObjectArray& possible, CGenericObjectArray& available) const;
    // After an editor wrote the routing: takes the method the editor shows, and the links of the end the proxy stands
    // for (all without one) become the editor's, each with its bar's share when a graph is given; a link to the node
    // itself is left out. Nodes edited together take their links this way. The calls are kept (GetEditUpdates).
    void PostPropertySheetEditUpdateLinks(CModelObject* node, CProxyObjectBase* proxy,
                                          const CVantelUlvoLinkArray& links, Graph* graph, LinkMethod mode);
    const std::vector<EditUpdate>& GetEditUpdates() const { return m_editUpdates.calls; }

    void AddParts(ObjectFieldList& parts) override;
    // Only the links refer to objects.
    void AddReferringParts(ObjectFieldList& parts) override;
    void Transfer(CVantelArchive& archive) override;
    void Assign(const CompoundValue& source) override;
    bool IsEqualTo(const CompoundValue& other) const override;
    // A plain link to no target.
    void AppendElement() override;
    // The links to the object go, and the object leaves the remaining links' lists.
    void RemoveElementsReferringTo(const GUID& identity) override;
    // Each setting all sources agree on, and copies of the links (target, ends and data) every source has.
    void AssignCommon(const std::vector<const CompoundValue*>& sources) override;

    // Read and written directly by the editors: 1 fewest occupants, 2 shortest distance.
    std::int32_t m_entityChoiceMethod = ShortestDistance;
    bool m_useTargetAvailability = false;

private:
    // The calls are what happened to this routing, not one of its values: a copy starts without them.
    struct EditUpdateLog
    {
        EditUpdateLog() = default;
        EditUpdateLog(const EditUpdateLog&) {}
        EditUpdateLog& operator=(const EditUpdateLog&) { return *this; }

        std::vector<EditUpdate> calls;
    };

    // The settings, the links left out.
    void AddSettings(ObjectFieldList& parts);
    // Each setting by name and value, in the order of the file: AddSettings and Transfer both name them here, so a
    // routing read from a file needs no list of its settings.
    template <class Visit> void ForEachSetting(Visit&& visit)
    {
        visit("Description", m_description);
        visit("Method", m_linkMethod);
        visit("EntityChoiceMethod", m_entityChoiceMethod);
        visit("UseTargetAvailability", m_useTargetAvailability);
        visit("PercentOfLeaders", m_percentOfLeaders);
        visit("PercentOfFollowers", m_percentOfFollowers);
        visit("LinkPropertyMode", m_linkProperties.LinkPropertyMode);
    }

    CString m_description;
    std::int32_t m_linkMethod = e_linkNone;
    CVantelUlvoLinkArray m_links;
    std::int32_t m_percentOfLeaders = 0;
    std::int32_t m_percentOfFollowers = 0;
    CLinkRoutingProperties m_linkProperties;
    EditUpdateLog m_editUpdates;
};
