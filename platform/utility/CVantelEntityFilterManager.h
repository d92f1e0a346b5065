#pragma once
// The compiler of the entity-filter language (EntityFilterLanguage.md beside this file): terms
// "[ attribute op value ]" over the attributes of a definition, joined with "And", "Or", "Not" and parentheses.

#include <cstddef>
#include <memory>
#include <string_view>

namespace Vantel::Utility::EntityFilter {

class CVantelCompiledLogicalExpression;
class IEntityFilterAttributeDefinition;

class CVantelEntityFilterManager
{
public:
    // Parentheses and "Not" nested deeper than this are refused, so no script can exhaust the stack.
    static constexpr int MaximumNesting = 100;
    // Longer scripts are refused without being read (the error has no location).
    static constexpr std::size_t MaximumScriptLength = 1'000'000;

    // The definition must outlive the manager; it is asked again at every compile.
    explicit CVantelEntityFilterManager(const IEntityFilterAttributeDefinition& attributes);

    // Compiles a script. Throws Vantel::Exception::ExpressionParsingException for text that is no filter over the
    // definition's attributes (its position is the script's length when the script is a correct beginning that
    // ends too early), and boost::numeric::bad_numeric_cast for a number outside its attribute's range.
    std::unique_ptr<CVantelCompiledLogicalExpression> CreateExpression(std::string_view script) const;

private:
    const IEntityFilterAttributeDefinition& m_attributes;
};

} // namespace Vantel::Utility::EntityFilter
