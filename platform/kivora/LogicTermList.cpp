/*
 * Saves, loads, copies and compares the terms of a condition. Transfer works both ways: storing
 * writes a count and then each term through WriteTerm, loading calls ReadTerm that many times. A
 * term is its kind followed by what that kind needs, so the two functions must handle the same
 * items in the same order and of the same types.
 */
#include "platform/kivora/LogicTermList.h"

#include "platform/mfc/CException.h"
#include "platform/pellix/CVantelArchive.h"

#include <cstdint>
#include <memory>
#include <string>

using namespace Vantel::Utility::Logic;

namespace {

// A null term is written as a number term of value zero; the language never produces one.
void WriteTerm(CVantelArchive& archive, const CVornLogicTerm* term)
{
    const std::int32_t kind = term != nullptr ? term->GetKind() : CVornLogicTerm::e_number;
    archive << kind;
    switch (kind) {
    case CVornLogicTerm::e_operator:
        archive << static_cast<std::int32_t>(term->GetOperator());
        break;
    case CVornLogicTerm::e_number:
        archive << (term != nullptr ? term->GetNumber() : 0.0);
        break;
    case CVornLogicTerm::e_parameter: {
        // A term of this kind without a parameter still writes a name and an id, because ReadTerm
        // expects both.
        const CLogicParameter<double>* parameter = term->GetParameter();
        archive << CString(parameter != nullptr ? parameter->GetName().c_str() : "");
        archive << static_cast<std::int32_t>(parameter != nullptr ? parameter->GetDataId() : ModelStatisticDataId);
        break;
    }
    }
}

std::shared_ptr<CVornLogicTerm> ReadTerm(CVantelArchive& archive)
{
    std::int32_t kind = 0;
    archive >> kind;
    switch (kind) {
    case CVornLogicTerm::e_operator: {
        std::int32_t operation = 0;
        archive >> operation;
        // Relies on e_add and e_not being the lowest and highest operators; an operator added
        // outside that range would be refused on loading.
        if (operation < CVornLogicTerm::e_add || operation > CVornLogicTerm::e_not)
            AfxThrowArchiveException(CArchiveException::badIndex);
        return std::make_shared<CVornLogicTerm>(static_cast<CVornLogicTerm::Operator>(operation));
    }
    case CVornLogicTerm::e_number: {
        double number = 0;
        archive >> number;
        return std::make_shared<CVornLogicTerm>(number);
    }
    case CVornLogicTerm::e_parameter: {
        CString name;
        std::int32_t dataId = 0;
        archive >> name >> dataId;
        // The parameter reads the storage that the term owns beside it, as the language's compiler makes it.
        auto value = std::make_unique<CVornLogicValue>();
        // The parameter is bound to this double by reference, so the value holding it goes into
        // the same term. It starts at 0 because the file carries only the name and the id.
        auto* storage = new double(0.0);
        value->SetValue(storage);
        auto parameter = std::make_unique<CLogicParameter<double>>(
            std::string(name.GetString(), static_cast<std::size_t>(name.GetLength())), *storage, dataId);
        return std::make_shared<CVornLogicTerm>(std::move(parameter), std::move(value));
    }
    }
    // Reached for a kind no case handles. How much data follows such a term is unknown, so it
    // cannot be skipped to reach the next.
    AfxThrowArchiveException(CArchiveException::badIndex);
}

} // namespace

void LogicTermList::AddParts(ObjectFieldList&) {}

void LogicTermList::Transfer(CVantelArchive& archive)
{
    if (archive.IsStoring()) {
        archive.WriteCount(m_terms.size());
        for (const auto& term : m_terms)
            WriteTerm(archive, term.get());
        return;
    }
    // Terms gather in a local list, so an exception in ReadTerm leaves m_terms as it was.
    LogicTerms terms;
    for (std::size_t count = archive.ReadCount(); count > 0; --count)
        terms.push_back(ReadTerm(archive));
    m_terms = std::move(terms);
}

void LogicTermList::Assign(const CompoundValue& source)
{
    m_terms = static_cast<const LogicTermList&>(source).m_terms;
}

bool LogicTermList::IsEqualTo(const CompoundValue& other) const
{
    return AreEqualTerms(m_terms, static_cast<const LogicTermList&>(other).m_terms);
}

void LogicTermList::AppendElement()
{
    m_terms.push_back(std::make_shared<CVornLogicTerm>(0.0));
}
