#include "platform/kivora/CFinalDestinationLink.h"

IMPLEMENT_SMART_CLASS(CFinalDestinationLink, CGenericObject, "Final Destination Link", "Final Destination Links",
                      "FinalDestinationLink")

CString CFinalDestinationLink::GetReportColumnText(int column) const
{
    switch (column) {
    case 1:
        return m_finalDestination;
    case 2:
        return m_link;
    default:
        return CString();
    }
}
