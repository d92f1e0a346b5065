/*
 * Loads a CLinking into a private working copy, presents it as bars and list rows, and writes it
 * back. TransNode is the entry for both directions: LoadInto copies and sorts the links, drops
 * those of another stair end and builds the display, and StoreInto empties the given routing and
 * refills it. Bars and links are matched only by position, counting the shown links in working
 * order, so the graph must be rebuilt after the links change. Percentages dragged on the graph
 * live in the bars until a store or UpdateLinkPercentagesFromGraph copies them into links.
 */
#include "routing/Route_Type_Dialog.h"

#include "platform/kivora/CEntityTypeLink.h"
#include "platform/kivora/CFinalDestinationLink.h"
#include "platform/kivora/CImportPendingBase.h"
#include "platform/kivora/CLinkFromToStair.h"
#include "platform/kivora/CLinkInfo.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CNewStairUpperLevel.h"
#include "platform/kivora/CProxyObjectBase.h"
#include "platform/kivora/CQueueGroup.h"
#include "platform/kivora/ILinkSource.h"

namespace {

using Vantel::UI::Kivora::ILinkSource;

// Both colours have equal red, green and blue parts, so the byte order of COLORREF makes no
// difference to them.
constexpr COLORREF PlaceholderBarColour = 0x808080;
constexpr COLORREF BarColour = 0xFFFFFF;

// The stair ends a link names: which end of its source it leaves by, and which way it enters a stair.
struct StairEnds
{
    bool fromTop = false;
    bool forDown = false;
};

StairEnds EndsOf(const CVantelUlvoLink& link)
{
    // The type with both ends is tested first, so that such a link yields both flags; either
    // single-ended case below fills in only one and leaves the other false.
    if (const auto* both = dynamic_cast<const CLinkFromToStair*>(&link))
        return {both->IsLinkFromStairTop(), both->IsLinkForStairsDown()};
    if (const auto* to = dynamic_cast<const CLinkToStair*>(&link)) return {false, to->IsLinkForStairsDown()};
    if (const auto* from = dynamic_cast<const CLinkFromStair*>(&link)) return {from->IsLinkFromStairTop(), false};
    return {};
}

// The object a link reaches as the routing names it: a stair end or a stair's upper level stand for the stair.
CModelObject* NodeReached(CModelObject* target)
{
    // The proxy is resolved before the upper-level test, so an end that represents an upper level
    // also leads on to the lower-level object. A null target passes through both steps as null.
    if (target != nullptr && target->IsProxy()) target = static_cast<CProxyObjectBase*>(target)->GetProxyRepresentee();
    if (auto* upper = dynamic_cast<CNewStairUpperLevel*>(target)) target = upper->GetLowerLevelObject();
    return target;
}

CString DescriptionOf(const CGenericObject* object)
{
    return object != nullptr ? object->GetDescription() : CString();
}

// One row per object of the link's list, or one with an empty first text when the list is empty.
template <class Row, class List>
void AddRows(std::vector<std::unique_ptr<Row>>& rows, void (Row::*setFirst)(const CString&), const List& list,
             const CString& targetName, CModelObject* target)
{
    // The setter for the first text comes in as a member pointer because the two row classes name
    // theirs differently, while the target name and target are set alike on both.
    const auto add = [&](const CString& first) {
        auto row = std::make_unique<Row>();
        (row.get()->*setFirst)(first);
        row->SetLinkString(targetName);
        row->SetLinkTarget(target);
        rows.push_back(std::move(row));
    };
    for (std::size_t i = 0; i < list.GetSize(); ++i)
        add(DescriptionOf(list.GetAt(i)));
    if (list.GetSize() == 0) add(CString());
}

} // namespace

// Any usage other than e_nodeLinks takes the final-destinations template.
Route_Type_Dialog::Route_Type_Dialog(UsageMode usage, CEntityTypeProvider* provider, bool* entityTypeSource)
    : CDialog(usage == e_nodeLinks ? NodeLinksTemplate : FinalDestinationsTemplate), m_entityTypeProvider(provider),
      m_entityTypeSource(entityTypeSource), m_usageMode(usage)
{
}

Route_Type_Dialog::~Route_Type_Dialog()
{
    // The database array only refers to the objects.
    m_databaseArray.RemoveAll();
}

void Route_Type_Dialog::TransNode(int direction, CLinking* routing, CModelObject* node, CProxyObjectBase* proxy,
                                  CGenericObjectArray* objects, bool primary)
{
    // A missing routing or node ends the transfer silently, with neither side changed.
    if (routing == nullptr || node == nullptr) return;
    // A stair's links are always edited per end.
    if (node->GetProxyCount() != 0 && proxy == nullptr) return;
    // Must precede the load, since LoadInto reads this flag when it picks the method index.
    if (m_restrictionMode == e_entityChoiceOnly) m_routeByEntityChoiceOnly = true;
    if (direction == 0)
        LoadInto(*routing, node, proxy, objects, primary);
    else
        StoreInto(*routing);
}

