/*
 * Edits one level entrance, or a group of them, on two tabs: the entrance's own settings and its
 * routing links. The sheet's transfer methods serve the first page, then move the link data to or
 * from the links page's editor. On the first page a load fills the fields and then the controls,
 * UpdateData brings the controls back into the fields, and a store writes the fields to the
 * entrance. A link option chosen there goes on to the links editor and sets the links tab's state.
 * For a group, only values marked as changed are written.
 */
#include "objects/CLevelEntrancePropertySheet.h"

#include "framework/CKivUIDataFactory.h"
#include "framework/CObjectFields.h"
#include "framework/ObjectAs.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/LevelEntrance.h"
#include "platform/kivora/LevelExit.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/mfc/WindowMessageMap.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/win/WinMessageBox.h"
#include "resources/tables/LevelEntranceEditor.h"
#include "routing/NodeRoutingTransfer.h"

#include <vector>

namespace {

using namespace Resources::Control;

// The framework combo's image strip.
constexpr UINT LevelExitComboImages = 10100;
// The links page's position counted from 0, which follows from the order of the calls in AddPages.
constexpr int LinksTab = 1;
constexpr const char* NoLinkOption = "Please specify a routing behaviour under the Link Properties for this Level "
                                     "Entrance.";

// Relies on the options being consecutive; -1, used in this page for none or mixed, falls outside
// them.
bool IsLinkOption(int option)
{
    return option >= CLinkRoutingProperties::e_noChange && option <= CLinkRoutingProperties::e_specifyLinks;
}

} // namespace

IMPLEMENT_DYNCREATE(CLevelEntrancePage, CKivUIDataClonesPropertyPage)

BEGIN_MESSAGE_MAP(CLevelEntrancePage, CKivUIDataClonesPropertyPage)
ON_CBN_SELCHANGE(IDC_LEVEL_EXIT, &CLevelEntrancePage::OnSelchangeLevelExit)
ON_BN_CLICKED(IDC_LINK_DO_NOT_CHANGE_TARGET, &CLevelEntrancePage::OnDoNotChangeTarget)
ON_BN_CLICKED(IDC_LINK_REVERT_TO_FINAL_DESTINATION, &CLevelEntrancePage::OnRevertToFinalDestination)
ON_BN_CLICKED(IDC_LINK_SPECIFY_LINKS, &CLevelEntrancePage::OnSpecifyLinks)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CLevelEntrancePage::CLevelEntrancePage() : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_LEVEL_ENTRANCE) {}

CLevelEntrancePage::~CLevelEntrancePage() = default;

// A load before the window exists fills the fields only, and OnInitDialog shows them later. A
// store works from the fields, so the controls must have been read into them first. Returns 0 for
// a null entrance.
int CLevelEntrancePage::TransObjectData(LevelEntrance* entrance, UIObjectTransferDirection direction)
{
    if (entrance == nullptr) return 0;
    const bool intoControls = direction == e_objectToControls;
    if (intoControls) {
        m_name = entrance->GetDescription();
        m_sameSize = entrance->m_sameSizeAsExit == 1;
        m_levelExit = CCommonValue<LevelExit*>(entrance->GetLevelExit());
        m_linkOption = entrance->GetLinkPropertyMode(true);
        m_linkOptionChanged = false;
        ObjectFieldsDetail::ShowLoadedCheck(&m_sameSizeBox, m_sameSize);
        if (GetSafeHwnd() != nullptr) {
            UpdateData(FALSE);
            ApplyUpdateRule();
        }
        return 1;
    }
    entrance->SetDescription(m_name);
    if (!m_levelExit.Differs()) entrance->SetLevelExit(m_levelExit.Value());
    // Indeterminate keeps the flag; the undefined state throws.
    if (m_sameSize != CTriBool::e_indeterminate) entrance->m_sameSizeAsExit = static_cast<bool>(m_sameSize) ? 1 : 0;
    // Comes after the exit and the flag are written, since it tests the entrance's new values and
    // not the page's.
    if (entrance->GetLevelExit() != nullptr && entrance->m_sameSizeAsExit == 1) entrance->MakeSameSizeAsExit();
    if (IsLinkOption(m_linkOption)) entrance->SetLinkPropertyMode(CLinkRoutingProperties{m_linkOption}, true);
    return 1;
}

