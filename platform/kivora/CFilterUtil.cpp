/*
 * Writes single filter terms and checks whether a whole filter string has the standard shape.
 * IsSimpleFilter first normalises a copy with ClauseQualify, then splits it in three nested
 * passes: top level into groups and operators, each group into terms and joiners, each term into
 * its symbols. At each level a bracketed part stays one token, to be split by the next pass.
 * Quoted names are skipped whole throughout, so brackets, blanks or operator words inside a name
 * have no effect. The helpers report a part that is not standard by returning an empty attribute.
 */
#include "platform/kivora/CFilterUtil.h"

#include "platform/utility/EntityFilterQuotedName.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <set>
#include <string_view>

using Vantel::Utility::EntityFilter::EntityFilterQuotedName;

const std::string CFilterUtil::g_attributeNameTarget = "Target";
const std::string CFilterUtil::g_attributeNameEntityType = "EntityType";
const std::string CFilterUtil::g_attributeNameActivity = "Activity";
const std::string CFilterUtil::g_attributeNameOrigin = "Origin";
const std::string CFilterUtil::g_attributeNameFinalDestination = "FinalDestination";

const std::string CFilterUtil::g_logicOperatorAND = "AND";
const std::string CFilterUtil::g_logicOperatorOR = "OR";
const std::string CFilterUtil::g_logicOperatorNOT = "NOT";
// The single blank matters: TopLevel joins the two words with exactly one blank, and
// IsSimpleFilter compares the joined token with these strings.
const std::string CFilterUtil::g_logicOperatorANDNOT = "AND NOT";
const std::string CFilterUtil::g_logicOperatorORNOT = "OR NOT";

namespace {

// The space class, as trimming knows it: blanks, tabs, line breaks, vertical tabs and form feeds.
bool IsBlank(char c)
{
    // The cast is needed because isspace is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The index just after the quoted name that starts at text[at], or the text's end when it is not closed.
std::size_t SkipQuoted(const std::string& text, std::size_t at)
{
    // Scan needs somewhere to put the name; only the end index is used here.
    std::string name;
    const std::size_t end = EntityFilterQuotedName::Scan(text, at, name);
    return end == std::string::npos ? text.size() : end;
}

// The index just after the bracket that closes the one at text[at] (quoted names skipped), or the text's end.
std::size_t SkipEnclosed(const std::string& text, std::size_t at, char open, char close)
{
    // Scanning starts on the opening bracket itself, so depth becomes 1 on the first step. For "(a
    // (b) c) d" from index 0 it runs 1, 2, 1, 0 and the result is 9. Only the given kind of
    // bracket is counted.
    int depth = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"') {
            at = SkipQuoted(text, at);
            continue;
        }
        ++at;
        if (c == open) ++depth;
        if (c == close && --depth == 0) break;
    }
    return at;
}

// One tokenising pass over a text. It keeps references to the text and the token list and the
// pointer to the separators, so all of them must outlive it. Tokens are appended; whatever the
// list already holds stays in front, and TopLevel may even extend its last entry.
class Splitter
{
public:
    Splitter(const std::string& text, std::vector<std::string>& tokens, const std::string* separators)
        : m_text(text), m_tokens(tokens), m_separators(separators)
    {
    }

    bool IsSeparator(char c) const
    {
        return IsBlank(c) || (m_separators != nullptr && m_separators->find(c) != std::string::npos);
    }

    void Add(std::size_t begin, std::size_t end) { m_tokens.push_back(m_text.substr(begin, end - begin)); }

    // A word: up to a separator or one of the stop characters, quoted names included whole.
    std::size_t Word(std::size_t at, const char* stops) const
    {
        while (at < m_text.size() && !IsSeparator(m_text[at]) &&
               std::string_view(stops).find(m_text[at]) == std::string_view::npos) {
            if (m_text[at] == '"')
                at = SkipQuoted(m_text, at);
            else
                ++at;
        }
        return at;
    }

    // Splits at separators: each of singles is a token of its own, and any other token runs up to runEnd(start).
    template <class RunEnd> void Split(std::string_view singles, RunEnd runEnd)
    {
        // The loop ends only because runEnd returns an index beyond its start, which both callers
        // ensure by treating their stop characters separately.
        for (std::size_t at = 0; at < m_text.size();) {
            if (IsSeparator(m_text[at])) {
                ++at;
                continue;
            }
            const std::size_t end = singles.find(m_text[at]) != std::string_view::npos ? at + 1 : runEnd(at);
            Add(at, end);
            at = end;
        }
    }

    // A typed term such as [ Target = Exit:"North" ] gives seven tokens: [, Target, =, Exit, :,
    // "North" and ]. Without a lexical type and its colon there are five, the two counts
    // StandardTermAttribute accepts.
    void Term()
    {
        Split("[]=<>:()",
              [this](std::size_t at) { return m_text[at] == '"' ? SkipQuoted(m_text, at) : Word(at, "[]=<>:()\""); });
    }

