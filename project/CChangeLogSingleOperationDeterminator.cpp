/*
 * Decides by record count: an entry with 0 or 1 records is single, one with 2 is not.
 */
#include "project/CChangeLogSingleOperationDeterminator.h"

#include "platform/quendra/CChangeLogItem.h"

bool CChangeLogSingleOperationDeterminator::IsSingle(const CGenericObject* object) const
{
    const auto* entry = dynamic_cast<const CChangeLogItem*>(object);
    // The null test must come first, since the count is read through the cast's result.
    return entry == nullptr || entry->GetSubRecordCount() < 2;
}
