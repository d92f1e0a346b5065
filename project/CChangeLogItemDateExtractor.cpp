/*
 * Cuts an entry's time stamp down to its date, so stamps of 09:30 and 17:05 on one day give equal
 * values.
 */
#include "project/CChangeLogItemDateExtractor.h"

#include "platform/quendra/CChangeLogItem.h"

COleDateTime CChangeLogItemDateExtractor::ExtractDateTime(const CGenericObject* object) const
{
    COleDateTime day;
    // A default COleDateTime counts as valid, so both failure paths rely on this mark.
    day.SetStatus(COleDateTime::invalid);
    const auto* entry = dynamic_cast<const CChangeLogItem*>(object);
    if (entry == nullptr) return day;
    const COleDateTime& stamp = entry->GetTimeStamp();
    if (stamp.GetStatus() == COleDateTime::valid)
        day.SetDateTime(stamp.GetYear(), stamp.GetMonth(), stamp.GetDay(), 0, 0, 0);
    return day;
}
