/*
 * Implements the links and the array that owns them. AddParts describes a link's contents once,
 * and both Transfer and IsEqualTo work from that description. The array copies links through
 * Clone, so a copy keeps the class of each link. In a file each link's kind comes before its
 * values, because Create must make the right class before the values can be read into it.
 */
#include "platform/kivora/CVantelUlvoLinkArray.h"

#include "platform/kivora/CLinkFromToStair.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/mfc/CException.h"
#include "platform/pellix/CVantelArchive.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace {

// With size 3, indexes 0 to 2 pass while -1 and 3 throw; an empty array refuses every index. The
// function name in the message tells which caller was given the bad index.
std::size_t Checked(INT_PTR index, std::size_t size, const char* function)
{
    if (index < 0 || static_cast<std::size_t>(index) >= size)
        throw std::out_of_range(std::string(function) + ": index " + std::to_string(index));
    return static_cast<std::size_t>(index);
}

// The list holds pointers into the link, so it may be used only while the link lives.
ObjectFieldList PartsOf(CVantelUlvoLink& link)
{
    ObjectFieldList parts;
    link.AddParts(parts);
    return parts;
}

// Link() must not be null here; Sortage checks that before it asks for a key.
std::string SortKey(const CVantelUlvoLink& link)
{
    std::string key = link.Link()->GetDescription().GetString();
    for (char& ch : key)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return key;
}

} // namespace

CVantelUlvoLink::CVantelUlvoLink(CModelObject* target)
{
    // Goes through SetLink so that the constructor refuses a proxy too.
    SetLink(target);
}

void CVantelUlvoLink::SetLink(CModelObject* target)
{
    // The check comes before the assignment, so a refused target leaves the previous one in place.
    if (target != nullptr && target->IsProxy())
        throw std::invalid_argument(std::string("CVantelUlvoLink::SetLink: a proxy: ") +
                                    target->GetDescription().GetString());
    m_target = target;
}

// Copies the target as well, unlike assignment.
CVantelUlvoLink::CVantelUlvoLink(const CVantelUlvoLink& source) = default;

CVantelUlvoLink::~CVantelUlvoLink() = default;

CVantelUlvoLink& CVantelUlvoLink::operator=(const CVantelUlvoLink& source)
{
    // Assignment does not go through AddParts, so a new data member has to be copied here too.
    m_percentage = source.m_percentage;
    m_entityTypes = source.m_entityTypes;
    m_finalDestinations = source.m_finalDestinations;
    return *this;
}

std::unique_ptr<CVantelUlvoLink> CVantelUlvoLink::Clone() const
{
    // The copy constructor is protected, so make_unique could not call it.
    return std::unique_ptr<CVantelUlvoLink>(new CVantelUlvoLink(*this));
}

std::unique_ptr<CVantelUlvoLink> CVantelUlvoLink::Create(Kind kind)
{
    switch (kind) {
    case e_plainLink:
        return std::make_unique<CVantelUlvoLink>();
    case e_linkFromStair:
        return std::make_unique<CLinkFromStair>();
    case e_linkToStair:
        return std::make_unique<CLinkToStair>();
    case e_linkFromToStair:
        return std::make_unique<CLinkFromToStair>();
    }
    // Reached for a value outside the enum, such as a kind of 7 read from a file.
    return nullptr;
}

void CVantelUlvoLink::AddParts(ObjectFieldList& parts)
{
    // Reading and writing share this order, so moving a line changes the file layout.
    parts.AddPart("Link", &m_target);
    AddEnds(parts);
    parts.AddPart("Percentage", &m_percentage);
    parts.AddPart("EntityTypes", &m_entityTypes);
    parts.AddPart("FinalDestinations", &m_finalDestinations);
}

void CVantelUlvoLink::AddEnds(ObjectFieldList&) {}

void CVantelUlvoLink::Transfer(CVantelArchive& archive)
{
    PartsOf(*this).Transfer(archive);
}

// Kinds are compared first, so the part lists are compared only for links of the same kind.
bool CVantelUlvoLink::IsEqualTo(const CVantelUlvoLink& other) const
{
    // Only read through the pointers the lists hand out.
    return GetKind() == other.GetKind() && ObjectFieldList::AreEqual(PartsOf(const_cast<CVantelUlvoLink&>(*this)),
                                                                     PartsOf(const_cast<CVantelUlvoLink&>(other)));
}

CVantelUlvoLinkArray::CVantelUlvoLinkArray(const CVantelUlvoLinkArray& source)
{
    m_links.reserve(source.m_links.size());
    for (const auto& link : source.m_links)
        m_links.push_back(link->Clone());
}

CVantelUlvoLinkArray& CVantelUlvoLinkArray::operator=(const CVantelUlvoLinkArray& source)
{
    // The copy is built completely before it is moved in, so if a Clone throws, this array keeps
    // its links. The temporary selects the move assignment, so this operator does not call itself.
    if (&source != this) *this = CVantelUlvoLinkArray(source);
    return *this;
}

