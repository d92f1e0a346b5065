/*
 * Turns the text of a condition into terms in postfix order, with an operator after its operands.
 * Each Parse runs a new ConditionReader by recursive descent: Or, And, Not, then parentheses or a
 * bracketed clause that compares two sums. Names are looked up in a sorted list and become
 * parameters made by the data provider, while numbers become constants. The Read functions share a
 * position, a nesting depth and one error text, and pass false up the call chain once an error is
 * set.
 */
#include "platform/utility/CVornLogicClauseParserConditional.h"

#include "platform/utility/CVornLogicDataProvider.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

namespace Vantel::Utility::Logic {

namespace {

// The constructor leaves these out of the known names, so an operator's text cannot be matched as
// a name.
constexpr std::string_view Keywords[] = {"And", "Or", "Not", "+", "-"};
constexpr std::string_view LogicalKeywords[] = {"And", "Or", "Not"};
// What may follow an operand inside a clause: arithmetic, a comparison or the clause's end.
constexpr std::string_view OperandEnds = "+-<>=]";
// The value a metric's parameter starts with; the running model writes the real ones.
const std::string InitialValueText = "0";
// Longest stretch of the text quoted in a message, in characters.
constexpr std::size_t QuotedCharacters = 40;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsBracket(char c)
{
    return c == '(' || c == ')' || c == '[' || c == ']';
}

// In UTF-8 the second and later bytes of a character have the form 10xxxxxx. Leaving them out
// counts characters: "é" is C3 A9, and only C3 counts.
bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// Reads one text. Every Read function consumes what it recognised and emits its terms in evaluation order, or sets
// the error and answers false; the first error ends the reading.
class ConditionReader
{
public:
    // Keeps a view and references, no copies, so text, provider and names must outlive the reader.
    // MatchName needs the names sorted and none of them empty.
    ConditionReader(std::string_view text, CVornLogicDataProvider& provider, const std::vector<std::string_view>& names)
        : m_text(text), m_provider(provider), m_names(names)
    {
    }

    bool Read(LogicTerms& terms, std::string& error)
    {
        // Both outputs are overwritten either way: a failure hands out an empty list instead of
        // the terms read so far, and a success clears the error, so nothing from an earlier call
        // remains.
        const bool read = ReadCondition();
        terms = read ? std::move(m_terms) : LogicTerms();
        error = read ? std::string() : std::move(m_error);
        return read;
    }

private:
    bool ReadCondition()
    {
        SkipSpace();
        if (AtEnd()) return Fail("The condition cannot be empty");
        if (!ReadOr()) return false;
        SkipSpace();
        if (AtEnd()) return true;
        // ReadPrimary consumes the ")" of every "(" it opened, so one left over here has no
        // partner.
        if (m_text[m_pos] == ')') return Fail(m_pos, "\")\" has no matching \"(\"");
        return FailUnexpected("\"And\", \"Or\" or the end of the condition");
    }

    // Or binds weaker than And because its operands are whole And chains. An operator is emitted
    // after its right operand, so "a Or b And c" gives a b c And Or, and "a Or b Or c" gives a b
    // Or c Or.
    bool ReadOr()
    {
        if (!ReadAnd()) return false;
        while (TakeKeyword("Or")) {
            if (!ReadAnd()) return false;
            Emit(CVornLogicTerm::e_or);
        }
        return true;
    }

    bool ReadAnd()
    {
        if (!ReadUnary()) return false;
        while (TakeKeyword("And")) {
            if (!ReadUnary()) return false;
            Emit(CVornLogicTerm::e_and);
        }
        return true;
    }

    // Calls itself for the operand, so "Not Not a" works and "Not a And b" negates only a. After
    // an error m_depth stays raised, which does not matter because reading ends there.
    bool ReadUnary()
    {
        SkipSpace();
        const std::size_t start = m_pos;
        if (!TakeKeyword("Not")) return ReadPrimary();
        if (!Enter(start)) return false;
        if (!ReadUnary()) return false;
        Emit(CVornLogicTerm::e_not);
        --m_depth;
        return true;
    }

