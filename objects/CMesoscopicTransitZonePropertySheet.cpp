/*
 * Edits one mesoscopic transit zone or a group of them: the sheet passes the zones to its pages,
 * and the main page moves name, capacity, exit options, activity, delays, link option and flow
 * limit. The geometry type must be known before the main page opens, since it decides which exit
 * options are allowed. The link option is shared state: a click on the main page is passed through
 * the sheet to the links editor and switches the Links tab. Saving a group writes delays and link
 * option only where the user changed them, while saving one zone always writes its link option.
 */
#include "objects/CMesoscopicTransitZonePropertySheet.h"

#include "framework/ObjectAs.h"
#include "framework/StandardException.h"
#include "routing/LinkOptionExchange.h"
#include "routing/NodeRoutingTransfer.h"
#include "routing/Route_Type_Dialog.h"

#include "platform/kivora/CEntityDelay.h"
#include "platform/kivora/CUndoableGeometryReconfigurationInterface.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "resources/tables/MesoscopicTransitZoneEditor.h"
#include "routing/AvailabilityPagesTransfer.h"

#include <algorithm>
#include <cstdint>

namespace {

using namespace Resources::Control;
using Zone = CKivMesoscopicTransitZone;

// One combo row is made per code, in this order, since sorting by name is off. A zone whose code
// is not listed matches no row, because ActivityOf then answers null.
constexpr std::uint8_t ActivityCodes[] = {3, 4, 6, 5, 0x41, 0x81, 0x42, 0x82};
// The framework's object pictures.
constexpr UINT ActivityComboImages = 4154;
// Both limits go into the capacity field's range, so a capacity of 0 is already out of range.
constexpr std::uint32_t MinimumCapacity = 1;
constexpr std::uint32_t MaximumCapacity = 100000000;

bool IsLinkMode(int mode)
{
    return mode == CLinkRoutingProperties::e_noChange || mode == CLinkRoutingProperties::e_finalDestination ||
           mode == CLinkRoutingProperties::e_specifyLinks;
}

// Reduces a mode outside the three options to -1, the value that also stands for a group whose
// zones differ. Callers therefore have a single "no option" case to handle.
int LinkModeOf(Zone& zone)
{
    const int mode = zone.GetLinkPropertyMode(true);
    return IsLinkMode(mode) ? mode : -1;
}

bool TranslatesFor(int geometryType)
{
    return geometryType == Zone::e_geometryParallel;
}

// Zones edited together: the first zone's code while every zone has it; 2 while they mix codes 3 and 5 only;
// otherwise 1, which allows neither option.
int CombinedGeometry(int first, int other, int combined)
{
    // Irregular is final: once reached, no later zone changes it. Codes 3, 5, 3 go 3, then 2, then
    // stay 2 because the last equals the first; codes 3, 5, 2 end at 1, because 2 is neither
    // parallel nor circular.
    if (combined == Zone::e_geometryIrregular || other == first) return combined;
    const auto parallelOrCircular = [](int code) {
        return code == Zone::e_geometryParallel || code == Zone::e_geometryCircular;
    };
    return parallelOrCircular(first) && parallelOrCircular(other) ? Zone::e_geometryRectangular
                                                                  : Zone::e_geometryIrregular;
}

} // namespace

BEGIN_MESSAGE_MAP(CMesoscopicTransitZonePropertyPage, CKivUIDataClonesPropertyPage)
ON_BN_CLICKED(IDC_MTZ_NO_CHANGE, &CMesoscopicTransitZonePropertyPage::OnClickedNoChange)
ON_BN_CLICKED(IDC_MTZ_FINAL_DESTINATION, &CMesoscopicTransitZonePropertyPage::OnClickedFinalDestination)
ON_BN_CLICKED(IDC_MTZ_SPECIFY_LINKS, &CMesoscopicTransitZonePropertyPage::OnClickedSpecifyLinks)
ON_BN_CLICKED(IDC_MTZ_FLOW_LIMIT, &CMesoscopicTransitZonePropertyPage::OnClickedFlowLimit)
END_MESSAGE_MAP()

