#pragma once
// One step of a compiled condition. A condition compiles to its terms in evaluation order (postfix): operands push a
// number, operators take theirs from what came before, so "[A > 1] And [B < 2]" is A 1 > B 2 < And.

#include "platform/utility/CLogicParameter.h"
#include "platform/utility/CVornLogicValue.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantel::Utility::Logic {

class CVornLogicTerm
{
public:
    enum TermKind
    {
        e_parameter, // a named metric, read while the model runs
        e_number,    // a constant
        e_operator,
    };
    enum Operator
    {
        e_add,
        e_subtract,
        e_less,
        e_lessOrEqual,
        e_equal,
        e_notEqual,
        e_greaterOrEqual,
        e_greater,
        e_and,
        e_or,
        e_not,
    };

    // A parameter term owns the parameter and the value whose storage it reads.
    CVornLogicTerm(std::unique_ptr<CLogicParameter<double>> parameter, std::unique_ptr<CVornLogicValue> value);
    explicit CVornLogicTerm(double number);
    explicit CVornLogicTerm(Operator operation);

    TermKind GetKind() const { return m_kind; }
    // Meaningful for operator terms only.
    Operator GetOperator() const { return m_operator; }
    // Meaningful for number terms only.
    double GetNumber() const { return m_number; }
    // Null unless a parameter term.
    const CLogicParameter<double>* GetParameter() const { return m_parameter.get(); }
    const CVornLogicValue* GetValue() const { return m_value.get(); }

    // Equal terms compile from the same text: same kind, the same operator, the same number bit for bit, or a
    // parameter of the same name and data identifier (the values the model writes are not compared).
    bool operator==(const CVornLogicTerm& other) const;

private:
    TermKind m_kind;
    Operator m_operator = e_add;
    double m_number = 0;
    std::unique_ptr<CLogicParameter<double>> m_parameter;
    std::unique_ptr<CVornLogicValue> m_value;
};

using LogicTerms = std::vector<std::shared_ptr<CVornLogicTerm>>;

// Term by term equality of two compiled conditions; a null term equals only a null term.
bool AreEqualTerms(const LogicTerms& left, const LogicTerms& right);

} // namespace Vantel::Utility::Logic
