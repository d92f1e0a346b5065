/*
 * Edits exits, singly or as a group, through a main page for the name and exit profile and a sheet
 * that adds availability, condition and target pages. The sheet's transfer methods pass the
 * objects to each page, and the direction decides whether pages are filled or objects written.
 * Exit_Dialog keeps the values in m_name and m_fields between the model and the controls, so it
 * can be loaded before its window exists; OnInitDialog then shows what was loaded. The profile
 * combo's enabled state is worked out again whenever the page or its check box changes.
 */
#include "objects/CExitPropertySheet.h"

#include "framework/CKivUIDataFactory.h"
#include "platform/kivora/CDestinationNode.h"
#include "platform/kivora/CExitProfile.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "resources/tables/ExitEditor.h"
#include "resources/tables/ImportedDataPages.h"
#include "routing/AvailabilityPagesTransfer.h"

#include <vector>

namespace {

using namespace Resources::Control;

constexpr int MaxNameLength = 255;
// The framework combo's image strip.
constexpr UINT ProfileComboImages = 10100;

// ProfileOf and SetProfile form the accessor pair through which the combo binding reaches
// m_exitProfile, which is read and written by Get and Set.
CExitProfile* ProfileOf(const Exit& exit)
{
    return exit.m_exitProfile.Get();
}

void SetProfile(Exit& exit, CExitProfile* profile)
{
    exit.m_exitProfile.Set(profile);
}

} // namespace

BEGIN_MESSAGE_MAP(Exit_Dialog, CKivUIDataDestinationsPropertyPage)
ON_BN_CLICKED(IDC_USE_EXIT_PROFILE, &Exit_Dialog::OnClickUseProfile)
END_MESSAGE_MAP()

Exit_Dialog::Exit_Dialog() : CKivUIDataDestinationsPropertyPage(Resources::Dialog::IDD_EXIT_PAGE)
{
    // Each entry ties a control to a value of Exit, so the Load, Save and DoDataExchange calls on
    // m_fields cover both controls without naming them again.
    m_fields.Check(IDC_USE_EXIT_PROFILE, m_useProfileBox, &Exit::m_useExitProfile)
        .ObjectCombo(IDC_EXIT_PROFILE, m_profileCombo, Accessors(&ProfileOf, &SetProfile));
}

int Exit_Dialog::TransObjectData(Exit* exit, UIObjectTransferDirection direction)
{
    if (exit == nullptr) return 0;
    const bool intoControls = direction == e_objectToControls;
    // A single exit is wrapped as an array of one, so it takes the same Load and Save path as a
    // group; the flag given to Load tells the two apart.
    Exit* const exits[] = {exit};
    if (intoControls) {
        m_name = exit->GetDescription();
        m_fields.Load(exits, false);
        ShowLoaded();
    } else {
        // Writes m_name as it stands: the edit box is not read here, so an earlier
        // UpdateData(TRUE) must have brought the typed text in.
        exit->SetDescription(m_name);
        m_fields.Save(exits);
    }
    return 1;
}

int Exit_Dialog::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    if (objects == nullptr) return 0;
    std::vector<Exit*> exits;
    for (CGenericObject* object : *objects)
        if (auto* exit = dynamic_cast<Exit*>(object)) exits.push_back(exit);
    const bool intoControls = direction == e_objectToControls;
    if (intoControls) {
        SetGroupEdit(true);
        // A caption for the name box, not a name. The storing branch below therefore leaves m_name
        // alone; writing it would give every exit in the group this text.
        m_name = "Multiple " + Exit::GetThisSmartTimeClass()->GetPluralName();
        m_fields.Load(exits, true);
        ShowLoaded();
    } else {
        m_fields.Save(exits);
    }
    return 1;
}

CString Exit_Dialog::GetObjectDescription()
{
    return DescriptionShown(m_name);
}

void Exit_Dialog::SetObjectDescription(const CString& description)
{
    // Changes only the stored text; the edit box shows it at the next UpdateData(FALSE), and the
    // exit receives it when a single exit is stored.
    m_name = description;
}

BOOL Exit_Dialog::OnInitDialog()
{
    CKivUIDataDestinationsPropertyPage::OnInitDialog();
    // The combo gets its profiles and options before Initialise, and all of that comes before
    // UpdateData(FALSE) puts the loaded values into the controls.
    m_profileCombo.AddArray(GetDocument()->GetProjectDatabase()->GetPool(CExitProfile::GetThisSmartTimeClass()));
    m_profileCombo.m_bAllowNoSelection = true;
    m_profileCombo.m_bSortByName = false;
    m_profileCombo.Initialise(ProfileComboImages);
    if (GroupEdit()) GetDlgItem(IDC_OBJECT_DESCRIPTION)->EnableWindow(FALSE);
    // Needed for values loaded before the window existed, because ShowLoaded returned early for
    // them.
    UpdateData(FALSE);
    EnableProfileCombo();
    return TRUE;
}

