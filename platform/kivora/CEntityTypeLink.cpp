#include "platform/kivora/CEntityTypeLink.h"

IMPLEMENT_SMART_CLASS(CEntityTypeLink, CGenericObject, "Entity Type Link", "Entity Type Links", "EntityTypeLink")

CString CEntityTypeLink::GetReportColumnText(int column) const
{
    switch (column) {
    case 1:
        return m_entityType;
    case 2:
        return m_link;
    default:
        return CString();
    }
}
