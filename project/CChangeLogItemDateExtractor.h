#pragma once
// The day of a change-log entry, for the change log's date-branched tree.

#include "controls/IDateTimeExtractor.h"

class CChangeLogItemDateExtractor : public IDateTimeExtractor
{
public:
    // The entry's calendar day at 00:00:00; invalid when its time stamp is not valid, or for anything but an entry.
    COleDateTime ExtractDateTime(const CGenericObject* object) const override;
};
