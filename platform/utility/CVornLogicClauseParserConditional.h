#pragma once
// The compiler of the condition language (ConditionLanguage.md beside this file): comparisons of metric names and
// numbers in brackets, joined with "And", "Or", "Not" and parentheses, compiled to terms in evaluation order.

#include "platform/utility/CVornLogicTerm.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Vantel::Utility::Logic {

class CVornLogicDataProvider;

class CVornLogicClauseParserConditional
{
public:
    // Parentheses and "Not" nested deeper than this are refused, so no text can exhaust the stack.
    static constexpr int MaximumNesting = 100;

    // The words of wordSet other than the keywords are the names a condition may use; the provider makes their
    // parameters. Both must outlive the parser.
    CVornLogicClauseParserConditional(CVornLogicDataProvider& provider, const std::set<std::string>& wordSet);

    // Compiles text. On failure terms is empty and error says what is wrong and where (line and column, from 1).
    bool Parse(std::string_view text, LogicTerms& terms, std::string& error) const;

private:
    CVornLogicDataProvider& m_provider;
    std::vector<std::string_view> m_names; // into the word set, ascending
};

} // namespace Vantel::Utility::Logic
