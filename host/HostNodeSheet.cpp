/*
 * Moves a node's routing, availability, condition and target setting between the model and the
 * sheet's pages, for one node or several. Each transfer method handles the routing first, through
 * NodeRoutingTransfer, and then the remaining settings through a helper of its own. The
 * availability decides on loading whether the condition page is enabled, so it is handled before
 * the condition.
 */
#include "host/HostNodeSheet.h"

#include "platform/kivora/CAvailabilityManager.h"
#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/ILinkSource.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "routing/NodeRoutingTransfer.h"

namespace KivoraHost {

HostNodeSheet::HostNodeSheet(Pages, bool targetParameters, CPropertyPage* firstPage)
    : m_firstPage(firstPage), m_linksPage(Route_Type_Dialog::e_nodeLinks, nullptr, nullptr),
      m_targetParameters(targetParameters)
{
    // The page belongs to the caller and has to outlive the sheet; adding it first makes it the
    // first tab.
    if (m_firstPage != nullptr) AddPage(m_firstPage);
    AddPage(&m_linksPage);
    AddPage(&m_conditionPage);
    AddPage(&m_availabilityPage);
    if (m_targetParameters) AddPage(&m_targetPage);
}

CPropertyPage* HostNodeSheet::GetPropertyPage(PageIndex index)
{
    // A first page is not found here: a derived sheet that supplies one answers for it, as the
    // stair sheet does for e_main.
    if (index == e_links) return &m_linksPage;
    if (index == e_conditions) return &m_conditionPage;
    if (index == e_availability) return &m_availabilityPage;
    if (index == e_targetParameters && m_targetParameters) return &m_targetPage;
    return nullptr;
}

int HostNodeSheet::TransObjectData(CGenericObject* object, int direction)
{
    auto* node = dynamic_cast<CModelObject*>(object);
    auto* source = dynamic_cast<Vantel::UI::Kivora::ILinkSource*>(object);
    // Needs both faces of the object, the model object for its settings and the link source for
    // its routing; with either missing nothing is transferred.
    if (node == nullptr || source == nullptr) return 0;
    TransRouting(m_linksPage, source->GetLinking(true), node, nullptr, direction);
    TransNodeSettings(*node, direction);
    return 1;
}

void HostNodeSheet::TransNodeSettings(CModelObject& node, int direction)
{
    const bool intoPages = direction == e_objectIntoPages;
    CAvailabilityManager& manager = *node.GetAvailabilityManager();
    m_availabilityPage.TransObjectData(&manager, PageTransferDirection(direction));
    // The condition counts only while the availability uses it.
    if (intoPages) EnablePage(&m_conditionPage, manager.m_usesCondition);
    if (TransfersConditionPage(&m_conditionPage, direction))
        m_conditionPage.TransObjectData(&manager.GetCondition(), direction);
    // A node that is no destination node leaves the target page alone, even in a sheet that shows
    // it.
    auto* target = dynamic_cast<CDestinationNode*>(&node);
    if (!m_targetParameters || target == nullptr) return;
    if (intoPages)
        m_targetPage.SetUseFocalPointNavigation(target->GetUseFocalPointNavigation());
    else
        target->SetUseFocalPointNavigation(m_targetPage.GetUseFocalPointNavigation());
}

void HostNodeSheet::TransNodeSettingsArray(CGenericObjectArray* objects, int direction)
{
    const bool intoPages = direction == e_objectIntoPages;
    m_availabilityPage.SetGroupEdit(true);
    m_availabilityPage.TransObjectArrayData(objects, PageTransferDirection(direction));
    // One node using its condition is enough: false, true, false enables the page for all three.
    if (intoPages) {
        bool anyUses = false;
        for (CGenericObject* object : *objects)
            if (auto* node = dynamic_cast<CModelObject*>(object))
                anyUses = anyUses || node->GetAvailabilityManager()->m_usesCondition;
        EnablePage(&m_conditionPage, anyUses);
    }
    if (TransfersConditionPage(&m_conditionPage, direction)) m_conditionPage.TransObjectArrayData(objects, direction);
    if (!m_targetParameters) return;
    m_targetPage.SetGroupEdit(true);
    m_targetPage.TransObjectArrayData(objects, PageTransferDirection(direction));
}

void HostNodeSheet::TransRouting(CLinkingPropertyPage& page, CLinking* routing, CModelObject* node,
                                 CProxyObjectBase* proxy, int direction)
{
    NodeRoutingTransfer::Exchange(page.GetLinkControl(), GetDocument(), routing, node, proxy,
                                  direction == e_objectIntoPages);
}

int HostNodeSheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    // The first element is cloned below, so an empty group ends here like a null one.
    if (objects == nullptr || objects->GetSize() == 0) return 0;
    Route_Type_Dialog& editor = m_linksPage.GetLinkControl();
    if (direction == e_objectIntoPages) {
        // The group is loaded through a clone of the first node, so no node of the group serves as
        // the holder of the shared values. A store goes straight to the nodes and does not use the
        // clone.
        m_common.reset(objects->ElementAt(0)->Clone());
        if (auto* common = dynamic_cast<CModelObject*>(m_common.get()))
            NodeRoutingTransfer::LoadGroup(editor, GetDocument(), *objects, *common);
    } else {
        NodeRoutingTransfer::StoreGroup(editor, *objects);
    }
    TransNodeSettingsArray(objects, direction);
    return 1;
}

} // namespace KivoraHost
