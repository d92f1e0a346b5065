#pragma once
// The condition page of the object sheets: an object's condition is a named condition of the project or one written
// for it alone, chosen with two radios, for one object or a group. OK refuses a missing named condition, a written
// one that does not compile, and asks before a group of mixed kinds is made one kind.

#include "routing/CKivUINamedConditionPropertiesPageBase.h"

#include "framework/CCommonGenericObjectComboBoxEx.h"
#include "framework/CCommonValue.h"

#include <cstdint>

class CConditionStruct;
class CGenericObjectArray;
class CKivNamedCondition;

class CConditionalFunctionalityPropertiesPage : public CKivUINamedConditionPropertiesPageBase
{
public:
    CConditionalFunctionalityPropertiesPage();

    using CKivUINamedConditionPropertiesPageBase::TransObjectData;
    // Nonzero stores into the struct, zero loads from it; a null struct answers 0, otherwise 1.
    virtual int TransObjectData(CConditionStruct* condition, int direction);
    // The conditions of the model objects' availability managers, with the same directions; answers 1.
    int TransObjectArrayData(CGenericObjectArray* objects, int direction);

    void RefreshEnableDisableState() override;
    // Lists the project's named conditions.
    void Initialise() override;
    // The editor's text changed, the user chose a kind, or the user picked a named condition.
    bool HasConditionChanged() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnNamedCondition();
    afx_msg void OnLocalCondition();

private:
    enum Mode : std::int32_t
    {
        NoMode = -1,
        NamedMode = 0,
        LocalMode = 1
    };
    // What saving the page found: the user refused to unify a mixed group, the page is fine, the named condition
    // is missing, or the written one is empty or does not compile.
    enum Validation
    {
        e_keepTypesUndefined = 0,
        e_valid = 1,
        e_namedMissing = 2,
        e_localInvalid = 3,
    };

    Validation Validate();
    void React(CDataExchange* pDX, Validation validation);
    void ExchangeNamedList(CDataExchange* pDX);
    void StoreGroupMember(CConditionStruct& condition);

    CCommonGenericObjectComboBoxEx m_namedConditions;
    CCommonValue<CKivNamedCondition*> m_named;
    std::int32_t m_mode = NoMode;
    bool m_typeChanged = false;
    bool m_mixedTypes = false;

    DECLARE_DYNCREATE(CConditionalFunctionalityPropertiesPage)
    DECLARE_MESSAGE_MAP()
};
