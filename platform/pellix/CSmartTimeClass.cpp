#include "platform/pellix/CSmartTimeClass.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Built on first use, so records of any module may register during static initialisation.
std::vector<const CSmartTimeClass*>& Registry()
{
    static std::vector<const CSmartTimeClass*> records;
    return records;
}

} // namespace

CSmartTimeClass::CSmartTimeClass(const CSmartTimeClass* baseClass, const CString& className, const CString& displayName,
                                 const CString& pluralName, const CString& baseClassName, bool arrayClass,
                                 CreateFunction create, UINT schema, const CString& key)
    : m_baseClass(baseClass), m_className(className), m_displayName(displayName), m_pluralName(pluralName),
      m_baseClassName(baseClassName), m_arrayClass(arrayClass), m_create(create), m_schema(schema), m_key(key)
{
    if (className.IsEmpty() || key.IsEmpty())
        throw std::logic_error("CSmartTimeClass: a record needs a class name and a key");
    if (FromClassName(className) != nullptr)
        throw std::logic_error(std::string("CSmartTimeClass: class name registered twice: ") + className.GetString());
    if (FromKey(key) != nullptr)
        throw std::logic_error(std::string("CSmartTimeClass: key registered twice: ") + key.GetString());
    Registry().push_back(this);
}

CSmartTimeClass::~CSmartTimeClass()
{
    auto& records = Registry();
    records.erase(std::remove(records.begin(), records.end(), this), records.end());
}

CGenericBaseClass* CSmartTimeClass::CreateObject() const
{
    return m_create != nullptr ? m_create() : nullptr;
}

bool CSmartTimeClass::IsDerivedFrom(const CSmartTimeClass* baseClass) const
{
    if (baseClass == nullptr) return false;
    for (const CSmartTimeClass* record = this; record != nullptr; record = record->m_baseClass)
        if (record == baseClass) return true;
    return false;
}

const CSmartTimeClass* CSmartTimeClass::FromClassName(const CString& className)
{
    for (const CSmartTimeClass* record : Registry())
        if (record->m_className == className) return record;
    return nullptr;
}

const CSmartTimeClass* CSmartTimeClass::FromKey(const CString& key)
{
    for (const CSmartTimeClass* record : Registry())
        if (record->m_key == key) return record;
    return nullptr;
}

std::vector<const CSmartTimeClass*> CSmartTimeClass::GetAllClasses()
{
    return Registry();
}