CMesoscopicTransitZonePropertyPage::CMesoscopicTransitZonePropertyPage(CGenericObjectArray* delayItems)
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_MTZ_PARAMETERS),
      CFlowLimitingPageUI(IDC_MTZ_FLOW_LIMIT, IDC_MTZ_FLOW_MAXIMUM, IDC_MTZ_FLOW_UNITS, IDC_MTZ_FLOW_GROUP),
      m_delays(delayItems)
{
    // No link option counts as chosen until a zone is loaded or the user clicks one.
    m_linkProperties.LinkPropertyMode = -1;
    // m_activities owns the objects through shared pointers, while m_activityItems holds plain
    // pointers to the same objects for the combo. The two must therefore be filled together, and
    // the owners must live as long as the combo uses the list.
    for (const std::uint8_t code : ActivityCodes) {
        m_activities.push_back(boost::shared_ptr<CAnalysisActivity>(new CAnalysisActivity(code)));
        m_activityItems.Add(m_activities.back().get());
    }
    m_fields.Name(IDC_MTZ_NAME, m_nameEdit)
        .Number(IDC_MTZ_CAPACITY, m_capacityEdit, &Zone::m_capacity, {MinimumCapacity, MaximumCapacity})
        .Check(IDC_MTZ_MAKE_EXIT_CONSISTENT, m_makeConsistentBox,
               Accessors(
                   [](const Zone& zone) {
                       // A set flag on a zone whose geometry does not allow the option is shown as
                       // unticked. A zone of code 1 with the flag set therefore loads with a clear
                       // box.
                       return zone.m_makeExitConsistent &&
                              IsMakeConsistentControlAllowedForMTZGeometryType(zone.GetGeometryType());
                   },
                   [](Zone& zone, bool consistent) { zone.m_makeExitConsistent = consistent; }))
        // Only a zone of code 3 translates entity positions, whatever a group's box says.
        .Check(IDC_MTZ_TRANSLATE_ON_EXIT, m_translateBox,
               Accessors([](const Zone& zone) { return zone.m_useTranslation == 1; },
                         [](Zone& zone, bool translate) {
                             zone.m_useTranslation = translate && TranslatesFor(zone.GetGeometryType()) ? 1 : 0;
                         }))
        .ObjectCombo(IDC_MTZ_ACTIVITY, m_activityCombo,
                     Accessors([this](const Zone& zone) { return ActivityOf(zone.m_entityActivity); },
                               [](Zone& zone, CAnalysisActivity* activity) {
                                   // No chosen activity is stored as 0. That code is not among
                                   // ActivityCodes, so ActivityOf answers null for it on the next
                                   // load.
                                   zone.m_entityActivity = activity != nullptr ? activity->GetActivityCode() : 0;
                               }));
}

// Hands out the object already listed in the combo, not a new one; the page keeps ownership.
CAnalysisActivity* CMesoscopicTransitZonePropertyPage::ActivityOf(std::uint32_t code) const
{
    for (const boost::shared_ptr<CAnalysisActivity>& activity : m_activities)
        if (activity->GetActivityCode() == code) return activity.get();
    return nullptr;
}

// Accepts codes 2, 3 and 5. Since CombinedGeometry gives 2 for a mix of 3 and 5, such a group
// keeps the option.
bool CMesoscopicTransitZonePropertyPage::IsMakeConsistentControlAllowedForMTZGeometryType(int geometryType)
{
    return geometryType == Zone::e_geometryRectangular || geometryType == Zone::e_geometryParallel ||
           geometryType == Zone::e_geometryCircular;
}

// A mixed box counts as false here. Group saving therefore reads the three-way state itself and
// does not call this.
bool CMesoscopicTransitZonePropertyPage::IsMakeExitConsistent() const
{
    return m_fields.State(IDC_MTZ_MAKE_EXIT_CONSISTENT).AsBool(CTriBool::IndeterminateEquatesFalse{});
}

