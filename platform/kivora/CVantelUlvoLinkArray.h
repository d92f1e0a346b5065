#pragma once
// Links from a model object to the model objects its entities go to, and the list of them that routings and the
// timetable entries of train services hold. A link names its target by identity, so copies and files keep it; the
// target itself is known once set or resolved. Besides its target a link carries its share of the entities (a
// percentage), the entity types it is for and the final destinations it leads to, as its routing's method uses them.

#include "platform/kivora/CModelObject.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/ModelReference.h"
#include "platform/kivora/ModelReferenceList.h"
#include "platform/win/WinTypes.h"

#include <boost/iterator/indirect_iterator.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class CGenericObject;
class CVantelArchive;

class CVantelUlvoLink
{
public:
    // How a link is written, so a reader makes the class it was.
    enum Kind : std::int8_t
    {
        e_plainLink = 0,
        e_linkFromStair = 1,
        e_linkToStair = 2,
        e_linkFromToStair = 3,
    };

    explicit CVantelUlvoLink(CModelObject* target = nullptr);
    virtual ~CVantelUlvoLink();
    // Assignment takes the link's data (percentage, entity types, final destinations); its target and stair ends stay
    // as they were made, so a link copied onto one AddLink made keeps what AddLink gave it.
    CVantelUlvoLink& operator=(const CVantelUlvoLink& source);
    // A new link of the same class with everything of this one, owned by the caller.
    virtual std::unique_ptr<CVantelUlvoLink> Clone() const;
    // A new link of the kind, owned by the caller; null for an unknown kind.
    static std::unique_ptr<CVantelUlvoLink> Create(Kind kind);
    virtual Kind GetKind() const { return e_plainLink; }

    // Null for none and while a link read from a file awaits resolution. A link to a stair answers the stair's end it
    // enters by, when the stair has it.
    virtual CModelObject* Link() const { return m_target.Get(); }
    // A proxy is refused (std::invalid_argument): it is no object of the project, so a file could not name it; links
    // to a stair's end name the stair and the way it is entered.
    void SetLink(CModelObject* target);
    // For the project, which resolves and clears the links of its objects.
    ObjectReference& GetReference() { return m_target; }

    float GetPercentage() const { return m_percentage; }
    void SetPercentage(float percentage) { m_percentage = percentage; }
    ModelReferenceList<Entity_Type>& GetEntityTypes() { return m_entityTypes; }
    const ModelReferenceList<Entity_Type>& GetEntityTypes() const { return m_entityTypes; }
    ModelReferenceList<CModelObject>& GetFinalDestinations() { return m_finalDestinations; }
    const ModelReferenceList<CModelObject>& GetFinalDestinations() const { return m_finalDestinations; }

    // Everything the link holds, in the order it is written: the target, its stair ends, then its data.
    void AddParts(ObjectFieldList& parts);
    void Transfer(CVantelArchive& archive);
    // Same class and every value equal.
    bool IsEqualTo(const CVantelUlvoLink& other) const;

protected:
    CVantelUlvoLink(const CVantelUlvoLink& source);
    // The stair ends the link's class adds to its parts; none here.
    virtual void AddEnds(ObjectFieldList& parts);

private:
    ModelReference<CModelObject> m_target;
    float m_percentage = 0.0f;
    ModelReferenceList<Entity_Type> m_entityTypes{"EntityType"};
    ModelReferenceList<CModelObject> m_finalDestinations{"FinalDestination"};
};

class CVantelUlvoLinkArray
{
    using Links = std::vector<std::unique_ptr<CVantelUlvoLink>>;

public:
    CVantelUlvoLinkArray() = default;
    CVantelUlvoLinkArray(const CVantelUlvoLinkArray& source);
    CVantelUlvoLinkArray& operator=(const CVantelUlvoLinkArray& source);
    CVantelUlvoLinkArray(CVantelUlvoLinkArray&&) = default;
    CVantelUlvoLinkArray& operator=(CVantelUlvoLinkArray&&) = default;
    ~CVantelUlvoLinkArray();

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_links.size()); }
    // Out of range: std::out_of_range.
    CVantelUlvoLink& GetAt(INT_PTR index);
    const CVantelUlvoLink& GetAt(INT_PTR index) const;
    // Appends a plain link to the target; answers its index.
    INT_PTR Add(CModelObject* target);
    // Appends the link, which the array owns from then on; answers its index.
    INT_PTR Add(std::unique_ptr<CVantelUlvoLink> link);
    // Puts the link, which the array owns from then on, in the place of the one at the index (destroyed).
    void Replace(INT_PTR index, std::unique_ptr<CVantelUlvoLink> link);
    // Gives the link at the index to the caller and removes it from the array.
    std::unique_ptr<CVantelUlvoLink> Detach(INT_PTR index);
    // The index of the first link to exactly this object, or -1 (always for null).
    INT_PTR FindLinkTo(const CGenericObject* target) const;
    INT_PTR GetLinkIndex(const CGenericObject* target) const { return FindLinkTo(target); }
    // Out of range: std::out_of_range.
    void Remove(INT_PTR index);
    void RemoveAll() { m_links.clear(); }
    // Orders the links by their targets' names ignoring case, links of equal names (and those awaiting resolution,
    // last) keeping their order.
    void Sortage();

    boost::indirect_iterator<Links::iterator> begin() { return m_links.begin(); }
    boost::indirect_iterator<Links::iterator> end() { return m_links.end(); }
    boost::indirect_iterator<Links::const_iterator> begin() const { return m_links.begin(); }
    boost::indirect_iterator<Links::const_iterator> end() const { return m_links.end(); }

    // Every link's parts, link by link.
    void AddParts(ObjectFieldList& parts);
    // The count, then each link's kind and values; links read back await resolution.
    void Transfer(CVantelArchive& archive);

    friend bool operator==(const CVantelUlvoLinkArray& a, const CVantelUlvoLinkArray& b);

private:
    Links m_links;
};
