#pragma once
// Turns condition text into compiled terms and terms back into text: the condition editor's way into the condition
// language (ConditionLanguage.md beside this file).

#include "platform/mfc/CString.h"
#include "platform/utility/CVornLogicTerm.h"

#include <string>

namespace Vantel::Utility::Logic {

class CVornLogicClauseParserConditional;

class CVornLogicManager
{
public:
    static CVornLogicManager& GetInstance();

    // Compiles text with the parser's names. On success terms holds the compiled condition and error is empty; on
    // failure terms is empty and error tells what is wrong and where. Never throws.
    static bool String2Filter(CVornLogicClauseParserConditional& parser, LogicTerms& terms, const CString& text,
                              CString& error);

    // Writes terms in the canonical text form, which compiles to equal terms. Terms that form no condition the
    // parser would accept (a missing operand, an operator without its operands, too deep a nesting) answer false
    // with an empty text.
    bool Filter2String(const LogicTerms& terms, std::string& text) const;

private:
    CVornLogicManager() = default;
};

} // namespace Vantel::Utility::Logic
