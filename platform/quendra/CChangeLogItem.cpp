/*
 * Builds a change log entry and appends its records in order. Lookups by index go through Record,
 * which checks the index for them.
 */
#include "platform/quendra/CChangeLogItem.h"

#include "platform/quendra/ChangeSubRecord.h"

#include <stdexcept>
#include <string>

CChangeLogItem::CChangeLogItem(const CString& description, const COleDateTime& timeStamp)
    : CGenericObject(description), m_timeStamp(timeStamp)
{
}

// Defined here because the header only declares ChangeSubRecord, and deleting a record needs its
// full type.
CChangeLogItem::~CChangeLogItem() = default;

void CChangeLogItem::AddSubRecord(const CString& description, int logicalId)
{
    // Each record is allocated on its own, so pointers from GetChangeSubRecord stay valid when the
    // vector grows.
    m_records.push_back(std::make_unique<ChangeSubRecord>(description, logicalId));
}

const COleDateTime& CChangeLogItem::GetTimeStamp() const
{
    return m_timeStamp;
}

INT_PTR CChangeLogItem::GetSubRecordCount() const
{
    return static_cast<INT_PTR>(m_records.size());
}

// Every style reads alike until a list of an entry's records needs its own form.
CString CChangeLogItem::GetSubRecordString(INT_PTR index, StringStyle) const
{
    return Record(index).GetDescription();
}

int CChangeLogItem::GetSubRecordLogicalId(INT_PTR index) const
{
    return Record(index).GetLogicalId();
}

ChangeSubRecord* CChangeLogItem::GetChangeSubRecord(INT_PTR index) const
{
    // The caller may change the record, but the entry still owns it.
    return const_cast<ChangeSubRecord*>(&Record(index));
}

int CChangeLogItem::GetLogicalId() const
{
    return LogicalId;
}

const ChangeSubRecord& CChangeLogItem::Record(INT_PTR index) const
{
    // The sign is tested before the cast below, which would turn -1 into a huge index.
    if (index < 0 || index >= GetSubRecordCount())
        throw std::out_of_range("CChangeLogItem: no record " + std::to_string(static_cast<long long>(index)) + " of " +
                                std::to_string(m_records.size()));
    return *m_records[static_cast<std::size_t>(index)];
}
