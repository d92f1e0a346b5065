/*
 * Fixes the base page's settings for named-filter mode, the permitted methods and the no-reference
 * resolver, leaving only the category supplier and target predicate to the caller.
 */
#include "routing/ObjectSheetFilterPage.h"

namespace {

// The base takes the permitted methods as one BYTE of combined flags.
constexpr BYTE FilterMethods = CCategorisedFilterPropertyPage::e_permitNone |
                               CCategorisedFilterPropertyPage::e_permitAll |
                               CCategorisedFilterPropertyPage::e_permitSelectedAttributes;

} // namespace

ObjectSheetFilterPage::ObjectSheetFilterPage(const FilterCategories::CategorySupplier& categories,
                                             const FilterCategories::TargetPredicate& targetPredicate)
    : CCategorisedFilterPropertyPage(e_namedFilterMode, true, FilterMethods, nullptr, categories,
                                     &FilterCategories::ResolveNoReference, targetPredicate)
{
}

ObjectSheetFilterPage::~ObjectSheetFilterPage() = default;
