/*
 * Reaches both settings through casts to the database class; both casts are checked before
 * anything is set, so to is never half changed.
 */
#include "framework/ObjectProtection.h"

#include "platform/kivora/CDatabaseObject.h"

void CopyObjectProtection(const CGenericObject& from, CGenericObject& to)
{
    const auto* original = dynamic_cast<const CDatabaseObject*>(&from);
    auto* copy = dynamic_cast<CDatabaseObject*>(&to);
    if (original == nullptr || copy == nullptr) return;
    copy->SetReadOnly(original->IsReadOnly());
    copy->SetSystemImmutable(original->IsSystemImmutable());
}