void Route_Type_Dialog::LoadInto(CLinking& routing, CModelObject* node, CProxyObjectBase* proxy,
                                 CGenericObjectArray* objects, bool primary)
{
    m_editedNode = node;
    m_proxy = proxy;
    // Null for a node that is no stair; StoreInto uses that to tell whether links leave from a
    // stair.
    m_editedStair = dynamic_cast<CNewStairObject*>(node);
    // Copying routing from another node loads the working routing into itself.
    if (&routing != &m_workingRouting) m_workingRouting = routing;
    m_useTargetAvailability = routing.m_useTargetAvailability ? 1 : 0;
    // Sorts the working copy before the bars and rows are built, because they take their order
    // from it.
    m_workingRouting.GetLinks().Sortage();

    m_editedObjects.RemoveAll();
    if (objects != nullptr && objects->GetSize() > 0) {
        m_editedObjects.AddArray(*objects);
        CompareUseTargetAvailability(*objects, primary);
    } else {
        m_editedObjects.Add(node);
    }

    if (proxy != nullptr) {
        CVantelUlvoLinkArray& links = m_workingRouting.GetLinks();
        // Runs from the end so that removing a link does not shift those still to be looked at.
        for (INT_PTR i = links.GetSize() - 1; i >= 0; --i)
            if (!proxy->IsLinkFromRelevant(links.GetAt(i))) links.Remove(i);
    }
    InitialiseGraphAndEntityLinks();

    // With entity choice forced, the stored mode is ignored and the editor starts on that method
    // whatever the routing held.
    m_methodIndex = m_routeByEntityChoiceOnly ? MethodEntityChoice : MethodIndexFor(routing.GetRouteMode());
    m_decisionRadio =
        routing.m_entityChoiceMethod == CLinking::FewestOccupants ? DecisionFewestOccupants : DecisionShortestDistance;
    const auto* source = dynamic_cast<const ILinkSource*>(node);
    m_entityChoiceAllowed = source != nullptr && source->MayRouteByEntityChoice();
    m_percentLeaders = routing.GetPercentOfLeaders();
    m_percentFollowers = routing.GetPercentOfFollowers();
    // Only the caption depends on the node: for a queue group the second choice is still stored as
    // FewestOccupants.
    m_secondDecisionCaption =
        dynamic_cast<const CQueueGroup*>(node) != nullptr ? CString("Shortest queue") : CString("Fewest occupants");
    // A created editor shows the values themselves at its host's next exchange to the controls.
    UpdateInterface();
}

void Route_Type_Dialog::CompareUseTargetAvailability(const CGenericObjectArray& objects, bool primary)
{
    // An element without the routing compared (not a link source, or no second routing) differs from the rest.
    const auto routingOf = [primary](CGenericObject* object) -> const CLinking* {
        auto* source = dynamic_cast<ILinkSource*>(object);
        return source != nullptr ? source->GetLinking(primary) : nullptr;
    };
    // Needs at least one element, which LoadInto checks before calling. If the first has no
    // routing, the reference is false and the loop marks a difference at that same element.
    const CLinking* first = routingOf(objects.ElementAt(0));
    const bool reference = first != nullptr && first->m_useTargetAvailability;
    for (CGenericObject* object : objects) {
        const CLinking* linking = routingOf(object);
        if (linking == nullptr || linking->m_useTargetAvailability != reference) m_useTargetAvailabilityDiffers = true;
    }
}

void Route_Type_Dialog::StoreInto(CLinking& routing) const
{
    // The routing is emptied and then filled from the shown links alone, so with a proxy it ends
    // up with just that end's links.
    routing.DeleteAllLinks();
    routing.SetRouteMode(GetRoutingMode());
    routing.m_useTargetAvailability = m_useTargetAvailability != 0;
    routing.m_entityChoiceMethod =
        m_decisionRadio == DecisionFewestOccupants ? CLinking::FewestOccupants : CLinking::ShortestDistance;

    const Graph& bars = m_percentageGraph.m_graph;
    const bool fromStair = m_editedStair != nullptr;
    const bool fromTogether = fromStair && !m_editedStair->IsSpatiallySeparate();
    // Counts shown links only, in the order InitialiseGraphAndEntityLinks used to draw the bars.
    int bar = 0;
    for (const CVantelUlvoLink& link : m_workingRouting.GetLinks()) {
        if (!IsShown(link)) continue;
        CLinkInfo info;
        info.SetFromInfo(m_editedNode, fromStair, fromTogether, EndsOf(link).fromTop);
        SetToInfoFor(info, link);
        // The info settles only the two ends of the link. A negative index means the routing
        // refused it.
        const INT_PTR index = routing.AddLink(info);
        // The bar goes with the link it was drawn for, so a link the routing refuses takes no other link's share.
        if (index >= 0) {
            CVantelUlvoLink& added = routing.GetLinks().GetAt(index);
            // The assignment brings over the rest of the link's data, its old percentage included,
            // so the bar's value has to be set after it.
            added = link;
            if (bar < bars.m_count) added.SetPercentage(bars.GetEntry(bar));
        }
        // Advances for a refused link too: with bars 50, 30 and 20 and the second link refused,
        // the third still gets 20.
        ++bar;
    }
    routing.SetPercentOfLeaders(m_percentLeaders);
    routing.SetPercentOfFollowers(m_percentFollowers);
}

