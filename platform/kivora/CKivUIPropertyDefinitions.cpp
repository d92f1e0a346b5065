/*
 * Keeps one definition per class record in a map keyed by the record's address, so a lookup finds
 * that exact class and does not try its bases.
 */
#include "platform/kivora/CKivUIPropertyDefinitions.h"

#include <stdexcept>

CKivUIPropertyDefinitions* CKivUIPropertyDefinitions::GetInstance()
{
    static CKivUIPropertyDefinitions instance;
    return &instance;
}

const CKivUIDefinition* CKivUIPropertyDefinitions::GetDefinition(const CSmartTimeClass* smartClass) const
{
    const auto found = m_definitions.find(smartClass);
    // The pointer aims into the map: replacing the definition keeps it valid, removing it does
    // not.
    return found == m_definitions.end() ? nullptr : &found->second;
}

void CKivUIPropertyDefinitions::SetDefinition(const CSmartTimeClass* smartClass, const CKivUIDefinition& definition)
{
    if (smartClass == nullptr) throw std::invalid_argument("CKivUIPropertyDefinitions::SetDefinition: null class");
    m_definitions.insert_or_assign(smartClass, definition);
}

void CKivUIPropertyDefinitions::RemoveDefinition(const CSmartTimeClass* smartClass)
{
    m_definitions.erase(smartClass);
}

void CKivUIPropertyDefinitions::RemoveAll()
{
    m_definitions.clear();
}