bool CMesoscopicTransitZonePropertyPage::GetUseTranslation() const
{
    return m_fields.State(IDC_MTZ_TRANSLATE_ON_EXIT).AsBool(CTriBool::IndeterminateEquatesFalse{});
}

int CMesoscopicTransitZonePropertyPage::TransObjectData(Zone* zone, UIObjectTransferDirection direction)
{
    if (zone == nullptr) return 0;
    const bool intoControls = direction == e_objectToControls;
    CFlowLimitingPageUI::TransObjectData(zone, direction);
    if (intoControls) {
        // The geometry is stored before the controls are shown, because UpdateUI enables the two
        // exit boxes by it.
        m_geometryType = zone->GetGeometryType();
        // Refused before the page's window is made, where the exception would leave a window handler.
        RequireGeometry("CMesoscopicTransitZonePropertyPage::TransObjectData");
        m_fields.TransTypedObjectData(zone, direction);
        // A zone without delays shows the fallback row alone, not the rows of the zone loaded before.
        m_delays.SetCommonDelays({zone->GetEntityDelays()});
        m_linkProperties.LinkPropertyMode = LinkModeOf(*zone);
        // Loading is not a user's choice, so the mark left by an earlier click is dropped.
        m_linkModeChanged = false;
        ShowLoaded();
        return 1;
    }
    m_fields.TransTypedObjectData(zone, direction);
    // An untouched list is not written, so the zone keeps the delays it has.
    if (m_delays.HasListChanged()) zone->SetEntityDelays(m_delays.GetDelays());
    zone->SetLinkPropertyMode(m_linkProperties, true);
    // Written whatever the box shows: a zone whose geometry allows no consistent exit is saved without one.
    zone->m_makeExitConsistent = IsMakeExitConsistent();
    // Asked for on each save while the option is on, even if the box was not touched. A group asks
    // only when the user has just ticked it.
    if (zone->m_makeExitConsistent) RequestReconfiguration(*zone);
    return 1;
}

int CMesoscopicTransitZonePropertyPage::TransObjectArrayData(CGenericObjectArray* objects,
                                                             UIObjectTransferDirection direction)
{
    if (objects == nullptr) return 0;
    std::vector<Zone*> zones;
    // Elements that are not zones, null included, are left out. The sheet has already checked the
    // group before it calls this.
    for (CGenericObject* object : *objects)
        if (auto* zone = dynamic_cast<Zone*>(object)) zones.push_back(zone);
    CFlowLimitingPageUI::TransObjectArrayData(objects, direction);
    if (direction == e_objectToControls) {
        SetGroupEdit(true);
        m_fields.TransObjectsOfClass(objects, direction);
        // One geometry is worked out for the whole group, so the boxes offer only what the
        // combined code allows.
        LoadGroupGeometry(zones);
        RequireGeometry("CMesoscopicTransitZonePropertyPage::TransObjectArrayData");
        std::vector<std::vector<CEntityDelay*>> lists;
        // Each zone contributes one list, an empty one included, so that a zone without delays
        // still counts in the comparison.
        for (const Zone* zone : zones)
            lists.push_back(zone->GetEntityDelays());
        m_delays.SetCommonDelays(lists);
        m_linkProperties.LinkPropertyMode = -1;
        // The first zone sets the mode and a differing one turns it to -1. With modes A, B, A the
        // result goes A, -1, -1: the third differs from -1 and leaves it there, so a mix cannot be
        // undone by a later match.
        for (Zone* zone : zones) {
            const int mode = LinkModeOf(*zone);
            if (zone == zones.front())
                m_linkProperties.LinkPropertyMode = mode;
            else if (mode != m_linkProperties.LinkPropertyMode)
                m_linkProperties.LinkPropertyMode = -1;
        }
        m_linkModeChanged = false;
        ShowLoaded();
        return 1;
    }
    m_fields.TransObjectsOfClass(objects, direction);
    const bool delaysChanged = m_delays.HasListChanged();
    const std::vector<CEntityDelay*> delays = m_delays.GetDelays();
    // Both tests are needed: zones that differ keep their own options unless the user clicked one,
    // and -1 must not be written to them.
    const bool writeLinkMode = m_linkModeChanged && IsLinkMode(GetLinkPropertyMode());
    const CTriBool consistent = m_fields.State(IDC_MTZ_MAKE_EXIT_CONSISTENT);
    // The box must have been changed and now be ticked; unticking it or leaving it alone starts no
    // reconfiguration.
    const bool reconfigure = m_makeConsistentBox.IsChanged() && consistent == CTriBool::e_true;
    for (Zone* zone : zones) {
        if (delaysChanged) zone->SetEntityDelays(delays);
        if (writeLinkMode) zone->SetLinkPropertyMode(m_linkProperties, true);
        zone->ExchangeVisual(true);
        if (reconfigure) RequestReconfiguration(*zone);
    }
    return 1;
}

