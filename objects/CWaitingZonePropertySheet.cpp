/*
 * Moves one waiting zone, or several edited together, between the zone objects and a tabbed
 * editor. The sheet passes each transfer on to its pages and enables the filter tab or the target
 * tab, depending on whether an imported destination is involved. The parameters page works in
 * three stages: a load fills its members from the zones, an exchange carries members to or from
 * the controls, and a save writes the members back. A save never reads the controls, so an
 * exchange out of them has to succeed first. Group saves also rely on the order of the rows in the
 * field table.
 */
#include "objects/CWaitingZonePropertySheet.h"

#include "framework/CDataImportManagerAccessor.h"
#include "platform/kivora/CDataImportManager.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/WinControls.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/CapacitySection.h"
#include "resources/tables/ImportedDataPages.h"
#include "resources/tables/WaitingZoneParametersPage.h"
#include "routing/AvailabilityPagesTransfer.h"
#include "routing/CCategorisedFilterPropertyPage.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

namespace {

using namespace Resources::Control;
using Resources::WaitingZoneParameters::DecisionItems;

// The decision index that keeps entities no longer than a maximum time.
constexpr std::int32_t TimeAndDistance = 2;
// These are the stored m_dispersion values and also the item data of the combo's entries. They are
// not list positions: Boltzmann is added first but stored as 1.
constexpr long long Linear = 0;
constexpr long long Boltzmann = 1;
// The upper end of the range allowed for the maximum time; the lower end is 0.
constexpr float MaxTime = 10'000'000.0f;
// Applied on the way out of the controls, to a typed name and a picked one alike.
constexpr int MaxNameLength = 255;

constexpr const char* ReservedName =
    "The selected name is reserved for imported destinations, but this waiting zone is "
    "filtering.\nPlease choose a different name, one not used by data import.";
constexpr const char* NoBoltzmannRatio = "Boltzmann ratio must be > 0";
constexpr const char* NoLinearFactor = "Linear dispersion fact must be > 0";

// The stored capacity is signed while the capacity section counts unsigned. Without the clamp a
// stored -1 would be shown as 4294967295; here it becomes 0.
std::uint32_t StoredCapacity(std::int32_t capacity)
{
    return static_cast<std::uint32_t>(std::max(capacity, 0));
}

// Every element as a waiting zone; another object is the caller's mistake.
std::vector<CWaitingZone*> ZonesOf(const CGenericObjectArray& objects)
{
    // The cast is to a reference, so an element of another class throws std::bad_cast instead of
    // yielding a null entry that later loops would have to test for.
    std::vector<CWaitingZone*> zones;
    for (CGenericObject* object : ObjectAsDetail::ElementsOf(objects))
        zones.push_back(&dynamic_cast<CWaitingZone&>(*object));
    return zones;
}

// The dispersion combo's entries and their item data, Boltzmann first.
void FillDispersion(CComboBox& combo)
{
    // Runs at every exchange, so a list that already has entries is left alone; otherwise each
    // exchange would add both entries again.
    if (combo.GetCount() != 0) return;
    // The item data is set at the index AddString returns, so name and value stay paired even if
    // the list orders its entries differently.
    combo.SetItemData(combo.AddString("Boltzmann"), static_cast<DWORD_PTR>(Boltzmann));
    combo.SetItemData(combo.AddString("Linear"), static_cast<DWORD_PTR>(Linear));
}

// The decision row stores the entry's index itself, so the order of DecisionItems is part of the
// stored format: the entry at index 2 has to be the one with the maximum time.
void FillDecision(CComboBox& combo)
{
    if (combo.GetCount() != 0) return;
    for (const char* item : DecisionItems)
        combo.AddString(item);
}

// The item data of the selected entry; none without a selection.
std::optional<long long> SelectedDispersion(const CComboBox& combo)
{
    // Until the first exchange has attached the combo there is no window to ask.
    if (combo.GetSafeHwnd() == nullptr) return std::nullopt;
    const int selected = combo.GetCurSel();
    // GetCurSel answers -1 without a selection, as for a group whose zones use different
    // dispersions.
    if (selected < 0) return std::nullopt;
    return static_cast<long long>(combo.GetItemData(selected));
}

// The number an edit shows; none while it is empty (the zones differ).
std::optional<double> ShownNumber(const CCommonNumberEdit& edit)
{
    if (edit.GetSafeHwnd() == nullptr) return std::nullopt;
    CString text;
    edit.GetWindowText(text);
    // Empty text must not be taken for 0, or the positive check would refuse a group merely
    // because its zones hold different values.
    if (text.Trim().IsEmpty()) return std::nullopt;
    return edit.GetAsFloatingPoint();
}

} // namespace

