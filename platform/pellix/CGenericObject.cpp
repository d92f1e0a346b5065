/*
 * Copies, compares, serialises and clones objects from the value list that the virtual AddFields
 * builds, so a derived class takes part by extending that one method. Copy and IsEqualTo gather
 * the list through GetFields, while SmartBase uses the class's layout when there is one and
 * otherwise visits the fields singly. Clone creates an object from the class record and fills it
 * through Copy. The status and the delete flag are not in the list, so these operations leave them
 * out.
 */
#include "platform/pellix/CGenericObject.h"

#include "platform/pellix/CVantelArchive.h"
#include "platform/pellix/CompoundValue.h"
#include "platform/pellix/FieldLayout.h"
#include "platform/pellix/ObjectFromFile.h"
#include "platform/pellix/ObjectReference.h"
#include "platform/utility/Histogram1D.h"
#include "platform/utility/fixed_point.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

const CSmartTimeClass CGenericObject::classCGenericObject(nullptr, "CGenericObject", "Generic Object",
                                                          "Generic Objects", "", false, &CGenericObject::CreateObject,
                                                          1, "GenericObject", sizeof(CGenericObject),
                                                          &typeid(CGenericObject));

namespace {

// Reading the fields of a const object still needs the pointers AddFields hands out; nothing is written through them.
ObjectFieldList FieldsOf(const CGenericObject& object)
{
    return const_cast<CGenericObject&>(object).GetFields();
}

} // namespace

CGenericObject::CGenericObject() : m_deleteMe(true), m_madeForFile(ObjectFromFile::Claim())
{
    // SetString is handed the length, so the constant has to match the text, here 22 characters.
    static_assert(std::char_traits<char>::length(DefaultName) == DefaultNameLength);
    if (!m_madeForFile) m_description.SetString(DefaultName, DefaultNameLength);
}

// A class's own name: the file replaces it, the object is the file's all the same.
CGenericObject::CGenericObject(const CString& name, bool deleteMe)
    : m_description(name), m_deleteMe(deleteMe), m_madeForFile(ObjectFromFile::Claim())
{
}

CGenericObject::~CGenericObject() = default;

void CGenericObject::SmartBase(CVantelArchive& archive)
{
    if (const FieldLayout* layout = FieldLayout::Of(*this))
        layout->Transfer(*this, archive);
    else
        ForEachField([&archive](const ObjectField& field) { ObjectFieldList::TransferField(field, archive); });
}

void CGenericObject::SetDescription(const CString& description)
{
    m_description = description;
}

CString CGenericObject::GetDescription() const
{
    return m_description;
}

CString CGenericObject::GetReportColumnText(int column) const
{
    return column == 0 ? GetDescription() : CString();
}

const CGenericObjectArray* CGenericObject::IsArray() const
{
    return nullptr;
}

CGenericObjectArray* CGenericObject::IsArray()
{
    return nullptr;
}

CGenericObject* CGenericObject::AsGenericObject()
{
    return this;
}

bool CGenericObject::DeleteMe() const
{
    return m_deleteMe;
}

int CGenericObject::GetLogicalId() const
{
    return 0;
}

void CGenericObject::Copy(const CGenericObject& source)
{
    if (&source == this) return;
    // The target list points into this object, so assigning to its entries changes the object
    // itself. With owners Base, Base, A here and Base, Base, B in the source, two values are
    // copied and the loop stops at index 2.
    const ObjectFieldList target = GetFields();
    const ObjectFieldList values = FieldsOf(source);
    // Fields of shared classes form the same leading run in both lists; the first other owner ends it.
    for (std::size_t i = 0; i < target.GetSize() && i < values.GetSize() && target[i].owner == values[i].owner; ++i)
        ObjectFieldList::Assign(target[i], values[i]);
}

CGenericObject* CGenericObject::Clone() const
{
    // The smart pointer owns the new object until Copy has returned, so it is freed if the cast
    // fails or Copy throws.
    std::unique_ptr<CGenericBaseClass> created(GetSmartTimeClass()->CreateObject());
    auto* clone = dynamic_cast<CGenericObject*>(created.get());
    if (clone == nullptr)
        throw std::logic_error(std::string("CGenericObject::Clone: class cannot be created: ") +
                               GetSmartTimeClass()->GetClassName().GetString());
    clone->Copy(*this);
    created.release();
    return clone;
}

bool CGenericObject::IsEqualTo(const CGenericObject& other) const
{
    if (&other == this) return true;
    // The exact class is required: an object of a derived class is unequal to a base object even
    // when all the values they share match.
    if (GetSmartTimeClass() != other.GetSmartTimeClass()) return false;
    return ObjectFieldList::AreEqual(FieldsOf(*this), FieldsOf(other));
}

void CGenericObject::GetParameters(std::vector<CGoParameter>&) {}

std::uint32_t CGenericObject::GetAttributeCategoryClassification() const
{
    return 0;
}

int CGenericObject::GetStatus() const
{
    return m_status;
}

void CGenericObject::SetStatus(int status)
{
    m_status = status;
}

bool CGenericObject::NameContainsCharactersRestrictedByObjectType(const CString&) const
{
    return false;
}

ObjectFieldList CGenericObject::GetFields()
{
    // The fields hold pointers to this object's members, so the list must not outlive the object.
    ObjectFieldList fields;
    AddFields(fields);
    return fields;
}

void CGenericObject::AddFields(ObjectFieldList& fields)
{
    // The class record passed here becomes the owner of the field, which Copy uses to tell where
    // the shared classes end.
    fields.Add(classCGenericObject, {{"Description", &m_description}});
}

bool CGenericObject::GetSubItems(std::vector<CGenericBaseClass*>&)
{
    return false;
}