void CMesoscopicTransitZonePropertyPage::LoadGroupGeometry(const std::vector<Zone*>& zones)
{
    // An empty group leaves the geometry as it was. If none was set before, the RequireGeometry
    // call that follows the load throws.
    if (zones.empty()) return;
    const int first = zones.front()->GetGeometryType();
    int combined = first;
    // The first zone is compared with itself too, which changes nothing, because an equal code
    // returns the combined value as it is.
    for (const Zone* zone : zones)
        combined = CombinedGeometry(first, zone->GetGeometryType(), combined);
    m_geometryType = combined;
}

// The undo interface comes from the sheet. If there is no sheet or it has no such interface, the
// request is dropped silently and the zone keeps just its flag.
void CMesoscopicTransitZonePropertyPage::RequestReconfiguration(Zone& zone)
{
    CKivUIDataClonePropertySheet* sheet = GetSheet();
    CUndoableGeometryReconfigurationInterface* undo =
        sheet != nullptr ? sheet->GetUndoableGeometryReconfigurationInterface() : nullptr;
    if (undo != nullptr) undo->ReconfigureGeometry(&zone, true, true, nullptr);
}

void CMesoscopicTransitZonePropertyPage::RequireGeometry(const char* function) const
{
    if (m_geometryType == Zone::e_geometryNotSet)
        throw Vantel::Exception::StandardException(
            function, "The geometry type of the MTZ being editing MUST be specified prior to calling OnInitDialog", 2,
            true);
}

BOOL CMesoscopicTransitZonePropertyPage::OnInitDialog()
{
    // Checked before the base class runs its first data exchange. The sheet's own OnInitDialog
    // puts in a geometry when none is set, so a page opened through the sheet passes.
    RequireGeometry("CMesoscopicTransitZonePropertyPage::OnInitDialog()");
    CKivUIDataClonesPropertyPage::OnInitDialog();
    m_delays.Create(this, GetDocument(), IDC_MTZ_DELAYS_PLACEHOLDER);
    m_activityCombo.AddArray(&m_activityItems);
    m_activityCombo.m_bAllowNoSelection = false;
    m_activityCombo.m_bSortByName = false;
    m_activityCombo.Initialise(ActivityComboImages);
    // Repeats the exchange now that the activity combo has its rows; the one in the base class
    // came too early to select any.
    UpdateData(FALSE);
    UpdateUI();
    return TRUE;
}

void CMesoscopicTransitZonePropertyPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    // One zone's capacity is checked even when left alone; a group's only when the user gave one.
    if (pDX->m_bSaveAndValidate && !m_fields.IsGroupEdit() && m_capacityEdit.GetSafeHwnd() != nullptr)
        m_capacityEdit.SetChanged(true);
    // Must follow the marking of the capacity above, because this call does the checking.
    m_fields.DoDataExchange(pDX);
    // The flag is true for one zone only: a group may rightly show no option when its zones
    // differ.
    DDX_LinkOption(pDX, IDC_MTZ_NO_CHANGE, m_linkProperties, !m_fields.IsGroupEdit(), "Mesoscopic Transit Zone");
    CFlowLimitingPageUI::DoDataExchange(pDX);
}

