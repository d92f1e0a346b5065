#include "routing/ObjectSheetFilterPage.h"

#include <cstdint>
#include <vector>

namespace {

constexpr BYTE FilterMethods = CCategorisedFilterPropertyPage::e_permitNone |
                               CCategorisedFilterPropertyPage::e_permitAll |
                               CCategorisedFilterPropertyPage::e_permitSelectedAttributes;

const std::vector<std::uint32_t>* StandardCategories()
{
    static const std::vector<std::uint32_t> categories(FilterCategories::FixedOrder.begin(),
                                                       FilterCategories::FixedOrder.end());
    return &categories;
}

const CModelObject* ResolveNoReference(Vantel::Model::ReferenceID)
{
    return nullptr;
}

} // namespace

ObjectSheetFilterPage::ObjectSheetFilterPage(const FilterCategories::TargetPredicate& targetPredicate)
    : CCategorisedFilterPropertyPage(e_namedFilterMode, true, FilterMethods, nullptr, &StandardCategories,
                                     &ResolveNoReference, targetPredicate)
{
}

bool ObjectSheetFilterPage::AcceptEveryObject(const CModelObject&)
{
    return true;
}

ObjectSheetFilterPage::~ObjectSheetFilterPage() = default;
