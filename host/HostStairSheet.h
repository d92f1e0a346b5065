#pragma once
// The sheet the demo host opens on stairs while the library has no stairs sheet: the stair's parameters page first,
// then the node sheet's links page per end, condition and availability. It is the sheet the parameters page talks
// to: the page's links tabs are the two ends' pages, and the host has no filter or target-parameter tabs.

#include "host/HostNodeSheet.h"
#include "objects/CStairPropertyPage.h"
#include "objects/StairPageSheet.h"

namespace KivoraHost {

namespace detail {

// Made before the node sheet adds its pages, so the parameters page can be the first tab.
struct StairPageHolder
{
    CStairPropertyPage m_stairPage;
};

} // namespace detail

class HostStairSheet : private detail::StairPageHolder, public HostNodeSheet, public StairPageSheet
{
public:
    HostStairSheet();

    CPropertyPage* GetPropertyPage(PageIndex index) override;
    // The parameters page first, so a direction it writes is in place before the ends' links are written.
    int TransObjectData(CGenericObject* object, int direction) override;
    void UpdateTab(int index, bool enable) override;
    void UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties) override;

    CStairPropertyPage& GetStairPage() { return m_stairPage; }
};

} // namespace KivoraHost