void CMesoscopicTransitZonePropertyPage::OnOK()
{
    CKivUIDataClonesPropertyPage::OnOK();
}

void CMesoscopicTransitZonePropertyPage::OnPropertyPageEnable()
{
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    UpdateUI();
}

void CMesoscopicTransitZonePropertyPage::OnClickedNoChange()
{
    ChooseLinkMode(CLinkRoutingProperties::e_noChange);
}

void CMesoscopicTransitZonePropertyPage::OnClickedFinalDestination()
{
    ChooseLinkMode(CLinkRoutingProperties::e_finalDestination);
}

void CMesoscopicTransitZonePropertyPage::OnClickedSpecifyLinks()
{
    ChooseLinkMode(CLinkRoutingProperties::e_specifyLinks);
}

void CMesoscopicTransitZonePropertyPage::OnClickedFlowLimit()
{
    OnLimitClicked();
}

// A click counts as a change even on the option already shown, so a group will then be given it.
// The links editor is told before UpdateUI switches the tab, so it holds the new option when the
// tab becomes available.
void CMesoscopicTransitZonePropertyPage::ChooseLinkMode(int mode)
{
    m_linkProperties.LinkPropertyMode = mode;
    m_linkModeChanged = true;
    if (auto* sheet = dynamic_cast<CMesoscopicTransitZonePropertySheet*>(GetSheet()))
        sheet->UpdateLinkRoutingProperties(m_linkProperties);
    UpdateUI();
}

void CMesoscopicTransitZonePropertyPage::ShowLoaded()
{
    // In the data-clones editor the page exists before each zone is loaded.
    if (GetSafeHwnd() == nullptr) return;
    UpdateData(FALSE);
    UpdateUI();
}

void CMesoscopicTransitZonePropertyPage::UpdateUI()
{
    // Done before the window test below, because the tab belongs to the sheet and must follow the
    // link option even when this page has no window or the zone is protected.
    if (auto* sheet = dynamic_cast<CMesoscopicTransitZonePropertySheet*>(GetSheet()))
        sheet->UpdateTab(CMesoscopicTransitZonePropertySheet::e_linksTab, HasLinksEnabled());
    // A protected zone keeps every control as the sheet disabled it.
    if (GetSafeHwnd() == nullptr || IsEditObjectImmutable()) return;
    GetDlgItem(IDC_MTZ_NAME)->EnableWindow(!m_fields.IsGroupEdit());
    // Code 3 enables both boxes, codes 2 and 5 this one only, and code 1 neither.
    m_makeConsistentBox.EnableWindow(IsMakeConsistentControlAllowedForMTZGeometryType(m_geometryType));
    m_translateBox.EnableWindow(TranslatesFor(m_geometryType));
    CFlowLimitingPageUI::EnableControls(true);
}

IMPLEMENT_DYNCREATE(CMesoscopicTransitZonePropertySheet, CKivUIDataClonePropertySheet)

CMesoscopicTransitZonePropertySheet::CMesoscopicTransitZonePropertySheet(UINT nIDCaption, CWnd* pParentWnd,
                                                                         UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage),
      m_linksPage(Route_Type_Dialog::e_nodeLinks, nullptr, nullptr)
{
    AddPages();
}

CMesoscopicTransitZonePropertySheet::CMesoscopicTransitZonePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd,
                                                                         UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage),
      m_linksPage(Route_Type_Dialog::e_nodeLinks, nullptr, nullptr)
{
    AddPages();
}

// Needed by MFC's runtime creation, which passes no arguments.
CMesoscopicTransitZonePropertySheet::CMesoscopicTransitZonePropertySheet()
    : m_linksPage(Route_Type_Dialog::e_nodeLinks, nullptr, nullptr)
{
    AddPages();
}

CMesoscopicTransitZonePropertySheet::~CMesoscopicTransitZonePropertySheet()
{
    // The delay list's rows; the array itself outlives the page's list.
    m_delayItems.RecurseDestroy();
}

