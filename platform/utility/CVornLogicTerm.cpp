/*
 * Builds the three kinds of term and compares compiled conditions by content, not by pointer,
 * looking only at the members that matter for a term's kind.
 */
#include "platform/utility/CVornLogicTerm.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace Vantel::Utility::Logic {

CVornLogicTerm::CVornLogicTerm(std::unique_ptr<CLogicParameter<double>> parameter,
                               std::unique_ptr<CVornLogicValue> value)
    : m_kind(e_parameter), m_parameter(std::move(parameter)), m_value(std::move(value))
{
}

CVornLogicTerm::CVornLogicTerm(double number) : m_kind(e_number), m_number(number) {}

CVornLogicTerm::CVornLogicTerm(Operator operation) : m_kind(e_operator), m_operator(operation) {}

bool CVornLogicTerm::operator==(const CVornLogicTerm& other) const
{
    if (m_kind != other.m_kind) return false;
    switch (m_kind) {
    case e_operator:
        return m_operator == other.m_operator;
    case e_number:
        // Comparing bits keeps 0.0 and -0.0 apart and lets a NaN equal an identical NaN, neither
        // of which == does.
        return std::bit_cast<std::uint64_t>(m_number) == std::bit_cast<std::uint64_t>(other.m_number);
    case e_parameter:
        // Two missing parameters are equal, one missing is not, and neither is dereferenced.
        if (!m_parameter || !other.m_parameter) return !m_parameter && !other.m_parameter;
        return m_parameter->GetName() == other.m_parameter->GetName() &&
               m_parameter->GetDataId() == other.m_parameter->GetDataId();
    }
    return false;
}

bool AreEqualTerms(const LogicTerms& left, const LogicTerms& right)
{
    // Passing both ends compares lengths too, so a condition never equals a mere prefix of itself.
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](const auto& a, const auto& b) { return a && b ? *a == *b : !a && !b; });
}

} // namespace Vantel::Utility::Logic
