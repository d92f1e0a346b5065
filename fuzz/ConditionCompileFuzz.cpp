// Arbitrary text compiled as a condition over names like the model's (spaces, digits, "#", "/", brackets, " - ",
// names that begin other names). Refused text must come with an error and no terms; accepted text must write a
// canonical form that compiles to equal terms and writes itself again.
#include "platform/utility/CVornLogicClauseParserConditional.h"
#include "platform/utility/CVornLogicManager.h"
#include "tests/support/WordSetDataProvider.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace Vantel::Utility::Logic;

WordSetDataProvider& Provider()
{
    static WordSetDataProvider provider{"Analysis #1::Count Inside",
                                        "Analysis #1::Entity Density",
                                        "Analysis #2::Count Inside",
                                        "Analysis #2::Speed",
                                        "A::B",
                                        "A::B C",
                                        "A::BC",
                                        "1st Floor::Speed",
                                        "Exit - North::Egress",
                                        "Hall [East]::Speed",
                                        "Hall (2)::Time Taken",
                                        "Gate::Entity Count / Flow Rate"};
    return provider;
}

bool Compile(const CString& text, LogicTerms& terms, CString& error)
{
    CVornLogicClauseParserConditional parser(Provider(), Provider().GetWordSet());
    return CVornLogicManager::String2Filter(parser, terms, text, error);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LogicTerms terms;
    CString error;
    const CString text(reinterpret_cast<const char*>(data), static_cast<int>(size));
    if (!Compile(text, terms, error)) {
        if (error.IsEmpty() || !terms.empty()) std::abort();
        return 0;
    }
    if (!error.IsEmpty() || terms.empty()) std::abort();

    std::string canonical;
    if (!CVornLogicManager::GetInstance().Filter2String(terms, canonical)) std::abort();
    LogicTerms again;
    if (!Compile(CString(canonical.c_str(), static_cast<int>(canonical.size())), again, error)) std::abort();
    if (!AreEqualTerms(terms, again)) std::abort();
    std::string rewritten;
    if (!CVornLogicManager::GetInstance().Filter2String(again, rewritten) || rewritten != canonical) std::abort();
    return 0;
}