void CMesoscopicTransitZonePropertySheet::AddPages()
{
    // UpdateUI switches the Links tab through e_linksTab, so that value must be kept in step with
    // the order here.
    AddEnabledPage(&m_mainPage, true);
    AddEnabledPage(&m_linksPage, true);
    AddEnabledPage(&m_availabilityPage, true);
    AddEnabledPage(&m_conditionPage, true);
    AddEnabledPage(&m_targetPage, true);
}

CPropertyPage* CMesoscopicTransitZonePropertySheet::GetPropertyPage(PageIndex index)
{
    switch (index) {
    case e_main:
        return &m_mainPage;
    case e_conditions:
        return &m_conditionPage;
    case e_links:
        return &m_linksPage;
    case e_availability:
        return &m_availabilityPage;
    case e_targetParameters:
        return &m_targetPage;
    default:
        return nullptr;
    }
}

void CMesoscopicTransitZonePropertySheet::UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties)
{
    m_linksPage.GetLinkControl().UpdateLinkRoutingProperties(properties);
}

int CMesoscopicTransitZonePropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    // ObjectAs gives a reference, so the steps below need no null test.
    Zone& zone = ObjectAs<Zone>(object, "CMesoscopicTransitZonePropertySheet::TransObjectData");
    const bool intoPages = direction == e_objectIntoPages;
    const UIObjectTransferDirection pageDirection = PageTransferDirection(direction);
    m_mainPage.TransObjectData(&zone, pageDirection);
    Route_Type_Dialog& editor = m_linksPage.GetLinkControl();
    // The same call loads and saves the links; intoPages picks the direction.
    NodeRoutingTransfer::Exchange(editor, GetDocument(), zone.GetLinking(true, false), &zone, nullptr, intoPages);
    AvailabilityPagesTransfer::Exchange(*this, m_availabilityPage, m_conditionPage, zone, direction);
    if (intoPages)
        m_targetPage.SetUseFocalPointNavigation(zone.GetUseFocalPointNavigation());
    else
        zone.SetUseFocalPointNavigation(m_targetPage.GetUseFocalPointNavigation());
    return 1;
}

int CMesoscopicTransitZonePropertySheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    if (objects == nullptr) return 0;
    // Checked first: a group holding another class is refused before the sheet opens and before anything is
    // written.
    ObjectsAs<Zone>(*objects, "CMesoscopicTransitZonePropertySheet::TransObjectArrayData");
    const UIObjectTransferDirection pageDirection = PageTransferDirection(direction);
    m_mainPage.TransObjectArrayData(objects, pageDirection);
    // The target page is put in group mode for loading and saving alike, before it receives the
    // zones.
    m_targetPage.SetGroupEdit(true);
    m_targetPage.TransObjectArrayData(objects, pageDirection);
    AvailabilityPagesTransfer::ExchangeGroup(*this, m_availabilityPage, m_conditionPage, objects, direction);
    // m_commonZone belongs to the sheet, so it outlives this call and the same object is passed
    // again on saving.
    NodeRoutingTransfer::ExchangeGroup(m_linksPage.GetLinkControl(), GetDocument(), *objects, m_commonZone,
                                       direction == e_objectIntoPages);
    return 1;
}

BOOL CMesoscopicTransitZonePropertySheet::OnInitDialog()
{
    // The data-clones editor makes the windows before it loads the first zone: until then the page shows a geometry
    // that allows neither exit option.
    if (m_mainPage.GetMTZGeometryType() == Zone::e_geometryNotSet)
        m_mainPage.SetMTZGeometryType(Zone::e_geometryIrregular);
    // Must come after the geometry is filled in, since the main page's OnInitDialog throws while
    // it is not set.
    const BOOL result = CKivUIDataClonePropertySheet::OnInitDialog();
    // The condition page is offered only if the availability page allows it, as loaded by then.
    EnablePage(&m_conditionPage, m_availabilityPage.IsCLEnabled());
    return result;
}
