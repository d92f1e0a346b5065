/*
 * Carries a level exit's settings between the exit and six tabbed pages, in either direction, for
 * one exit or a group. The sheet turns the caller's direction into a page direction and passes the
 * exits on; the first two pages keep their values in an m_fields table, which UpdateData then
 * exchanges with the controls. On load the table is filled first, then shown, then the controls
 * are enabled, because enabling reads the loaded state. Pages may be loaded before their windows
 * exist, so the steps that touch controls test for a window. The exit's m_noFilter flag steers the
 * sheet, both in what it offers and in what it saves.
 */
#include "objects/CLevelExitPropertySheet.h"

#include "framework/CKivUIDataFactory.h"
#include "framework/ObjectAs.h"
#include "platform/kivora/CExitProfile.h"
#include "platform/kivora/CModelTargets.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "resources/tables/LevelExitEditor.h"
#include "routing/AvailabilityPagesTransfer.h"

#include <vector>

namespace {

using namespace Resources::Control;

// The framework combo's image strip.
constexpr UINT ProfileComboImages = 10100;
constexpr int CostDecimals = 3;
constexpr double LowestCost = 1.0;
constexpr double HighestCost = 100000.0;
// The cast is needed because the predicate receives a const object while CanBeTarget is called
// with a mutable one.
bool IsFilterTarget(const CModelObject& object)
{
    return CModelTargets::CanBeTarget(const_cast<CModelObject&>(object));
}

// ProfileOf and SetProfile form the getter and setter pair that the profile combo's field entry
// needs, since m_exitProfile is a holder read with Get and written with Set, not a plain pointer.
CExitProfile* ProfileOf(const LevelExit& exit)
{
    return exit.m_exitProfile.Get();
}

void SetProfile(LevelExit& exit, CExitProfile* profile)
{
    exit.m_exitProfile.Set(profile);
}

} // namespace

IMPLEMENT_DYNCREATE(CLevelExitPage, CKivUIDataClonesPropertyPage)

BEGIN_MESSAGE_MAP(CLevelExitPage, CKivUIDataClonesPropertyPage)
ON_BN_CLICKED(IDC_LEVEL_EXIT_USE_PROFILE, &CLevelExitPage::OnClickUseProfile)
END_MESSAGE_MAP()

CLevelExitPage::CLevelExitPage() : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_LEVEL_EXIT)
{
    // Ties control ids to their control objects and to the exit's data. Load, Save, DoDataExchange
    // and State work from this table, so a control missing here would be neither loaded nor saved.
    m_fields.Name(IDC_LEVEL_EXIT_NAME, m_nameEdit)
        .Check(IDC_LEVEL_EXIT_USE_PROFILE, m_useProfileBox, &LevelExit::m_useExitProfile)
        .ObjectCombo(IDC_LEVEL_EXIT_PROFILE, m_profileCombo, Accessors(&ProfileOf, &SetProfile));
}

int CLevelExitPage::TransObjectData(LevelExit* exit, UIObjectTransferDirection direction)
{
    if (exit == nullptr) return 0;
    // One exit is passed as an array of one, because the field table works on sets of exits.
    LevelExit* const exits[] = {exit};
    if (direction == e_objectToControls) {
        m_fields.Load(exits, false);
        ShowLoaded();
    } else {
        m_fields.Save(exits);
    }
    return 1;
}

int CLevelExitPage::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    if (objects == nullptr) return 0;
    // Group mode is set before the fields are loaded and shown, so the page is already in it when
    // ShowLoaded updates the controls.
    if (direction == e_objectToControls) SetGroupEdit(true);
    m_fields.TransObjectArrayData(objects, direction);
    if (direction == e_objectToControls) ShowLoaded();
    return 1;
}

void CLevelExitPage::OnPropertyPageEnable()
{
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    EnableProfileCombo();
}

BOOL CLevelExitPage::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    m_profileCombo.AddArray(GetDocument()->GetProjectDatabase()->GetPool(CExitProfile::GetThisSmartTimeClass()));
    // The combo's list and options are set before Initialise. An exit may have no profile, so an
    // empty choice is allowed, and the profiles keep the pool's order.
    m_profileCombo.m_bAllowNoSelection = true;
    m_profileCombo.m_bSortByName = false;
    m_profileCombo.Initialise(ProfileComboImages);
    // Exchanges the data again: the base class's OnInitDialog ran before the combo had its list,
    // so a loaded profile could not be selected then.
    UpdateData(FALSE);
    EnableProfileCombo();
    return TRUE;
}

void CLevelExitPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    m_fields.DoDataExchange(pDX);
}

void CLevelExitPage::OnClickUseProfile()
{
    // Brings the new tick into m_fields first, because EnableProfileCombo reads the stored state
    // and not the box itself.
    UpdateData(TRUE);
    EnableProfileCombo();
}

