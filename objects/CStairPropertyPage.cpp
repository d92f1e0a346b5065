/*
 * Keeps the parameters of one stair, or what a group of stairs shares, in members that stand
 * between the model and the controls. A load fills the members and shows them, DoDataExchange
 * reads the controls back and checks them, and a save writes the members into the stairs. Clicks
 * on the direction and link buttons change the members at once, redo the enabling of the controls
 * and ask the parent sheet to switch its tabs. When a save changes a stair's direction, its links
 * are moved or dropped to suit the new one, which depends on the direction being set first and the
 * former one being remembered.
 */
#include "objects/CStairPropertyPage.h"

#include "framework/CKivUIDataFactory.h"
#include "framework/CObjectFields.h"
#include "objects/StairPageSheet.h"
#include "platform/kivora/CLinkFromToStair.h"
#include "platform/kivora/CLinking.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "resources/tables/StairParametersPage.h"

namespace {

using namespace Resources::Control;

constexpr double MaxDistanceFactor = 100000.0;
// Posted at initialisation: the sheet sets its OK button after its pages are made, so the page's rule for it comes
// once the sheet is done.
constexpr UINT WM_APPLY_OK_RULE = WM_APP + 0x144;
// Shown in place of a description while a group is edited. The group save does not write it to any
// stair.
constexpr const char* GroupName = "Multiple Stairs";

// The sheet's per-direction tabs, from links from top (1) to down target parameters (6).
constexpr int LinksFromTopTab = 1;
// Both numbers repeat values of the stair sheet's Tab enumeration and have to change together with
// it.
constexpr int LinksFromBottomTab = 2;

// Every link that leaves the stair from one of its ends is marked with that end.
void MarkLinksFromTop(CVantelUlvoLinkArray& links, bool fromTop)
{
    for (CVantelUlvoLink& link : links)
        if (auto* fromStair = dynamic_cast<CLinkFromStair*>(&link)) fromStair->SetLinkFromStairTop(fromTop);
}

// The links of one list appended to another, which takes them over.
void MoveLinks(CVantelUlvoLinkArray& from, CVantelUlvoLinkArray& to)
{
    // Detaching the first element shortens the source until it is empty and keeps the order of the
    // links. The two lists must be different ones, as moving a list into itself would never end.
    while (from.GetSize() > 0)
        to.Add(from.Detach(0));
}

bool IsInDatabase(CKivUIDataFactory* document, const CGenericObject& object)
{
    // Without a document, a database or a pool for stairs the answer is false, which makes
    // LoadSingle treat the stair as one being created unless the caller has said otherwise.
    CProjectDatabase* database = document != nullptr ? document->GetProjectDatabase() : nullptr;
    CGenericObjectArray* pool =
        database != nullptr ? database->GetPool(CNewStairObject::GetThisSmartTimeClass()) : nullptr;
    return pool != nullptr && pool->Find(&object) >= 0;
}

} // namespace

IMPLEMENT_DYNAMIC(CStairPropertyPage, CKivUIDataClonesPropertyPage)

BEGIN_MESSAGE_MAP(CStairPropertyPage, CKivUIDataClonesPropertyPage)
ON_EN_CHANGE(IDC_STAIR_DESCRIPTION, &CStairPropertyPage::OnEnChangeStairDescription)
ON_BN_CLICKED(IDC_STAIR_UP, &CStairPropertyPage::OnBnClickedRadioUp)
ON_BN_CLICKED(IDC_STAIR_DOWN, &CStairPropertyPage::OnBnClickedRadioDown)
ON_BN_CLICKED(IDC_STAIR_BIDIRECTIONAL, &CStairPropertyPage::OnBnClickedRadioBidirectional)
ON_BN_CLICKED(IDC_STAIR_LINK_NO_CHANGE, &CStairPropertyPage::OnBnClickedLinkNoChange)
ON_BN_CLICKED(IDC_STAIR_LINK_FINAL_DESTINATION, &CStairPropertyPage::OnBnClickedLinkFinalDestination)
ON_BN_CLICKED(IDC_STAIR_LINK_SPECIFY, &CStairPropertyPage::OnBnClickedLinkSpecify)
ON_BN_CLICKED(IDC_STAIR_LIMIT_FLOW, &CStairPropertyPage::OnLimitFlowRate)
ON_MESSAGE(WM_APPLY_OK_RULE, &CStairPropertyPage::OnApplyOkRule)
END_MESSAGE_MAP()