IMPLEMENT_DYNAMIC(CWaitingZoneDialog, CKivUIDataDestinationsPropertyPage)

BEGIN_MESSAGE_MAP(CWaitingZoneDialog, CKivUIDataDestinationsPropertyPage)
ON_CBN_SELCHANGE(IDC_WAITING_ZONE_DECISION, &CWaitingZoneDialog::OnSelchangeWzDecision)
ON_CBN_SELCHANGE(IDC_WAITING_ZONE_DISPERSION, &CWaitingZoneDialog::OnSelchangeWzDecision)
ON_BN_CLICKED(IDC_CAPACITY_BY_DENSITY, &CWaitingZoneDialog::OnRadioButtonCapacityByDensity)
ON_BN_CLICKED(IDC_CAPACITY_BY_COUNT, &CWaitingZoneDialog::OnRadioButtonCapacityByCount)
ON_BN_CLICKED(IDC_CALCULATE_CAPACITY, &CWaitingZoneDialog::OnCalculatePressed)
ON_EN_CHANGE(IDC_DENSITY, &CWaitingZoneDialog::OnDensityChanged)
ON_EN_CHANGE(IDC_CAPACITY, &CWaitingZoneDialog::OnCapacityChanged)
END_MESSAGE_MAP()

CWaitingZoneDialog::CWaitingZoneDialog()
    : CKivUIDataDestinationsPropertyPage(Resources::Dialog::IDD_WAITING_ZONE_PARAMETERS),
      CCapacityBySocialDistUI(this, IDC_CAPACITY_BY_COUNT, IDC_CAPACITY_BY_DENSITY, IDC_DENSITY, IDC_CALCULATE_CAPACITY,
                              IDC_DENSITY_UNITS)
{
    // m_capacity is a base class member, so it is set here and not in the initialiser list.
    m_capacity = CCommonValue<std::uint32_t>(0);
    // A group writes each of these only to the zones it applies to, judged after the decision and the dispersion
    // were written, so those rows come first.
    const auto applies = [this](bool applying) { return !GroupEdit() || applying; };
    // A custom row brings its own load, exchange and save, and the lambdas capture this, so the
    // table is usable only within this page object. The dispersion needs such a row because its
    // list positions are not its stored values, which rules out ComboIndex. A new row that depends
    // on the decision or the dispersion belongs after both.
    m_fields
        .Custom([this](auto zones, bool) { LoadCapacity(zones); },
                [this](CDataExchange* pDX) { ExchangeCapacity(pDX); }, [this](auto zones) { SaveCapacity(zones); })
        .ComboIndex(IDC_WAITING_ZONE_DECISION, m_decisionCombo, &CWaitingZone::m_decision)
        .Custom([this](auto zones, bool) { LoadDispersion(zones); },
                [this](CDataExchange* pDX) { ExchangeDispersion(pDX); }, [this](auto zones) { SaveDispersion(zones); })
        .Number(IDC_WAITING_ZONE_MAX_TIME, m_maxTimeEdit,
                Accessors([](const CWaitingZone& zone) { return zone.m_maxTime; },
                          [applies](CWaitingZone& zone, float time) {
                              // For a group with decisions 2 and 0 and a typed time of 30, the
                              // first zone gets 30 and the second keeps its own time. If the user
                              // also set the decision to 2 for the group, both zones already hold
                              // 2 at this point and both get 30. A single zone takes the value
                              // whatever its decision.
                              if (applies(zone.m_decision == TimeAndDistance)) zone.m_maxTime = time;
                          }),
                {0.0f, MaxTime})
        .Number(IDC_WAITING_ZONE_RATIO, m_ratioEdit,
                Accessors([](const CWaitingZone& zone) { return zone.m_boltzmannRatio; },
                          [applies](CWaitingZone& zone, float ratio) {
                              // SaveDispersion has already run, so a group just switched to
                              // Boltzmann takes the new ratio in the same save.
                              if (applies(zone.m_dispersion == Boltzmann)) zone.m_boltzmannRatio = ratio;
                          }))
        .Number(IDC_WAITING_ZONE_FACTOR, m_factorEdit,
                Accessors([](const CWaitingZone& zone) { return zone.m_dispersionFactor; },
                          [applies](CWaitingZone& zone, float factor) {
                              // The mirror case: in a group, zones left on Boltzmann keep their
                              // factor.
                              if (applies(zone.m_dispersion == Linear)) zone.m_dispersionFactor = factor;
                          }));
}

