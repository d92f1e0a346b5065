#include "host/HostStairSheet.h"

#include "platform/kivora/CNewStairObject.h"

namespace KivoraHost {

namespace {

constexpr int LinksFromTopTab = 1;
constexpr int LinksFromBottomTab = 2;

} // namespace

HostStairSheet::HostStairSheet() : HostNodeSheet(Pages::PerStairEnd, false, &m_stairPage)
{
    // The host edits working copies of the project's stairs, never a stair being created.
    m_stairPage.SetCreateNotEdit(false);
}

CPropertyPage* HostStairSheet::GetPropertyPage(PageIndex index)
{
    return index == e_main ? &m_stairPage : HostNodeSheet::GetPropertyPage(index);
}

int HostStairSheet::TransObjectData(CGenericObject* object, int direction)
{
    if (m_stairPage.TransObjectData(dynamic_cast<CNewStairObject*>(object), PageTransferDirection(direction)) == 0)
        return 0;
    return HostNodeSheet::TransObjectData(object, direction);
}

void HostStairSheet::UpdateTab(int index, bool enable)
{
    // "Links Up" holds the links leaving the top, "Links Down" those leaving the bottom.
    if (index == LinksFromTopTab) EnablePage(&GetLinksPage(), enable);
    if (index == LinksFromBottomTab) EnablePage(&GetSecondPage(), enable);
}

void HostStairSheet::UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties)
{
    GetLinksPage().GetLinkControl().UpdateLinkRoutingProperties(properties);
    GetSecondPage().GetLinkControl().UpdateLinkRoutingProperties(properties);
}

} // namespace KivoraHost
