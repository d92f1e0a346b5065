#include "platform/kivora/CVantelUlvoLinkArray.h"

#include "platform/pellix/CVantelArchive.h"

#include <stdexcept>
#include <string>

namespace {

std::size_t Checked(INT_PTR index, std::size_t size, const char* function)
{
    if (index < 0 || static_cast<std::size_t>(index) >= size)
        throw std::out_of_range(std::string(function) + ": index " + std::to_string(index));
    return static_cast<std::size_t>(index);
}

} // namespace

CVantelUlvoLink::CVantelUlvoLink(CModelObject* target)
{
    m_target = target;
}

CVantelUlvoLink& CVantelUlvoLinkArray::GetAt(INT_PTR index)
{
    return m_links[Checked(index, m_links.size(), "CVantelUlvoLinkArray::GetAt")];
}

const CVantelUlvoLink& CVantelUlvoLinkArray::GetAt(INT_PTR index) const
{
    return m_links[Checked(index, m_links.size(), "CVantelUlvoLinkArray::GetAt")];
}

INT_PTR CVantelUlvoLinkArray::Add(CModelObject* target)
{
    m_links.emplace_back(target);
    return GetSize() - 1;
}

INT_PTR CVantelUlvoLinkArray::FindLinkTo(const CGenericObject* target) const
{
    if (target == nullptr) return -1;
    for (std::size_t i = 0; i < m_links.size(); ++i)
        if (m_links[i].Link() == target) return static_cast<INT_PTR>(i);
    return -1;
}

void CVantelUlvoLinkArray::Remove(INT_PTR index)
{
    m_links.erase(m_links.begin() +
                  static_cast<std::ptrdiff_t>(Checked(index, m_links.size(), "CVantelUlvoLinkArray::Remove")));
}

void CVantelUlvoLinkArray::Transfer(CVantelArchive& archive)
{
    if (archive.IsStoring()) {
        archive.WriteCount(m_links.size());
        for (CVantelUlvoLink& link : m_links)
            archive << link.GetReference();
        return;
    }
    // Read one by one: the count is bounded by the file's size, not by what a link takes in memory.
    std::vector<CVantelUlvoLink> links;
    for (std::size_t count = archive.ReadCount(); count > 0; --count)
        archive >> links.emplace_back().GetReference();
    m_links = std::move(links);
}