void Route_Type_Dialog::SetToInfoFor(CLinkInfo& info, const CVantelUlvoLink& link)
{
    // Only a stair replaces the link's own target; for anything else the unresolved target is
    // passed on.
    auto* toStair = dynamic_cast<CNewStairObject*>(NodeReached(link.Link()));
    info.SetToInfo(toStair != nullptr ? toStair : link.Link(), toStair != nullptr,
                   toStair != nullptr && !toStair->IsSpatiallySeparate(), EndsOf(link).forDown);
}

CLinking::LinkMethod Route_Type_Dialog::GetRoutingMode() const
{
    switch (m_methodIndex) {
    case MethodPercentage:
        return CLinking::e_linkPercentage;
    case MethodEntityType:
        return CLinking::e_linkEntityType;
    case MethodEntityChoice:
        return CLinking::e_linkEntityChoice;
    case MethodFinalDestination:
        return CLinking::e_linkFinalDestination;
    // NoMethod ends up here, so an editor with no method chosen stores e_linkNone.
    default:
        return CLinking::e_linkNone;
    }
}

void Route_Type_Dialog::SetRoutingMode(CLinking::LinkMethod method)
{
    m_methodIndex = MethodIndexFor(method);
}

std::int32_t Route_Type_Dialog::MethodIndexFor(std::int32_t method)
{
    switch (method) {
    case CLinking::e_linkPercentage:
    // Modes 5 and 6 share the percentage index, so a routing loaded with mode 5 is stored back as
    // e_linkPercentage.
    case 5:
    case 6:
        return MethodPercentage;
    case CLinking::e_linkEntityType:
        return MethodEntityType;
    case CLinking::e_linkEntityChoice:
        return MethodEntityChoice;
    case CLinking::e_linkFinalDestination:
        return MethodFinalDestination;
    default:
        return NoMethod;
    }
}

void Route_Type_Dialog::UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties)
{
    m_workingRouting.SetLinkRoutingProperties(properties);
}

bool Route_Type_Dialog::IsShown(const CVantelUlvoLink& link) const
{
    return m_proxy == nullptr || m_proxy->IsLinkFromRelevant(link);
}

void Route_Type_Dialog::InitialiseGraphAndEntityLinks()
{
    // The graph is created with a fixed number of bars, so the shown links are counted before any
    // bar is filled.
    int shown = 0;
    for (const CVantelUlvoLink& link : m_workingRouting.GetLinks())
        if (IsShown(link)) ++shown;

    Graph& bars = m_percentageGraph.m_graph;
    bars.Release();
    bars.CreateGraph(3, Graph::ColourPerBar, shown, 0, 100);
    m_percentageGraph.m_fontHeight = 14;
    m_percentageGraph.m_barThickness = 20;
    m_percentageGraph.m_dragFromBarOnly = 1;
    m_percentageGraph.m_targetTotal = 100;
    m_percentageGraph.m_horizontal = 1;
    m_percentageGraph.m_showIndexLabels = 1;
    m_percentageGraph.m_indexLabels.SetSize(shown);

    // This also runs on later rebuilds, where rows left over would be listed twice.
    m_entityTypeRows.clear();
    m_finalDestinationRows.clear();
    m_targetRows.RemoveAll();

    int bar = 0;
    for (const CVantelUlvoLink& link : m_workingRouting.GetLinks()) {
        if (!IsShown(link)) continue;
        CModelObject* target = link.Link();
        const CString targetName = DescriptionOf(target);
        bars.SetEntry(bar, link.GetPercentage());
        m_percentageGraph.m_indexLabels.SetAt(bar, targetName);
        bars.m_colours.at(static_cast<std::size_t>(bar)) =
            dynamic_cast<const CImportPendingBase*>(target) != nullptr ? PlaceholderBarColour : BarColour;

        // A link with two entity types and no final destinations adds two rows here and one with
        // an empty first text below.
        AddRows(m_entityTypeRows, &CEntityTypeLink::SetEntityTypeString, link.GetEntityTypes(), targetName, target);
        AddRows(m_finalDestinationRows, &CFinalDestinationLink::SetFinalDestinationString, link.GetFinalDestinations(),
                targetName, target);
        // A link without a target still has a bar and rows. If the second of three links has none,
        // there are three bars but two target rows, so the two indexes cannot be exchanged.
        if (target != nullptr) m_targetRows.Add(target);
        ++bar;
    }
    FillTargetList();
}

void Route_Type_Dialog::UpdateLinkPercentagesFromGraph()
{
    const Graph& bars = m_percentageGraph.m_graph;
    int bar = 0;
    for (CVantelUlvoLink& link : m_workingRouting.GetLinks()) {
        // A link beyond the last bar keeps its own percentage: with three bars and a fourth link
        // just added, only the first three are updated. Call this before the graph is rebuilt,
        // which releases the dragged values.
        if (bar < bars.m_count) link.SetPercentage(bars.GetEntry(bar));
        ++bar;
    }
}
