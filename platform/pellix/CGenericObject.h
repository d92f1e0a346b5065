#pragma once
// Base of every model object: a name, a class record, a picture index, and values that copy, compare and serialise.
// A class declares its values once in AddFields; Copy, IsEqualTo and SmartBase all work from that list.

#include "platform/mfc/CString.h"
#include "platform/pellix/CGenericBaseClass.h"
#include "platform/pellix/CSmartTimeClass.h"
#include "platform/pellix/FieldLayout.h"
#include "platform/pellix/ObjectFieldList.h"

#include <cstdint>
#include <vector>

class CGenericObjectArray;
class CGoParameter;
class CVantelArchive;

class CGenericObject : public CGenericBaseClass
{
    DECLARE_SMART_DYNCREATE(CGenericObject)

public:
    static constexpr const char* DefaultName = "UnNamed Generic Object";
    static constexpr int DefaultNameLength = 22;

    // deleteMe: whether an array that destroys its contents may delete this object (false for shared static objects).
    // Named DefaultName, built straight from the text; unnamed when a project loader is about to name it (see
    // ObjectFromFile).
    CGenericObject();
    explicit CGenericObject(const CString& name, bool deleteMe = true);
    CGenericObject(const CGenericObject&) = default;
    CGenericObject& operator=(const CGenericObject&) = default;
    ~CGenericObject() override;

    // Writes or reads every value of AddFields, base class first.
    virtual void SmartBase(CVantelArchive& archive);
    virtual void SetDescription(const CString& description);
    virtual CString GetDescription() const;
    // The object as an array, or null when it is not one.
    virtual const CGenericObjectArray* IsArray() const;
    virtual CGenericObjectArray* IsArray();
    CGenericObject* AsGenericObject() override;
    virtual bool DeleteMe() const;
    // The object's picture in the object-type picture strip.
    virtual int GetLogicalId() const;
    // What a report list of such objects shows in the column: the name in column 0, nothing in the others unless the
    // class says.
    virtual CString GetReportColumnText(int column) const;
    // Takes the values of the classes this object and the source share; the rest of this object is kept.
    virtual void Copy(const CGenericObject& source);
    // A new object of the same class with the same values, owned by the caller.
    virtual CGenericObject* Clone() const;
    // Same class and every value equal (NaN equals NaN, so an unchanged copy always compares equal).
    virtual bool IsEqualTo(const CGenericObject& other) const;
    // The check state that trees show for the object; a view state, not one of its values.
    virtual int GetStatus() const;
    void SetStatus(int status);
    // The entity-attribute category results name such objects by (activity, target, origin, entity type, final
    // destination); 0 for objects no result names.
    virtual std::uint32_t GetAttributeCategoryClassification() const;
    // Whether the name holds a character that names of this class may not hold; none is restricted here.
    virtual bool NameContainsCharactersRestrictedByObjectType(const CString& name) const;

    // Appends the objects the object is made of, for callers that walk objects without knowing their class; none
    // here. Answers false.
    virtual bool GetSubItems(std::vector<CGenericBaseClass*>& items);

    ObjectFieldList GetFields();
    // The parameters report lists show and edit in the columns of the same numbers; none unless the class says. They
    // are bound to this object's fields, so they are valid while it lives.
    virtual void GetParameters(std::vector<CGoParameter>& parameters);
    // Each value as AddFields names it, handed to the visitor without building the list: for a single pass.
    template <class Visit> void ForEachField(Visit&& visit)
    {
        ObjectFieldList fields = ObjectFieldList::Visiting(visit);
        AddFields(fields);
    }
    // Every reference among the values and the parts of compound values, at any depth, as the field list's
    // ForEachReference finds them, without building the list.
    template <class Visit> void ForEachReference(Visit&& visit)
    {
        if (const FieldLayout* layout = FieldLayout::Of(*this))
            layout->ForEachReference(*this, visit);
        else
            ForEachField([&visit](const ObjectField& field) { ObjectFieldList::ForEachReferenceIn(field, visit); });
    }

protected:
    // Appends the class's own values after its base's: call the base first.
    virtual void AddFields(ObjectFieldList& fields);
    // Made as the object a project loader reads (see ObjectFromFile): its name and identity come from the file. For
    // the constructors of derived classes; copies carry it on, harmlessly.
    bool IsMadeForFile() const { return m_madeForFile; }

private:
    CString m_description;
    bool m_deleteMe;
    bool m_madeForFile;
    int m_status = 0;
};