CStairPropertyPage::CStairPropertyPage(CWnd*)
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_STAIR_PARAMETERS),
      CFlowLimitingPageUI(IDC_STAIR_LIMIT_FLOW, IDC_STAIR_MAX_FLOW, IDC_STAIR_FLOW_UNITS, IDC_STAIR_FLOW_GROUP),
      m_distanceFactorUpEdit(false, true, 2, false), m_distanceFactorDownEdit(false, true, 2, false)
{
}

// The given value is stored apart from m_creating because loads overwrite the latter. A single
// load takes the given value again, while a group load counts as editing in any case.
void CStairPropertyPage::SetCreateNotEdit(bool creating)
{
    m_creatingGiven = creating;
    m_creating = creating;
}

// The direction is the radio index plus one, so radio 1 becomes direction 2. An undetermined radio
// becomes 0, which StairDirectionToRadio turns back into an undetermined value.
int CStairPropertyPage::RadioToStairDirection(const CCommonValue<int>& radio)
{
    return radio.Differs() ? 0 : radio.Value() + 1;
}

CCommonValue<int> CStairPropertyPage::StairDirectionToRadio(int direction)
{
    // A direction outside the range is marked as undetermined. The radio value that goes with it
    // is a mere placeholder.
    if (direction < CNewStairObject::e_stairUp || direction > CNewStairObject::e_stairBoth)
        return CCommonValue<int>(e_radioUp, true);
    return CCommonValue<int>(direction - 1);
}

// A save works from the members and does not read the controls, so the data exchange has to have
// succeeded beforehand.
int CStairPropertyPage::TransObjectData(CNewStairObject* stair, UIObjectTransferDirection direction)
{
    if (stair == nullptr) return 0;
    if (direction == e_objectToControls) {
        LoadSingle(*stair);
        ShowLoaded();
    } else {
        SaveSingle(*stair);
    }
    return 1;
}

int CStairPropertyPage::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    if (objects == nullptr) return 0;
    if (direction == e_objectToControls) {
        LoadGroup(*objects);
        ShowLoaded();
        return 1;
    }
    return SaveGroup(*objects);
}

void CStairPropertyPage::LoadSingle(CNewStairObject& stair)
{
    CFlowLimitingPageUI::TransObjectData(&stair, e_objectToControls);
    SetGroupEdit(false);
    m_filter = stair.HasFilter();
    m_name = stair.GetDescription();
    m_loadedName = m_name;
    m_direction = StairDirectionToRadio(stair.GetStairDirection());
    // The direction as loaded is kept beside the edited one. EnableControls needs it to know which
    // way an existing stair went, and SaveSingle needs it to move the links.
    m_loadedDirection = m_direction;
    m_distanceFactorUp.Start(stair.m_distanceFactorUp);
    m_distanceFactorDown.Start(stair.m_distanceFactorDown);
    m_linkOption = stair.GetLinkPropertyMode();
    // A choice made through SetCreateNotEdit wins. Without one, a stair that is not found in the
    // project's pool counts as being created.
    m_creating = m_creatingGiven.value_or(!IsInDatabase(GetDocument(), stair));
    m_nameChanged = m_directionChanged = m_linkOptionChanged = false;
}