// A load ends by refreshing the window, if there is one. A save takes the members as the last
// exchange left them, and does not validate anything itself.
int CWaitingZoneDialog::TransObjectData(CWaitingZone* zone, UIObjectTransferDirection direction)
{
    if (zone == nullptr) return 0;
    const bool intoControls = direction == e_objectToControls;
    CWaitingZone* const zones[] = {zone};
    if (intoControls) {
        m_name = zone->GetDescription();
        SetOriginalDescription(m_name);
        // Has to be known before ShowLoaded, which chooses between the name edit and the imported
        // names' combo by it.
        m_importedDestination = zone->m_importedDestination;
        // The fallback to the first zone's decision is for groups; a single zone's own decision
        // settles what shows.
        m_firstZoneTimed = false;
        m_fields.Load(zones, false);
        SocialDist_TransObjectDataIn(zone);
        ShowLoaded();
        return 1;
    }
    // m_name comes from the last exchange or from SetObjectDescription, whichever was later.
    zone->SetDescription(m_name);
    m_fields.Save(zones);
    SocialDist_TransObjectDataOut(zone);
    return 1;
}

int CWaitingZoneDialog::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    if (objects == nullptr) return 0;
    const bool intoControls = direction == e_objectToControls;
    // Done before either direction begins, so a foreign element throws while the page and the
    // zones are still as they were.
    const std::vector<CWaitingZone*> zones = ZonesOf(*objects);
    if (!intoControls) {
        // The name is left out on purpose of the table: for a group m_name holds a "Multiple ..."
        // caption, which must not become the description of each zone.
        m_fields.Save(zones);
        return 1;
    }
    // Comes before ShowLoaded, because the name control, the parameter rows and the capacity
    // handlers all behave differently for a group.
    SetGroupEdit(true);
    m_name = "Multiple " + CWaitingZone::GetThisSmartTimeClass()->GetPluralName();
    m_importedDestination = false;
    // Remembered for the case where the decisions differ and the combo has no selection to go by.
    m_firstZoneTimed = !zones.empty() && zones.front()->m_decision == TimeAndDistance;
    m_fields.Load(zones, true);
    ShowLoaded();
    return 1;
}

bool CWaitingZoneDialog::IsUsingNameList()
{
    return !GroupEdit() && m_importedDestination;
}

bool CWaitingZoneDialog::NeedToUpdateDestinations()
{
    return IsUsingNameList();
}

CString CWaitingZoneDialog::GetObjectDescription()
{
    // In the list case the name goes through DescriptionShown. Otherwise the edit's live text is
    // returned, so a name typed but not yet exchanged counts; m_name is the answer when the edit
    // is not found.
    if (IsUsingNameList()) return DescriptionShown(m_name);
    CString text = m_name;
    if (CWnd* edit = GetDlgItem(IDC_WAITING_ZONE_NAME)) edit->GetWindowText(text);
    return text;
}

void CWaitingZoneDialog::SetObjectDescription(const CString& description)
{
    // Changes the member alone. The controls show it after the next UpdateData(FALSE); an exchange
    // out of the controls before that would put the old text back.
    m_name = description;
}

