#pragma once
// How the script control reads a script: tokens between the delimiters " ,\t\n\r()=<>[]:", a known name as one token
// even where it holds delimiters, quoted strings as one token, and each token's class and the spelling it takes.

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

enum class FilterScriptTokenKind
{
    Keyword,
    Name,
    Value,  // TRUE, FALSE and numbers
    String, // in double quotes
    Other
};

struct FilterScriptToken
{
    std::size_t start = 0; // byte offsets into the script
    std::size_t end = 0;
    FilterScriptTokenKind kind = FilterScriptTokenKind::Other;
    // The token as it is to be shown: keywords and names as stored, truth values in capitals. It differs from the
    // script's text only in letter case.
    std::string spelling;
};

class FilterScriptTokeniser
{
public:
    static constexpr std::string_view Delimiters = " ,\t\n\r()=<>[]:";

    // keywords and names are compared ignoring letter case (ASCII); where two differ only in case, the first in
    // ascending order is the spelling. Both sets must outlive the tokeniser.
    FilterScriptTokeniser(const std::set<std::string>& keywords, const std::set<std::string>& names);

    // The tokens of script in order; every byte outside them is a delimiter. A name is one token where it starts a
    // token and ends at a delimiter or the end, the longest known name first; text that merely looks like a name or
    // like anything else stays as typed.
    std::vector<FilterScriptToken> Tokenise(std::string_view script) const;

private:
    struct Node
    {
        std::vector<std::pair<char, int>> children; // by upper-case byte, ascending
        const std::string* name = nullptr;          // a name ends here
    };

    // The longest known name at from that ends at a delimiter or the end of the script, or none.
    const std::string* NameAt(std::string_view script, std::size_t from, std::size_t& end) const;
    void Insert(const std::string& name);
    static std::string UpperCase(std::string_view text);

    std::vector<Node> m_trie;
    const std::set<std::string>& m_keywords;
};
