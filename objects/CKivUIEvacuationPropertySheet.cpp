/*
 * Edits one evacuation zone or a group of them in a tabbed sheet. Loading fills the pages from the
 * zone, or for a group largely from the base sheet's temporary origin, and saving writes the pages
 * back to the zones. The parameters page binds its controls to zone members through m_fields,
 * tells the sheet when the condition tab applies and narrows the entity types offered by the
 * provider it was given. Tab numbers follow the order in which AddPages adds the pages, so the two
 * must change together.
 */
#include "objects/CKivUIEvacuationPropertySheet.h"

#include "resources/tables/EvacuationZoneEditor.h"
#include "resources/tables/OriginEditors.h"

#include "framework/CKivUIDataFactory.h"
#include "platform/kivora/CDemandData.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/pellix/CGenericObjectArray.h"

#include <cstdlib>
#include <typeinfo>

namespace {

using namespace Resources::Control;

// The framework combo's image strip.
constexpr UINT EntityTypeComboImages = 10100;
const OriginParametersPage::Shape EvacuationShape = {
    Resources::Dialog::IDD_EVACUATION_PARAMETERS,
    IDC_EVACUATION_NO_CHANGE,
    &CEvacuationObject::classCEvacuationObject,
    IDemandData::e_populationBasis,
    0,
    nullptr,
    "Please specify a routing behaviour under the Link Properties for this Evacuation Zone.",
    CKivUIEvacuationPropertySheet::e_linksTab,
};

// Null elements and those of another class are dropped without notice, so the result can be
// shorter than the input, or empty.
std::vector<CEvacuationObject*> ZonesOf(const std::vector<CModelObject*>& origins)
{
    std::vector<CEvacuationObject*> zones;
    for (CModelObject* origin : origins)
        if (auto* zone = dynamic_cast<CEvacuationObject*>(origin)) zones.push_back(zone);
    return zones;
}

// Throws std::bad_cast for null as well as for an object of another class, so callers can use the
// reference without a check.
CEvacuationObject& ZoneOf(CGenericObject* object)
{
    auto* zone = dynamic_cast<CEvacuationObject*>(object);
    if (zone == nullptr) throw std::bad_cast();
    return *zone;
}

} // namespace

IMPLEMENT_DYNAMIC(CKivUIEvacuationProperties, CKivUIDataOriginsPropertyPage)

BEGIN_MESSAGE_MAP(CKivUIEvacuationProperties, OriginPage<CEvacuationObject>)
ON_CBN_SELCHANGE(IDC_EVACUATION_ENTITY_TYPE, &CKivUIEvacuationProperties::OnEntityTypeChosen)
ON_BN_CLICKED(IDC_EVACUATION_USE_ENTITY_TYPE, &CKivUIEvacuationProperties::OnClickedUseEntityType)
ON_BN_CLICKED(IDC_EVACUATION_NO_CHANGE, &CKivUIEvacuationProperties::OnClickedNoChange)
ON_BN_CLICKED(IDC_EVACUATION_FINAL_DESTINATION, &CKivUIEvacuationProperties::OnClickedFinalDestination)
ON_BN_CLICKED(IDC_EVACUATION_SPECIFY_LINKS, &CKivUIEvacuationProperties::OnClickedSpecifyLinks)
ON_BN_CLICKED(IDC_EVACUATION_ACTIVATE_AT_ALARM, &CKivUIEvacuationProperties::OnClickedAlarmTime)
ON_BN_CLICKED(IDC_EVACUATION_ACTIVATE_ON_CONDITION, &CKivUIEvacuationProperties::OnClickedCondition)
END_MESSAGE_MAP()

