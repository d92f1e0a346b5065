// Arbitrary text compiled as an entity filter over the simulator's standard attributes, and read as a categorised
// filter string. Compiling never fails otherwise than with a parsing error whose position lies inside the text or a
// range error; a beginning of a compiled script compiles or is reported incomplete at its end; a string the
// standard filter controls accept compiles, unless it names an activity that is no activity.
#include "platform/kivora/CFilterUtil.h"
#include "platform/resentity/EntityAttributeDefinition.h"
#include "platform/utility/CVantelCompiledLogicalExpression.h"
#include "platform/utility/CVantelEntityFilterManager.h"
#include "platform/utility/ExpressionParsingException.h"

#include <boost/algorithm/string/find.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <boost/numeric/conversion/converter_policies.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Vantel::Exception::ExpressionParsingException;
using Vantel::Utility::EntityFilter::CVantelEntityFilterManager;

const CVantelEntityFilterManager& Manager()
{
    static const EntityAttributeDefinition definition = EntityAttributeDefinition::Standard();
    static const CVantelEntityFilterManager manager(definition);
    return manager;
}

enum class Outcome
{
    Compiled,
    Refused,
    OutOfRange
};

// Aborts on anything a compile must not do.
Outcome Compile(const std::string& script, std::size_t* position = nullptr)
{
    try {
        if (Manager().CreateExpression(script)->GetTerms().empty()) std::abort();
        return Outcome::Compiled;
    } catch (const ExpressionParsingException& error) {
        if (error.GetErrorPosition() > script.size() || std::string(error.what()).empty()) std::abort();
        if (error.IsLocationSearchPossible() != (script.size() <= CVantelEntityFilterManager::MaximumScriptLength))
            std::abort();
        if (position != nullptr) *position = error.GetErrorPosition();
        return Outcome::Refused;
    } catch (const boost::numeric::bad_numeric_cast&) {
        return Outcome::OutOfRange;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string script(reinterpret_cast<const char*>(data), size);
    const Outcome outcome = Compile(script);
    if (outcome == Outcome::Compiled && size > 1) {
        const std::string cut = script.substr(0, size / 2);
        std::size_t position = 0;
        if (Compile(cut, &position) == Outcome::Refused && position != cut.size()) std::abort();
    }

    const bool simple = CFilterUtil::IsSimpleFilter(script);
    std::string qualified = script;
    CFilterUtil::ClauseQualify(qualified);
    for (const auto strategy : {CFilterUtil::TermTokens, CFilterUtil::GroupTokens, CFilterUtil::TopLevelTokens}) {
        std::vector<std::string> tokens;
        CFilterUtil::Tokenise(qualified, tokens, strategy, nullptr);
        for (const std::string& token : tokens)
            if (token.empty()) std::abort();
    }
    if (simple && !boost::algorithm::trim_copy(script).empty() && !boost::algorithm::ifind_first(script, "activity") &&
        outcome != Outcome::Compiled)
        std::abort();
    return 0;
}
