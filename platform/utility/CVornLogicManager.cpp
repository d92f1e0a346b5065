/*
 * Rebuilds infix condition text from postfix terms, and hands condition text to the parser,
 * turning its exceptions into messages. The writer keeps a stack of text pieces: operands push
 * one, binary operators merge the top two, and "Not" rewrites the top one in place. Each piece
 * carries its kind, binding strength and nesting depth, from which the next operator decides
 * whether it applies and where parentheses go. A single logical piece left at the end is the
 * condition; any other outcome fails.
 */
#include "platform/utility/CVornLogicManager.h"

#include "platform/utility/CVornLogicClauseParserConditional.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <iterator>

namespace Vantel::Utility::Logic {

namespace {

// Binding strength of what a piece of text is, so the writer knows where the parser needs parentheses.
constexpr int SumLevel = 0;
constexpr int OperandLevel = 1;
constexpr int OrLevel = 1;
constexpr int AndLevel = 2;
constexpr int UnaryLevel = 3;

// The text of a finished operand, sum, clause or logical expression.
struct Piece
{
    std::string text;
    // True for operands and sums, false for clauses and logical expressions. The levels of the two
    // groups overlap (OperandLevel and OrLevel are both 1), so this must be checked before levels
    // are compared.
    bool numeric;
    int level;
    int depth = 0; // nesting of parentheses and "Not", as the parser counts it
};

const char* ComparisonText(CVornLogicTerm::Operator comparison)
{
    switch (comparison) {
    case CVornLogicTerm::e_less:
        return " < ";
    case CVornLogicTerm::e_lessOrEqual:
        return " <= ";
    case CVornLogicTerm::e_equal:
        return " = ";
    case CVornLogicTerm::e_notEqual:
        return " <> ";
    case CVornLogicTerm::e_greaterOrEqual:
        return " >= ";
    case CVornLogicTerm::e_greater:
        return " > ";
    default:
        return nullptr;
    }
}

// Writes terms from evaluation order back into infix text on a stack of pieces.
class ConditionWriter
{
public:
    bool Write(const LogicTerms& terms, std::string& text)
    {
        // The walk stops at the first null or refused term. An empty list leaves no piece, unused
        // operands leave several and a lone sum is numeric, so these fail too.
        const bool written =
            std::all_of(terms.begin(), terms.end(), [this](const auto& term) { return term && Take(*term); }) &&
            m_pieces.size() == 1 && !m_pieces.back().numeric;
        text = written ? std::move(m_pieces.back().text) : std::string();
        return written;
    }

private:
    bool Take(const CVornLogicTerm& term)
    {
        switch (term.GetKind()) {
        case CVornLogicTerm::e_parameter:
            if (!term.GetParameter()) return false;
            m_pieces.push_back({term.GetParameter()->GetName(), true, OperandLevel});
            return true;
        case CVornLogicTerm::e_number:
            return TakeNumber(term.GetNumber());
        case CVornLogicTerm::e_operator:
            return TakeOperator(term.GetOperator());
        }
        return false;
    }

    bool TakeNumber(double number)
    {
        if (!std::isfinite(number)) return false;
        char buffer[32];
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // double, whatever the locale; 32 characters are enough for it.
        const auto written = std::to_chars(std::begin(buffer), std::end(buffer), number);
        m_pieces.push_back({std::string(buffer, written.ptr), true, OperandLevel});
        return true;
    }

    bool TakeOperator(CVornLogicTerm::Operator operation)
    {
        if (operation == CVornLogicTerm::e_not) {
            if (m_pieces.empty() || m_pieces.back().numeric) return false;
            Piece& operand = m_pieces.back();
            const bool enclose = operand.level < UnaryLevel;
            operand.text = (enclose ? "Not (" : "Not ") + operand.text + (enclose ? ")" : "");
            operand.level = UnaryLevel;
            // "Not" counts one level and added parentheses another: a joined pair of plain clauses
            // goes from depth 0 to 2.
            operand.depth += enclose ? 2 : 1;
            return operand.depth <= CVornLogicClauseParserConditional::MaximumNesting;
        }
        if (m_pieces.size() < 2) return false;
        // The right operand was pushed last. It is moved out before the pop destroys it, and the
        // reference to the left one is taken only afterwards.
        Piece right = std::move(m_pieces.back());
        m_pieces.pop_back();
        Piece& left = m_pieces.back();
        if (operation == CVornLogicTerm::e_add || operation == CVornLogicTerm::e_subtract) {
            // Inside a clause there are no parentheses, so a sum takes a single operand on its right.
            if (!left.numeric || !right.numeric || right.level != OperandLevel) return false;
            left.text += operation == CVornLogicTerm::e_add ? " + " : " - ";
            left.text += right.text;
            left.level = SumLevel;
            return true;
        }
        // A null text means "And" or "Or", since the other operators were handled above.
        if (const char* comparison = ComparisonText(operation)) {
            if (!left.numeric || !right.numeric) return false;
            left.text = "[" + left.text + comparison + right.text + "]";
            left.numeric = false;
            left.level = UnaryLevel;
            return true;
        }
        if (left.numeric || right.numeric) return false;
        const int level = operation == CVornLogicTerm::e_and ? AndLevel : OrLevel;
        const bool encloseLeft = left.level < level;
        // Equal strength needs parentheses on the right only: A B Or C Or gives "A Or B Or C",
        // while A B C Or Or gives "A Or (B Or C)", which keeps the order of the terms.
        const bool encloseRight = right.level <= level; // the parser groups from the left
        if (encloseLeft) left.text = "(" + left.text + ")";
        left.text += operation == CVornLogicTerm::e_and ? " And " : " Or ";
        left.text += encloseRight ? "(" + right.text + ")" : right.text;
        left.level = level;
        // Siblings do not add up; the deeper side counts. A left side of depth 0 and an enclosed
        // right side of depth 1 give 2.
        left.depth = std::max(left.depth + (encloseLeft ? 1 : 0), right.depth + (encloseRight ? 1 : 0));
        return left.depth <= CVornLogicClauseParserConditional::MaximumNesting;
    }

    std::vector<Piece> m_pieces;
};

} // namespace

CVornLogicManager& CVornLogicManager::GetInstance()
{
    static CVornLogicManager instance;
    return instance;
}

bool CVornLogicManager::String2Filter(CVornLogicClauseParserConditional& parser, LogicTerms& terms, const CString& text,
                                      CString& error)
{
    std::string message;
    bool compiled = false;
    try {
        // Passing the length keeps the parser from stopping at a null character inside the text.
        compiled = parser.Parse(std::string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())), terms,
                                message);
    } catch (const std::exception& e) {
        // A provider that fails (out of memory, say) must not take the editor down with it.
        terms.clear();
        message = std::string("The condition could not be compiled: ") + e.what();
    }
    error = CString(message.c_str(), static_cast<int>(message.size()));
    return compiled;
}

bool CVornLogicManager::Filter2String(const LogicTerms& terms, std::string& text) const
{
    // A fresh writer for each call starts with an empty stack, so pieces left by a failed write
    // cannot leak into the next.
    return ConditionWriter().Write(terms, text);
}

} // namespace Vantel::Utility::Logic
