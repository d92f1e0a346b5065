/*
 * Keeps a node's routing, which is its settings and its links. A link is built from a description
 * of both ends, and adding refuses one whose target, kind and stair ends match an existing link.
 * The field list, comparison, common values and file transfer all walk the settings through one
 * shared visitor and handle the links separately. An edit rebuilds the links of the end being
 * edited and keeps those of the other end.
 */
#include "platform/kivora/CLinking.h"

#include "platform/kivora/CLinkFromToStair.h"
#include "platform/kivora/CLinkInfo.h"
#include "platform/kivora/CProxyObjectBase.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/mfc/CException.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/pellix/CVantelArchive.h"
#include "platform/pruvel/Graph.h"

#include <stdexcept>
#include <string>

namespace {

// The setters assign only what this returns, so -1 or 101 throws and leaves the old share in
// place.
std::int32_t CheckedPercent(std::int32_t percent, const char* function)
{
    if (percent < 0 || percent > 100)
        throw std::invalid_argument(std::string(function) + ": percentage " + std::to_string(percent));
    return percent;
}

// The stair ends a link starts and ends at, for telling links between the same objects apart.
struct Ends
{
    CModelObject* target;
    CVantelUlvoLink::Kind kind;
    bool fromTop;
    bool forDown;

    explicit Ends(const CVantelUlvoLink& link)
        : target(link.Link()), kind(link.GetKind()), fromTop(false), forDown(false)
    {
        // The three stair classes each derive straight from CVantelUlvoLink, so at most one of
        // these casts succeeds. A flag the link's kind does not have stays false and so never
        // tells two such links apart.
        if (const auto* from = dynamic_cast<const CLinkFromStair*>(&link)) fromTop = from->IsLinkFromStairTop();
        if (const auto* to = dynamic_cast<const CLinkToStair*>(&link)) forDown = to->IsLinkForStairsDown();
        if (const auto* both = dynamic_cast<const CLinkFromToStair*>(&link)) {
            fromTop = both->IsLinkFromStairTop();
            forDown = both->IsLinkForStairsDown();
        }
    }
    friend bool operator==(const Ends&, const Ends&) = default;
};

// Picks the link class from the two ends. The info's target must not be null; AddLink checks that
// first.
std::unique_ptr<CVantelUlvoLink> MakeLink(const CLinkInfo& info)
{
    CModelObject* to = info.GetTo();
    // A stair's ends belong to the stair, so a link to one names the stair and the way it is entered.
    const bool toStair = info.IsToStair() || to->IsProxy();
    if (toStair) to = to->GetLinkedNode();
    if (info.IsFromStair() && toStair) {
        auto link = std::make_unique<CLinkFromToStair>(to);
        link->SetLinkFromStairTop(info.IsFromTop());
        link->SetLinkForStairsDown(info.IsForDown());
        return link;
    }
    if (info.IsFromStair()) {
        auto link = std::make_unique<CLinkFromStair>(to);
        link->SetLinkFromStairTop(info.IsFromTop());
        return link;
    }
    if (toStair) {
        auto link = std::make_unique<CLinkToStair>(to);
        link->SetLinkForStairsDown(info.IsForDown());
        return link;
    }
    return std::make_unique<CVantelUlvoLink>(to);
}

// Appends, in list order, the objects that no link leads to and that the result does not hold yet.
// Nested arrays are walked recursively and are not added themselves.
void AddUnlinked(const CGenericObjectArray& objects, const CVantelUlvoLinkArray& links, const CSmartTimeClass* kind,
                 CGenericObjectArray& into)
{
    for (CGenericObject* object : objects) {
        if (const CGenericObjectArray* nested = object->IsArray()) {
            AddUnlinked(*nested, links, kind, into);
            continue;
        }
        // A null kind lets objects of every class through.
        if (kind != nullptr && !object->IsSmartKindOf(kind)) continue;
        if (links.FindLinkTo(object) < 0 && into.Find(object) < 0) into.Add(object);
    }
}

} // namespace

CLinking::~CLinking() = default;

void CLinking::SetPercentOfLeaders(std::int32_t percent)
{
    m_percentOfLeaders = CheckedPercent(percent, "CLinking::SetPercentOfLeaders");
}

void CLinking::SetPercentOfFollowers(std::int32_t percent)
{
    m_percentOfFollowers = CheckedPercent(percent, "CLinking::SetPercentOfFollowers");
}

INT_PTR CLinking::AddLink(const CLinkInfo& info)
{
    CModelObject* to = info.GetTo();
    if (to == nullptr) return -1;
    if (info.GetFrom() != nullptr && to->GetLinkedNode() == info.GetFrom()->GetLinkedNode()) return -1;
    std::unique_ptr<CVantelUlvoLink> link = MakeLink(info);
    // The ends are read from the finished link, because a stair link may answer a stair's end as
    // its target and not the object named in the info. Two links to one stair, one for down and
    // one for up, differ in forDown and can both be kept.
    const Ends ends(*link);
    for (const CVantelUlvoLink& existing : m_links)
        if (Ends(existing) == ends) return -1;
    return m_links.Add(std::move(link));
}

bool CLinking::DeleteLink(const CLinkInfo& info)
{
    CModelObject* to = info.GetTo();
    if (to == nullptr) return false;
    for (INT_PTR i = 0; i < m_links.GetSize(); ++i) {
        CModelObject* target = m_links.GetAt(i).Link();
        // A target given as a plain object also matches a link to one of its ends, while a proxy
        // matches only itself. The first match ends the search, so a second link to the same stair
        // needs another call.
        if (target == to || (target != nullptr && !to->IsProxy() && target->GetLinkedNode() == to)) {
            m_links.Remove(i);
            return true;
        }
    }
    return false;
}

