/*
 * Moves the clock time of a stamp onto one fixed date, so entries of different days compare by
 * time of day alone.
 */
#include "project/CChangeLogItemTimeExtractor.h"

#include "platform/quendra/CChangeLogItem.h"

COleDateTime CChangeLogItemTimeExtractor::ExtractDateTime(const CGenericObject* object) const
{
    COleDateTime time;
    // Stays in force unless SetDateTime below replaces it.
    time.SetStatus(COleDateTime::invalid);
    const auto* entry = dynamic_cast<const CChangeLogItem*>(object);
    if (entry == nullptr) return time;
    const COleDateTime& stamp = entry->GetTimeStamp();
    if (stamp.GetStatus() == COleDateTime::valid)
        time.SetDateTime(1970, 1, 1, stamp.GetHour(), stamp.GetMinute(), stamp.GetSecond());
    return time;
}
