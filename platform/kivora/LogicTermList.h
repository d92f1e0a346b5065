#pragma once
// The compiled terms of a condition as one value of its owner's field list: a stored condition keeps its terms, so it
// reloads without the names of the project's analyses that compiled it.

#include "platform/pellix/CompoundValue.h"
#include "platform/utility/CVornLogicTerm.h"

class LogicTermList : public CompoundValue
{
public:
    Vantel::Utility::Logic::LogicTerms& GetTerms() { return m_terms; }
    const Vantel::Utility::Logic::LogicTerms& GetTerms() const { return m_terms; }

    // The terms are not split into parts: a term's values are fixed when it is made.
    void AddParts(ObjectFieldList& parts) override;
    // A term read with an unknown kind or operator refuses the file.
    void Transfer(CVantelArchive& archive) override;
    // Terms never change once made, so copies share them.
    void Assign(const CompoundValue& source) override;
    bool IsEqualTo(const CompoundValue& other) const override;
    // A constant zero.
    void AppendElement() override;

private:
    Vantel::Utility::Logic::LogicTerms m_terms;
};