void CStairPropertyPage::LoadGroup(CGenericObjectArray& objects)
{
    CFlowLimitingPageUI::TransObjectArrayData(&objects, e_objectToControls);
    SetGroupEdit(true);
    m_creating = false;
    m_name = GroupName;
    m_loadedName = m_name;
    m_nameChanged = m_directionChanged = m_linkOptionChanged = false;
    bool seeded = false;
    bool linkOptionsDiffer = false;
    for (CGenericObject* element : objects) {
        CNewStairObject* stair = CNewStairObject::StairLowerFromGenericObject(element);
        if (stair == nullptr) continue;
        // The first stair supplies the starting values and the later ones are merged into them.
        // Elements that stand for no stair are skipped here, whereas SaveGroup stops at them.
        if (!seeded) {
            seeded = true;
            m_direction = StairDirectionToRadio(stair->GetStairDirection());
            m_filter = stair->HasFilter();
            m_linkOption = stair->GetLinkPropertyMode();
            m_distanceFactorUp.Start(stair->m_distanceFactorUp);
            m_distanceFactorDown.Start(stair->m_distanceFactorDown);
            continue;
        }
        // One stair with a filter is enough to offer the distance factors for the group. SaveGroup
        // then writes them just to the stairs that have a filter.
        m_filter = m_filter || stair->HasFilter();
        m_distanceFactorUp.Merge(stair->m_distanceFactorUp);
        m_distanceFactorDown.Merge(stair->m_distanceFactorDown);
        linkOptionsDiffer = linkOptionsDiffer || stair->GetLinkPropertyMode() != m_linkOption;
    }
    // This needs the first stair's direction in m_direction and may mark it as undetermined, so it
    // runs after the loop and before the loaded direction is recorded.
    AnalyseGroupDirections(objects);
    // The option is cleared after the loop because the loop compares against the first stair's
    // option. -1 leaves all the link buttons unselected.
    if (linkOptionsDiffer) m_linkOption = -1;
    m_loadedDirection = m_direction;
}

void CStairPropertyPage::AnalyseGroupDirections(CGenericObjectArray& objects)
{
    int ups = 0;
    int downs = 0;
    int bidirectionals = 0;
    bool blocked = false;
    for (CGenericObject* element : objects) {
        const CNewStairObject* stair = CNewStairObject::StairLowerFromGenericObject(element);
        if (stair == nullptr) continue;
        // A single stair that blocks the change of direction blocks it for the whole group.
        blocked = blocked || stair->IsGroupEditDirectionBlocked();
        switch (stair->GetStairDirection()) {
        case CNewStairObject::e_stairUp:
            ++ups;
            break;
        case CNewStairObject::e_stairDown:
            ++downs;
            break;
        case CNewStairObject::e_stairBoth:
            ++bidirectionals;
            break;
        }
    }
    if (blocked) {
        // The undetermined mark keeps SaveGroup from writing a direction, and the blocked flag
        // spares the user the demand to choose one in DoDataExchange.
        m_direction = CCommonValue<int>(m_direction.Value(), true);
        m_allowUp = m_allowDown = m_allowBidirectional = false;
        m_directionBlocked = true;
        return;
    }
    const int kinds = (ups > 0 ? 1 : 0) + (downs > 0 ? 1 : 0) + (bidirectionals > 0 ? 1 : 0);
    // Several kinds keep the first stair's direction as the value, undetermined.
    if (kinds > 1) m_direction = CCommonValue<int>(m_direction.Value(), true);
    // Opposite one-way stairs cannot be brought to a common direction. Two up and one two-way
    // allow up and two-way but not down. One up and one down allow nothing and count as blocked,
    // as does an array without any stair.
    m_allowUp = downs == 0 && ups + bidirectionals > 0;
    m_allowDown = ups == 0 && downs + bidirectionals > 0;
    m_allowBidirectional = !(ups > 0 && downs > 0) && ups + downs + bidirectionals > 0;
    m_directionBlocked = !m_allowUp && !m_allowDown && !m_allowBidirectional;
}

void CStairPropertyPage::SaveSingle(CNewStairObject& stair)
{
    CFlowLimitingPageUI::TransObjectData(&stair, e_controlsToObject);
    stair.SetDescription(m_name);
    CLinkRoutingProperties option;
    option.LinkPropertyMode = m_linkOption;
    stair.SetLinkPropertyMode(option, true);
    // The direction is set before the link option and the links are handled, because both of those
    // steps ask the stair for its current direction.
    if (!m_direction.Differs()) stair.SetStairDirection(RadioToStairDirection(m_direction));
    // An undetermined factor leaves the stair's own value in place.
    if (!m_distanceFactorUp.Differs()) stair.m_distanceFactorUp = m_distanceFactorUp.Value();
    if (!m_distanceFactorDown.Differs()) stair.m_distanceFactorDown = m_distanceFactorDown.Value();
    WriteLinkOptionIntoRoutings(stair, option);
    // Both directions must be known, since the former and the new one together decide which links
    // are kept.
    if (!m_direction.Differs() && !m_loadedDirection.Differs())
        MaintainDirectionLinks(stair, RadioToStairDirection(m_loadedDirection));
}

