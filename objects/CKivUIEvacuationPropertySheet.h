#pragma once
// The evacuation-zone editor: a zone's name (or an imported origin's), its demand lines by initial population, how
// its evacuation is activated (at an alarm time or by a condition), an optional evacuating entity type, its link
// option, the facing of its waiting entities, its pre-movement time, its links, its entity filter and its activation
// condition; for one zone or several edited together.

#include "framework/CCommonGenericObjectComboBoxEx.h"
#include "framework/CCommonNumberEdit.h"
#include "framework/CIndeterminateCheckbox.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "framework/CObjectFields.h"
#include "objects/CKivUIEvacuationPMProperties.h"
#include "objects/FacingAdditionalPage.h"
#include "objects/OriginEditor.h"
#include "platform/kivora/CEvacuationObject.h"
#include "routing/CConditionalFunctionalityPropertiesPage.h"
#include "routing/ObjectSheetFilterPage.h"

// The "Parameters" page: names of any length, demand lines in the population basis, the activation and the
// evacuating entity type. Choosing an entity type (or a supply type) narrows what the routing editor offers to it.
class CKivUIEvacuationProperties : public OriginPage<CEvacuationObject>
{
public:
    explicit CKivUIEvacuationProperties(CEntityTypeProvider* provider);

protected:
    BOOL OnInitDialog() override;
    // A negative alarm time is refused with a box of its own.
    void DoDataExchange(CDataExchange* pDX) override;
    void LoadOwnValues(const std::vector<CModelObject*>& origins, bool groupEdit) override;
    void SaveOwnValues(const std::vector<CModelObject*>& origins) override;
    void ShowOwnState() override;

    afx_msg void OnClickedAlarmTime();
    afx_msg void OnClickedCondition();
    afx_msg void OnClickedUseEntityType();
    afx_msg void OnEntityTypeChosen();

private:
    // The alarm edit and its label while the zones activate at the alarm time (or differ); the condition tab the
    // other way round.
    void EnableActivation(bool atAlarm, bool onCondition);
    void EnableEntityTypeCombo();
    // The provider offers only the chosen entity type (or the supply type's types) while the box is ticked.
    void ApplyEntityTypeOverride();

    CCommonNumberEdit m_alarmEdit{true, false, 0, false};
    CIndeterminateCheckbox m_useEntityTypeBox;
    CCommonGenericObjectComboBoxEx m_entityTypeCombo;
    CEntityTypeProvider* m_provider;
    CObjectFields<CEvacuationObject> m_fields;

    DECLARE_DYNAMIC(CKivUIEvacuationProperties)
    DECLARE_MESSAGE_MAP()
};

// The "Additional Parameters" page: the facing of the zone's waiting entities, in world coordinates.
class CKivUIEvacuationAdditionalParameters : public FacingAdditionalPage<CEvacuationObject>
{
public:
    CKivUIEvacuationAdditionalParameters();

    DECLARE_DYNAMIC(CKivUIEvacuationAdditionalParameters)
    DECLARE_MESSAGE_MAP()
};

class CKivUIEvacuationPropertySheet : public OriginPropertySheet
{
public:
    enum Tab
    {
        e_parametersTab = 0,
        e_additionalTab = 1,
        e_premovementTab = 2,
        e_linksTab = 3,
        e_filterTab = 4,
        e_conditionTab = 5,
    };

    explicit CKivUIEvacuationPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CKivUIEvacuationPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CKivUIEvacuationPropertySheet();

    int TransObjectData(CGenericObject* object, int direction) override;
    int TransObjectArrayData(CGenericObjectArray* objects, int direction) override;
    void EnableConditionTab(bool enable);

    CKivUIEvacuationProperties& GetEvacuationPage() { return m_parametersPage; }
    CKivUIEvacuationAdditionalParameters& GetAdditionalPage() { return m_additionalPage; }
    CKivUIEvacuationPMProperties& GetPremovementPage() { return m_premovementPage; }
    CCategorisedFilterPropertyPage& GetFilterPage() { return m_filterPage; }
    CConditionalFunctionalityPropertiesPage& GetConditionPage() { return m_conditionPage; }

private:
    void AddPages();
    void LoadPremovement(const CEvacuationObject& zone);
    void SavePremovement(CEvacuationObject& zone);

    CKivUIEvacuationProperties m_parametersPage{GetProvider()};
    CKivUIEvacuationAdditionalParameters m_additionalPage;
    CKivUIEvacuationPMProperties m_premovementPage;
    ObjectSheetFilterPage m_filterPage{&FilterCategories::GetStandardFilterCategories};
    CConditionalFunctionalityPropertiesPage m_conditionPage;

    DECLARE_DYNCREATE(CKivUIEvacuationPropertySheet)
};
