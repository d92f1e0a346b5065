#include "host/HostNodeSheet.h"

#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/Direction_Modifier.h"
#include "platform/kivora/ILinkSource.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "routing/NodeRoutingTransfer.h"

namespace KivoraHost {

HostNodeSheet::HostNodeSheet(Pages pages)
    : m_pages(pages), m_linksPage(Route_Type_Dialog::e_nodeLinks, nullptr, nullptr),
      m_secondPage(pages == Pages::LinksAndFinalDestinations ? Route_Type_Dialog::e_finalDestinationPage
                                                             : Route_Type_Dialog::e_nodeLinks,
                   nullptr, nullptr)
{
    AddPage(&m_linksPage);
    if (m_pages == Pages::PerStairEnd) {
        m_linksPage.m_psp.pszTitle = "Links Up";
        m_secondPage.m_psp.pszTitle = "Links Down";
    }
    if (m_pages != Pages::Links) AddPage(&m_secondPage);
}

CPropertyPage* HostNodeSheet::GetPropertyPage(PageIndex index)
{
    if (index == e_links) return &m_linksPage;
    if (index == e_finalDestinations && m_pages == Pages::LinksAndFinalDestinations) return &m_secondPage;
    return nullptr;
}

int HostNodeSheet::TransObjectData(CGenericObject* object, int direction)
{
    if (auto* stair = dynamic_cast<CNewStairObject*>(object); stair != nullptr && m_pages == Pages::PerStairEnd) {
        TransStairEnd(m_linksPage, *stair, true, direction);
        TransStairEnd(m_secondPage, *stair, false, direction);
        // A stair travelled only down opens on its one end.
        if (direction == e_objectIntoPages && stair->GetProxyUp() == nullptr) m_psh.nStartPage = 1;
        return 1;
    }
    auto* node = dynamic_cast<CModelObject*>(object);
    auto* source = dynamic_cast<Vantel::UI::Kivora::ILinkSource*>(object);
    if (node == nullptr || source == nullptr) return 0;
    TransRouting(m_linksPage, source->GetLinking(true), node, nullptr, direction);
    if (auto* modifier = dynamic_cast<Direction_Modifier*>(object);
        modifier != nullptr && m_pages == Pages::LinksAndFinalDestinations) {
        if (direction == e_objectIntoPages) EnablePage(&m_secondPage, modifier->m_changeFinalDestination);
        if (direction == e_objectIntoPages || IsPageEnabled(&m_secondPage))
            TransRouting(m_secondPage, modifier->GetFinalDestinationRouting(), node, nullptr, direction);
    }
    return 1;
}

void HostNodeSheet::TransStairEnd(CLinkingPropertyPage& page, CNewStairObject& stair, bool up, int direction)
{
    CProxyObjectBase* end = up ? static_cast<CProxyObjectBase*>(stair.GetProxyUp()) : stair.GetProxyDown();
    if (direction == e_objectIntoPages) EnablePage(&page, end != nullptr);
    if (end != nullptr && (direction == e_objectIntoPages || IsPageEnabled(&page)))
        TransRouting(page, stair.GetLinkingFor(end), &stair, end, direction);
}

void HostNodeSheet::TransRouting(CLinkingPropertyPage& page, CLinking* routing, CModelObject* node,
                                 CProxyObjectBase* proxy, int direction)
{
    if (direction == e_objectIntoPages)
        NodeRoutingTransfer::Load(page.GetLinkControl(), GetDocument(), routing, node, proxy);
    else
        NodeRoutingTransfer::Store(page.GetLinkControl(), GetDocument(), routing, node, proxy);
}

int HostNodeSheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    if (objects == nullptr || objects->GetSize() == 0) return 0;
    Route_Type_Dialog& editor = m_linksPage.GetLinkControl();
    if (direction == e_objectIntoPages) {
        // The final destinations a direction modifier gives are edited one modifier at a time.
        if (m_pages == Pages::LinksAndFinalDestinations) EnablePage(&m_secondPage, false);
        m_common.reset(objects->ElementAt(0)->Clone());
        if (auto* common = dynamic_cast<CModelObject*>(m_common.get()))
            NodeRoutingTransfer::LoadGroup(editor, GetDocument(), *objects, *common);
    } else {
        NodeRoutingTransfer::StoreGroup(editor, *objects);
    }
    return 1;
}

bool HostNodeSheet::CanGroupEdit()
{
    return m_pages != Pages::PerStairEnd;
}

} // namespace KivoraHost
