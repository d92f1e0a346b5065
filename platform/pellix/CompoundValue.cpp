/*
 * Passes a removed object's identity down through nested compound parts, dropping nothing itself,
 * so a type overriding the removal must still make this descent.
 */
#include "platform/pellix/CompoundValue.h"

#include "platform/pellix/ObjectFieldList.h"

void CompoundValue::RemoveElementsReferringTo(const GUID& identity)
{
    ObjectFieldList parts;
    AddParts(parts);
    for (const ObjectField& part : parts)
        if (CompoundValue* const* compound = std::get_if<CompoundValue*>(&part.value))
            (*compound)->RemoveElementsReferringTo(identity);
}

void CompoundValue::AssignCommon(const std::vector<const CompoundValue*>&) {}
