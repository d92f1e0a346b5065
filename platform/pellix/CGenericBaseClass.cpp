/*
 * Answers class tests by comparing class records: kind-of follows the derivation, exact class
 * compares record addresses, and a null class matches no object exactly.
 */
#include "platform/pellix/CGenericBaseClass.h"

#include "platform/pellix/CSmartTimeClass.h"

CGenericBaseClass::~CGenericBaseClass() = default;

bool CGenericBaseClass::IsSmartKindOf(const CSmartTimeClass* smartClass) const
{
    return GetSmartTimeClass()->IsDerivedFrom(smartClass);
}

bool CGenericBaseClass::IsSmartClass(const CSmartTimeClass* smartClass) const
{
    return smartClass != nullptr && GetSmartTimeClass() == smartClass;
}

CGenericObject* CGenericBaseClass::AsGenericObject()
{
    return nullptr;
}