// A load takes the common values from the first entrance and merges the rest: link modes 0, 0 and
// 2 end as -1, which no later entrance turns back. A store leaves the names alone, as m_name holds
// only the group's caption.
int CLevelEntrancePage::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    if (objects == nullptr) return 0;
    const std::vector<LevelEntrance*> entrances =
        ObjectsAs<LevelEntrance>(*objects, "CLevelEntrancePage::TransObjectArrayData");
    const bool intoControls = direction == e_objectToControls;
    if (intoControls) {
        SetGroupEdit(true);
        m_name = "Multiple " + LevelEntrance::GetThisSmartTimeClass()->GetPluralName();
        // A load counts as no change, so a store without a new choice leaves each entrance's mode
        // as it is.
        m_linkOptionChanged = false;
        if (!entrances.empty()) {
            const LevelEntrance& first = *entrances.front();
            m_sameSize = first.m_sameSizeAsExit == 1;
            m_levelExit = CCommonValue<LevelExit*>(first.GetLevelExit());
            m_linkOption = const_cast<LevelEntrance&>(first).GetLinkPropertyMode(true);
            for (LevelEntrance* entrance : entrances) {
                m_levelExit.Merge(entrance->GetLevelExit());
                m_sameSize.Combine(entrance->m_sameSizeAsExit == 1);
                if (entrance->GetLinkPropertyMode(true) != m_linkOption) m_linkOption = -1;
            }
        }
        ObjectFieldsDetail::ShowLoadedCheck(&m_sameSizeBox, m_sameSize);
        if (GetSafeHwnd() != nullptr) {
            UpdateData(FALSE);
            ApplyUpdateRule();
        }
        return 1;
    }
    for (LevelEntrance* entrance : entrances) {
        // The changed flags are tested per value, so a value the user did not touch keeps its
        // differences between the entrances.
        if (m_levelExitWritten) entrance->SetLevelExit(m_levelExit.Value());
        if (m_sameSize != CTriBool::e_indeterminate && m_sameSizeChanged)
            entrance->m_sameSizeAsExit = static_cast<bool>(m_sameSize) ? 1 : 0;
        if (m_levelExitWritten && entrance->m_sameSizeAsExit == 1) entrance->MakeSameSizeAsExit();
        if (m_linkOptionChanged && IsLinkOption(m_linkOption))
            entrance->SetLinkPropertyMode(CLinkRoutingProperties{m_linkOption}, true);
    }
    return 1;
}

void CLevelEntrancePage::SetLinkPropertyMode(const CLinkRoutingProperties& properties)
{
    SetLinkPropertyMode(properties.LinkPropertyMode);
}

void CLevelEntrancePage::SetLinkPropertyMode(int mode)
{
    // Neither the radio buttons nor m_linkOptionChanged are touched, so this alone does not make a
    // group store write the mode.
    m_linkOption = IsLinkOption(mode) ? mode : -1;
}

// The base goes first, so that this page's rule has the last word on its controls.
void CLevelEntrancePage::OnPropertyPageEnable()
{
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    ApplyEnableRule();
}

BOOL CLevelEntrancePage::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    // The page keeps the array and the combo gets a bare pointer to it, so the array has to stay
    // until OnDestroy.
    m_levelExits.reset(GetDocument()->GetProjectDatabase()->CreateArray(LevelExit::GetThisSmartTimeClass()));
    m_levelExitCombo.AddArray(m_levelExits.get());
    m_levelExitCombo.m_bAllowNoSelection = true;
    m_levelExitCombo.m_bSortByName = false;
    m_levelExitCombo.Initialise(LevelExitComboImages);
    if (GroupEdit()) GetDlgItem(IDC_LEVEL_ENTRANCE_NAME)->EnableWindow(FALSE);
    // Shown again after the combo is initialised, so that the current exit can be selected in the
    // filled list.
    UpdateData(FALSE);
    ApplyUpdateRule();
    return TRUE;
}

