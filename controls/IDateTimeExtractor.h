#pragma once
// What the date-branched tree asks of its owner to file an object: the day of an object, or its time of day, read
// from the object.

#include "platform/mfc/COleDateTime.h"

class CGenericObject;

class IDateTimeExtractor
{
public:
    virtual ~IDateTimeExtractor() = default;

    virtual COleDateTime ExtractDateTime(const CGenericObject* object) const = 0;
};
