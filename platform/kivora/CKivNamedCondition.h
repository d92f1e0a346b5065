#pragma once
// A condition of the project that many objects share by name: the text as written and the terms it compiled to.

#include "platform/kivora/CDatabaseObject.h"
#include "platform/kivora/LogicTermList.h"

#include <string>

class CKivNamedCondition : public CDatabaseObject
{
    DECLARE_SMART_DYNCREATE(CKivNamedCondition)

public:
    // A text that did not compile is kept with an empty term list; terms are copied.
    void SetCondition(const std::string& text, const Vantel::Utility::Logic::LogicTerms& terms);
    // With canonical false the text as written; with true the text the terms write back to (the written text when
    // they form no condition).
    std::string GetCondition(bool canonical) const;
    Vantel::Utility::Logic::LogicTerms& GetTerms() { return m_terms.GetTerms(); }
    const Vantel::Utility::Logic::LogicTerms& GetTerms() const { return m_terms.GetTerms(); }

protected:
    void AddFields(ObjectFieldList& fields) override;

private:
    CString m_text;
    LogicTermList m_terms;
};