void CLevelExitPage::ShowLoaded()
{
    // In the data-clones editor the page exists before each exit is loaded.
    if (GetSafeHwnd() == nullptr) return;
    UpdateData(FALSE);
    EnableProfileCombo();
}

void CLevelExitPage::EnableProfileCombo()
{
    if (m_profileCombo.GetSafeHwnd() == nullptr) return;
    // A protected exit keeps every control disabled.
    const bool enable = !IsEditObjectImmutable() && m_fields.State(IDC_LEVEL_EXIT_USE_PROFILE) != CTriBool::e_false;
    // A mixed box leaves the combo enabled: with one exit using a profile and another not, the
    // state is neither e_true nor e_false, and e_false is what disables it.
    m_profileCombo.EnableWindow(enable);
}

IMPLEMENT_DYNCREATE(CLevelExitAdditionalPage, CKivUIDataClonesPropertyPage)

CLevelExitAdditionalPage::CLevelExitAdditionalPage()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_LEVEL_EXIT_ADDITIONAL),
      m_costEdit(false, true, CostDecimals, false)
{
    m_fields.Number(IDC_TRANSITION_COST, m_costEdit, &LevelExit::m_transitionCost, {LowestCost, HighestCost});
}

// The caller supplies usesFilter because the sheet decides it from the exit's flag, or from the
// whole group. It is stored on loading; on saving the argument is ignored and the page keeps what
// it had.
int CLevelExitAdditionalPage::TransObjectData(LevelExit* exit, UIObjectTransferDirection direction, bool usesFilter)
{
    if (exit == nullptr) return 0;
    LevelExit* const exits[] = {exit};
    if (direction == e_objectToControls) {
        m_usesFilter = usesFilter;
        m_fields.Load(exits, false);
        ShowLoaded();
    } else {
        m_fields.Save(exits);
    }
    return 1;
}

int CLevelExitAdditionalPage::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction,
                                                   bool usesFilter)
{
    if (objects == nullptr) return 0;
    if (direction == e_objectToControls) {
        SetGroupEdit(true);
        m_usesFilter = usesFilter;
    }
    m_fields.TransObjectArrayData(objects, direction);
    if (direction == e_objectToControls) ShowLoaded();
    return 1;
}

// Lets the sheet change the flag without reloading the cost; the edit is enabled or disabled at
// once.
void CLevelExitAdditionalPage::SetUsesFilter(bool usesFilter)
{
    m_usesFilter = usesFilter;
    EnableCost();
}

void CLevelExitAdditionalPage::OnPropertyPageEnable()
{
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    EnableCost();
}

BOOL CLevelExitAdditionalPage::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    EnableCost();
    return TRUE;
}

void CLevelExitAdditionalPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    m_fields.DoDataExchange(pDX);
    const bool intoControls = !pDX->m_bSaveAndValidate;
    // The cost is shown with its three decimals; an empty edit (exits that differ) stays empty.
    if (!intoControls || m_costEdit.GetWindowTextLength() == 0) return;
    // Reads the number back and sets it again so that the edit formats it. The changed mark is
    // then cleared, so this rewriting does not count as an edit by the user.
    m_costEdit.SetValue(m_costEdit.GetAsFloatingPoint());
    m_costEdit.SetChanged(false);
}

void CLevelExitAdditionalPage::ShowLoaded()
{
    if (GetSafeHwnd() == nullptr) return;
    UpdateData(FALSE);
    EnableCost();
}

void CLevelExitAdditionalPage::EnableCost()
{
    if (m_costEdit.GetSafeHwnd() == nullptr) return;
    // Both conditions must hold: the exit can be edited and its filter is in use. The cost stays
    // visible when disabled.
    m_costEdit.EnableWindow(!IsEditObjectImmutable() && m_usesFilter);
}

IMPLEMENT_DYNCREATE(CLevelExitPropertySheet, CKivUIDataClonePropertySheet)

CLevelExitPropertySheet::CLevelExitPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage),
      m_filterPage(&FilterCategories::FixedOrderCategories, &IsFilterTarget)
{
    AddPages();
}

CLevelExitPropertySheet::CLevelExitPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage),
      m_filterPage(&FilterCategories::FixedOrderCategories, &IsFilterTarget)
{
    AddPages();
}

// MFC's runtime creation through IMPLEMENT_DYNCREATE needs this constructor without arguments.
CLevelExitPropertySheet::CLevelExitPropertySheet()
    : m_filterPage(&FilterCategories::FixedOrderCategories, &IsFilterTarget)
{
    AddPages();
}