    bool ReadPrimary()
    {
        SkipSpace();
        const std::size_t start = m_pos;
        if (AtEnd()) return FailUnexpected("a clause \"[...]\", \"(\" or \"Not\"");
        if (m_text[m_pos] == '[') return ReadClause();
        if (m_text[m_pos] != '(') {
            const std::string_view name = MatchName();
            if (!name.empty())
                return Fail(m_pos, "the name " + Quote(name) + " must stand in a comparison in brackets, such as \"[" +
                                       std::string(name) + " > 0]\"");
            return FailUnexpected("a clause \"[...]\", \"(\" or \"Not\"");
        }
        if (!Enter(start)) return false;
        ++m_pos;
        if (!ReadOr()) return false;
        SkipSpace();
        if (AtEnd()) return Fail(m_pos, "missing \")\" to close the \"(\" at line " + Position(start));
        if (m_text[m_pos] != ')') return FailUnexpected("\"And\", \"Or\" or \")\"");
        ++m_pos;
        --m_depth;
        return true;
    }

    // "[" sum comparison sum "]"
    bool ReadClause()
    {
        const std::size_t open = m_pos++;
        if (!ReadSum(open)) return false;
        SkipSpace();
        if (AtEnd()) return FailUnclosed(open);
        // e_add means that no comparison was found. It cannot be confused with a plus sign, which
        // ReadSum has already consumed.
        const CVornLogicTerm::Operator comparison = TakeComparison();
        if (comparison == CVornLogicTerm::e_add) {
            if (m_text[m_pos] == ']')
                return Fail(m_pos,
                            "the clause has no comparison; expected \"<\", \"<=\", \"=\", \"<>\", \">=\" or \">\"");
            return FailUnexpected("\"+\", \"-\" or a comparison");
        }
        if (!ReadSum(open)) return false;
        SkipSpace();
        if (AtEnd()) return FailUnclosed(open);
        if (m_text[m_pos] != ']') {
            if (m_text[m_pos] == '<' || m_text[m_pos] == '>' || m_text[m_pos] == '=')
                return Fail(m_pos, "a clause holds one comparison; expected \"+\", \"-\" or \"]\"");
            return FailUnexpected("\"+\", \"-\" or \"]\"");
        }
        ++m_pos;
        // Emitted after both sums, so "[a + 1 > b]" gives a 1 + b >.
        Emit(comparison);
        return true;
    }

    // operand { ("+" | "-") operand }
    bool ReadSum(std::size_t open)
    {
        if (!ReadOperand(open)) return false;
        for (;;) {
            SkipSpace();
            if (AtEnd() || (m_text[m_pos] != '+' && m_text[m_pos] != '-')) return true;
            // After an operand a minus is the operator, so "a -5" subtracts 5 and "a - -5"
            // subtracts minus 5. Emitting inside the loop groups from the left: "a - b + c" gives
            // a b - c +.
            const auto operation = m_text[m_pos++] == '+' ? CVornLogicTerm::e_add : CVornLogicTerm::e_subtract;
            if (!ReadOperand(open)) return false;
            Emit(operation);
        }
    }

    // The comparison at the position, consumed; e_add when there is none.
    CVornLogicTerm::Operator TakeComparison()
    {
        const std::string_view rest = m_text.substr(m_pos);
        const auto take = [&](std::size_t length, CVornLogicTerm::Operator comparison) {
            m_pos += length;
            return comparison;
        };
        // The two-character signs must be tried first; otherwise "<=" would be taken as "<" and
        // leave the "=" behind.
        if (rest.starts_with("<=")) return take(2, CVornLogicTerm::e_lessOrEqual);
        if (rest.starts_with("<>")) return take(2, CVornLogicTerm::e_notEqual);
        if (rest.starts_with(">=")) return take(2, CVornLogicTerm::e_greaterOrEqual);
        if (rest.starts_with("<")) return take(1, CVornLogicTerm::e_less);
        if (rest.starts_with(">")) return take(1, CVornLogicTerm::e_greater);
        if (rest.starts_with("=")) return take(1, CVornLogicTerm::e_equal);
        return CVornLogicTerm::e_add;
    }

