// Arbitrary text read by the script control's tokeniser over names that hold delimiters, begin other names and differ
// only in letter case. The tokens must lie in order inside the text, cover every byte that is no delimiter, differ
// from the text only in the letter case of their spelling, and be found again, the same, in the respelled text.
#include "routing/FilterScriptTokeniser.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::set<std::string> kKeywords{"+", "-", "And", "Not", "Or"};
const std::set<std::string> kNames{"A::B",
                                   "A::B C",
                                   "A::BC",
                                   "a::b",
                                   "Hall [East]::Speed",
                                   "1st Floor::Speed",
                                   "Gate::Entity Count / Flow Rate",
                                   "Speed",
                                   "\"Quoted\"",
                                   "#####0#####"};

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsDelimiter(char c)
{
    return FilterScriptTokeniser::Delimiters.find(c) != std::string_view::npos;
}

void Check(bool holds)
{
    if (!holds) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string script(reinterpret_cast<const char*>(data), size);
    const FilterScriptTokeniser tokeniser(kKeywords, kNames);
    const std::vector<FilterScriptToken> tokens = tokeniser.Tokenise(script);
    std::string respelled = script;
    std::size_t covered = 0;
    for (const FilterScriptToken& token : tokens) {
        Check(token.start >= covered && token.start < token.end && token.end <= script.size());
        for (std::size_t i = covered; i < token.start; ++i)
            Check(IsDelimiter(script[i]));
        Check(!IsDelimiter(script[token.start]));
        Check(token.spelling.size() == token.end - token.start);
        for (std::size_t i = token.start; i < token.end; ++i) {
            const char shown = token.spelling[i - token.start];
            Check(Upper(shown) == Upper(script[i]));
            if (shown != script[i]) Check(Upper(shown) >= 'A' && Upper(shown) <= 'Z');
        }
        respelled.replace(token.start, token.end - token.start, token.spelling);
        covered = token.end;
    }
    for (std::size_t i = covered; i < script.size(); ++i)
        Check(IsDelimiter(script[i]));

    const std::vector<FilterScriptToken> again = tokeniser.Tokenise(respelled);
    Check(again.size() == tokens.size());
    for (std::size_t i = 0; i < tokens.size(); ++i)
        Check(again[i].start == tokens[i].start && again[i].end == tokens[i].end && again[i].kind == tokens[i].kind &&
              again[i].spelling == tokens[i].spelling);
    return 0;
}
