/*
 * Moves routing between nodes and the routing editor, for one node or for several edited together.
 * A load sets the document, runs TransNode with direction 0 and refreshes the editor if its window
 * exists; a single-node store runs TransNode with direction 1 and posts the edit if the links
 * changed. A group load first reduces a common node's routing to what the nodes agree on, while a
 * group store bypasses TransNode and applies changed settings node by node. Both stores end with
 * WriteLinksCopiedTo. No state is kept here: the editor carries it from load to store.
 */
#include "routing/NodeRoutingTransfer.h"

#include "platform/kivora/CLinkRoutingProperties.h"
#include "platform/kivora/CLinking.h"
#include "platform/kivora/CModelObject.h"
#include "platform/kivora/ILinkSource.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "routing/Route_Type_Dialog.h"

namespace {

using Vantel::UI::Kivora::ILinkSource;

CLinking* RoutingOf(CGenericObject* object, bool primary)
{
    // The cast gives null for a null object as well as for one that is no link source, so callers
    // need only test the result.
    auto* source = dynamic_cast<ILinkSource*>(object);
    return source != nullptr ? source->GetLinking(primary) : nullptr;
}

} // namespace

void NodeRoutingTransfer::Load(Route_Type_Dialog& editor, CKivUIDataFactory* document, CLinking* routing,
                               CModelObject* node, CProxyObjectBase* proxy, CGenericObjectArray* group)
{
    editor.SetDocument(document);
    editor.TransNode(0, routing, node, proxy, group, true);
    ShowLoaded(editor);
}

void NodeRoutingTransfer::Store(Route_Type_Dialog& editor, CKivUIDataFactory* document, CLinking* routing,
                                CModelObject* node, CProxyObjectBase* proxy)
{
    editor.SetDocument(document);
    editor.TransNode(1, routing, node, proxy, nullptr, true);
    // TransNode has already written the working copy into the routing here; the post follows only
    // for changed links or bars, not for an edit of leaders or followers alone.
    if (routing != nullptr && LinksChanged(editor)) PostEdit(editor, *routing, node, proxy);
    editor.WriteLinksCopiedTo();
}

void NodeRoutingTransfer::LoadGroup(Route_Type_Dialog& editor, CKivUIDataFactory* document, CGenericObjectArray& nodes,
                                    CModelObject& common, bool primary, CProxyObjectBase* proxy)
{
    CLinking* shared = RoutingOf(&common, primary);
    if (shared == nullptr) return;
    // What one node does not share with the rest is shown as nothing chosen.
    for (CGenericObject* node : nodes) {
        const CLinking* routing = RoutingOf(node, primary);
        if (routing == nullptr) continue;
        // Works on a copy, so the node's own routing stays as it is. The settings that are not
        // links are overwritten with the shared ones, so that a difference in them alone does not
        // clear the shared links.
        CLinking linksOnly = *routing;
        linksOnly.SetPercentOfLeaders(shared->GetPercentOfLeaders());
        linksOnly.SetPercentOfFollowers(shared->GetPercentOfFollowers());
        linksOnly.m_entityChoiceMethod = shared->m_entityChoiceMethod;
        linksOnly.m_useTargetAvailability = shared->m_useTargetAvailability;
        linksOnly.SetLinkRoutingProperties(shared->GetLinkRoutingProperties());
        linksOnly.SetDescription(shared->GetDescription());
        if (!linksOnly.IsEqualTo(*shared)) {
            shared->DeleteAllLinks();
            shared->SetRouteMode(CLinking::e_linkNone);
        }
        // A percentage the nodes disagree on becomes 0 and stays 0, as nothing here sets another
        // value: with 20 shared, a node at 30 makes it 0, and a later node at 20 leaves it at 0.
        if (routing->GetPercentOfLeaders() != shared->GetPercentOfLeaders()) shared->SetPercentOfLeaders(0);
        if (routing->GetPercentOfFollowers() != shared->GetPercentOfFollowers()) shared->SetPercentOfFollowers(0);
        if (routing->m_entityChoiceMethod != shared->m_entityChoiceMethod)
            shared->m_entityChoiceMethod = CLinking::ShortestDistance;
    }
    editor.SetDocument(document);
    // Passing the nodes and primary lets the editor compare the target-availability setting across
    // them, which the loop above leaves alone.
    editor.TransNode(0, shared, &common, proxy, &nodes, primary);
    ShowLoaded(editor);
}

void NodeRoutingTransfer::Exchange(Route_Type_Dialog& editor, CKivUIDataFactory* document, CLinking* routing,
                                   CModelObject* node, CProxyObjectBase* proxy, bool intoPages)
{
    if (intoPages)
        Load(editor, document, routing, node, proxy);
    else
        Store(editor, document, routing, node, proxy);
}

void NodeRoutingTransfer::StoreGroup(Route_Type_Dialog& editor, CGenericObjectArray& nodes)
{
    for (CGenericObject* object : nodes) {
        CLinking* routing = RoutingOf(object, true);
        auto* node = dynamic_cast<CModelObject*>(object);
        // A group may hold objects without a primary routing or that are no model objects; these
        // are passed over and the rest still stored.
        if (routing == nullptr || node == nullptr) continue;
        StoreChanged(editor, *routing, node, nullptr,
                     routing->GetLinkRoutingProperties().LinkPropertyMode == CLinkRoutingProperties::e_specifyLinks);
    }
    editor.WriteLinksCopiedTo();
}

void NodeRoutingTransfer::StoreChanged(Route_Type_Dialog& editor, CLinking& routing, CModelObject* node,
                                       CProxyObjectBase* proxy, bool writeLinks, bool targetAvailability)
{
    if (writeLinks && LinksChanged(editor)) PostEdit(editor, routing, node, proxy);
    // Each value has its own changed flag, so editing only the leaders leaves every node's own
    // followers percentage in place.
    if (editor.HasPercentFollowersChanged()) routing.SetPercentOfFollowers(editor.GetPercentFollowers());
    if (editor.HasPercentLeadersChanged()) routing.SetPercentOfLeaders(editor.GetPercentLeaders());
    if (editor.EntityChoiceMethodHasChanged())
        routing.m_entityChoiceMethod = editor.GetDecisionMethod() == Route_Type_Dialog::DecisionFewestOccupants
                                           ? CLinking::FewestOccupants
                                           : CLinking::ShortestDistance;
    // While the nodes are marked as differing, the editor's single value stands for none of them
    // and is not written.
    if (targetAvailability && editor.HasUseTargetAvailabilityChanged() && !editor.DoesUseTargetAvailabilityDiffer())
        routing.m_useTargetAvailability = editor.GetUseTargetAvailability();
}

void NodeRoutingTransfer::ShowLoaded(Route_Type_Dialog& editor)
{
    if (editor.GetSafeHwnd() == nullptr) return;
    editor.UpdateData(FALSE);
    editor.DoEnableDisable();
    editor.UpdateInterface();
}

bool NodeRoutingTransfer::LinksChanged(Route_Type_Dialog& editor)
{
    return editor.RoutingHasChanged() || editor.GetPercentageGraph().m_modified;
}

void NodeRoutingTransfer::PostEdit(Route_Type_Dialog& editor, CLinking& routing, CModelObject* node,
                                   CProxyObjectBase* proxy)
{
    // A group store gets here without TransNode having filled the routing, so the working links,
    // the bars and the method are handed over as arguments.
    routing.PostPropertySheetEditUpdateLinks(node, proxy, editor.GetWorkingRouting().GetLinks(),
                                             &editor.GetPercentageGraph().m_graph, editor.GetRoutingMode());
}