    // A known name (tried first, so a name may start with a digit) or a number.
    bool ReadOperand(std::size_t open)
    {
        SkipSpace();
        if (AtEnd()) return FailUnclosed(open);
        const std::string_view name = MatchName();
        if (!name.empty()) return ReadParameter(name);
        const char first = m_text[m_pos];
        // A minus starts a number only when a digit or a dot follows it directly, so "- 5" is not
        // read as one.
        if (IsDigit(first) || first == '.' ||
            (first == '-' && m_pos + 1 < m_text.size() && (IsDigit(m_text[m_pos + 1]) || m_text[m_pos + 1] == '.')))
            return ReadNumber();
        if (OperandEnds.find(first) != std::string_view::npos) return FailUnexpected("a name or a number");
        // Names may contain spaces, so the unknown text runs to the next operand end or line
        // break, less its trailing spaces: "[Foo bar > 1]" quotes "Foo bar".
        std::size_t end = m_pos;
        while (end < m_text.size() && OperandEnds.find(m_text[end]) == std::string_view::npos && m_text[end] != '\n')
            ++end;
        while (end > m_pos && IsSpace(m_text[end - 1]))
            --end;
        return Fail(m_pos, "unknown name " + Quote(m_text.substr(m_pos, end - m_pos)));
    }

    bool ReadParameter(std::string_view name)
    {
        CLogicParameter<double>* madeParameter = nullptr;
        CVornLogicValue* madeValue = nullptr;
        const bool made = m_provider.CreateParameter(std::string(name), InitialValueText, madeParameter, madeValue);
        // Whatever the provider handed out is ours, also when it refused.
        std::unique_ptr<CLogicParameter<double>> parameter(madeParameter);
        std::unique_ptr<CVornLogicValue> value(madeValue);
        // A refusal and a missing object are treated alike. The position moves past the name only
        // further down, so the error points at the name's start.
        if (!made || !parameter || !value) return Fail(m_pos, "unknown name " + Quote(name));
        m_terms.push_back(std::make_shared<CVornLogicTerm>(std::move(parameter), std::move(value)));
        m_pos += name.size();
        return true;
    }

    // ["-"] digits ["." digits] [("e" | "E") ["+" | "-"] digits], at least one digit before the exponent.
    bool ReadNumber()
    {
        const std::size_t start = m_pos;
        std::size_t end = start;
        const bool negative = m_text[end] == '-';
        if (negative) ++end;
        const std::size_t unsignedStart = end;
        const auto skipDigits = [&] {
            const std::size_t from = end;
            while (end < m_text.size() && IsDigit(m_text[end]))
                ++end;
            return end - from;
        };
        std::size_t digits = skipDigits();
        if (end < m_text.size() && m_text[end] == '.') {
            ++end;
            digits += skipDigits();
        }
        // Digits before and after the dot are counted together: ".5" and "5." have one and pass,
        // "." has none.
        bool wellFormed = digits > 0;
        if (wellFormed && end < m_text.size() && (m_text[end] == 'e' || m_text[end] == 'E')) {
            ++end;
            if (end < m_text.size() && (m_text[end] == '+' || m_text[end] == '-')) ++end;
            wellFormed = skipDigits() > 0;
        }
        // A number must end at a space, an operator, a "]" or the end of the text. "12abc" is
        // refused, while "1-2" ends at the minus and is read as a subtraction.
        if (wellFormed && end < m_text.size() && !IsSpace(m_text[end]) &&
            OperandEnds.find(m_text[end]) == std::string_view::npos)
            wellFormed = false;
        if (!wellFormed) {
            while (end < m_text.size() && !IsSpace(m_text[end]) &&
                   std::string_view("<>=]").find(m_text[end]) == std::string_view::npos)
                ++end;
            return Fail(start, Quote(m_text.substr(start, end - start)) + " is not a number");
        }
        double number = 0;
        // Only the unsigned part is converted, and the sign is applied afterwards. A value too
        // large for a double, such as 1e999, comes back as an error.
        const auto [stop, fault] = std::from_chars(m_text.data() + unsignedStart, m_text.data() + end, number);
        if (fault != std::errc() || stop != m_text.data() + end || !std::isfinite(number))
            return Fail(start, "the number " + Quote(m_text.substr(start, end - start)) + " is out of range");
        m_terms.push_back(std::make_shared<CVornLogicTerm>(negative ? -number : number));
        m_pos = end;
        return true;
    }

