#pragma once
// The entity-filter page as the model-object sheets build it: a stored named filter or one of their own, by none,
// all or selected attributes of the five standard categories, the advanced form offered; a filter of a model
// object names no entity of loaded results, and names as targets what the sheet's test accepts (any object by
// default). The categories come in the fixed order unless the sheet offers them as the zone editors do.

#include "routing/CCategorisedFilterPropertyPage.h"

// The filters the page edits may refer to a named filter.
#include "platform/kivora/CKivNamedFilter.h"

class ObjectSheetFilterPage : public CCategorisedFilterPropertyPage
{
public:
    explicit ObjectSheetFilterPage(
        const FilterCategories::CategorySupplier& categories = &FilterCategories::FixedOrderCategories,
        const FilterCategories::TargetPredicate& targetPredicate = &FilterCategories::AcceptEveryObject);
    ~ObjectSheetFilterPage() override;
};
