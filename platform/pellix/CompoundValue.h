#pragma once
// A value of a generic object made of a varying number of parts (a routing and its links, a list of references): it
// copies, compares and transfers itself as one value, and lists the parts it holds now, so the callers that walk
// field lists (the project resolving references, a host printing values) reach them as well.

#include "platform/win/GUID.h"

class CVantelArchive;
class ObjectFieldList;

class CompoundValue
{
public:
    virtual ~CompoundValue() = default;

    // The parts held now, in order; the pointers stay valid until the value changes.
    virtual void AddParts(ObjectFieldList& parts) = 0;
    virtual void Transfer(CVantelArchive& archive) = 0;
    // Both sides are the same member of objects of shared classes, so of the same class.
    virtual void Assign(const CompoundValue& source) = 0;
    virtual bool IsEqualTo(const CompoundValue& other) const = 0;
    // Adds one element (a link, a line, a reference) with default values at the end, so callers that know no class
    // (a generic test, a script) reach the values of elements.
    virtual void AppendElement() = 0;
    // Drops the elements that exist only for the object of that identity (a link to it, a reference in a list), here
    // and in compound parts, when the object leaves the project. The parts' other references stay for the caller.
    virtual void RemoveElementsReferringTo(const GUID& identity);

protected:
    CompoundValue() = default;
    CompoundValue(const CompoundValue&) = default;
    CompoundValue& operator=(const CompoundValue&) = default;
};
