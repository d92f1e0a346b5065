#pragma once
// Whether the change log's date-branched tree shows an object as one item, or an entry with one child per record.

#include "controls/ISingleMultipleDeterminator.h"

class CChangeLogSingleOperationDeterminator : public ISingleMultipleDeterminator
{
public:
    // False only for an entry of two records or more.
    bool IsSingle(const CGenericObject* object) const override;
};
