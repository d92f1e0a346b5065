#pragma once
// One term of a compiled entity filter, in evaluation order: a comparison of an attribute with a value, a truth
// value, or an operator on the terms before it.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Vantel::Utility::EntityFilter {

struct EntityFilterTerm
{
    enum class Kind
    {
        Comparison,
        True,
        False,
        And,
        Or,
        Not
    };
    // Whole numbers of integer attributes, reals, truth values of boolean attributes, names of the others.
    using Value = std::variant<std::int64_t, double, bool, std::string>;

    bool operator==(const EntityFilterTerm&) const = default;

    Kind kind = Kind::True;
    // A comparison's attribute as the definition spells it, its id and type; '=', '<' or '>'.
    std::string attribute;
    std::uint32_t attributeId = 0;
    std::uint32_t attributeType = 0;
    char comparison = '=';
    // The internal name of a spatial object's kind ("Exit"); empty for other attributes.
    std::string objectType;
    Value value;
};

using EntityFilterTerms = std::vector<EntityFilterTerm>;

} // namespace Vantel::Utility::EntityFilter
