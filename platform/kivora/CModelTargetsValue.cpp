/*
 * Makes a whole filter behave as one compound value by passing each operation to the filter's own
 * fields, Copy or IsEqualTo. Assign and IsEqualTo cast unchecked, so the other value must also be
 * a CModelTargetsValue.
 */
#include "platform/kivora/CModelTargetsValue.h"

#include "platform/pellix/ObjectFieldList.h"

#include <variant>

void CModelTargetsValue::AddParts(ObjectFieldList& parts)
{
    for (const ObjectField& field : m_filter.GetFields())
        parts.AddPart(field.name, field.value);
}

void CModelTargetsValue::Transfer(CVantelArchive& archive)
{
    m_filter.GetFields().Transfer(archive);
}

void CModelTargetsValue::Assign(const CompoundValue& source)
{
    m_filter.Copy(static_cast<const CModelTargetsValue&>(source).m_filter);
}

bool CModelTargetsValue::IsEqualTo(const CompoundValue& other) const
{
    return m_filter.IsEqualTo(static_cast<const CModelTargetsValue&>(other).m_filter);
}

void CModelTargetsValue::RemoveElementsReferringTo(const GUID& identity)
{
    // Only compound fields are asked to drop references; plain values such as the mode and flags
    // are passed over.
    for (const ObjectField& field : m_filter.GetFields())
        if (CompoundValue* const* compound = std::get_if<CompoundValue*>(&field.value))
            (*compound)->RemoveElementsReferringTo(identity);
}
