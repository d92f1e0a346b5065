#pragma once
// The process-wide editor registry: which property sheet edits each model class. The host fills it; the library
// asks it when it needs a sheet for a class it only knows by record (the data-clones editor).

#include "platform/kivora/CKivUIDefinition.h"

#include <map>

class CSmartTimeClass;

class CKivUIPropertyDefinitions
{
public:
    static CKivUIPropertyDefinitions* GetInstance();

    CKivUIPropertyDefinitions(const CKivUIPropertyDefinitions&) = delete;
    CKivUIPropertyDefinitions& operator=(const CKivUIPropertyDefinitions&) = delete;

    // The definition of exactly this class, or null when the host registered none.
    const CKivUIDefinition* GetDefinition(const CSmartTimeClass* smartClass) const;
    // Registers or replaces the class's definition.
    void SetDefinition(const CSmartTimeClass* smartClass, const CKivUIDefinition& definition);
    void RemoveDefinition(const CSmartTimeClass* smartClass);
    void RemoveAll();

private:
    CKivUIPropertyDefinitions() = default;

    std::map<const CSmartTimeClass*, CKivUIDefinition> m_definitions;
};