BOOL CWaitingZoneDialog::OnInitDialog()
{
    // The base call comes first because it runs the first exchange, which attaches the combos and
    // edits used below.
    CKivUIDataDestinationsPropertyPage::OnInitDialog();
    SocialDist_InitDialog(AccessibleSpacesOf(this), GroupEdit());
    // Fills the imported names where needed, so the exchange on the next line meets a complete
    // list. DoEnableDisable follows the exchange because it reads the combos.
    ShowNameControl();
    UpdateData(FALSE);
    DoEnableDisable();
    if (auto* sheet = dynamic_cast<CWaitingZonePropertySheet*>(GetParent())) {
        // A group decides the filter tab from every zone at its load.
        if (!GroupEdit() && sheet->ShouldDisableFilterTab()) sheet->ShowFilterTab(false);
        // Dispersal points are loaded and saved for a single zone only, so a group has nothing to
        // show on that tab.
        if (GroupEdit()) sheet->ShowFocalDistributionTab(false);
    }
    return TRUE;
}

void CWaitingZoneDialog::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataDestinationsPropertyPage::DoDataExchange(pDX);
    const bool intoControls = !pDX->m_bSaveAndValidate;
    // Going in, both name controls get the name, since either may be the visible one. Coming out,
    // only the one in use is read; reading both would let the hidden control's stale text replace
    // what the user entered.
    if (intoControls) {
        DDX_Text(pDX, IDC_OBJECT_DESCRIPTION, m_name);
        DDX_Text(pDX, IDC_WAITING_ZONE_NAME, m_name);
    } else {
        DDX_Text(pDX, IsUsingNameList() ? IDC_OBJECT_DESCRIPTION : IDC_WAITING_ZONE_NAME, m_name);
        // Follows its DDX call directly, because a refusal returns the focus to the control
        // exchanged last.
        DDV_MaxChars(pDX, m_name, MaxNameLength);
    }
    DDX_Control(pDX, IDC_WAITING_ZONE_DECISION, m_decisionCombo);
    DDX_Control(pDX, IDC_WAITING_ZONE_DISPERSION, m_dispersionCombo);
    // The lists are there before the table selects the zone's values.
    FillDecision(m_decisionCombo);
    FillDispersion(m_dispersionCombo);
    m_fields.DoDataExchange(pDX);
    SocialDist_DoDataExchange(pDX);
    if (intoControls) return;
    // Both checks need the values just read, so they come last. A failed name check skips the
    // second one, so the user sees one message at a time. Fail() throws, which makes
    // UpdateData(TRUE) answer FALSE.
    if (!NameIsFreeForFiltering() || !DispersionParameterIsPositive()) pDX->Fail();
}

BOOL CWaitingZoneDialog::OnApply()
{
    // The page may not be the one shown, whose leaving exchange ran.
    if (!UpdateData(TRUE)) return FALSE;
    return CKivUIDataDestinationsPropertyPage::OnApply();
}

void CWaitingZoneDialog::OnPropertyPageEnable()
{
    // The base call has to come first: it enables the page's controls, and among them the group's
    // name edit, which ShowNameControl then disables again.
    CKivUIDataDestinationsPropertyPage::OnPropertyPageEnable();
    if (GetSafeHwnd() == nullptr) return;
    ShowNameControl();
    DoEnableDisable();
}

void CWaitingZoneDialog::ShowNameControl()
{
    if (GetSafeHwnd() == nullptr) return;
    const bool nameList = IsUsingNameList();
    // In the data-clones editor the page was made before it knew it names an imported destination.
    std::vector<CString> names;
    // The count test keeps repeated calls from adding the names twice. If GetNameList answers
    // false, the combo stays empty.
    if (nameList && DescriptionCombo().GetSafeHwnd() != nullptr && DescriptionCombo().GetCount() == 0 &&
        GetNameList(names))
        for (const CString& name : names)
            DescriptionCombo().AddString(name);
    GetDlgItem(IDC_WAITING_ZONE_NAME)->ShowWindow(nameList ? SW_HIDE : SW_SHOW);
    GetDlgItem(IDC_OBJECT_DESCRIPTION)->ShowWindow(nameList ? SW_SHOW : SW_HIDE);
    // nameList is false for a group, so this greys out the name edit with its "Multiple ..."
    // caption.
    if (GroupEdit()) GetDlgItem(nameList ? IDC_OBJECT_DESCRIPTION : IDC_WAITING_ZONE_NAME)->EnableWindow(FALSE);
}