void CStairPropertyPage::WriteLinkOptionIntoRoutings(CNewStairObject& stair, const CLinkRoutingProperties& option)
{
    // A stair that goes one way, down included, keeps its links in the primary routing.
    stair.GetLinking(true)->SetLinkRoutingProperties(option);
    if (stair.GetStairDirection() == CNewStairObject::e_stairBoth)
        stair.GetSecondaryRouting()->SetLinkRoutingProperties(option);
}

// Brings the two link lists in line with a new direction, given the one the stair had before. It
// compares that with the stair's present direction, so it must run after SetStairDirection, and it
// does nothing when the two are equal.
void CStairPropertyPage::MaintainDirectionLinks(CNewStairObject& stair, int before)
{
    const int now = stair.GetStairDirection();
    if (now == before) return;
    const bool hadUp = before == CNewStairObject::e_stairUp || before == CNewStairObject::e_stairBoth;
    const bool hadDown = before == CNewStairObject::e_stairDown || before == CNewStairObject::e_stairBoth;
    CVantelUlvoLinkArray& upward = stair.GetLinking(true)->GetLinks();
    CVantelUlvoLinkArray& downward = stair.GetSecondaryRouting()->GetLinks();
    switch (now) {
    case CNewStairObject::e_stairUp:
        // Going from two-way to up, the upward links are already in the primary routing, so it is
        // enough to drop the others.
        if (hadDown) downward.RemoveAll();
        break;
    case CNewStairObject::e_stairDown:
        // The links of the way left over move to the primary routing, where a one-way stair keeps them.
        if (hadUp) {
            // The primary list is emptied before the move so that the two ways do not mix. From
            // two-way to down, with A and B in the primary and C in the secondary list, A and B
            // are dropped and C ends up alone in the primary.
            upward.RemoveAll();
            MoveLinks(downward, upward);
        }
        break;
    case CNewStairObject::e_stairBoth:
        // The links of an upward stair stay in the primary routing and are marked as leaving from
        // the top.
        if (!hadDown && before == CNewStairObject::e_stairUp) MarkLinksFromTop(upward, true);
        if (!hadUp && before == CNewStairObject::e_stairDown) {
            // The former one-way links leave the bottom now, from the secondary routing.
            downward.RemoveAll();
            // With C in the primary list of a downward stair, C moves to the secondary list and is
            // marked as leaving from the bottom. The primary list is then empty for the upward
            // links to come.
            MoveLinks(upward, downward);
            MarkLinksFromTop(downward, false);
        }
        break;
    }
}

int CStairPropertyPage::SaveGroup(CGenericObjectArray& objects)
{
    CFlowLimitingPageUI::TransObjectArrayData(&objects, e_controlsToObject);
    CLinkRoutingProperties option;
    // This may hold -1 for a group with different options, but it is written just after a click on
    // one of the link buttons, which replaces the -1.
    option.LinkPropertyMode = m_linkOption;
    for (CGenericObject* element : objects) {
        CNewStairObject* stair = CNewStairObject::StairLowerFromGenericObject(element);
        // The save stops at the first element that is no stair, and the stairs before it keep what
        // was written.
        if (stair == nullptr) return 0;
        // The former direction has to be read before the next statement can replace it.
        const int before = stair->GetStairDirection();
        // Two conditions guard the write: the user clicked a direction and the value is
        // determined. Otherwise the stairs keep their own, possibly different, directions.
        if (m_directionChanged && !m_direction.Differs()) stair->SetStairDirection(RadioToStairDirection(m_direction));
        if (stair->HasFilter()) {
            if (HasDistanceFactorUpChanged() && !m_distanceFactorUp.Differs())
                stair->m_distanceFactorUp = m_distanceFactorUp.Value();
            if (HasDistanceFactorDownChanged() && !m_distanceFactorDown.Differs())
                stair->m_distanceFactorDown = m_distanceFactorDown.Value();
        }
        if (m_linkOptionChanged) stair->SetLinkPropertyMode(option, true);
        // Every stair, with a filter or without, by the direction it had: a group of several directions has none
        // loaded, and a down stair's links would otherwise stay in the routing of the upward links.
        MaintainDirectionLinks(*stair, before);
    }
    return 1;
}