void CLevelExitPropertySheet::AddPages()
{
    // The order must match the Tab enum, because UpdateTab is given those numbers: the filter page
    // is third and so e_filterTab is 2. Moving a page here means renumbering the enum.
    AddEnabledPage(&m_exitPage, true);
    AddEnabledPage(&m_additionalPage, true);
    AddEnabledPage(&m_filterPage, true);
    AddEnabledPage(&m_targetPage, true);
    AddEnabledPage(&m_availabilityPage, true);
    AddEnabledPage(&m_conditionPage, true);
}

CPropertyPage* CLevelExitPropertySheet::GetPropertyPage(PageIndex index)
{
    if (index == e_conditions) return &m_conditionPage;
    if (index == e_availability) return &m_availabilityPage;
    return nullptr;
}

void CLevelExitPropertySheet::ShowFilterTab(bool show)
{
    UpdateTab(e_filterTab, show);
    if (GetSafeHwnd() != nullptr) Invalidate();
}

int CLevelExitPropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    auto* exit = dynamic_cast<LevelExit*>(object);
    // Null or an object of another class is passed over, yet the answer is still 1.
    if (exit == nullptr) return 1;
    const bool intoPages = direction == e_objectIntoPages;
    const UIObjectTransferDirection pageDirection = PageTransferDirection(direction);
    m_exitPage.TransObjectData(exit, pageDirection);
    m_additionalPage.TransObjectData(exit, pageDirection, !exit->m_noFilter);
    if (intoPages)
        m_targetPage.SetUseFocalPointNavigation(exit->GetUseFocalPointNavigation());
    else
        exit->SetUseFocalPointNavigation(m_targetPage.GetUseFocalPointNavigation());
    AvailabilityPagesTransfer::Exchange(*this, m_availabilityPage, m_conditionPage, *exit, direction);
    if (!intoPages) {
        // The filter is written back only when it is in use and exists; HasFilter is asked before
        // GetFilter is dereferenced.
        if (!exit->m_noFilter && exit->HasFilter())
            CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, *exit->GetFilter(), direction);
        return 1;
    }
    m_filterTabDisabled = exit->m_noFilter;
    // Both tabs are set either way: the data-clones editor loads exit after exit into the same sheet.
    ShowFilterTab(!m_filterTabDisabled);
    // The filter and target tabs are opposites. With m_noFilter set, the filter tab is off and the
    // target tab on; with it clear, the reverse.
    UpdateTab(e_targetParametersTab, m_filterTabDisabled);
    if (!m_filterTabDisabled)
        CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, *exit->GetFilter(), direction);
    return 1;
}

int CLevelExitPropertySheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    if (objects == nullptr) return 1;
    const bool intoPages = direction == e_objectIntoPages;
    const UIObjectTransferDirection pageDirection = PageTransferDirection(direction);
    m_exitPage.TransObjectArrayData(objects, pageDirection);
    m_targetPage.SetGroupEdit(true);
    m_targetPage.TransObjectArrayData(objects, pageDirection);
    AvailabilityPagesTransfer::ExchangeGroup(*this, m_availabilityPage, m_conditionPage, objects, direction);

    const std::vector<LevelExit*> exits =
        ObjectsAs<LevelExit>(*objects, "CLevelExitPropertySheet::TransObjectArrayData");
    // One exit without a filter settles it for the group: flags false, false, true give true, so
    // the filter tab and the cost are off and the target page is on for all three.
    bool anyWithoutFilter = false;
    for (const LevelExit* exit : exits)
        anyWithoutFilter = anyWithoutFilter || exit->m_noFilter;
    // What the exits share; it lives for this call only.
    LevelExit groupTemplate;
    groupTemplate.CommonAttributeCopy(*objects);
    if (!intoPages) {
        m_additionalPage.TransObjectArrayData(objects, pageDirection, !anyWithoutFilter);
        // In such a group no filter is written, not even to the exits that do have one.
        if (anyWithoutFilter) return 1;
        for (LevelExit* exit : exits) {
            if (!exit->HasFilter()) continue;
            m_additionalPage.SetUsesFilter(true);
            // The filter page writes only what the user changed, so each exit keeps the rest of its own filter.
            CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, *exit->GetFilter(), direction);
        }
        return 1;
    }
    ShowFilterTab(!anyWithoutFilter);
    // The filter page is loaded from the template, which holds what the exits have in common, and
    // not from any single exit.
    if (!anyWithoutFilter)
        CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, *groupTemplate.GetFilter(), direction);
    m_additionalPage.TransObjectArrayData(objects, pageDirection, !anyWithoutFilter);
    EnablePage(&m_targetPage, anyWithoutFilter);
    return 1;
}

BOOL CLevelExitPropertySheet::OnInitDialog()
{
    const BOOL result = CKivUIDataClonePropertySheet::OnInitDialog();
    // Comes after the base call, which sets up the sheet's window; the condition page then follows
    // the availability page's setting.
    EnablePage(&m_conditionPage, m_availabilityPage.IsCLEnabled());
    return result;
}
