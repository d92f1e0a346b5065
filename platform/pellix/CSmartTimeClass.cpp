#include "platform/pellix/CSmartTimeClass.h"

#include "platform/pellix/FieldLayout.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace {

// The records in registration order, and indexes by class name and by key: files name a class by its key for every
// object they hold, so a lookup must not scan all records. The names viewed belong to the records, which leave the
// indexes when they are destroyed.
struct Records
{
    std::vector<const CSmartTimeClass*> inOrder;
    std::unordered_map<std::string_view, const CSmartTimeClass*> byClassName;
    std::unordered_map<std::string_view, const CSmartTimeClass*> byKey;
};

// Built on first use, so records of any module may register during static initialisation.
Records& Registry()
{
    static Records records;
    return records;
}

// Up to the first zero byte, as names have always been compared.
std::string_view ViewOf(const CString& text)
{
    return text.GetString();
}

const CSmartTimeClass* Find(const std::unordered_map<std::string_view, const CSmartTimeClass*>& index,
                            const CString& text)
{
    const auto found = index.find(ViewOf(text));
    return found != index.end() ? found->second : nullptr;
}

} // namespace

CSmartTimeClass::CSmartTimeClass(const CSmartTimeClass* baseClass, const CString& className, const CString& displayName,
                                 const CString& pluralName, const CString& baseClassName, bool arrayClass,
                                 CreateFunction create, UINT schema, const CString& key, std::size_t objectSize,
                                 const std::type_info* objectType)
    : m_baseClass(baseClass), m_className(className), m_displayName(displayName), m_pluralName(pluralName),
      m_baseClassName(baseClassName), m_arrayClass(arrayClass), m_create(create), m_schema(schema), m_key(key),
      m_objectSize(objectSize), m_objectType(objectType)
{
    if (className.IsEmpty() || key.IsEmpty())
        throw std::logic_error("CSmartTimeClass: a record needs a class name and a key");
    if (FromClassName(className) != nullptr)
        throw std::logic_error(std::string("CSmartTimeClass: class name registered twice: ") + className.GetString());
    if (FromKey(key) != nullptr)
        throw std::logic_error(std::string("CSmartTimeClass: key registered twice: ") + key.GetString());
    Records& records = Registry();
    records.inOrder.push_back(this);
    records.byClassName.emplace(ViewOf(m_className), this);
    records.byKey.emplace(ViewOf(m_key), this);
}

CSmartTimeClass::~CSmartTimeClass()
{
    Records& records = Registry();
    records.inOrder.erase(std::remove(records.inOrder.begin(), records.inOrder.end(), this), records.inOrder.end());
    records.byClassName.erase(ViewOf(m_className));
    records.byKey.erase(ViewOf(m_key));
    delete m_fieldLayout.load();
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
    return Find(Registry().byClassName, className);
}

const CSmartTimeClass* CSmartTimeClass::FromKey(const CString& key)
{
    return Find(Registry().byKey, key);
}

std::vector<const CSmartTimeClass*> CSmartTimeClass::GetAllClasses()
{
    return Registry().inOrder;
}