CKivUIEvacuationProperties::CKivUIEvacuationProperties(CEntityTypeProvider* provider)
    : OriginPage<CEvacuationObject>(EvacuationShape, provider), m_provider(provider)
{
    // Each entry ties a control to a zone member; Load, Save and the data exchange then work
    // through this table. The activation mode is registered under the at-alarm button's id, and
    // ShowOwnState asks for it by that id.
    m_fields.Radio(IDC_EVACUATION_ACTIVATE_AT_ALARM, &CEvacuationObject::m_activationMode)
        .Number(IDC_EVACUATION_ALARM_TIME, m_alarmEdit, &CEvacuationObject::m_alarmTime)
        .Check(IDC_EVACUATION_USE_ENTITY_TYPE, m_useEntityTypeBox, &CEvacuationObject::m_useEvacuatingEntityType)
        .ObjectCombo(
            IDC_EVACUATION_ENTITY_TYPE, m_entityTypeCombo,
            Accessors(&CEvacuationObject::GetEvacuatingEntityType, &CEvacuationObject::SetEvacuatingEntityType))
        // The combo's object is known before the combo exists, so the override holds from the first load on.
        .Custom(
            [this](CObjectFields<CEvacuationObject>::Objects zones, bool) {
                // Null stands for no common type. With zones of types A, B and A, the start is A,
                // B turns it to null, and the last A differs from null and leaves it null, so a
                // later zone cannot undo a mismatch.
                CDatabaseObject* type = zones.empty() ? nullptr : zones.front()->GetEvacuatingEntityType();
                for (const CEvacuationObject* zone : zones)
                    if (zone->GetEvacuatingEntityType() != type) type = nullptr;
                m_entityTypeCombo.SetSelectedObject(type);
            },
            [](CDataExchange*) {}, [](CObjectFields<CEvacuationObject>::Objects) {});
}

void CKivUIEvacuationProperties::LoadOwnValues(const std::vector<CModelObject*>& origins, bool groupEdit)
{
    const std::vector<CEvacuationObject*> zones = ZonesOf(origins);
    m_fields.Load(zones, groupEdit);
}

void CKivUIEvacuationProperties::SaveOwnValues(const std::vector<CModelObject*>& origins)
{
    const std::vector<CEvacuationObject*> zones = ZonesOf(origins);
    m_fields.Save(zones);
}

BOOL CKivUIEvacuationProperties::OnInitDialog()
{
    // Sets the provider before the base initialises the page. The combo has no window yet, so the
    // object chosen at load is used.
    ApplyEntityTypeOverride();
    OriginPage<CEvacuationObject>::OnInitDialog();
    CProjectDatabase* database = GetDocument() != nullptr ? GetDocument()->GetProjectDatabase() : nullptr;
    if (database != nullptr) {
        // Supply types and entity types share one list, so the selected object can be of either
        // class.
        m_entityTypeCombo.AddArray(database->GetPool(CSupplyType::GetThisSmartTimeClass()));
        m_entityTypeCombo.AddArray(database->GetPool(Entity_Type::GetThisSmartTimeClass()));
    }
    m_entityTypeCombo.m_bAllowNoSelection = true;
    m_entityTypeCombo.m_bSortByName = true;
    m_entityTypeCombo.Initialise(EntityTypeComboImages);
    // The exchange in the base call met a combo without these entries, so the values are shown
    // again now that it is filled.
    UpdateData(FALSE);
    ShowOwnState();
    return TRUE;
}

void CKivUIEvacuationProperties::DoDataExchange(CDataExchange* pDX)
{
    OriginPage<CEvacuationObject>::DoDataExchange(pDX);
    // The text is checked before m_fields reads it. A value such as -5 raises the box and then
    // Fail, which throws, so the exchange of m_fields is not reached; an empty edit counts as 0
    // and passes.
    if (pDX->m_bSaveAndValidate && m_alarmEdit.GetSafeHwnd() != nullptr) {
        CString text;
        m_alarmEdit.GetWindowText(text);
        if (std::atoi(text.GetString()) < 0) {
            MessageBox("Please ensure the alarm time is 0 or more seconds", "Error", MB_OK | MB_ICONSTOP);
            pDX->Fail();
        }
        // Zones edited together keep their own alarm times while the edit is left (or made) empty.
        if (m_fields.IsGroupEdit() && text.Trim().IsEmpty()) m_alarmEdit.SetChanged(false);
    }
    m_fields.DoDataExchange(pDX);
}

void CKivUIEvacuationProperties::ShowOwnState()
{
    // At the alarm time the two tests give true and false, on condition false and true. A mode
    // that is neither, as when grouped zones differ, makes both true, so the alarm edit and the
    // condition tab are both available.
    const int mode = m_fields.Value(IDC_EVACUATION_ACTIVATE_AT_ALARM);
    EnableActivation(mode != CEvacuationObject::e_activateOnCondition,
                     mode != CEvacuationObject::e_activateAtAlarmTime);
    EnableEntityTypeCombo();
    ApplyEntityTypeOverride();
}

void CKivUIEvacuationProperties::OnClickedAlarmTime()
{
    EnableActivation(true, false);
}

void CKivUIEvacuationProperties::OnClickedCondition()
{
    EnableActivation(false, true);
}