void CLinking::GetAvailableEntityTypes(const CGenericObjectArray& entityTypes, CGenericObjectArray& available) const
{
    // Links may share entity types while they are edited; only the editor keeps them apart.
    AddUnlinked(entityTypes, CVantelUlvoLinkArray(), &Entity_Type::classEntity_Type, available);
}

void CLinking::GetAvailableFinalDestinations(const CGenericObjectArray& possible, CGenericObjectArray& available) const
{
    AddUnlinked(possible, m_links, nullptr, available);
}

void CLinking::PostPropertySheetEditUpdateLinks(CModelObject* node, CProxyObjectBase* proxy,
                                                const CVantelUlvoLinkArray& links, Graph* graph, LinkMethod mode)
{
    // Stored before anything else, so the call is on record even when the routing's own list is
    // passed and nothing is rebuilt.
    m_editUpdates.calls.push_back({node, proxy, links, graph, mode});
    m_linkMethod = mode;
    if (&links == &m_links) return;
    CVantelUlvoLinkArray updated;
    // Links of the other end are carried over as clones; without a proxy none are, and the
    // editor's list replaces them all.
    for (const CVantelUlvoLink& link : m_links)
        if (proxy != nullptr && !proxy->IsLinkFromRelevant(link)) updated.Add(link.Clone());
    for (INT_PTR k = 0; k < links.GetSize(); ++k) {
        const CVantelUlvoLink& shown = links.GetAt(k);
        CModelObject* target = shown.Link();
        if (target == nullptr || (node != nullptr && target->GetLinkedNode() == node->GetLinkedNode())) continue;
        if (proxy != nullptr && !proxy->IsLinkFromRelevant(shown)) continue;
        std::unique_ptr<CVantelUlvoLink> link = shown.Clone();
        // The index counts the editor's rows, skipped ones included, so each bar stays with its
        // link: when row 0 is left out, row 1 still takes entry 1. Rows from m_count on keep the
        // percentage they were cloned with.
        if (graph != nullptr && k < graph->m_count) link->SetPercentage(graph->GetEntry(static_cast<int>(k)));
        updated.Add(std::move(link));
    }
    // The old links stay in place until the new list is complete.
    m_links = std::move(updated);
}

void CLinking::AddSettings(ObjectFieldList& parts)
{
    // The parts hold pointers to the members, so the list must not outlive this routing.
    ForEachSetting([&parts](const char* name, auto& value) { parts.AddPart(name, &value); });
}

void CLinking::AddParts(ObjectFieldList& parts)
{
    AddSettings(parts);
    m_links.AddParts(parts);
}

void CLinking::AddReferringParts(ObjectFieldList& parts)
{
    m_links.AddParts(parts);
}

void CLinking::Transfer(CVantelArchive& archive)
{
    // Inserting or moving a setting in ForEachSetting changes the archive's layout, for loading
    // and saving alike.
    ForEachSetting([&archive](const char*, auto& value) { archive.Transfer(value); });
    // Loading writes the members directly and bypasses the setters, so the ranges are checked
    // here, before the links are read.
    if (archive.IsLoading() &&
        (m_percentOfLeaders < 0 || m_percentOfLeaders > 100 || m_percentOfFollowers < 0 || m_percentOfFollowers > 100))
        AfxThrowArchiveException(CArchiveException::badIndex);
    m_links.Transfer(archive);
}

void CLinking::AppendElement()
{
    m_links.Add(nullptr);
}

void CLinking::RemoveElementsReferringTo(const GUID& identity)
{
    // Runs backwards because a removal moves the later links down; going up, the link after a
    // removed one would be skipped.
    for (INT_PTR i = m_links.GetSize() - 1; i >= 0; --i)
        if (m_links.GetAt(i).GetReference().GetIdentity() == identity) m_links.Remove(i);
    CompoundValue::RemoveElementsReferringTo(identity);
}

// The source must be a CLinking, since the cast is not checked.
void CLinking::Assign(const CompoundValue& source)
{
    *this = static_cast<const CLinking&>(source);
}

void CLinking::AssignCommon(const std::vector<const CompoundValue*>& sources)
{
    std::vector<ObjectFieldList> settings;
    std::vector<std::vector<const CVantelUlvoLink*>> links;
    for (const CompoundValue* source : sources) {
        // Only read through the pointers the list hands out.
        auto& routing = const_cast<CLinking&>(static_cast<const CLinking&>(*source));
        routing.AddSettings(settings.emplace_back());
        auto& list = links.emplace_back();
        for (const CVantelUlvoLink& link : routing.m_links)
            list.push_back(&link);
    }
    ObjectFieldList mine;
    AddSettings(mine);
    ObjectFieldList::AssignCommon(mine, settings);
    // This routing must not itself be among the sources, because the gathered pointers aim at the
    // links they hold.
    m_links.RemoveAll();
    for (const CVantelUlvoLink* link :
         ElementsInEvery(links, [](const CVantelUlvoLink&a, const CVantelUlvoLink&b) { return a.IsEqualTo(b); }))
        m_links.Add(link->Clone());
}

bool CLinking::IsEqualTo(const CompoundValue& other) const
{
    auto& mine = const_cast<CLinking&>(*this);
    auto& theirs = const_cast<CLinking&>(static_cast<const CLinking&>(other));
    // Only read through the pointers the lists hand out.
    ObjectFieldList a;
    ObjectFieldList b;
    mine.AddSettings(a);
    theirs.AddSettings(b);
    // The links are compared only when the settings agree; the record of edit calls plays no part.
    return ObjectFieldList::AreEqual(a, b) && m_links == theirs.m_links;
}
