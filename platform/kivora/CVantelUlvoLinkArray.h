#pragma once
// Links from a model object to the model objects its entities go to, and the list of them that routings and the
// timetable entries of train services hold. A link names its target by identity, so copies and files keep it; the
// target itself is known once set or resolved.

#include "platform/kivora/CModelObject.h"
#include "platform/kivora/ModelReference.h"
#include "platform/win/WinTypes.h"

#include <vector>

class CGenericObject;
class CVantelArchive;

class CVantelUlvoLink
{
public:
    explicit CVantelUlvoLink(CModelObject* target = nullptr);

    // Null for none and while a link read from a file awaits resolution.
    CModelObject* Link() const { return m_target.Get(); }
    void SetLink(CModelObject* target) { m_target = target; }
    // For the project, which resolves and clears the links of its objects.
    ObjectReference& GetReference() { return m_target; }

    // The same target, by identity.
    friend bool operator==(const CVantelUlvoLink& a, const CVantelUlvoLink& b) { return a.m_target == b.m_target; }

private:
    ModelReference<CModelObject> m_target;
};

class CVantelUlvoLinkArray
{
public:
    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_links.size()); }
    // Out of range: std::out_of_range.
    CVantelUlvoLink& GetAt(INT_PTR index);
    const CVantelUlvoLink& GetAt(INT_PTR index) const;
    // Appends a link to the target; answers its index.
    INT_PTR Add(CModelObject* target);
    // The index of the first link to exactly this object, or -1 (always for null).
    INT_PTR FindLinkTo(const CGenericObject* target) const;
    // Out of range: std::out_of_range.
    void Remove(INT_PTR index);

    std::vector<CVantelUlvoLink>::iterator begin() { return m_links.begin(); }
    std::vector<CVantelUlvoLink>::iterator end() { return m_links.end(); }

    // The count, then each link's target identity; links read back await resolution.
    void Transfer(CVantelArchive& archive);

    friend bool operator==(const CVantelUlvoLinkArray& a, const CVantelUlvoLinkArray& b) = default;

private:
    std::vector<CVantelUlvoLink> m_links;
};
