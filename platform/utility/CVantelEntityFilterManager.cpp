/*
 * Compiles filter text into a flat list of terms in postfix order, where an operator follows its
 * operands. A recursive-descent parser holds one current token: Advance replaces it, and the Parse
 * methods test it, consume it and append to a shared term list. Or binds loosest, then And, then
 * Not, then bracketed comparisons, parentheses and constants. The first error throws out of the
 * whole parse, so the methods return no status and restore nothing on failure. CreateExpression
 * uses a new parser for each script.
 */
#include "platform/utility/CVantelEntityFilterManager.h"

#include "platform/utility/CVantelCompiledLogicalExpression.h"
#include "platform/utility/EntityFilterQuotedName.h"
#include "platform/utility/ExpressionParsingException.h"
#include "platform/utility/IEntityFilterAttributeDefinition.h"

#include <boost/numeric/conversion/cast.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <vector>

namespace Vantel::Utility::EntityFilter {

namespace {

using Vantel::Exception::ExpressionParsingException;
using Attribute = EntityFilterAttribute;
using Kind = EntityFilterTerm::Kind;

// What Advance can produce. A Comparison token does not say which sign it is; ParseComparison
// reads the character at its begin. Unexpected is set only to report a character that starts no
// token and does not become the current token.
enum class TokenKind
{
    End,
    OpenBracket,
    CloseBracket,
    OpenParenthesis,
    CloseParenthesis,
    Comparison,
    Colon,
    Word,
    Number,
    Name,
    Unexpected
};

// A piece of the text as a half-open range of byte offsets. Advance continues at the end of the
// current token, so the default of 0 makes the first scan start at the beginning of the text.
struct Token
{
    TokenKind kind = TokenKind::End;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string name; // the unescaped text of a quoted name
};

// The space class: blanks, tabs, line breaks, vertical tabs and form feeds, as the filter strings trim them.
bool IsSpace(char c)
{
    // The cast matters: isspace is undefined for negative values other than EOF, and a plain char
    // can be negative for non-ASCII bytes.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsWordStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsWordPart(char c)
{
    return IsWordStart(c) || IsDigit(c);
}

char Upper(char c)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Upper(x) == Upper(y); });
}