    // A term in square brackets stays one token, so ( [ Target = Exit:"A" ] OR [ Target = Exit:"B"
    // ] ) gives five: the parentheses, two terms and the joiner.
    void Group()
    {
        Split("()", [this](std::size_t at) {
            return m_text[at] == '[' ? SkipEnclosed(m_text, at, '[', ']') : Word(at, "[()");
        });
    }

    void TopLevel()
    {
        for (std::size_t at = 0; at < m_text.size();) {
            const char c = m_text[at];
            if (IsSeparator(c)) {
                ++at;
                continue;
            }
            std::size_t end = 0;
            if (c == '(')
                end = SkipEnclosed(m_text, at, '(', ')');
            else if (c == '[')
                end = SkipEnclosed(m_text, at, '[', ']');
            else
                end = Word(at, "[(");
            const std::string token = m_text.substr(at, end - at);
            // Only a plain AND or OR directly before takes up the NOT. A NOT at the start of the
            // filter stays a token of its own.
            const bool joinsNot = !m_tokens.empty() && boost::iequals(token, CFilterUtil::g_logicOperatorNOT) &&
                                  (boost::iequals(m_tokens.back(), CFilterUtil::g_logicOperatorAND) ||
                                   boost::iequals(m_tokens.back(), CFilterUtil::g_logicOperatorOR));
            if (joinsNot)
                m_tokens.back() += " " + token;
            else
                m_tokens.push_back(token);
            at = end;
        }
    }

private:
    const std::string& m_text;
    std::vector<std::string>& m_tokens;
    const std::string* m_separators;
};

// A lexical type is a word as the entity-filter language reads one: a letter or '_', then letters, digits or '_'.
bool IsWord(const std::string& text)
{
    const auto isPart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front())) == 0 &&
           std::all_of(text.begin(), text.end(), isPart);
}

// Everything but EntityType and Activity counts as spatial, so this is meaningful only for a name
// that IsCategory has accepted.
bool IsSpatial(const std::string& attribute)
{
    return !boost::iequals(attribute, CFilterUtil::g_attributeNameEntityType) &&
           !boost::iequals(attribute, CFilterUtil::g_attributeNameActivity);
}

bool IsCategory(const std::string& attribute)
{
    for (const std::string* name : {&CFilterUtil::g_attributeNameTarget, &CFilterUtil::g_attributeNameEntityType,
                                    &CFilterUtil::g_attributeNameActivity, &CFilterUtil::g_attributeNameOrigin,
                                    &CFilterUtil::g_attributeNameFinalDestination})
        if (boost::iequals(attribute, *name)) return true;
    return false;
}

// The attribute of a standard term "[ attribute = [type:]"name" ]", or empty when the term is not standard.
std::string StandardTermAttribute(const std::string& term)
{
    std::vector<std::string> tokens;
    CFilterUtil::Tokenise(term, tokens, CFilterUtil::TermTokens, nullptr);
    std::string name;
    const bool typed = tokens.size() == 7;
    // The size test comes first because the later conditions index into the tokens. The name is
    // counted from the end, as its position is 3 without a lexical type and 5 with one.
    if ((tokens.size() != 5 && !typed) || tokens[0] != "[" || !IsCategory(tokens[1]) || tokens[2] != "=" ||
        tokens.back() != "]" || !EntityFilterQuotedName::Unquote(tokens[tokens.size() - 2], name))
        return {};
    const std::string& attribute = tokens[1];
    if (typed && (tokens[4] != ":" || !IsWord(tokens[3]))) return {};
    // EntityType and Activity may carry their own name as the lexical type, as the reader defaults it.
    if (IsSpatial(attribute) ? !typed : typed && !boost::iequals(tokens[3], attribute)) return {};
    return attribute;
}

// The attribute of a standard group "( term OR term ... )", or empty.
std::string StandardGroupAttribute(const std::string& group)
{
    std::vector<std::string> tokens;
    CFilterUtil::Tokenise(group, tokens, CFilterUtil::GroupTokens, nullptr);
    // With n terms there are n-1 joiners and two parentheses, 2n+1 tokens in all, so an even count
    // cannot be a standard group. Terms then stand at odd indexes and joiners at even ones.
    if (tokens.size() < 3 || tokens.front() != "(" || tokens.back() != ")" || tokens.size() % 2 == 0) return {};
    std::string attribute;
    std::string joiner;
    for (std::size_t index = 1; index + 1 < tokens.size(); ++index) {
        const std::string& token = tokens[index];
        if (index % 2 == 0) {
            const bool isWord = boost::iequals(token, CFilterUtil::g_logicOperatorAND) ||
                                boost::iequals(token, CFilterUtil::g_logicOperatorOR);
            // The first joiner sets the word for the whole group, whatever its case; a group that
            // mixes AND and OR is refused.
            if (!isWord || (!joiner.empty() && !boost::iequals(token, joiner))) return {};
            joiner = token;
            continue;
        }
        const std::string termAttribute = StandardTermAttribute(token);
        if (termAttribute.empty() || (!attribute.empty() && !boost::iequals(attribute, termAttribute))) return {};
        attribute = termAttribute;
    }
    return attribute;
}

} // namespace

