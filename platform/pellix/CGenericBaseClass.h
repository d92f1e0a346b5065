#pragma once
// The root of every class with a smart run-time record: the kind-of and exact-class tests that sheets, trees and
// filters use to choose behaviour.

#include "platform/mfc/CObject.h"

class CGenericObject;
class CSmartTimeClass;

class CGenericBaseClass : public CObject
{
public:
    ~CGenericBaseClass() override;

    virtual const CSmartTimeClass* GetSmartTimeClass() const = 0;
    // The object's class is the given one or derives from it.
    bool IsSmartKindOf(const CSmartTimeClass* smartClass) const;
    // The object's class is exactly the given one.
    bool IsSmartClass(const CSmartTimeClass* smartClass) const;
    // The object as a generic object, or null when it is none: what a checked cast answers, for the price of a call,
    // on paths that meet every object of a file.
    virtual CGenericObject* AsGenericObject();

protected:
    CGenericBaseClass() = default;
    CGenericBaseClass(const CGenericBaseClass&) = default;
    CGenericBaseClass& operator=(const CGenericBaseClass&) = default;
};