void Exit_Dialog::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataDestinationsPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_OBJECT_DESCRIPTION, m_name);
    // MFC wants the check directly after the exchange of the same control. A name of 255
    // characters passes; one of 256 fails the exchange.
    DDV_MaxChars(pDX, m_name, MaxNameLength);
    m_fields.DoDataExchange(pDX);
}

void Exit_Dialog::OnClickUseProfile()
{
    // Brings the click into m_fields first, since EnableProfileCombo reads the box's state from
    // there. The name is exchanged along with it.
    UpdateData(TRUE);
    EnableProfileCombo();
}

void Exit_Dialog::OnPropertyPageEnable()
{
    CKivUIDataDestinationsPropertyPage::OnPropertyPageEnable();
    // Runs after the base class has done its own enabling, so the check box rule has the last word
    // on the combo.
    EnableProfileCombo();
}

void Exit_Dialog::RefreshEnableDisableState()
{
    EnableProfileCombo();
}

void Exit_Dialog::ShowLoaded()
{
    // In the data-clones editor the page exists before each exit is loaded.
    if (GetSafeHwnd() == nullptr) return;
    UpdateData(FALSE);
    EnableProfileCombo();
}

// Tests for "not false" rather than "true", so a box that is neither, as in a group whose exits
// differ, still leaves the combo usable.
void Exit_Dialog::EnableProfileCombo()
{
    // A protected exit keeps every control disabled.
    const bool enable = !IsEditObjectImmutable() && m_fields.State(IDC_USE_EXIT_PROFILE) != CTriBool::e_false;
    m_profileCombo.EnableWindow(enable);
}

IMPLEMENT_DYNCREATE(CExitPropertySheet, CKivUIDataClonePropertySheet)

CExitPropertySheet::CExitPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CExitPropertySheet::CExitPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CExitPropertySheet::CExitPropertySheet()
{
    AddPages();
}

// The order here is the tab order, and iSelectPage counts along it: 0 opens the exit page and 3
// the target page.
void CExitPropertySheet::AddPages()
{
    AddEnabledPage(&m_exitPage, true);
    AddEnabledPage(&m_availabilityPage, true);
    AddEnabledPage(&m_conditionPage, true);
    AddEnabledPage(&m_targetPage, true);
}

CPropertyPage* CExitPropertySheet::GetPropertyPage(PageIndex index)
{
    switch (index) {
    case e_main:
        return &m_exitPage;
    case e_conditions:
        return &m_conditionPage;
    case e_availability:
        return &m_availabilityPage;
    default:
        // The target-parameters page is the sheet's own business.
        return nullptr;
    }
}

int CExitPropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    const bool intoPages = direction == e_objectIntoPages;
    const UIObjectTransferDirection pageDirection = PageTransferDirection(direction);
    m_exitPage.TransObjectData(dynamic_cast<Exit*>(object), pageDirection);
    if (auto* target = dynamic_cast<CDestinationNode*>(object)) {
        if (intoPages)
            m_targetPage.SetUseFocalPointNavigation(target->GetUseFocalPointNavigation());
        else
            target->SetUseFocalPointNavigation(m_targetPage.GetUseFocalPointNavigation());
    }
    // Each part depends on its own cast, so an object that is a CModelObject but no Exit still
    // exchanges availability. A null object fails every cast, changes nothing and answers 1.
    auto* node = dynamic_cast<CModelObject*>(object);
    if (node == nullptr) return 1;
    AvailabilityPagesTransfer::Exchange(*this, m_availabilityPage, m_conditionPage, *node, direction);
    return 1;
}

int CExitPropertySheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    const UIObjectTransferDirection pageDirection = PageTransferDirection(direction);
    m_exitPage.TransObjectArrayData(objects, pageDirection);
    // The target page is put into group mode before its transfer, in both directions; the exit
    // page does this for itself when loading.
    m_targetPage.SetGroupEdit(true);
    m_targetPage.TransObjectArrayData(objects, pageDirection);
    AvailabilityPagesTransfer::ExchangeGroup(*this, m_availabilityPage, m_conditionPage, objects, direction);
    return 1;
}

BOOL CExitPropertySheet::OnInitDialog()
{
    const BOOL result = CKivUIDataClonePropertySheet::OnInitDialog();
    // Replaces the enabled state given in AddPages, so the condition page is open only if the
    // availability page calls for it.
    EnablePage(&m_conditionPage, m_availabilityPage.IsCLEnabled());
    return result;
}
