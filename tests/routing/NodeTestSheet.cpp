/*
 * Moves routing data between node objects and the sheet's pages, for one node or for a group. Each
 * transfer handles the links first, then the condition, the availability and, if the sheet was
 * built for them, the target parameters. The direction argument decides which side is written:
 * e_objectIntoPages loads the pages, another value stores into the nodes.
 */
#include "tests/routing/NodeTestSheet.h"

#include "platform/kivora/CAvailabilityManager.h"
#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/ILinkSource.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "routing/AvailabilityPagesTransfer.h"
#include "routing/NodeRoutingTransfer.h"

namespace KivoraTest {

NodeTestSheet::NodeTestSheet(Pages, bool targetParameters)
    : m_linksPage(Route_Type_Dialog::e_nodeLinks, nullptr, nullptr), m_targetParameters(targetParameters)
{
    AddPage(&m_linksPage);
    AddPage(&m_conditionPage);
    AddPage(&m_availabilityPage);
    if (m_targetParameters) AddPage(&m_targetPage);
}

CPropertyPage* NodeTestSheet::GetPropertyPage(PageIndex index)
{
    if (index == e_links) return &m_linksPage;
    if (index == e_conditions) return &m_conditionPage;
    if (index == e_availability) return &m_availabilityPage;
    // Without target parameters the page was not added, so its index answers null.
    if (index == e_targetParameters && m_targetParameters) return &m_targetPage;
    return nullptr;
}

int NodeTestSheet::TransObjectData(CGenericObject* object, int direction)
{
    auto* node = dynamic_cast<CModelObject*>(object);
    auto* source = dynamic_cast<Vantel::UI::Kivora::ILinkSource*>(object);
    // Zero means nothing was moved: the object is null, no model object or no link source.
    if (node == nullptr || source == nullptr) return 0;
    NodeRoutingTransfer::Exchange(m_linksPage.GetLinkControl(), GetDocument(), source->GetLinking(true), node, nullptr,
                                  direction == e_objectIntoPages);
    TransNodeSettings(*node, direction);
    return 1;
}

void NodeTestSheet::TransNodeSettings(CModelObject& node, int direction)
{
    const bool intoPages = direction == e_objectIntoPages;
    // The condition counts only while the availability uses it.
    if (intoPages) EnablePage(&m_conditionPage, node.GetAvailabilityManager()->m_usesCondition);
    AvailabilityPagesTransfer::Exchange(*this, m_availabilityPage, m_conditionPage, node, direction);
    auto* target = dynamic_cast<CDestinationNode*>(&node);
    // A sheet built with the target page can still hold a node that is no destination; its page is
    // then left as it is.
    if (!m_targetParameters || target == nullptr) return;
    if (intoPages)
        m_targetPage.SetUseFocalPointNavigation(target->GetUseFocalPointNavigation());
    else
        target->SetUseFocalPointNavigation(m_targetPage.GetUseFocalPointNavigation());
}

void NodeTestSheet::TransNodeSettingsArray(CGenericObjectArray* objects, int direction)
{
    if (direction == e_objectIntoPages) {
        // One node using the condition is enough: false, true, false enables the page for the
        // whole group.
        bool anyUses = false;
        for (CGenericObject* object : *objects)
            if (auto* node = dynamic_cast<CModelObject*>(object))
                anyUses = anyUses || node->GetAvailabilityManager()->m_usesCondition;
        EnablePage(&m_conditionPage, anyUses);
    }
    AvailabilityPagesTransfer::ExchangeGroup(*this, m_availabilityPage, m_conditionPage, objects, direction);
    if (!m_targetParameters) return;
    TransPagesArrayData(objects, direction, m_targetPage);
}

int NodeTestSheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    if (objects == nullptr || objects->GetSize() == 0) return 0;
    Route_Type_Dialog& editor = m_linksPage.GetLinkControl();
    if (direction == e_objectIntoPages) {
        // The shared values live in a clone of the first node, which m_common owns, and a new load
        // replaces the clone of an earlier one.
        m_common.reset(objects->ElementAt(0)->Clone());
        if (auto* common = dynamic_cast<CModelObject*>(m_common.get()))
            NodeRoutingTransfer::LoadGroup(editor, GetDocument(), *objects, *common);
    } else {
        // Storing goes to the nodes themselves and does not touch m_common.
        NodeRoutingTransfer::StoreGroup(editor, *objects);
    }
    TransNodeSettingsArray(objects, direction);
    return 1;
}

} // namespace KivoraTest