    // The longest known name at the position that an operand's end follows (after spaces); empty when none.
    std::string_view MatchName() const
    {
        std::string_view rest = m_text.substr(m_pos);
        // Every name that is a prefix of rest sorts at or before it: the greatest name not after rest is either
        // the longest such prefix, or it shares some leading characters with rest and any prefix lies within them.
        while (!rest.empty()) {
            // With the names "Door", "Door 1" and "Door 10", the text "Door 1 > 0" sorts before
            // "Door 10", so the candidate is "Door 1"; a ">" follows it, and it is returned.
            // Otherwise rest gets shorter in each round, so the loop ends.
            auto found = std::upper_bound(m_names.begin(), m_names.end(), rest);
            if (found == m_names.begin()) return {};
            const std::string_view candidate = *--found;
            if (rest.starts_with(candidate)) {
                // A prefix that stops inside a longer word is no match. Searching again with one
                // character less rules out this name but keeps the shorter prefixes. The
                // subtraction relies on names not being empty.
                if (EndsOperand(m_pos + candidate.size())) return candidate;
                rest = rest.substr(0, candidate.size() - 1);
                continue;
            }
            // The candidate differs from rest somewhere inside both, so a matching name can only
            // lie within their common start: for "Door 1x" and "Door 10" that is "Door 1".
            const auto differ = std::mismatch(rest.begin(), rest.end(), candidate.begin(), candidate.end());
            rest = rest.substr(0, static_cast<std::size_t>(differ.first - rest.begin()));
        }
        return {};
    }

    // Looks past spaces, so "Door" does not match in "Door x > 0": what follows a name must be an
    // operator, a "]" or the end of the text.
    bool EndsOperand(std::size_t at) const
    {
        while (at < m_text.size() && IsSpace(m_text[at]))
            ++at;
        return at == m_text.size() || OperandEnds.find(m_text[at]) != std::string_view::npos;
    }

    // The keyword as a whole word at the position (after spaces), consumed.
    bool TakeKeyword(std::string_view keyword)
    {
        SkipSpace();
        // The whole word must match in exact letter case, so neither "Order" nor "or" is taken as
        // "Or". "Or(" works because Word stops at a bracket.
        if (Word() != keyword) return false;
        m_pos += keyword.size();
        return true;
    }

    // The run of characters at the position up to a space or bracket; a lone bracket when one stands there.
    std::string_view Word() const
    {
        if (AtEnd()) return {};
        if (IsBracket(m_text[m_pos])) return m_text.substr(m_pos, 1);
        std::size_t end = m_pos;
        while (end < m_text.size() && !IsSpace(m_text[end]) && !IsBracket(m_text[end]))
            ++end;
        return m_text.substr(m_pos, end - m_pos);
    }