void CWaitingZoneDialog::DoEnableDisable()
{
    if (GetSafeHwnd() == nullptr) return;
    const auto show = [this](int control, bool visible) {
        GetDlgItem(control)->ShowWindow(visible ? SW_SHOW : SW_HIDE);
    };
    // A negative index means the combo has no decision to show. With decisions 2 and 0 in a group
    // the time rows show, because the first zone is timed; with 0 and 2 they stay hidden.
    const int decision = m_fields.Value(IDC_WAITING_ZONE_DECISION);
    const bool timed = decision == TimeAndDistance || (decision < 0 && m_firstZoneTimed);
    for (const int control : {IDC_WAITING_ZONE_MAX_TIME_LABEL, IDC_WAITING_ZONE_MAX_TIME, IDC_WAITING_ZONE_SECONDS})
        show(control, timed);

    // Asked of the combo and not of m_dispersion, which changes only at an exchange, while this
    // runs at each new selection.
    const std::optional<long long> dispersion = SelectedDispersion(m_dispersionCombo);
    // Brings the label back once the user picks a dispersion in a group whose zones differed,
    // where the last step here had hidden it.
    if (dispersion.has_value()) show(IDC_WAITING_ZONE_FACTOR_LABEL, true);
    CWnd* label = GetDlgItem(IDC_WAITING_ZONE_FACTOR_LABEL);
    // An empty optional is unequal to Linear, so the ratio branch also runs without a selection;
    // for a group the last step then hides the result.
    if (dispersion != Linear) {
        CRect place;
        // The ratio edit is moved onto the factor edit's place. GetWindowRect gives screen
        // coordinates and MoveWindow expects those of the page, hence the conversion.
        m_factorEdit.GetWindowRect(&place);
        ScreenToClient(&place);
        m_ratioEdit.MoveWindow(&place);
        label->SetWindowText("Ratio");
        show(IDC_WAITING_ZONE_FACTOR, false);
        show(IDC_WAITING_ZONE_RATIO, true);
        show(IDC_WAITING_ZONE_EXPLANATION, false);
    } else {
        label->SetWindowText("Factor");
        show(IDC_WAITING_ZONE_FACTOR, true);
        show(IDC_WAITING_ZONE_RATIO, false);
        show(IDC_WAITING_ZONE_EXPLANATION, true);
    }
    // Has to stay last, since it overrides what the branches above have just shown.
    if (GroupEdit() && !dispersion.has_value())
        for (const int control : {IDC_WAITING_ZONE_EXPLANATION, IDC_WAITING_ZONE_FACTOR_LABEL, IDC_WAITING_ZONE_RATIO,
                                  IDC_WAITING_ZONE_FACTOR})
            show(control, false);
}

void CWaitingZoneDialog::ShowLoaded()
{
    // In the data-clones editor the page exists before each zone is loaded.
    if (GetSafeHwnd() == nullptr) return;
    // The order matters: the name list is filled first, then the members go to the controls, and
    // then visibility is worked out from what the combos show.
    ShowNameControl();
    UpdateData(FALSE);
    DoEnableDisable();
}

void CWaitingZoneDialog::LoadCapacity(CObjectFields<CWaitingZone>::Objects zones)
{
    if (zones.empty()) return;
    // Start takes the first zone's value and Merge compares the others with it: 50, 50 and 80 end
    // as differing. An empty group leaves m_capacity as it was.
    m_capacity.Start(StoredCapacity(zones.front()->m_capacity));
    for (const CWaitingZone* zone : zones.subspan(1))
        m_capacity.Merge(StoredCapacity(zone->m_capacity));
}

