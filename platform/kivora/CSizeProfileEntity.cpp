/*
 * Supplies the limits and the editor's wording for body sizes. The constructor and GetTraits use
 * the same limits object, so the starting values fit the range reported later.
 */
#include "platform/kivora/CSizeProfileEntity.h"

IMPLEMENT_SMART_DYNCREATE(CSizeProfileEntity, CSizeProfileBase, "Entity Size Profile", "Entity Size Profiles",
                          "SizeProfileEntity")

namespace {

using Vantel::Utility::FixedPoint3;

// Shoulder widths of people, in metres, in 5 cm bins.
const s_SizeProfileTraits& EntityTraits()
{
    // Twelve bins of 0.05 fill 0.2 to 0.8 exactly; the base builds its histogram from the count,
    // so width and count must change together.
    static const s_SizeProfileTraits traits{FixedPoint3(0.2), FixedPoint3(0.8),  FixedPoint3(0.01),
                                            FixedPoint3(0.2), FixedPoint3(0.05), 12};
    return traits;
}

} // namespace

CSizeProfileEntity::CSizeProfileEntity() : CSizeProfileBase(EntityTraits()) {}

const s_SizeProfileTraits& CSizeProfileEntity::GetTraits() const
{
    return EntityTraits();
}

CString CSizeProfileEntity::GetSizeProfileName() const
{
    return "Entity";
}

CString CSizeProfileEntity::GetQuantityLabel() const
{
    return "shoulder width";
}

CString CSizeProfileEntity::GetQuantityUnit() const
{
    return "m";
}
