#include "host/HostNodeSheet.h"

#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/ILinkSource.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "routing/NodeRoutingTransfer.h"

namespace KivoraHost {

HostNodeSheet::HostNodeSheet(Ends ends)
    : m_ends(ends), m_linksPage(Route_Type_Dialog::e_nodeLinks, nullptr, nullptr),
      m_downLinksPage(Route_Type_Dialog::e_nodeLinks, nullptr, nullptr)
{
    AddPage(&m_linksPage);
    if (m_ends == Ends::PerStairEnd) {
        m_linksPage.m_psp.pszTitle = "Links Up";
        m_downLinksPage.m_psp.pszTitle = "Links Down";
        AddPage(&m_downLinksPage);
    }
}

CPropertyPage* HostNodeSheet::GetPropertyPage(PageIndex index)
{
    return index == e_links ? &m_linksPage : nullptr;
}

int HostNodeSheet::TransObjectData(CGenericObject* object, int direction)
{
    if (auto* stair = dynamic_cast<CNewStairObject*>(object); stair != nullptr && m_ends == Ends::PerStairEnd) {
        TransStairEnd(m_linksPage, *stair, true, direction);
        TransStairEnd(m_downLinksPage, *stair, false, direction);
        // A stair travelled only down opens on its one end.
        if (direction == e_objectIntoPages && stair->GetProxyUp() == nullptr) m_psh.nStartPage = 1;
        return 1;
    }
    auto* node = dynamic_cast<CModelObject*>(object);
    auto* source = dynamic_cast<Vantel::UI::Kivora::ILinkSource*>(object);
    if (node == nullptr || source == nullptr) return 0;
    Route_Type_Dialog& editor = m_linksPage.GetLinkControl();
    if (direction == e_objectIntoPages)
        NodeRoutingTransfer::Load(editor, GetDocument(), source->GetLinking(true), node, nullptr);
    else
        NodeRoutingTransfer::Store(editor, GetDocument(), source->GetLinking(true), node, nullptr);
    return 1;
}

void HostNodeSheet::TransStairEnd(CLinkingPropertyPage& page, CNewStairObject& stair, bool up, int direction)
{
    CProxyObjectBase* end = up ? static_cast<CProxyObjectBase*>(stair.GetProxyUp()) : stair.GetProxyDown();
    if (direction == e_objectIntoPages) {
        EnablePage(&page, end != nullptr);
        if (end != nullptr)
            NodeRoutingTransfer::Load(page.GetLinkControl(), GetDocument(), stair.GetLinkingFor(end), &stair, end);
    } else if (end != nullptr && IsPageEnabled(&page)) {
        NodeRoutingTransfer::Store(page.GetLinkControl(), GetDocument(), stair.GetLinkingFor(end), &stair, end);
    }
}

int HostNodeSheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    if (objects == nullptr || objects->GetSize() == 0) return 0;
    Route_Type_Dialog& editor = m_linksPage.GetLinkControl();
    if (direction == e_objectIntoPages) {
        m_common.reset(objects->ElementAt(0)->Clone());
        auto* common = dynamic_cast<CModelObject*>(m_common.get());
        if (common != nullptr) NodeRoutingTransfer::LoadGroup(editor, GetDocument(), *objects, *common);
    } else {
        NodeRoutingTransfer::StoreGroup(editor, *objects);
    }
    return 1;
}

bool HostNodeSheet::CanGroupEdit()
{
    return m_ends == Ends::One;
}

} // namespace KivoraHost
