#pragma once
// The condition of a model object or of a schedule event: either written for it alone (a text and the terms it
// compiled to) or a named condition of the project that many share. The local text and terms are kept while a named
// condition is used, so switching back restores them.

#include "platform/kivora/LogicTermList.h"
#include "platform/kivora/ModelReference.h"
#include "platform/mfc/CString.h"
#include "platform/pellix/ObjectFieldList.h"

#include <string>

class CKivNamedCondition;

class CConditionStruct
{
public:
    CConditionStruct();

    // The local condition becomes terms, which are moved out (the list is empty afterwards); the struct stops using a
    // named condition.
    void SetCondition(Vantel::Utility::Logic::LogicTerms& terms);
    // Uses the named condition; null returns to the local condition.
    void SetCondition(CKivNamedCondition* named);
    // With effective true the terms in force (the named condition's while one is used), else the local terms.
    Vantel::Utility::Logic::LogicTerms& GetCondition(bool effective);
    // The local terms become copies of terms, or of fallback when terms is empty.
    void AssignCondition(const Vantel::Utility::Logic::LogicTerms& terms,
                         const Vantel::Utility::Logic::LogicTerms& fallback);
    // With effective true the text in force (the named condition's while one is used), else the local text.
    CString GetConditionString(bool effective) const;
    // The local text as the user wrote it.
    const CString& GetConditionStringForDialog() const { return m_conditionString; }
    void SetConditionStringForDialog(const CString& text) { m_conditionString = text; }

    // The values, declared by the class that holds the struct.
    void AddFields(const CSmartTimeClass& owner, ObjectFieldList& fields);

    // Read directly by the condition pages.
    bool m_usesNamedCondition = false;
    ModelReference<CKivNamedCondition> m_namedCondition;

private:
    LogicTermList m_terms;
    CString m_conditionString;
};
