/*
 * A described object that answers the logical id it was constructed with.
 */
#include "platform/quendra/ChangeSubRecord.h"

ChangeSubRecord::ChangeSubRecord(const CString& description, int logicalId)
    : CGenericObject(description), m_logicalId(logicalId)
{
}

int ChangeSubRecord::GetLogicalId() const
{
    return m_logicalId;
}
