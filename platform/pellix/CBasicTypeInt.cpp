/*
 * Registers the class record and adds the one integer to the field list after the base class's
 * fields.
 */
#include "platform/pellix/CBasicTypeInt.h"

IMPLEMENT_SMART_DYNCREATE(CBasicTypeInt, CGenericObject, "Integer", "Integers", "BasicTypeInt")

CBasicTypeInt::CBasicTypeInt(std::int32_t value) : m_value(value) {}

void CBasicTypeInt::AddFields(ObjectFieldList& fields)
{
    CGenericObject::AddFields(fields);
    fields.Add(classCBasicTypeInt, {{"Value", &m_value}});
}
