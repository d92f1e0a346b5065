/*
 * Ties a model class to the array of its objects, which is given the class's plural name.
 */
#include "platform/kivora/DatabaseClass.h"

#include "platform/pellix/CSmartTimeClass.h"

// Only a reference is kept, so smartClass must outlive this record.
DatabaseClass::DatabaseClass(const CSmartTimeClass& smartClass)
    : m_smartClass(smartClass), m_objects(smartClass.GetPluralName())
{
}

const CString& DatabaseClass::GetDisplayName() const
{
    return m_smartClass.GetDisplayName();
}