void CLevelEntrancePage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    const bool intoControls = !pDX->m_bSaveAndValidate;
    DDX_Text(pDX, IDC_LEVEL_ENTRANCE_NAME, m_name);
    m_sameSizeChanged =
        ObjectFieldsDetail::ExchangeIndeterminateCheck(pDX, IDC_SAME_SIZE_AS_EXIT, m_sameSizeBox, m_sameSize);
    CGenericObject* shown = m_levelExit.Differs() ? nullptr : m_levelExit.Value();
    CGenericObject* chosen = ObjectFieldsDetail::ExchangeObjectCombo(pDX, IDC_LEVEL_EXIT, m_levelExitCombo, shown);
    // On a save only a changed combo touches the exit. Choosing an exit marks it for writing;
    // ending with no selection does not, so a group store then keeps each entrance's exit.
    if (intoControls) {
        m_levelExitWritten = false;
    } else if (m_levelExitCombo.IsChanged()) {
        auto* exit = dynamic_cast<LevelExit*>(chosen);
        if (exit != nullptr)
            m_levelExit.SetFromUser(exit);
        else if (m_levelExitCombo.GetCurSel() < 0)
            m_levelExit = CCommonValue<LevelExit*>(nullptr, true);
        m_levelExitWritten = exit != nullptr;
    }
    int option = IsLinkOption(m_linkOption) ? m_linkOption : -1;
    DDX_Radio(pDX, IDC_LINK_DO_NOT_CHANGE_TARGET, option);
    if (intoControls) return;
    m_linkOption = IsLinkOption(option) ? option : -1;
    // A single entrance needs an option, while a group may stay at -1 for mixed modes. Fail
    // throws, so the save stops here.
    if (m_linkOption == -1 && !GroupEdit()) {
        MessageBox(NoLinkOption, "Error", MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

void CLevelEntrancePage::OnSelchangeLevelExit()
{
    LevelExit* exit = ChosenLevelExit();
    if (exit != nullptr) {
        // Stored at once and not at the next UpdateData, because the enabling rule called below
        // reads m_levelExit.
        m_levelExit.SetFromUser(exit);
        // "Do not change target" needs a filter the exit does not carry.
        if (!exit->HasFilter() && m_linkOption == CLinkRoutingProperties::e_noChange)
            ChooseLinkOption(CLinkRoutingProperties::e_specifyLinks);
    }
    ApplyUpdateRule();
}

void CLevelEntrancePage::OnDoNotChangeTarget()
{
    ChooseLinkOption(CLinkRoutingProperties::e_noChange);
}

void CLevelEntrancePage::OnRevertToFinalDestination()
{
    ChooseLinkOption(CLinkRoutingProperties::e_finalDestination);
}

void CLevelEntrancePage::OnSpecifyLinks()
{
    ChooseLinkOption(CLinkRoutingProperties::e_specifyLinks);
}

// The array goes with the window; OnInitDialog creates a new one if the page's window is made
// again.
void CLevelEntrancePage::OnDestroy()
{
    m_levelExits.reset();
    CKivUIDataClonesPropertyPage::OnDestroy();
}

// Reads the combo's present selection, which can be ahead of m_levelExit; null when nothing is
// selected or the object is no level exit.
LevelExit* CLevelEntrancePage::ChosenLevelExit() const
{
    return dynamic_cast<LevelExit*>(m_levelExitCombo.GetSelectedObject());
}

// The radio handlers and the change of exit both come through here, so that field, changed flag,
// button, links editor and tab move together.
void CLevelEntrancePage::ChooseLinkOption(int option)
{
    m_linkOption = option;
    m_linkOptionChanged = true;
    // Needs the button IDs to be consecutive and in the options' order, counted from 0: option 2
    // checks the third button.
    CheckRadioButton(IDC_LINK_DO_NOT_CHANGE_TARGET, IDC_LINK_SPECIFY_LINKS, IDC_LINK_DO_NOT_CHANGE_TARGET + option);
    if (auto* sheet = dynamic_cast<CLevelEntrancePropertySheet*>(GetSheet()))
        sheet->UpdateLinkRoutingProperties(CLinkRoutingProperties{option});
    UpdateLinksTab();
}

void CLevelEntrancePage::ApplyUpdateRule()
{
    ApplyEnableRule();
    UpdateLinksTab();
}

// With an exit chosen, "do not change target" is open only if that exit has a filter, and the
// other two options are open. With none chosen, all three are open for differing exits and closed
// otherwise.
void CLevelEntrancePage::ApplyEnableRule()
{
    if (GetSafeHwnd() == nullptr) return;
    // A protected entrance keeps every control disabled.
    const bool editable = !IsEditObjectImmutable();
    const bool differs = m_levelExit.Differs();
    GetDlgItem(IDC_SAME_SIZE_AS_EXIT)->EnableWindow(editable && (differs || m_levelExit.Value() != nullptr));
    const LevelExit* chosen = ChosenLevelExit();
    const bool otherOptions = chosen != nullptr || differs;
    GetDlgItem(IDC_LINK_DO_NOT_CHANGE_TARGET)
        ->EnableWindow(editable && (chosen != nullptr ? chosen->HasFilter() : differs));
    GetDlgItem(IDC_LINK_REVERT_TO_FINAL_DESTINATION)->EnableWindow(editable && otherOptions);
    GetDlgItem(IDC_LINK_SPECIFY_LINKS)->EnableWindow(editable && otherOptions);
}

// The flag passed on is true for "specify links" and for -1, a mixed or undecided mode, and false
// for the other two options.
void CLevelEntrancePage::UpdateLinksTab()
{
    auto* sheet = dynamic_cast<CLevelEntrancePropertySheet*>(GetSheet());
    if (sheet == nullptr) return;
    sheet->UpdateTab(LinksTab, m_linkOption == CLinkRoutingProperties::e_specifyLinks || m_linkOption == -1);
}

// Dynamic creation goes through the default constructor, which therefore has to add the pages as
// well.
IMPLEMENT_DYNCREATE(CLevelEntrancePropertySheet, CKivUIDataClonePropertySheet)

CLevelEntrancePropertySheet::CLevelEntrancePropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage),
      m_linksPage(Route_Type_Dialog::e_nodeLinks, nullptr, nullptr)
{
    AddPages();
}

CLevelEntrancePropertySheet::CLevelEntrancePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage),
      m_linksPage(Route_Type_Dialog::e_nodeLinks, nullptr, nullptr)
{
    AddPages();
}

