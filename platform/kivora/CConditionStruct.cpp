/*
 * Switches between a local condition and a shared named one, and answers the terms or text of
 * whichever is asked for. Setting a named condition leaves the local terms and text untouched.
 */
#include "platform/kivora/CConditionStruct.h"

#include "platform/kivora/CKivNamedCondition.h"

using Vantel::Utility::Logic::LogicTerms;

CConditionStruct::CConditionStruct() = default;

void CConditionStruct::SetCondition(LogicTerms& terms)
{
    m_terms.GetTerms() = std::move(terms);
    // Moving from a list does not promise to leave it empty; the clear does.
    terms.clear();
    m_usesNamedCondition = false;
}

void CConditionStruct::SetCondition(CKivNamedCondition* named)
{
    m_namedCondition = named;
    m_usesNamedCondition = named != nullptr;
}

LogicTerms& CConditionStruct::GetCondition(bool effective)
{
    // A set flag with a null reference falls through to the local terms. While a named condition
    // is in force, the returned list is its own, so a change through it reaches every user of that
    // condition.
    if (effective && m_usesNamedCondition && m_namedCondition.Get() != nullptr)
        return m_namedCondition.Get()->GetTerms();
    return m_terms.GetTerms();
}

void CConditionStruct::AssignCondition(const LogicTerms& terms, const LogicTerms& fallback)
{
    // Copied first: either list may be this struct's own.
    LogicTerms copy = terms.empty() ? fallback : terms;
    m_terms.GetTerms() = std::move(copy);
}

CString CConditionStruct::GetConditionString(bool effective) const
{
    if (effective && m_usesNamedCondition && m_namedCondition.Get() != nullptr) {
        const std::string text = m_namedCondition.Get()->GetCondition(false);
        return CString(text.c_str());
    }
    return m_conditionString;
}

void CConditionStruct::AddFields(const CSmartTimeClass& owner, ObjectFieldList& fields)
{
    fields.Add(owner, {{"ConditionUsesNamed", &m_usesNamedCondition},
                       {"NamedCondition", &m_namedCondition},
                       {"ConditionTerms", &m_terms},
                       {"ConditionText", &m_conditionString}});
}
