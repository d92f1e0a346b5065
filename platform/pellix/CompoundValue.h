#pragma once
// A value of a generic object made of a varying number of parts (a routing and its links, a list of references): it
// copies, compares and transfers itself as one value, and lists the parts it holds now, so the callers that walk
// field lists (the project resolving references, a host printing values) reach them as well.

#include "platform/win/GUID.h"

#include <cstddef>
#include <vector>

class CVantelArchive;
class ObjectFieldList;

class CompoundValue
{
public:
    virtual ~CompoundValue() = default;

    // The parts held now, in order; the pointers stay valid until the value changes.
    virtual void AddParts(ObjectFieldList& parts) = 0;
    // Walks that look only for references pass over a value that can never hold one, whatever its parts now, and
    // take from the others the parts that can: every part unless the value knows better.
    virtual bool CanHoldReferences() const { return true; }
    virtual void AddReferringParts(ObjectFieldList& parts) { AddParts(parts); }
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
    // Group editing: called on a new value when the sources (the same member of several objects) differ. Here the
    // value stays as it is; values whose parts can be shared in part (a routing, demand lines) take those.
    virtual void AssignCommon(const std::vector<const CompoundValue*>& sources);

protected:
    CompoundValue() = default;
    CompoundValue(const CompoundValue&) = default;
    CompoundValue& operator=(const CompoundValue&) = default;

    // The elements of the first list that every other list holds as well, in the first list's order; an element of
    // another list matches one element only, so a repeated element counts as often as every list repeats it.
    template <class Element, class Equal>
    static std::vector<const Element*> ElementsInEvery(const std::vector<std::vector<const Element*>>& lists,
                                                       Equal equal);
};

template <class Element, class Equal>
std::vector<const Element*> CompoundValue::ElementsInEvery(const std::vector<std::vector<const Element*>>& lists,
                                                           Equal equal)
{
    std::vector<const Element*> common;
    if (lists.empty()) return common;
    std::vector<std::vector<bool>> matched;
    for (const auto& list : lists)
        matched.emplace_back(list.size(), false);
    for (const Element* element : lists.front()) {
        std::vector<std::size_t> partners;
        for (std::size_t l = 1; l < lists.size(); ++l) {
            std::size_t k = 0;
            while (k < lists[l].size() && (matched[l][k] || !equal(*element, *lists[l][k])))
                ++k;
            if (k == lists[l].size()) break;
            partners.push_back(k);
        }
        if (partners.size() + 1 != lists.size()) continue;
        for (std::size_t l = 1; l < lists.size(); ++l)
            matched[l][partners[l - 1]] = true;
        common.push_back(element);
    }
    return common;
}