void CKivUIEvacuationProperties::OnClickedUseEntityType()
{
    // The box's state is read through m_fields, which is stale until this exchange. The exchange
    // also runs the alarm-time check, so a negative time is reported here too.
    UpdateData(TRUE);
    EnableEntityTypeCombo();
    ApplyEntityTypeOverride();
}

void CKivUIEvacuationProperties::OnEntityTypeChosen()
{
    ApplyEntityTypeOverride();
}

void CKivUIEvacuationProperties::EnableActivation(bool atAlarm, bool onCondition)
{
    // Set ahead of the guard because the tab belongs to the sheet: it must follow the mode even
    // while this page has no window or shows an immutable object.
    if (auto* sheet = dynamic_cast<CKivUIEvacuationPropertySheet*>(GetSheet())) sheet->EnableConditionTab(onCondition);
    if (GetSafeHwnd() == nullptr || IsEditObjectImmutable()) return;
    GetDlgItem(IDC_EVACUATION_ALARM_TIME)->EnableWindow(atAlarm);
    GetDlgItem(IDC_EVACUATION_SECONDS_LABEL)->EnableWindow(atAlarm);
}

void CKivUIEvacuationProperties::EnableEntityTypeCombo()
{
    if (m_entityTypeCombo.GetSafeHwnd() == nullptr || IsEditObjectImmutable()) return;
    // A mixed box leaves the combo usable, so a group can be given a common type; a plainly
    // unticked box greys it.
    m_entityTypeCombo.EnableWindow(m_fields.State(IDC_EVACUATION_USE_ENTITY_TYPE) != CTriBool::e_false);
}

void CKivUIEvacuationProperties::ApplyEntityTypeOverride()
{
    if (m_provider == nullptr) return;
    CGenericObject* type = m_entityTypeCombo.GetSafeHwnd() != nullptr ? m_entityTypeCombo.GetSelectedObject()
                                                                      : m_entityTypeCombo.GetChosenObject();
    // Both a ticked box and a type are needed. A mixed box in a group, or a ticked one with
    // nothing selected, lifts the override instead of passing null as a type.
    const bool use = m_fields.State(IDC_EVACUATION_USE_ENTITY_TYPE) == CTriBool::e_true && type != nullptr;
    m_provider->SetOverride(use, use ? type : nullptr);
}

IMPLEMENT_DYNAMIC(CKivUIEvacuationAdditionalParameters, CKivUIDataClonesPropertyPage)

BEGIN_MESSAGE_MAP(CKivUIEvacuationAdditionalParameters, FacingAdditionalPage<CEvacuationObject>)
ON_BN_CLICKED(CFacingDirectionPageUI::IDC_APPLY_FACING,
              &CKivUIEvacuationAdditionalParameters::OnBnClickedCheckApplyFacingDirection)
END_MESSAGE_MAP()

CKivUIEvacuationAdditionalParameters::CKivUIEvacuationAdditionalParameters()
    : FacingAdditionalPage<CEvacuationObject>(Resources::Dialog::IDD_EVACUATION_ADDITIONAL)
{
}

IMPLEMENT_DYNCREATE(CKivUIEvacuationPropertySheet, OriginPropertySheet)

