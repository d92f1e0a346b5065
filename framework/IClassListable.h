#pragma once
// Lists the objects of a class that a chooser may offer: the data factory's second base, read by the object combo
// cell and the conversion dialogs.

class CGenericObjectArray;
class CSmartTimeClass;

class IClassListable
{
public:
    virtual ~IClassListable() = default;

    // The lister keeps the array; it stays valid until the next call.
    virtual CGenericObjectArray* GetObjectsOfClass(const CSmartTimeClass* smartClass) = 0;
};
