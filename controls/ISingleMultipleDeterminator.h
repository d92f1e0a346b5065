#pragma once
// What the date-branched tree asks of its owner to show an object: as one item, or (a change-log entry) with one
// child item per record.

class CGenericObject;

class ISingleMultipleDeterminator
{
public:
    virtual ~ISingleMultipleDeterminator() = default;

    virtual bool IsSingle(const CGenericObject* object) const = 0;
};