bool StartsIgnoringCase(std::string_view text, std::string_view prefix)
{
    return prefix.size() <= text.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::string Quoted(std::string_view text)
{
    constexpr std::size_t Longest = 40;
    return '"' + std::string(text.substr(0, Longest)) + (text.size() > Longest ? "...\"" : "\"");
}

bool IsNumeric(std::uint32_t type)
{
    return type == Attribute::RealType || type == Attribute::SignedIntegerType ||
           type == Attribute::UnsignedIntegerType;
}

// Both exceptions derive from boost::numeric::bad_numeric_cast, as do those numeric_cast throws in
// ReadNumber, so a caller can catch one type for range errors.
[[noreturn]] void ThrowOutOfRange(bool negative)
{
    if (negative) throw boost::numeric::negative_overflow();
    throw boost::numeric::positive_overflow();
}

class Parser
{
public:
    Parser(std::string_view text, std::vector<Attribute> attributes) : m_text(text), m_attributes(std::move(attributes))
    {
        // Loads the first token, which the Parse methods rely on. This can already throw, for
        // example on a text that starts with "#".
        Advance();
    }

    // Works once per parser, as it moves the terms out. ParseOr stops at the first token it cannot
    // use, so anything but the end after it, such as a stray ")", is an error.
    EntityFilterTerms Parse()
    {
        if (m_token.kind == TokenKind::End) Fail(m_token, "the filter is empty.");
        ParseOr();
        if (m_token.kind != TokenKind::End)
            Fail(m_token, "expected \"And\", \"Or\" or the end of the filter, found " + Found() + ".", {"And", "Or"});
        return std::move(m_terms);
    }

private:
    // The error's position is the end of the text when the text is a correct beginning that stops too early: the
    // end itself, or a word at the end that begins a word the grammar expects there.
    [[noreturn]] void Fail(const Token& at, const std::string& message,
                           const std::vector<std::string_view>& words = {}) const
    {
        std::size_t position = at.kind == TokenKind::End ? m_text.size() : at.begin;
        // In "[A = 1] An" the last word spans 8 to 10, the length of the text, and begins "And",
        // so the position is 10 and the message says column 11. With "Ax" the position stays 8.
        if (at.kind == TokenKind::Word && at.end == m_text.size()) {
            const std::string_view word = m_text.substr(at.begin, at.end - at.begin);
            const auto begins = [word](std::string_view candidate) { return StartsIgnoringCase(candidate, word); };
            if (std::any_of(words.begin(), words.end(), begins)) position = m_text.size();
        }
        throw ExpressionParsingException("Column " + std::to_string(position + 1) + ": " + message, position);
    }

    std::string Found() const
    {
        if (m_token.kind == TokenKind::End) return "the end of the filter";
        return Quoted(m_text.substr(m_token.begin, m_token.end - m_token.begin));
    }

    std::string_view Text(const Token& token) const { return m_text.substr(token.begin, token.end - token.begin); }

    // Keywords are plain word tokens compared without regard to case, so "and" and "AND" both join
    // terms.
    bool IsWord(std::string_view keyword) const
    {
        return m_token.kind == TokenKind::Word && EqualIgnoringCase(Text(m_token), keyword);
    }

    // Scans the next token into a local one. m_token is replaced only at the end, because the scan
    // starts from where the old token ended.
    void Advance()
    {
        std::size_t at = m_token.end;
        while (at < m_text.size() && IsSpace(m_text[at]))
            ++at;
        Token token;
        token.begin = at;
        // One character is the default length. Words, numbers and names extend it, and the end
        // token gets length 0, so another Advance stays at the end.
        token.end = at + 1;
        if (at == m_text.size()) {
            token.kind = TokenKind::End;
            token.end = at;
        } else {
            const char c = m_text[at];
            switch (c) {
            case '[':
                token.kind = TokenKind::OpenBracket;
                break;
            case ']':
                token.kind = TokenKind::CloseBracket;
                break;
            case '(':
                token.kind = TokenKind::OpenParenthesis;
                break;
            case ')':
                token.kind = TokenKind::CloseParenthesis;
                break;
            case '=':
            case '<':
            case '>':
                token.kind = TokenKind::Comparison;
                break;
            case ':':
                token.kind = TokenKind::Colon;
                break;
            case '"':
                token.kind = TokenKind::Name;
                token.end = EntityFilterQuotedName::Scan(m_text, at, token.name);
                if (token.end == std::string_view::npos) {
                    // An unclosed name is reported as an end token, which puts the error position
                    // at the text's length: more text could complete it. The message still names
                    // the column of the opening quote.
                    token.kind = TokenKind::End;
                    token.end = m_text.size();
                    Fail(token, "the name that starts at column " + std::to_string(at + 1) + " has no closing \".");
                }
                break;
            default:
                if (IsWordStart(c)) {
                    token.kind = TokenKind::Word;
                    while (token.end < m_text.size() && IsWordPart(m_text[token.end]))
                        ++token.end;
                } else if (IsDigit(c) || c == '-' || c == '.') {
                    ScanNumber(token);
                } else {
                    token.kind = TokenKind::Unexpected;
                    Fail(token, "unexpected character " + Quoted(m_text.substr(at, 1)) + ".");
                }
            }
        }
        m_token = std::move(token);
    }

    // number = ["-"] digits ["." [digits]] [exponent] | ["-"] "." digits [exponent];
    // exponent = ("e" | "E") ["+" | "-"] digits
    void ScanNumber(Token& token)
    {
        token.kind = TokenKind::Number;
        std::size_t at = token.begin;
        const auto digits = [&] {
            const std::size_t from = at;
            while (at < m_text.size() && IsDigit(m_text[at]))
                ++at;
            return at > from;
        };
        // A number cut off by the end of the text, such as "-" or "1e", could still be completed,
        // so it is reported at the end. The same characters with other text after them are no
        // number.
        const auto incompleteAtEnd = [&] {
            if (at < m_text.size()) return false;
            token.end = at;
            return true;
        };
        if (m_text[at] == '-') ++at;
        bool whole = digits();
        if (at < m_text.size() && m_text[at] == '.') {
            ++at;
            // digits() stands first so that the fraction is consumed even when whole is already
            // true. "5." and ".5" pass, "." alone does not.
            whole = digits() || whole;
        }
        if (!whole) {
            if (incompleteAtEnd()) FailAtEnd("a number is not finished.");
            token.end = at;
            FailNumber(token);
        }
        if (at < m_text.size() && (m_text[at] == 'e' || m_text[at] == 'E')) {
            ++at;
            if (at < m_text.size() && (m_text[at] == '+' || m_text[at] == '-')) ++at;
            if (!digits()) {
                if (incompleteAtEnd()) FailAtEnd("a number is not finished.");
                token.end = at;
                FailNumber(token);
            }
        }
        token.end = at;
        // A number must not run into a word, a dot or a minus. For "1.2.3" the scan stops after
        // "1.2", and the loop extends the token so that the message quotes "1.2.3".
        if (at < m_text.size() && (IsWordPart(m_text[at]) || m_text[at] == '.' || m_text[at] == '-')) {
            while (token.end < m_text.size() &&
                   (IsWordPart(m_text[token.end]) || m_text[token.end] == '.' || m_text[token.end] == '-'))
                ++token.end;
            FailNumber(token);
        }
    }

    [[noreturn]] void FailAtEnd(const std::string& message) const
    {
        Token end;
        end.begin = end.end = m_text.size();
        Fail(end, message);
    }

    [[noreturn]] void FailNumber(const Token& token) const { Fail(token, Quoted(Text(token)) + " is not a number."); }

    // Counts open parentheses and "Not" together, as each adds recursion. Callers lower m_depth
    // again when their construct is complete. Level 100 passes and level 101 throws.
    void Nest(const Token& at)
    {
        if (++m_depth > CVantelEntityFilterManager::MaximumNesting)
            Fail(at, "parentheses and \"Not\" are nested more than " +
                         std::to_string(CVantelEntityFilterManager::MaximumNesting) + " deep.");
    }

    void Push(Kind kind)
    {
        EntityFilterTerm term;
        term.kind = kind;
        m_terms.push_back(std::move(term));
    }

    // Precedence comes from the call order: the operands of Or are And chains, and those of And
    // are unary terms. "a Or b And c" therefore yields a b c And Or.
    void ParseOr() { ParseChain("Or", Kind::Or, &Parser::ParseAnd); }
    void ParseAnd() { ParseChain("And", Kind::And, &Parser::ParseUnary); }

    // operand { keyword operand }, grouping from the left.
    void ParseChain(std::string_view keyword, Kind kind, void (Parser::*operand)())
    {
        (this->*operand)();
        while (IsWord(keyword)) {
            Advance();
            (this->*operand)();
            // Pushed after the right operand and before the next round, so "a And b And c" yields
            // a b And c And.
            Push(kind);
        }
    }

    void ParseUnary()
    {
        if (!IsWord("Not")) {
            ParsePrimary();
            return;
        }
        Nest(m_token);
        Advance();
        // Calls itself rather than ParseOr, so "Not a And b" negates only a, and "Not Not a" is
        // allowed.
        ParseUnary();
        Push(Kind::Not);
        --m_depth;
    }

    void ParsePrimary()
    {
        if (m_token.kind == TokenKind::OpenParenthesis) {
            Nest(m_token);
            // Copied because Advance overwrites m_token, while the message for a missing ")" needs
            // this column.
            const Token open = m_token;
            Advance();
            ParseOr();
            if (m_token.kind != TokenKind::CloseParenthesis)
                Fail(m_token,
                     "expected \"And\", \"Or\" or \")\" to close the \"(\" at column " +
                         std::to_string(open.begin + 1) + ", found " + Found() + ".",
                     {"And", "Or"});
            // The parentheses leave no term of their own; the order of the terms already carries
            // the grouping.
            Advance();
            --m_depth;
        } else if (m_token.kind == TokenKind::OpenBracket) {
            ParseComparison();
        } else if (IsWord("TRUE") || IsWord("FALSE")) {
            Push(IsWord("TRUE") ? Kind::True : Kind::False);
            Advance();
        } else {
            Fail(m_token, "expected a term \"[...]\", \"(\", \"Not\", TRUE or FALSE, found " + Found() + ".",
                 {"Not", "TRUE", "FALSE"});
        }
    }

    // Builds one term and pushes it only when the closing bracket has been seen. The attribute is
    // found without regard to case, and the term takes over the definition's spelling, id and
    // type.
    void ParseComparison()
    {
        Advance();
        if (m_token.kind != TokenKind::Word) Fail(m_token, "expected the name of an attribute, found " + Found() + ".");
        const auto found = std::find_if(m_attributes.begin(), m_attributes.end(), [this](const Attribute& a) {
            return EqualIgnoringCase(a.name, Text(m_token));
        });
        if (found == m_attributes.end()) {
            // The attribute names go to Fail so that a name still being typed counts as
            // incomplete: "[Sp" with an attribute "Speed" gives position 3, the end of the text,
            // instead of 1.
            std::vector<std::string_view> names;
            for (const Attribute& attribute : m_attributes)
                names.push_back(attribute.name);
            Fail(m_token, "unknown attribute " + Quoted(Text(m_token)) + ".", names);
        }
        const Attribute& attribute = *found;
        if (!attribute.filterable)
            Fail(m_token, "the attribute " + Quoted(attribute.name) + " cannot be used in filters.");
        EntityFilterTerm term;
        term.kind = Kind::Comparison;
        term.attribute = attribute.name;
        term.attributeId = attribute.id;
        term.attributeType = attribute.type;
        Advance();
        if (m_token.kind != TokenKind::Comparison)
            Fail(m_token,
                 "expected \"=\", \"<\" or \">\" after " + Quoted(attribute.name) + ", found " + Found() + ".");
        term.comparison = m_text[m_token.begin];
        if (term.comparison != '=' && !IsNumeric(attribute.type))
            Fail(m_token, Quoted(attribute.name) + " is compared with \"=\" only.");
        Advance();
        ParseValue(attribute, term);
        if (m_token.kind != TokenKind::CloseBracket)
            Fail(m_token, "expected \"]\" to close the term, found " + Found() + ".");
        Advance();
        m_terms.push_back(std::move(term));
    }

    // The attribute's type fixes what is stored: a double for real numbers, a 64-bit integer for
    // both integer types, a bool, or a string for names. Values come from m_token, so each is
    // taken before the Advance that replaces it.
    void ParseValue(const Attribute& attribute, EntityFilterTerm& term)
    {
        switch (attribute.type) {
        case Attribute::RealType:
        case Attribute::SignedIntegerType:
        case Attribute::UnsignedIntegerType:
            if (m_token.kind != TokenKind::Number)
                Fail(m_token, Quoted(attribute.name) + " is compared with a number, found " + Found() + ".");
            term.value = ReadNumber(attribute);
            Advance();
            return;
        case Attribute::BooleanType:
            if (!IsWord("TRUE") && !IsWord("FALSE"))
                Fail(m_token, Quoted(attribute.name) + " is compared with TRUE or FALSE, found " + Found() + ".",
                     {"TRUE", "FALSE"});
            term.value = IsWord("TRUE");
            Advance();
            return;
        case Attribute::TextType:
        case Attribute::CodeType:
            // The attribute's own name may stand as the object type, as the filter strings of the filter page
            // read it: EntityType:"Commuter".
            if (m_token.kind == TokenKind::Word) {
                if (!EqualIgnoringCase(Text(m_token), attribute.name))
                    Fail(m_token,
                         Quoted(attribute.name) + " is compared with a name in double quotes, found " + Found() + ".",
                         {attribute.name});
                Advance();
                ExpectColon();
            }
            ExpectName(attribute);
            term.value = ListedName(attribute);
            Advance();
            return;
        case Attribute::SpatialObjectType:
            if (m_token.kind != TokenKind::Word)
                Fail(m_token, Quoted(attribute.name) +
                                  " names an object by its type and name, as Exit:\"Name\"; found " + Found() + ".");
            // Any word passes as the object type here; whether such an object exists is checked
            // only by the compiled expression's QA.
            term.objectType = std::string(Text(m_token));
            Advance();
            ExpectColon();
            ExpectName(attribute);
            term.value = m_token.name;
            Advance();
            return;
        default:
            Fail(m_token, "filters cannot compare the attribute " + Quoted(attribute.name) + ".");
        }
    }

    void ExpectColon()
    {
        if (m_token.kind != TokenKind::Colon) Fail(m_token, "expected \":\", found " + Found() + ".");
        Advance();
    }

    void ExpectName(const Attribute& attribute)
    {
        if (m_token.kind != TokenKind::Name)
            Fail(m_token, Quoted(attribute.name) + " is compared with a name in double quotes, found " + Found() + ".");
    }

    // Without listed values any name is accepted as written. Otherwise the match ignores case and
    // the listed spelling is returned, so "commuter" becomes "Commuter" when the definition lists
    // it that way.
    std::string ListedName(const Attribute& attribute) const
    {
        if (attribute.valueNames.empty()) return m_token.name;
        const auto listed =
            std::find_if(attribute.valueNames.begin(), attribute.valueNames.end(),
                         [this](const std::string& name) { return EqualIgnoringCase(name, m_token.name); });
        if (listed == attribute.valueNames.end()) {
            std::string names;
            for (const std::string& name : attribute.valueNames)
                names += (names.empty() ? "" : ", ") + Quoted(name);
            Fail(m_token, Quoted(m_token.name) + " is not a value of " + Quoted(attribute.name) + "; its values are " +
                              names + ".");
        }
        return *listed;
    }

    // The scanner has already checked the number's form, so a failed conversion here is treated as
    // out of range, and the sign in the text chooses the exception.
    EntityFilterTerm::Value ReadNumber(const Attribute& attribute) const
    {
        const std::string_view text = Text(m_token);
        const bool negative = text.front() == '-';
        const char* const first = text.data();
        const char* const last = text.data() + text.size();
        if (attribute.type == Attribute::RealType) {
            double value = 0;
            if (std::from_chars(first, last, value).ec != std::errc()) ThrowOutOfRange(negative);
            return value;
        }
        // A dot or an exponent is refused for integer types even when the value is whole: "5.0"
        // and "1e3" both fail.
        if (text.find_first_of(".eE") != std::string_view::npos)
            Fail(m_token, Quoted(attribute.name) + " is compared with a whole number, found " + Found() + ".");
        std::int64_t value = 0;
        if (std::from_chars(first, last, value).ec != std::errc()) ThrowOutOfRange(negative);
        if (attribute.type == Attribute::SignedIntegerType)
            return std::int64_t{boost::numeric_cast<std::int32_t>(value)};
        // Reading into 64 bits first lets numeric_cast see the real value: 4294967295 passes,
        // 4294967296 throws positive_overflow and -1 throws negative_overflow. Widening the result
        // back gives both integer types one stored type.
        return std::int64_t{boost::numeric_cast<std::uint32_t>(value)};
    }

    // A view of the caller's script, which must outlive the parser.
    std::string_view m_text;
    // Must not change during parsing, as ParseComparison holds a reference to an element.
    std::vector<Attribute> m_attributes;
    Token m_token;
    EntityFilterTerms m_terms;
    int m_depth = 0;
};

} // namespace

CVantelEntityFilterManager::CVantelEntityFilterManager(const IEntityFilterAttributeDefinition& attributes)
    : m_attributes(attributes)
{
}

std::unique_ptr<CVantelCompiledLogicalExpression>
CVantelEntityFilterManager::CreateExpression(std::string_view script) const
{
    if (script.size() > MaximumScriptLength)
        throw ExpressionParsingException(
            "The filter is longer than " + std::to_string(MaximumScriptLength) + " characters.", 0, false);
    Parser parser(script, m_attributes.GetFilterAttributes());
    return std::make_unique<CVantelCompiledLogicalExpression>(parser.Parse());
}

} // namespace Vantel::Utility::EntityFilter
