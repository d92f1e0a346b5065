#pragma once
// A type-conversion dialog: a CDialog created through the run-time class a conversion record names, given the
// document and the objects, run modally and read only after IDOK.

class CGenericObjectArray;
class CKivUIDataFactory;

class IConversionUI
{
public:
    virtual ~IConversionUI() = default;

    virtual void SetDocument(CKivUIDataFactory* document) = 0;
    // The objects converted from.
    virtual void SetObjectsFrom(CGenericObjectArray& objects) = 0;
    // The objects the conversion produced or updated.
    virtual CGenericObjectArray& GetObjectsTo() = 0;
    // Objects to update in place.
    virtual void SetObjectsTo(CGenericObjectArray& objects) = 0;
};