    // Bounds the recursion of ReadUnary and ReadPrimary, and with it the stack they use. A depth
    // equal to MaximumNesting still passes; the next level fails.
    bool Enter(std::size_t at)
    {
        if (++m_depth <= CVornLogicClauseParserConditional::MaximumNesting) return true;
        return Fail(at, "parentheses and \"Not\" are nested more than " +
                            std::to_string(CVornLogicClauseParserConditional::MaximumNesting) + " deep");
    }

    void Emit(CVornLogicTerm::Operator operation) { m_terms.push_back(std::make_shared<CVornLogicTerm>(operation)); }

    void SkipSpace()
    {
        while (!AtEnd() && IsSpace(m_text[m_pos]))
            ++m_pos;
    }

    bool AtEnd() const { return m_pos >= m_text.size(); }

    bool FailUnclosed(std::size_t open)
    {
        return Fail(m_pos, "missing \"]\" to close the \"[\" at line " + Position(open));
    }

    // "expected <what>, found <word>", or the respelling of a keyword written in other letter case.
    bool FailUnexpected(const std::string& expected)
    {
        const std::string_view word = Word();
        // "and" gets the advice to write "And". A correctly written keyword in the wrong place is
        // passed over here and reported below as unexpected.
        for (const std::string_view keyword : LogicalKeywords)
            if (word != keyword && EqualsIgnoringCase(word, keyword))
                return Fail(m_pos, Quote(word) + " must be written \"" + std::string(keyword) + "\"");
        return Fail(m_pos, "expected " + expected + ", found " +
                               (AtEnd() ? std::string("the end of the condition") : Quote(word)));
    }

    bool Fail(std::size_t at, const std::string& message)
    {
        return Fail("Line " + Position(at) + ": " + message + ".");
    }

    bool Fail(std::string message)
    {
        m_error = std::move(message);
        return false;
    }

    // "L, column C" of line L, counting from 1 in characters; "\r\n", "\r" and "\n" each end a line.
    std::string Position(std::size_t at) const
    {
        std::size_t line = 1;
        std::size_t column = 1;
        for (std::size_t i = 0; i < at && i < m_text.size(); ++i) {
            const char c = m_text[i];
            if (c == '\n' || (c == '\r' && (i + 1 == m_text.size() || m_text[i + 1] != '\n'))) {
                ++line;
                column = 1;
            } else if (c != '\r' && !IsContinuationByte(c)) {
                ++column;
            }
        }
        return std::to_string(line) + ", column " + std::to_string(column);
    }

    // The text in double quotes, shortened to its first characters when long.
    static std::string Quote(std::string_view text)
    {
        std::size_t characters = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (IsContinuationByte(text[i])) continue;
            // Reached at the first byte of the 41st character, so the cut does not fall inside a
            // multi-byte character.
            if (characters++ == QuotedCharacters) return "\"" + std::string(text.substr(0, i)) + "...\"";
        }
        return "\"" + std::string(text) + "\"";
    }

    std::string_view m_text;
    CVornLogicDataProvider& m_provider;
    const std::vector<std::string_view>& m_names;
    std::size_t m_pos = 0;
    int m_depth = 0;
    LogicTerms m_terms;
    std::string m_error;
};

} // namespace

CVornLogicClauseParserConditional::CVornLogicClauseParserConditional(CVornLogicDataProvider& provider,
                                                                     const std::set<std::string>& wordSet)
    : m_provider(provider)
{
    m_names.reserve(wordSet.size());
    // The set is walked in sorted order, which MatchName's binary search needs. The stored names
    // are views of the set's strings, so the set must outlive this parser and keep its elements.
    for (const std::string& word : wordSet)
        if (!word.empty() && std::find(std::begin(Keywords), std::end(Keywords), word) == std::end(Keywords))
            m_names.push_back(word);
}

bool CVornLogicClauseParserConditional::Parse(std::string_view text, LogicTerms& terms, std::string& error) const
{
    return ConditionReader(text, m_provider, m_names).Read(terms, error);
}

} // namespace Vantel::Utility::Logic
