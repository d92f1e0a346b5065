/*
 * Fixes the arguments of a named-filter page; three of them are plain functions that supply the
 * categories, resolve references and accept target objects.
 */
#include "objects/StandardEntityFilterPage.h"

#include "platform/kivora/CKivNamedFilter.h"
#include "platform/kivora/CModelObject.h"

#include <cstdint>
#include <vector>

namespace {

constexpr BYTE FilterMethods = CCategorisedFilterPropertyPage::e_permitNone |
                               CCategorisedFilterPropertyPage::e_permitAll |
                               CCategorisedFilterPropertyPage::e_permitSelectedAttributes;

const std::vector<std::uint32_t>* StandardCategories()
{
    // Static because the caller gets a pointer: the list is built on the first call and stays
    // valid after the return, shared by every page that asks.
    static const std::vector<std::uint32_t> categories = {FilterCategories::EntityType, FilterCategories::Target,
                                                          FilterCategories::Activity, FilterCategories::Origin,
                                                          FilterCategories::FinalDestination};
    return &categories;
}

const CModelObject* ResolveNoReference(Vantel::Model::ReferenceID)
{
    // Any ID resolves to null, so a filter on this page gets no object to take a name from.
    return nullptr;
}

bool AcceptEveryObject(const CModelObject&)
{
    return true;
}

} // namespace

StandardEntityFilterPage::StandardEntityFilterPage()
    : CCategorisedFilterPropertyPage(e_namedFilterMode, true, FilterMethods, nullptr, &StandardCategories,
                                     &ResolveNoReference, &AcceptEveryObject)
{
}