CKivUIEvacuationPropertySheet::CKivUIEvacuationPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : OriginPropertySheet(*CEvacuationObject::GetThisSmartTimeClass(), nIDCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CKivUIEvacuationPropertySheet::CKivUIEvacuationPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : OriginPropertySheet(*CEvacuationObject::GetThisSmartTimeClass(), pszCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

// Required by IMPLEMENT_DYNCREATE, which creates the sheet without arguments.
CKivUIEvacuationPropertySheet::CKivUIEvacuationPropertySheet()
    : OriginPropertySheet(*CEvacuationObject::GetThisSmartTimeClass())
{
    AddPages();
}

void CKivUIEvacuationPropertySheet::AddPages()
{
    UseParametersPage(m_parametersPage);
    // Unlike the other origin sheets, a group's routing changes reach every zone whatever its link option.
    WriteGroupRoutingToEveryOrigin();
    // The order gives the Tab values: the parameters page is 0, the links page 3 and the condition
    // page 5, the number EnableConditionTab uses. The sheet keeps pointers to the pages, so they
    // are members that live as long as it does.
    AddPage(&m_parametersPage);
    AddPage(&m_additionalPage);
    AddPage(&m_premovementPage);
    AddPage(&GetLinksPage());
    AddPage(&m_filterPage);
    AddEnabledPage(&m_conditionPage, true);
}

void CKivUIEvacuationPropertySheet::EnableConditionTab(bool enable)
{
    // The tab's state is updated with or without a window; the repaint needs one.
    UpdateTab(e_conditionTab, enable);
    if (GetSafeHwnd() != nullptr) Invalidate();
}

void CKivUIEvacuationPropertySheet::LoadPremovement(const CEvacuationObject& zone)
{
    const CEvacuationPremovementTime& time = zone.m_premovementTime;
    m_premovementPage.m_type = time.m_type;
    m_premovementPage.m_scenario = time.m_scenario;
    m_premovementPage.m_alertness = time.m_alertness;
    m_premovementPage.m_familiarity = time.m_familiarity;
    m_premovementPage.m_buildingType = time.m_buildingType;
    m_premovementPage.m_staffTraining = time.m_staffTraining;
    m_premovementPage.m_alarmType = time.m_alarmType;
    m_premovementPage.m_minimum = time.m_minimum;
    m_premovementPage.m_mean = time.m_mean;
    m_premovementPage.m_maximum = time.m_maximum;
    // Comes last, since ShowFields pushes the finished fields to the controls. A page without a
    // window shows them when it is initialised.
    if (m_premovementPage.GetSafeHwnd() != nullptr) m_premovementPage.ShowFields();
}

void CKivUIEvacuationPropertySheet::SavePremovement(CEvacuationObject& zone)
{
    // Copies the page's fields, not its controls, so what the user typed must have gone through
    // the page's data exchange beforehand.
    CEvacuationPremovementTime& time = zone.m_premovementTime;
    time.m_type = m_premovementPage.m_type;
    time.m_scenario = m_premovementPage.m_scenario;
    time.m_alertness = m_premovementPage.m_alertness;
    time.m_familiarity = m_premovementPage.m_familiarity;
    time.m_buildingType = m_premovementPage.m_buildingType;
    time.m_staffTraining = m_premovementPage.m_staffTraining;
    time.m_alarmType = m_premovementPage.m_alarmType;
    time.SetDelays(m_premovementPage.m_minimum, m_premovementPage.m_mean, m_premovementPage.m_maximum);
}

int CKivUIEvacuationPropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    // Converted first, so that an object of another class throws before any value is moved.
    CEvacuationObject& zone = ZoneOf(object);
    const UIObjectTransferDirection pageDirection = PageTransferDirection(direction);
    OriginPropertySheet::TransObjectData(&zone, direction);
    m_additionalPage.TransObjectData(&zone, pageDirection);
    CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, *zone.GetFilter(), direction);
    if (TransfersConditionPage(&m_conditionPage, direction))
        m_conditionPage.TransObjectData(&zone.m_activationCondition, direction);
    // A single zone is written whether or not the user changed the page, unlike a group. Any
    // direction other than into the pages saves.
    if (direction == e_objectIntoPages)
        LoadPremovement(zone);
    else
        SavePremovement(zone);
    return 1;
}

int CKivUIEvacuationPropertySheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    if (objects == nullptr) return 0;
    if (OriginPropertySheet::TransObjectArrayData(objects, direction) == 0) return 0;
    m_additionalPage.TransObjectArrayData(objects, PageTransferDirection(direction));
    if (direction == e_objectIntoPages) {
        // The base transfer above supplies this temporary zone, from which the remaining pages are
        // loaded for the group. The reference cast throws if it is of another class.
        auto& temporary = dynamic_cast<CEvacuationObject&>(*GetTemporaryOrigin());
        LoadPremovement(temporary);
        CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, *temporary.GetFilter(), direction);
        if (TransfersConditionPage(&m_conditionPage, direction))
            m_conditionPage.TransObjectData(&temporary.m_activationCondition, direction);
        return 1;
    }
    // Asked once before the loop, so one answer holds for the whole group.
    const bool conditionShown = TransfersConditionPage(&m_conditionPage, direction);
    for (CGenericObject* object : *objects) {
        CEvacuationObject& zone = ZoneOf(object);
        if (conditionShown) m_conditionPage.TransObjectData(&zone.m_activationCondition, direction);
        // Without this test, saving a group with mixed times would give every zone the values that
        // happen to be on the page.
        if (m_premovementPage.m_changed) SavePremovement(zone);
        // The filter page writes only what the user changed, so each zone keeps the rest of its own filter.
        CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, *zone.GetFilter(), direction);
    }
    return 1;
}
