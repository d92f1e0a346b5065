#pragma once
// The time of day of a change-log entry, for the change log's date-branched tree.

#include "controls/IDateTimeExtractor.h"

class CChangeLogItemTimeExtractor : public IDateTimeExtractor
{
public:
    // The entry's hour, minute and second on 1 January 1970; invalid when its time stamp is not valid, or for
    // anything but an entry.
    COleDateTime ExtractDateTime(const CGenericObject* object) const override;
};
