/*
 * Moves the settings of focal drift zones between the zones and a sheet of four tabbed pages. The
 * host calls TransObjectData for one zone or TransObjectArrayData for a group; a load runs from
 * zone to page to controls, a save runs back. The parameters page ties its controls to zone fields
 * once, in its constructor, and m_fields then serves both directions. The sheet passes the filter,
 * availability and condition pages to shared helpers, and reads the availability page again to
 * decide whether the condition tab is enabled.
 */
#include "objects/CFocalDriftPropertySheet.h"

#include "platform/kivora/CModelTargets.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "resources/tables/FocalDriftZoneEditor.h"
#include "routing/AvailabilityPagesTransfer.h"

#include <typeinfo>

using namespace Resources::Control;

namespace {

constexpr int MaxNameLength = 255;

bool UsesNavigationFilter(const FocalDriftZone& zone)
{
    return zone.m_useNavigationFilter;
}

// Turning the filter on also clears m_navigationFlag, so the two are not left set together. With
// the flag true, setting the filter to true gives filter true and flag false; setting it to false
// afterwards does not bring the flag back.
void SetUseNavigationFilter(FocalDriftZone& zone, bool use)
{
    zone.m_useNavigationFilter = use;
    if (use) zone.m_navigationFlag = false;
}

} // namespace

Focal_Drift_Dialog::Focal_Drift_Dialog() : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_FOCAL_DRIFT_PARAMETERS)
{
    // The check box is bound to the accessor pair rather than to the bare member, so a save that
    // turns the filter on clears the flag as well.
    m_fields.Name(IDC_FOCAL_DRIFT_NAME, m_nameEdit)
        .Check(IDC_FOCAL_DRIFT_NAVIGATION_FILTER, m_navigationFilterBox,
               Accessors(&UsesNavigationFilter, &SetUseNavigationFilter));
}

int Focal_Drift_Dialog::TransObjectData(FocalDriftZone* zone, UIObjectTransferDirection direction)
{
    const int answer = m_fields.TransTypedObjectData(zone, direction);
    if (answer != 0 && direction == e_objectToControls) ShowLoaded();
    return answer;
}

int Focal_Drift_Dialog::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    // The group flag is set before the fields load; OnInitDialog reads it to disable the name box,
    // since one name cannot stand for several zones.
    if (objects != nullptr && direction == e_objectToControls) SetGroupEdit(true);
    const int answer = m_fields.TransObjectsOfClass(objects, direction);
    if (answer != 0 && direction == e_objectToControls) ShowLoaded();
    return answer;
}

BOOL Focal_Drift_Dialog::OnInitDialog()
{
    // The base call comes first because it runs the first data exchange, and the name box cannot
    // take a limit before it has its window.
    CKivUIDataClonesPropertyPage::OnInitDialog();
    m_nameEdit.LimitText(MaxNameLength);
    if (GroupEdit()) m_nameEdit.EnableWindow(FALSE);
    return TRUE;
}

void Focal_Drift_Dialog::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    m_fields.DoDataExchange(pDX);
}

void Focal_Drift_Dialog::ShowLoaded()
{
    // In the data-clones editor the page exists before each zone is loaded.
    if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
}

IMPLEMENT_DYNCREATE(CFocalDriftPropertySheet, CKivUIDataClonePropertySheet)

CFocalDriftPropertySheet::CFocalDriftPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CFocalDriftPropertySheet::CFocalDriftPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CFocalDriftPropertySheet::CFocalDriftPropertySheet()
{
    AddPages();
}

void CFocalDriftPropertySheet::AddPages()
{
    AddEnabledPage(&m_parametersPage, true);
    AddEnabledPage(&m_filterPage, true);
    AddEnabledPage(&m_availabilityPage, true);
    AddEnabledPage(&m_conditionPage, true);
}

CPropertyPage* CFocalDriftPropertySheet::GetPropertyPage(PageIndex index)
{
    if (index == e_conditions) return &m_conditionPage;
    if (index == e_availability) return &m_availabilityPage;
    return nullptr;
}

int CFocalDriftPropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    auto* zone = dynamic_cast<FocalDriftZone*>(object);
    // Null or an object of another class is left alone and still answers 1, so the result does not
    // tell whether anything was transferred.
    if (zone == nullptr) return 1;
    // The parameters page takes its own direction type, while the filter and availability helpers
    // take the sheet's value, so both are used below.
    const UIObjectTransferDirection pageDirection = PageTransferDirection(direction);
    m_parametersPage.TransObjectData(zone, pageDirection);
    CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, *zone->GetFilter(), direction);
    AvailabilityPagesTransfer::Exchange(*this, m_availabilityPage, m_conditionPage, *zone, direction);
    return 1;
}

// A save depends on the class check in the first loop: the static_cast in the last loop has no
// test of its own. A load skips that check. Null answers 1.
int CFocalDriftPropertySheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    if (objects == nullptr) return 1;
    const bool intoPages = direction == e_objectIntoPages;
    // Checked first, so that a group holding another class is refused with every zone as it was.
    if (!intoPages)
        for (CGenericObject* object : *objects)
            if (dynamic_cast<FocalDriftZone*>(object) == nullptr) throw std::bad_cast();
    TransPagesArrayData(objects, direction, m_parametersPage);
    AvailabilityPagesTransfer::ExchangeGroup(*this, m_availabilityPage, m_conditionPage, objects, direction);
    if (intoPages) {
        // What the zones share; it lives for this call only.
        FocalDriftZone groupTemplate;
        // The filter page takes a single filter, so a load first reduces the group to one zone.
        groupTemplate.CommonAttributeCopy(*objects);
        CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, *groupTemplate.GetFilter(), direction);
        return 1;
    }
    // The filter page writes only what the user changed, so each zone keeps the rest of its own filter.
    for (CGenericObject* object : *objects)
        CCategorisedFilterPropertyPage::TransFilterObject(
            m_filterPage, *static_cast<FocalDriftZone*>(object)->GetFilter(), direction);
    return 1;
}

BOOL CFocalDriftPropertySheet::OnInitDialog()
{
    const BOOL result = CKivUIDataClonePropertySheet::OnInitDialog();
    EnablePage(e_conditions, m_availabilityPage.IsCLEnabled());
    return result;
}