CVantelUlvoLinkArray::~CVantelUlvoLinkArray() = default;

CVantelUlvoLink& CVantelUlvoLinkArray::GetAt(INT_PTR index)
{
    return *m_links[Checked(index, m_links.size(), "CVantelUlvoLinkArray::GetAt")];
}

const CVantelUlvoLink& CVantelUlvoLinkArray::GetAt(INT_PTR index) const
{
    return *m_links[Checked(index, m_links.size(), "CVantelUlvoLinkArray::GetAt")];
}

INT_PTR CVantelUlvoLinkArray::Add(CModelObject* target)
{
    return Add(std::make_unique<CVantelUlvoLink>(target));
}

INT_PTR CVantelUlvoLinkArray::Add(std::unique_ptr<CVantelUlvoLink> link)
{
    if (link == nullptr) throw std::invalid_argument("CVantelUlvoLinkArray::Add: null link");
    m_links.push_back(std::move(link));
    return GetSize() - 1;
}

void CVantelUlvoLinkArray::Replace(INT_PTR index, std::unique_ptr<CVantelUlvoLink> link)
{
    if (link == nullptr) throw std::invalid_argument("CVantelUlvoLinkArray::Replace: null link");
    // A bad index throws before any link is replaced; the new link is then destroyed with the
    // parameter, since the caller has already given it up.
    m_links[Checked(index, m_links.size(), "CVantelUlvoLinkArray::Replace")] = std::move(link);
}

std::unique_ptr<CVantelUlvoLink> CVantelUlvoLinkArray::Detach(INT_PTR index)
{
    const std::size_t at = Checked(index, m_links.size(), "CVantelUlvoLinkArray::Detach");
    // Moved out before the erase, which would otherwise destroy the link. The links after it move
    // down by one index.
    std::unique_ptr<CVantelUlvoLink> link = std::move(m_links[at]);
    m_links.erase(m_links.begin() + static_cast<std::ptrdiff_t>(at));
    return link;
}

INT_PTR CVantelUlvoLinkArray::FindLinkTo(const CGenericObject* target) const
{
    // Links awaiting resolution answer null as well, so without this test a null target would find
    // the first of them.
    if (target == nullptr) return -1;
    for (std::size_t i = 0; i < m_links.size(); ++i)
        if (m_links[i]->Link() == target) return static_cast<INT_PTR>(i);
    return -1;
}

void CVantelUlvoLinkArray::Remove(INT_PTR index)
{
    // The returned pointer is dropped at once, which destroys the link.
    Detach(index);
}

void CVantelUlvoLinkArray::Sortage()
{
    std::stable_sort(m_links.begin(), m_links.end(), [](const auto& a, const auto& b) {
        // A link with a target goes before one without. Two links without targets compare false
        // both ways, so they count as equal and keep their order, as stable_sort requires.
        if (a->Link() == nullptr || b->Link() == nullptr) return b->Link() == nullptr && a->Link() != nullptr;
        return SortKey(*a) < SortKey(*b);
    });
}

void CVantelUlvoLinkArray::AddParts(ObjectFieldList& parts)
{
    for (const auto& link : m_links)
        link->AddParts(parts);
}

void CVantelUlvoLinkArray::Transfer(CVantelArchive& archive)
{
    if (archive.IsStoring()) {
        archive.WriteCount(m_links.size());
        for (const auto& link : m_links) {
            // Written as one byte, the same width that the reading loop takes back.
            archive << static_cast<std::int8_t>(link->GetKind());
            link->Transfer(archive);
        }
        return;
    }
    // Read one by one: the count is bounded by the file's size, not by what a link takes in memory.
    Links links;
    for (std::size_t count = archive.ReadCount(); count > 0; --count) {
        std::int8_t kind = 0;
        archive >> kind;
        std::unique_ptr<CVantelUlvoLink> link = CVantelUlvoLink::Create(static_cast<CVantelUlvoLink::Kind>(kind));
        // Without a link object the values that follow cannot be read, so reading stops. The array
        // still has its old links, as m_links is replaced only after the loop.
        if (link == nullptr) AfxThrowArchiveException(CArchiveException::badIndex);
        link->Transfer(archive);
        links.push_back(std::move(link));
    }
    m_links = std::move(links);
}

bool operator==(const CVantelUlvoLinkArray& a, const CVantelUlvoLinkArray& b)
{
    // Passing both ends makes arrays of different lengths unequal instead of reading past the
    // shorter one. Order counts, so A, B differs from B, A.
    return std::equal(a.m_links.begin(), a.m_links.end(), b.m_links.begin(), b.m_links.end(),
                      [](const auto& x, const auto& y) { return x->IsEqualTo(*y); });
}