bool CFilterUtil::IsSimpleFilter(const std::string& filter)
{
    const std::string trimmed = boost::algorithm::trim_copy(filter);
    if (trimmed.empty() || boost::iequals(trimmed, "true") || boost::iequals(trimmed, "false")) return true;
    // ClauseQualify rewrites its argument, so it gets a copy and the caller's filter stays as it
    // is.
    std::string qualified = filter;
    ClauseQualify(qualified);
    std::vector<std::string> tokens;
    Tokenise(qualified, tokens, TopLevelTokens, nullptr);
    std::set<std::string> attributes;
    std::string joiner;
    // True at the start and after a joining operator, when a group must follow; false once a group
    // has been read, when only an operator may follow.
    bool expectGroup = true;
    for (const std::string& token : tokens) {
        const bool isNot = boost::iequals(token, g_logicOperatorNOT);
        const bool isAnd = boost::iequals(token, g_logicOperatorAND) || boost::iequals(token, g_logicOperatorANDNOT);
        const bool isOr = boost::iequals(token, g_logicOperatorOR) || boost::iequals(token, g_logicOperatorORNOT);
        if (isNot) {
            if (!expectGroup) return false;
        } else if (isAnd || isOr) {
            // AND NOT counts as AND and OR NOT as OR, so A AND NOT B AND C keeps one joiner, while
            // A AND NOT B OR C fails at the OR.
            const std::string& word = isAnd ? g_logicOperatorAND : g_logicOperatorOR;
            if (expectGroup || (!joiner.empty() && joiner != word)) return false;
            joiner = word;
            expectGroup = true;
        } else {
            const std::string attribute = expectGroup ? StandardGroupAttribute(token) : std::string();
            // Attributes are compared in capitals, so a group on Target and a later one on target
            // count as the same attribute and the second insert fails.
            if (attribute.empty() || !attributes.insert(boost::algorithm::to_upper_copy(attribute)).second)
                return false;
            expectGroup = false;
        }
    }
    // Still expecting a group here means that the filter ends in an operator, as in "( ... ) AND".
    return !expectGroup;
}

void CFilterUtil::ClauseQualify(std::string& filter)
{
    std::string qualified;
    qualified.reserve(filter.size());
    int termDepth = 0;
    // An index into qualified, not into filter: the two drift apart as soon as white space is
    // collapsed.
    std::size_t wordStart = std::string::npos;
    // Must run before anything is appended after the word, since it takes everything from
    // wordStart to the end as the word. Whole words are compared, so Android or and_1 stays as
    // written.
    const auto endWord = [&] {
        if (wordStart == std::string::npos) return;
        const std::string word = qualified.substr(wordStart);
        if (termDepth == 0 && (boost::iequals(word, g_logicOperatorAND) || boost::iequals(word, g_logicOperatorOR) ||
                               boost::iequals(word, g_logicOperatorNOT)))
            qualified.replace(wordStart, std::string::npos, boost::algorithm::to_upper_copy(word));
        wordStart = std::string::npos;
    };
    for (std::size_t at = 0; at < filter.size();) {
        const char c = filter[at];
        if (IsBlank(c)) {
            endWord();
            while (at < filter.size() && IsBlank(filter[at]))
                ++at;
            // Nothing is written before the first output character or after the last input
            // character, which trims both ends without a separate step.
            if (!qualified.empty() && at < filter.size()) qualified += ' ';
            continue;
        }
        if (c == '"') {
            endWord();
            const std::size_t end = SkipQuoted(filter, at);
            qualified.append(filter, at, end - at);
            at = end;
            continue;
        }
        const bool wordCharacter = std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
        // Ending the word before the depth changes judges it by the side of the bracket it stands
        // on: in "and[" it is outside the term and capitalised, in "and]" inside and left alone.
        if (!wordCharacter) endWord();
        if (c == '[') ++termDepth;
        if (c == ']' && termDepth > 0) --termDepth;
        if (wordCharacter && wordStart == std::string::npos) wordStart = qualified.size();
        qualified += c;
        ++at;
    }
    endWord();
    filter = std::move(qualified);
}

void CFilterUtil::Tokenise(const std::string& text, std::vector<std::string>& tokens, TokenisationStrategy strategy,
                           const std::string* separators)
{
    Splitter splitter(text, tokens, separators);
    switch (strategy) {
    case TermTokens:
        splitter.Term();
        break;
    case GroupTokens:
        splitter.Group();
        break;
    case TopLevelTokens:
        splitter.TopLevel();
        break;
    }
}

std::string CFilterUtil::MakeTerm(const std::string& attributeName, const std::string& lexicalPrefix,
                                  const std::string& name)
{
    // The prefix brings its own colon: Target, "Exit:" and North give [ Target = Exit:"North" ].
    // An empty prefix gives a term without a lexical type.
    return "[ " + attributeName + " = " + lexicalPrefix + EntityFilterQuotedName::Quote(name) + " ]";
}

std::string CFilterUtil::GetValueName(const std::string& token)
{
    std::string name;
    if (EntityFilterQuotedName::Unquote(token, name)) return name;
    // Assigned afresh, so nothing a failed Unquote may have left in name is used. A token such as
    // Old"Name then becomes OldName.
    name = token;
    name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
    return name;
}