void CWaitingZoneDialog::ExchangeCapacity(CDataExchange* pDX)
{
    if (pDX->m_bSaveAndValidate) {
        // The edit's text is needed before ExchangeNumber runs, so the edit is attached here
        // first.
        DDX_Control(pDX, IDC_CAPACITY, m_capacityEdit);
        CString text;
        m_capacityEdit.GetWindowText(text);
        // An emptied capacity is left alone: each zone keeps its own.
        if (text.Trim().IsEmpty()) {
            // The old number is kept but marked as differing, which makes SaveCapacity pass over a
            // single zone. Returning here also skips the range check.
            m_capacity = CCommonValue<std::uint32_t>(m_capacity.Value(), true);
            return;
        }
    }
    ObjectFieldsDetail::ExchangeNumber(pDX, IDC_CAPACITY, m_capacityEdit, m_capacity, MinCapacity, MaxCapacity);
}

void CWaitingZoneDialog::SaveCapacity(CObjectFields<CWaitingZone>::Objects zones)
{
    for (CWaitingZone* zone : zones) {
        // A single zone takes the exchanged number. For a group the capacity section is asked zone
        // by zone, so the answers may vary, and no answer leaves that zone's capacity alone.
        if (!GroupEdit()) {
            if (!m_capacity.Differs()) zone->m_capacity = static_cast<std::int32_t>(m_capacity.Value());
        } else if (const std::optional<std::uint32_t> typed = SocialDist_GroupCapacity(zone)) {
            zone->m_capacity = static_cast<std::int32_t>(*typed);
        }
    }
}

void CWaitingZoneDialog::LoadDispersion(CObjectFields<CWaitingZone>::Objects zones)
{
    // An empty list starts as differing, so no entry is selected and nothing can be saved.
    m_dispersion = CCommonValue<long long>(0, zones.empty());
    if (zones.empty()) return;
    m_dispersion.Start(zones.front()->m_dispersion);
    for (const CWaitingZone* zone : zones.subspan(1))
        m_dispersion.Merge(zone->m_dispersion);
}

void CWaitingZoneDialog::ExchangeDispersion(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_WAITING_ZONE_DISPERSION, m_dispersionCombo);
    if (!pDX->m_bSaveAndValidate) {
        // Stays -1, which clears the selection, when the zones differ or when the stored value
        // matches no entry's item data.
        int shown = -1;
        for (int item = 0; !m_dispersion.Differs() && item < m_dispersionCombo.GetCount(); ++item)
            if (static_cast<long long>(m_dispersionCombo.GetItemData(item)) == m_dispersion.Value()) shown = item;
        m_dispersionCombo.SetCurSel(shown);
        // The selection just made is not the user's, so the mark is cleared; SaveDispersion writes
        // only after a real choice.
        m_dispersionCombo.SetChanged(false);
        return;
    }
    // An untouched combo leaves the loaded value as it is.
    if (!m_dispersionCombo.IsChanged()) return;
    if (const std::optional<long long> chosen = SelectedDispersion(m_dispersionCombo))
        m_dispersion.SetFromUser(*chosen);
    else
        m_dispersion = CCommonValue<long long>(m_dispersion.Value(), true);
}

void CWaitingZoneDialog::SaveDispersion(CObjectFields<CWaitingZone>::Objects zones)
{
    // Both tests are needed: the first protects zones whose dispersion the user never touched,
    // including a stored value the list does not know, and the second a combo left without a
    // selection. A value that passes goes to all the zones.
    if (!m_dispersionCombo.IsChanged() || m_dispersion.Differs()) return;
    for (CWaitingZone* zone : zones)
        zone->m_dispersion = static_cast<std::int32_t>(m_dispersion.Value());
}

