/*
 * Makes a filter behave as one value of its owner by forwarding each operation to the filter's own
 * field list or copy.
 */
#include "platform/kivora/EmbeddedModelTargets.h"

#include "platform/pellix/ObjectFieldList.h"

namespace {

ObjectFieldList PartsOf(const CModelTargets& filter)
{
    // GetFields is not const, so a const filter is cast before its fields can be listed for
    // comparison.
    return const_cast<CModelTargets&>(filter).GetFields();
}

} // namespace

void EmbeddedModelTargets::AddParts(ObjectFieldList& parts)
{
    for (const ObjectField& field : m_filter.GetFields())
        parts.AddPart(field.name, field.value);
}

void EmbeddedModelTargets::Transfer(CVantelArchive& archive)
{
    m_filter.GetFields().Transfer(archive);
}

void EmbeddedModelTargets::Assign(const CompoundValue& source)
{
    m_filter.Copy(static_cast<const EmbeddedModelTargets&>(source).m_filter);
}

bool EmbeddedModelTargets::IsEqualTo(const CompoundValue& other) const
{
    return ObjectFieldList::AreEqual(PartsOf(m_filter),
                                     PartsOf(static_cast<const EmbeddedModelTargets&>(other).m_filter));
}
