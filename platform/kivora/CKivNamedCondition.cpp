/*
 * Keeps a condition in two forms, the written text and its compiled terms, which SetCondition
 * replaces together so that they do not drift apart.
 */
#include "platform/kivora/CKivNamedCondition.h"

#include "platform/utility/CVornLogicManager.h"

IMPLEMENT_SMART_DYNCREATE(CKivNamedCondition, CDatabaseObject, "Named Condition", "Named Conditions",
                          "KivNamedCondition")

void CKivNamedCondition::SetCondition(const std::string& text, const Vantel::Utility::Logic::LogicTerms& terms)
{
    m_text = CString(text.c_str());
    m_terms.GetTerms() = terms;
}

std::string CKivNamedCondition::GetCondition(bool canonical) const
{
    std::string written(m_text.GetString(), static_cast<std::size_t>(m_text.GetLength()));
    if (!canonical) return written;
    std::string text;
    // The terms are written into a separate string, so a conversion that fails after a partial
    // result cannot spoil the written text returned below.
    if (!m_terms.GetTerms().empty() &&
        Vantel::Utility::Logic::CVornLogicManager::GetInstance().Filter2String(m_terms.GetTerms(), text))
        return text;
    return written;
}

void CKivNamedCondition::AddFields(ObjectFieldList& fields)
{
    CDatabaseObject::AddFields(fields);
    fields.Add(classCKivNamedCondition, {{"Text", &m_text}, {"Terms", &m_terms}});
}
