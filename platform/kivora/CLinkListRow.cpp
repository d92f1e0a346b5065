/*
 * Answers a link row's report text; columns other than 1 and 2 are empty.
 */
#include "platform/kivora/CLinkListRow.h"

CString CLinkListRow::GetReportColumnText(int column) const
{
    switch (column) {
    case 1:
        return m_item;
    case 2:
        return m_link;
    default:
        return CString();
    }
}