bool CWaitingZoneDialog::NameIsFreeForFiltering()
{
    // An imported destination is meant to carry an imported name, and a group's caption is no name
    // at all, so neither is checked.
    if (GetSheet() == nullptr || GroupEdit() || m_importedDestination) return true;
    const VantelDataImport::CDataImportManager* manager =
        CDataImportManagerAccessor::GetAccessor().GetManager(GetDocument());
    // Without a manager for the document there are no imported names to collide with. m_name is
    // the text this same exchange has just read.
    if (manager == nullptr || !manager->IsDestinationNamedByImport(m_name)) return true;
    AfxMessageBox(ReservedName, MB_ICONSTOP);
    return false;
}

bool CWaitingZoneDialog::DispersionParameterIsPositive()
{
    // Only the parameter of the selected dispersion counts: with Boltzmann selected, a ratio of 0
    // is refused while a factor of 0 passes. An empty edit passes too.
    const std::optional<long long> dispersion = SelectedDispersion(m_dispersionCombo);
    const auto nonPositive = [](const CCommonNumberEdit& edit) {
        const std::optional<double> shown = ShownNumber(edit);
        return shown.has_value() && *shown <= 0.0;
    };
    if (dispersion == Boltzmann && nonPositive(m_ratioEdit)) {
        AfxMessageBox(NoBoltzmannRatio);
        return false;
    }
    if (dispersion == Linear && nonPositive(m_factorEdit)) {
        AfxMessageBox(NoLinearFactor);
        return false;
    }
    return true;
}

// Serves both combos, as one pass settles the rows that depend on either.
void CWaitingZoneDialog::OnSelchangeWzDecision()
{
    DoEnableDisable();
}

void CWaitingZoneDialog::OnRadioButtonCapacityByDensity()
{
    SocialDist_OnRadioButtonCapacityByDensity();
}

void CWaitingZoneDialog::OnRadioButtonCapacityByCount()
{
    SocialDist_OnRadioButtonCapacityByCount();
}

void CWaitingZoneDialog::OnCalculatePressed()
{
    if (SocialDist_OnCalculatePressed(AccessibleSpacesOf(this)) == IDOK) UpdateData(FALSE);
}

void CWaitingZoneDialog::OnDensityChanged()
{
    // For a group nothing is recalculated while typing; SaveCapacity asks the section for each
    // zone instead.
    if (!GroupEdit()) SocialDist_OnDensityChanged();
}

void CWaitingZoneDialog::OnCapacityChanged()
{
    // The section turns an empty count into the smallest one; here an emptied capacity means the stored one stays.
    CString text;
    m_capacityEdit.GetWindowText(text);
    if (!GroupEdit() && !text.Trim().IsEmpty()) SocialDist_OnCapacityChanged();
}

IMPLEMENT_DYNCREATE(CWaitingZonePropertySheet, CKivUIDataClonePropertySheet)

CWaitingZonePropertySheet::CWaitingZonePropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CWaitingZonePropertySheet::CWaitingZonePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CWaitingZonePropertySheet::CWaitingZonePropertySheet()
{
    // Creation through the class's run-time information uses this constructor, so it has to add
    // the same pages as the other two.
    AddPages();
}

CWaitingZonePropertySheet::~CWaitingZonePropertySheet()
{
    // The pages are members and still exist while the destructor's body runs, so the dispersion
    // page can still be handed over.
    CleanupTmpHolder();
}

void CWaitingZonePropertySheet::AddPages()
{
    // The order of these calls is the order of the tabs and has to match the Tab enum, which
    // counts from 0. The sheet gets pointers to its own members, whose declaration order does not
    // matter here.
    AddEnabledPage(&m_parametersPage, true);
    AddEnabledPage(&m_additionalPage, true);
    AddEnabledPage(&m_filterPage, true);
    AddEnabledPage(&m_dispersionPage, true);
    AddEnabledPage(&m_targetPage, true);
    AddEnabledPage(&m_availabilityPage, true);
    AddEnabledPage(&m_conditionPage, true);
}

CPropertyPage* CWaitingZonePropertySheet::GetPropertyPage(PageIndex index)
{
    if (index == e_conditions) return &m_conditionPage;
    if (index == e_availability) return &m_availabilityPage;
    return nullptr;
}

int CWaitingZonePropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    auto* zone = dynamic_cast<CWaitingZone*>(object);
    // Null and objects of another class both answer 1 with nothing done, unlike the group version,
    // which throws for a foreign element.
    if (zone == nullptr) return 1;
    const bool intoPages = direction == e_objectIntoPages;
    // The pages use their own direction enum, so the sheet's integer is translated once for them.
    const UIObjectTransferDirection pageDirection = PageTransferDirection(direction);
    m_parametersPage.TransObjectData(zone, pageDirection);
    m_additionalPage.TransObjectData(zone, pageDirection);
    if (intoPages)
        m_targetPage.SetUseFocalPointNavigation(zone->GetUseFocalPointNavigation());
    else
        zone->SetUseFocalPointNavigation(m_targetPage.GetUseFocalPointNavigation());
    CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, *zone->GetFilter(), direction);
    AvailabilityPagesTransfer::Exchange(*this, m_availabilityPage, m_conditionPage, *zone, direction);
    ShowTabsFor(zone->m_importedDestination);
    if (intoPages) {
        // Kept for the parameters page, which may get its window only later and asks for it in its
        // OnInitDialog.
        m_disableFilterTab = zone->m_importedDestination;
        m_dispersalPoints.Load(zone->GetDiffusion(), m_dispersionPage);
    } else {
        m_dispersalPoints.Save(m_dispersionPage, zone->GetDiffusion());
        // Follows the save, which still takes the points from the dispersion page.
        CleanupTmpHolder();
    }
    return 1;
}

int CWaitingZonePropertySheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    if (objects == nullptr) return 0;
    const std::vector<CWaitingZone*> zones = ZonesOf(*objects);
    const bool intoPages = direction == e_objectIntoPages;
    TransPagesArrayData(objects, direction, m_parametersPage, m_additionalPage, m_targetPage);
    AvailabilityPagesTransfer::ExchangeGroup(*this, m_availabilityPage, m_conditionPage, objects, direction);
    // One imported destination is enough to give up the filter for the whole group, in both
    // directions.
    const bool anyImported =
        std::any_of(zones.begin(), zones.end(), [](const CWaitingZone* zone) { return zone->m_importedDestination; });
    if (!intoPages) {
        // The filter tab was disabled at the load and its page was given nothing to show, so there
        // is nothing to write.
        if (anyImported) return 1;
        // The filter page writes only what the user changed, so each zone keeps the rest of its own filter.
        for (CWaitingZone* zone : zones)
            if (zone->HasFilter())
                CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, *zone->GetFilter(), direction);
        return 1;
    }
    ShowTabsFor(anyImported);
    if (anyImported) return 1;
    // What the zones share; it lives for this load only.
    CWaitingZone common;
    common.CommonAttributeCopy(*objects);
    CCategorisedFilterPropertyPage::TransFilterObject(m_filterPage, *common.GetFilter(), direction);
    return 1;
}

void CWaitingZonePropertySheet::ShowFilterTab(bool show)
{
    EnablePage(&m_filterPage, show);
}

void CWaitingZonePropertySheet::ShowFocalDistributionTab(bool show)
{
    EnablePage(&m_dispersionPage, show);
}

void CWaitingZonePropertySheet::ShowDestinationNodeTab(bool show)
{
    EnablePage(&m_targetPage, show);
}

BOOL CWaitingZonePropertySheet::OnInitDialog()
{
    const BOOL result = CKivUIDataClonePropertySheet::OnInitDialog();
    // Comes after the base call, which creates the tab control. The condition tab starts enabled
    // only if the availability page says so.
    EnablePage(&m_conditionPage, m_availabilityPage.IsCLEnabled());
    return result;
}

void CWaitingZonePropertySheet::ShowTabsFor(bool importedDestination)
{
    // The two tabs exclude each other: one call enables one and disables the other.
    ShowFilterTab(!importedDestination);
    ShowDestinationNodeTab(importedDestination);
}

void CWaitingZonePropertySheet::CleanupTmpHolder()
{
    m_dispersalPoints.Cleanup(m_dispersionPage);
}
