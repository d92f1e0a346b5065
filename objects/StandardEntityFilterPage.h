#pragma once
// The "Entity Filter" page as the zone editors offer it: a named-filter page with the advanced form shown, the
// methods None, All and Selected Attributes, the standard categories (entity type, target, activity, origin, final
// destination), no loaded results to name entities from, and every object a possible target.

#include "routing/CCategorisedFilterPropertyPage.h"

class StandardEntityFilterPage : public CCategorisedFilterPropertyPage
{
public:
    StandardEntityFilterPage();
};
