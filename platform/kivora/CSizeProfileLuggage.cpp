/*
 * Supplies the limits and the editor's wording for luggage sizes, with one limits object behind
 * both the constructor and GetTraits.
 */
#include "platform/kivora/CSizeProfileLuggage.h"

IMPLEMENT_SMART_DYNCREATE(CSizeProfileLuggage, CSizeProfileBase, "Luggage Size Profile", "Luggage Size Profiles",
                          "SizeProfileLuggage")

namespace {

using Vantel::Utility::FixedPoint3;

// Lengths of the luggage an entity pulls or carries beside it, in metres, in 5 cm bins.
const s_SizeProfileTraits& LuggageTraits()
{
    // Twenty bins of 0.05 fill 0.0 to 1.0; a new range needs a matching count. From these limits
    // the base starts with a mean of 0.5 and a sigma of 0.155.
    static const s_SizeProfileTraits traits{FixedPoint3(0.0), FixedPoint3(1.0),  FixedPoint3(0.01),
                                            FixedPoint3(0.3), FixedPoint3(0.05), 20};
    return traits;
}

} // namespace

CSizeProfileLuggage::CSizeProfileLuggage() : CSizeProfileBase(LuggageTraits()) {}

const s_SizeProfileTraits& CSizeProfileLuggage::GetTraits() const
{
    return LuggageTraits();
}

CString CSizeProfileLuggage::GetSizeProfileName() const
{
    return "Luggage";
}

CString CSizeProfileLuggage::GetQuantityLabel() const
{
    return "luggage length";
}

CString CSizeProfileLuggage::GetQuantityUnit() const
{
    return "m";
}