void CStairPropertyPage::ShowLoaded()
{
    // In the data-clones editor the page exists before each stair is loaded.
    if (GetSafeHwnd() == nullptr) return;
    UpdateData(FALSE);
    EnableControls();
}

BOOL CStairPropertyPage::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    EnableControl(IDC_STAIR_DESCRIPTION, !GroupEdit());
    EnableControls();
    // Each initialisation of the dialog allows the two-way notice to appear once.
    m_noticePending = true;
    PostMessage(WM_APPLY_OK_RULE);
    return TRUE;
}

void CStairPropertyPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    const bool saving = pDX->m_bSaveAndValidate != FALSE;
    DDX_Text(pDX, IDC_STAIR_DESCRIPTION, m_name);

    // DDX_Radio selects no button for -1 and gives -1 back when none is selected.
    int direction = m_direction.Differs() ? -1 : m_direction.Value();
    DDX_Radio(pDX, IDC_STAIR_UP, direction);
    if (saving)
        m_direction = direction < 0 ? CCommonValue<int>(m_direction.Value(), true) : CCommonValue<int>(direction);

    if (!saving && !m_filter) {
        // Without an entity filter the factors are neither shown nor written.
        m_distanceFactorUp = CCommonValue<double>(m_distanceFactorUp.Value(), true);
        m_distanceFactorDown = CCommonValue<double>(m_distanceFactorDown.Value(), true);
    }

    int linkOption = m_linkOption;
    DDX_Radio(pDX, IDC_STAIR_LINK_NO_CHANGE, linkOption);
    if (saving) {
        // The buttons count from 0 up to e_specifyLinks, and anything else is kept as -1, for no
        // choice.
        m_linkOption = linkOption >= 0 && linkOption <= CLinkRoutingProperties::e_specifyLinks ? linkOption : -1;
        // A group may leave the option open, and the stairs then keep their own. A single stair
        // must have one, and Fail ends the exchange here, so the fields below are not read.
        if (m_linkOption < 0 && !GroupEdit()) {
            AfxMessageBox("Please specify a routing behaviour under the Link Properties for this stair.",
                          MB_ICONEXCLAMATION);
            pDX->Fail();
        }
    }

    // Factors from 0 up to and including the maximum are the accepted range for both ways.
    ObjectFieldsDetail::ExchangeNumber(pDX, IDC_DISTANCE_FACTOR_UP, m_distanceFactorUpEdit, m_distanceFactorUp, 0.0,
                                       MaxDistanceFactor);
    ObjectFieldsDetail::ExchangeNumber(pDX, IDC_DISTANCE_FACTOR_DOWN, m_distanceFactorDownEdit, m_distanceFactorDown,
                                       0.0, MaxDistanceFactor);
    CFlowLimitingPageUI::DoDataExchange(pDX);

    // A direction is demanded last, after the other fields have been checked, and not when it is
    // blocked, as the user could not choose one then. A group of up and two-way stairs is not
    // blocked, so it cannot be saved until a direction is picked.
    if (saving && !m_directionBlocked && m_direction.Differs()) {
        AfxMessageBox("Please specify the direction of entities on the Stair.", MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

void CStairPropertyPage::OnPropertyPageEnable()
{
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    // This comes after the base class's handling, so the page's own rules have the last word on
    // its controls.
    EnableControls();
}

void CStairPropertyPage::OnEnChangeStairDescription()
{
    m_nameChanged = true;
}

void CStairPropertyPage::OnBnClickedRadioUp()
{
    ChooseDirection(e_radioUp);
}

void CStairPropertyPage::OnBnClickedRadioDown()
{
    ChooseDirection(e_radioDown);
}

void CStairPropertyPage::OnBnClickedRadioBidirectional()
{
    ChooseDirection(e_radioBidirectional);
}

void CStairPropertyPage::OnBnClickedLinkNoChange()
{
    ChooseLinkOption(CLinkRoutingProperties::e_noChange);
}

void CStairPropertyPage::OnBnClickedLinkFinalDestination()
{
    ChooseLinkOption(CLinkRoutingProperties::e_finalDestination);
}

void CStairPropertyPage::OnBnClickedLinkSpecify()
{
    ChooseLinkOption(CLinkRoutingProperties::e_specifyLinks);
}

void CStairPropertyPage::OnLimitFlowRate()
{
    OnLimitClicked();
}

LRESULT CStairPropertyPage::OnApplyOkRule(WPARAM, LPARAM)
{
    EnableOk();
    return 0;
}

// Derives the state of the controls afresh from the members, so it can be called after any change
// of direction, link option or loaded stair. Before the window exists it does nothing, and
// OnInitDialog calls it again.
void CStairPropertyPage::EnableControls()
{
    if (GetSafeHwnd() == nullptr) return;
    for (const int control : {IDC_DISTANCE_FACTOR_UP_LABEL, IDC_DISTANCE_FACTOR_UP, IDC_DISTANCE_FACTOR_DOWN_LABEL,
                              IDC_DISTANCE_FACTOR_DOWN, IDC_STAIR_LINK_NO_CHANGE})
        EnableControl(control, m_filter);

    const bool group = GroupEdit();
    // A single stair starts with all three directions allowed, a group with those
    // AnalyseGroupDirections found possible. The lines below can just take choices away.
    bool up = !group || m_allowUp;
    bool down = !group || m_allowDown;
    bool bidirectional = !group || m_allowBidirectional;
    if (group && m_directionBlocked) up = down = bidirectional = false;
    // An existing stair goes from one way to both and back; only a stair being created turns round.
    if (!m_creating && (IsLoaded(e_radioDown) || IsDirection(e_radioDown))) up = false;
    // The direction chosen now counts as well as the loaded one. If an existing two-way stair is
    // switched to up, the down button is disabled until two-way is chosen again.
    if (!m_creating && (IsLoaded(e_radioUp) || IsDirection(e_radioUp))) down = false;
    EnableControl(IDC_STAIR_UP, up);
    EnableControl(IDC_STAIR_DOWN, down);
    EnableControl(IDC_STAIR_BIDIRECTIONAL, bidirectional);
    if (m_filter) {
        // This narrows the general rule set by the loop above, so it has to follow it. An existing
        // upward stair keeps its up factor editable and its down factor disabled, while a stair
        // being created keeps both.
        const bool upFactor = m_creating || !IsDirection(e_radioDown);
        const bool downFactor = m_creating || !IsDirection(e_radioUp);
        EnableControl(IDC_DISTANCE_FACTOR_UP_LABEL, upFactor);
        EnableControl(IDC_DISTANCE_FACTOR_UP, upFactor);
        EnableControl(IDC_DISTANCE_FACTOR_DOWN_LABEL, downFactor);
        EnableControl(IDC_DISTANCE_FACTOR_DOWN, downFactor);
    }

    CFlowLimitingPageUI::EnableControls(true);
    EnableOk();
}

void CStairPropertyPage::EnableOk()
{
    CWnd* parent = GetParent();
    CWnd* ok = parent != nullptr ? parent->GetDlgItem(IDOK) : nullptr;
    // The button belongs to the parent, so a page without a parent, or with one that has no OK
    // button, leaves things as they are.
    if (ok == nullptr) return;
    // A read-only model keeps the sheet's OK disabled.
    const bool writable = GetDocument() == nullptr || !GetDocument()->IsReadOnly();
    // Without a document the model counts as writable. A single stair needs a direction before OK
    // is enabled, while a group keeps it enabled and is checked in DoDataExchange instead.
    ok->EnableWindow(writable && (GroupEdit() || !m_direction.Differs()));
}

void CStairPropertyPage::EnableControl(int control, bool enable)
{
    if (CWnd* window = GetDlgItem(control)) window->EnableWindow(enable);
}

// The member is set first because both the controls and the tabs are worked out from it. The
// changed flag is set even if the same button is clicked again, and it lets SaveGroup write the
// direction to the whole group.
void CStairPropertyPage::ChooseDirection(int radio)
{
    m_direction = CCommonValue<int>(radio);
    m_directionChanged = true;
    EnableControls();
    UpdateDirectionTabs();
}

void CStairPropertyPage::UpdateDirectionTabs()
{
    const bool links = HasLinksEnabled();
    if (IsDirection(e_radioUp)) {
        // The six values stand for tabs 1 to 6: links, filters and target parameters, with the
        // upward tab first in each pair. An upward stair with links and a filter asks for tabs 1,
        // 3 and 5.
        UpdateTabs({links, false, m_filter, false, true, false});
        return;
    }
    if (IsDirection(e_radioDown)) {
        UpdateTabs({false, links, false, m_filter, false, true});
        return;
    }
    const bool wasUp = IsLoaded(e_radioUp);
    const bool wasDown = IsLoaded(e_radioDown);
    // An existing one-way stair has just been made two-way. Its pages were loaded for the former
    // way, so just the tabs of that way are requested.
    if (!m_creating && (wasUp || wasDown)) {
        ShowBidirectionalNotice();
        // The pages of the new direction become available at the next edit.
        UpdateTabs({links && wasUp, links && wasDown, m_filter && wasUp, m_filter && wasDown, wasUp, wasDown});
        return;
    }
    // A stair being created, or one that was two-way when loaded, can use the tabs of both ways.
    UpdateTabs({links, links, m_filter, m_filter, true, true});
}

void CStairPropertyPage::UpdateTabs(const std::array<bool, DirectionTabs>& enable) const
{
    for (int tab = 0; tab < DirectionTabs; ++tab)
        UpdateTab(LinksFromTopTab + tab, enable[static_cast<std::size_t>(tab)]);
}

void CStairPropertyPage::ChooseLinkOption(std::int32_t mode)
{
    m_linkOption = mode;
    m_linkOptionChanged = true;
    EnableControls();
    // Both links tabs are switched off first, so that a change of option cannot leave one enabled
    // from before. Those that apply are switched on again at the end.
    UpdateTab(LinksFromTopTab, false);
    UpdateTab(LinksFromBottomTab, false);
    // The sheet passes the new option to its routing editors before their tabs can be enabled
    // again.
    if (StairPageSheet* sheet = Sheet()) {
        CLinkRoutingProperties option;
        option.LinkPropertyMode = mode;
        sheet->UpdateLinkRoutingProperties(option);
    }
    if (!HasLinksEnabled()) return;
    // These are requests: for an upward stair just made two-way, the sheet still refuses the
    // bottom tab, because nothing was loaded for it.
    if (IsDirection(e_radioUp) || IsDirection(e_radioBidirectional)) UpdateTab(LinksFromTopTab, true);
    if (IsDirection(e_radioDown) || IsDirection(e_radioBidirectional)) UpdateTab(LinksFromBottomTab, true);
}

void CStairPropertyPage::ShowBidirectionalNotice()
{
    // Switching back and forth between the directions brings the message up once for each time the
    // dialog is initialised.
    if (!m_noticePending) return;
    m_noticePending = false;
    // The caller gets here only when the loaded direction was up or down, so the other branch
    // means down.
    if (IsLoaded(e_radioUp))
        AfxMessageBox("Changing from Upward to Bidirectional Stairs\n\nThe downward links page needs to be updated; it "
                      "will not be available until the next edit.",
                      MB_ICONINFORMATION);
    else
        AfxMessageBox("Changing from Downward to Bidirectional Stairs\n\nThe upward links page needs to be updated; it "
                      "will not be available until the next edit.",
                      MB_ICONINFORMATION);
}

StairPageSheet* CStairPropertyPage::Sheet() const
{
    // The window is checked before the parent is asked for. A parent that is not a StairPageSheet
    // gives null, and the tab updates are then skipped.
    return GetSafeHwnd() != nullptr ? dynamic_cast<StairPageSheet*>(GetParent()) : nullptr;
}

void CStairPropertyPage::UpdateTab(int index, bool enable) const
{
    if (StairPageSheet* sheet = Sheet()) sheet->UpdateTab(index, enable);
}