CLevelEntrancePropertySheet::CLevelEntrancePropertySheet()
    : m_linksPage(Route_Type_Dialog::e_nodeLinks, nullptr, nullptr)
{
    AddPages();
}

CLevelEntrancePropertySheet::~CLevelEntrancePropertySheet() = default;

// The pages are members of the sheet, which registers their addresses. A page added ahead of the
// links page would require a new LinksTab value.
void CLevelEntrancePropertySheet::AddPages()
{
    AddEnabledPage(&m_entrancePage, true);
    AddEnabledPage(&m_linksPage, true);
}

int CLevelEntrancePropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    auto& entrance = ObjectAs<LevelEntrance>(object, "CLevelEntrancePropertySheet::TransObjectData");
    // On a store this puts the chosen link mode on the entrance before its linking is exchanged
    // below.
    m_entrancePage.TransObjectData(&entrance, PageTransferDirection(direction));
    Route_Type_Dialog& editor = m_linksPage.GetLinkControl();
    NodeRoutingTransfer::Exchange(editor, GetDocument(), entrance.GetLinking(true), &entrance, nullptr,
                                  direction == e_objectIntoPages);
    return 1;
}

int CLevelEntrancePropertySheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    if (objects == nullptr) return 0;
    m_entrancePage.TransObjectArrayData(objects, PageTransferDirection(direction));
    Route_Type_Dialog& editor = m_linksPage.GetLinkControl();
    // Any direction other than this one is treated as a load.
    if (direction == e_pagesIntoObject) {
        NodeRoutingTransfer::StoreGroup(editor, *objects);
        return 1;
    }
    // A scratch entrance takes the attributes common to the group, for the links editor to load
    // from. Held in a member, it outlives this call until the next group load or the end of the
    // sheet.
    m_groupTemplate = std::make_unique<LevelEntrance>();
    m_groupTemplate->CommonAttributeCopy(*objects);
    NodeRoutingTransfer::LoadGroup(editor, GetDocument(), *objects, *m_groupTemplate);
    return 1;
}

// The entrance page calls this from ChooseLinkOption, so the links editor follows the radio
// buttons without waiting for a store.
void CLevelEntrancePropertySheet::UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties)
{
    m_linksPage.GetLinkControl().UpdateLinkRoutingProperties(properties);
}
