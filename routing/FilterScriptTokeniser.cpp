/*
 * Cuts a script into tokens in one pass from left to right. The constructor loads the names into a
 * trie of upper-case bytes, and Tokenise tries that trie at each token start before it falls back
 * to the run of bytes up to the next delimiter. What the trie does not match is then classed by
 * its text. The trie holds pointers into the caller's name set and the keywords are held by
 * reference, so neither set is copied.
 */
#include "routing/FilterScriptTokeniser.h"

#include <algorithm>

namespace {

bool IsDelimiter(char c)
{
    return FilterScriptTokeniser::Delimiters.find(c) != std::string_view::npos;
}

// Changes only a to z, whatever the locale, so a text keeps its length and other bytes are
// compared as they are.
char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Upper(x) == Upper(y); });
}

// Scans the whole set, since its own lookup is case-sensitive. The ascending walk makes the first
// of several matches win.
const std::string* FindIgnoringCase(const std::set<std::string>& words, std::string_view text)
{
    for (const std::string& word : words)
        if (SameIgnoringCase(word, text)) return &word;
    return nullptr;
}

// Takes digits with at most one point: "3.5" passes, while "1.2.3", "-5" and "1e3" do not.
bool IsNumber(std::string_view text)
{
    return text.find_first_not_of("0123456789.") == std::string_view::npos && std::ranges::count(text, '.') <= 1;
}

} // namespace

// The root, node 0, must exist before the first Insert. An empty name would mark the root itself.
FilterScriptTokeniser::FilterScriptTokeniser(const std::set<std::string>& keywords, const std::set<std::string>& names)
    : m_trie(1), m_keywords(keywords)
{
    for (const std::string& name : names)
        // "+" and "-" stay operators even where they are given as names.
        if (name != "+" && name != "-" && !name.empty()) Insert(name);
}

void FilterScriptTokeniser::Insert(const std::string& name)
{
    int node = 0;
    for (const char c : name) {
        const char key = Upper(c);
        auto& children = m_trie[static_cast<std::size_t>(node)].children;
        const auto at = std::ranges::lower_bound(children, key, {}, &std::pair<char, int>::first);
        if (at != children.end() && at->first == key) {
            node = at->second;
            continue;
        }
        const int added = static_cast<int>(m_trie.size());
        // The child goes in before the trie grows: emplace_back may move the nodes, after which
        // children would dangle.
        children.insert(at, {key, added});
        m_trie.emplace_back();
        node = added;
    }
    // Names come in ascending order: the first of those alike in letter case is kept.
    Node& last = m_trie[static_cast<std::size_t>(node)];
    if (last.name == nullptr) last.name = &name;
}

// Writes end only when a name is found, so a caller may use it only on a non-null result.
const std::string* FilterScriptTokeniser::NameAt(std::string_view script, std::size_t from, std::size_t& end) const
{
    const std::string* found = nullptr;
    int node = 0;
    for (std::size_t i = from; i < script.size(); ++i) {
        const auto& children = m_trie[static_cast<std::size_t>(node)].children;
        const char key = Upper(script[i]);
        const auto at = std::ranges::lower_bound(children, key, {}, &std::pair<char, int>::first);
        if (at == children.end() || at->first != key) return found;
        node = at->second;
        const Node& reached = m_trie[static_cast<std::size_t>(node)];
        // A match is noted and the walk goes on for a longer one. With the names "Gate" and "Gate
        // A", the script "Gate AB" notes "Gate" with end 4, passes "Gate A" because "B" follows,
        // finds no child for "B" and returns "Gate".
        if (reached.name != nullptr && (i + 1 == script.size() || IsDelimiter(script[i + 1]))) {
            found = reached.name;
            end = i + 1;
        }
    }
    return found;
}

std::string FilterScriptTokeniser::UpperCase(std::string_view text)
{
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), Upper);
    return upper;
}

std::vector<FilterScriptToken> FilterScriptTokeniser::Tokenise(std::string_view script) const
{
    std::vector<FilterScriptToken> tokens;
    const auto runEnd = [&script](std::size_t from) {
        while (from < script.size() && !IsDelimiter(script[from]))
            ++from;
        return from;
    };
    std::size_t at = 0;
    while (true) {
        while (at < script.size() && IsDelimiter(script[at]))
            ++at;
        if (at >= script.size()) break;
        FilterScriptToken token;
        token.start = at;
        // Names come before quotes, keywords and numbers, so a word that is both name and keyword
        // becomes a Name.
        if (const std::string* name = NameAt(script, at, token.end)) {
            token.kind = FilterScriptTokenKind::Name;
            token.spelling = *name;
            tokens.push_back(std::move(token));
            at = tokens.back().end;
            continue;
        }
        // The byte at this position is no delimiter, so the run holds at least one byte and the
        // look at its last byte stays in range.
        token.end = runEnd(at);
        // A quoted string runs on over delimiters up to the token that closes it, or to the end of the script.
        if (script[at] == '"' && script[token.end - 1] != '"') {
            std::size_t next = token.end;
            token.end = script.size();
            while (next < script.size()) {
                while (next < script.size() && IsDelimiter(script[next]))
                    ++next;
                if (next >= script.size()) break;
                const std::size_t closing = runEnd(next);
                // Only a quote at the end of a run closes the string: "a b"c d" is one token, as
                // the quote inside b"c is followed by c.
                if (script[closing - 1] == '"') {
                    token.end = closing;
                    break;
                }
                next = closing;
            }
        }
        const std::string_view text = script.substr(token.start, token.end - token.start);
        if (const std::string* keyword = FindIgnoringCase(m_keywords, text)) {
            token.kind = FilterScriptTokenKind::Keyword;
            token.spelling = *keyword;
        } else if (SameIgnoringCase(text, "true") || SameIgnoringCase(text, "false")) {
            token.kind = FilterScriptTokenKind::Value;
            token.spelling = UpperCase(text);
        } else if (IsNumber(text)) {
            token.kind = FilterScriptTokenKind::Value;
            token.spelling = text;
        } else if (text.size() > 1 && text.front() == '"' && text.back() == '"') {
            // An unclosed string fails this test and becomes one Other token reaching to the end
            // of the script.
            token.kind = FilterScriptTokenKind::String;
            token.spelling = text;
        } else {
            token.kind = FilterScriptTokenKind::Other;
            token.spelling = text;
        }
        at = token.end;
        tokens.push_back(std::move(token));
    }
    return tokens;
}
