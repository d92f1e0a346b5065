/*
 * Edits the parameters of one delay point or of several together. A load fills the page's members
 * and, once the window exists, shows them; an exchange reads the controls back and a save writes
 * the members to the points. Most values pass through a table of fields, while the flow limit, the
 * link option and the list of entity delays have transfers of their own. For a group, the delays
 * and the link option are written only if the user changed them. UpdateUI decides what is visible
 * and keeps the sheet's Links tab in step with the chosen link option.
 */
#include "objects/Delay_Dialog.h"

#include "objects/DelayPointPageSheet.h"
#include "platform/kivora/CEntityDelay.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/WinControls.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/quendra/CQuendraPropertySheet.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/CapacitySection.h"
#include "resources/tables/DelayPointEditor.h"
#include "routing/LinkOptionExchange.h"

#include <algorithm>
#include <typeinfo>

namespace {

using namespace Resources::Control;
using Resources::DelayPointParameters::DecisionItems;
using Resources::DelayPointParameters::DispersionItems;

// The decision index that keeps entities no longer than a maximum time.
constexpr int TimeAndDistance = 2;
// Here the list position is the stored value, so the linear entry has to come first in
// DispersionItems. UpdateUI treats any higher index as using the ratio.
constexpr int Linear = 0;
constexpr float MaxTime = 10'000'000.0f;

std::uint32_t StoredCapacity(std::int32_t capacity)
{
    // A negative stored capacity becomes 0; cast directly, -1 would turn into 4294967295.
    return static_cast<std::uint32_t>(std::max(capacity, 0));
}

// Both name no entity type and no profile when missing.
bool SameDelay(const CEntityDelay* a, const CEntityDelay* b)
{
    // Entity types and profiles are compared as pointers, so two profiles with equal contents are
    // still different. A missing delay equals one that has neither, and the fallback flag plays no
    // part.
    const auto type = [](const CEntityDelay* d) { return d != nullptr ? d->GetEntityType() : nullptr; };
    const auto profile = [](const CEntityDelay* d) { return d != nullptr ? d->GetDelayProfile() : nullptr; };
    return type(a) == type(b) && profile(a) == profile(b);
}

void FillOnce(CComboBox& combo, std::span<const char* const> items)
{
    // Each exchange calls this, so a filled list is left alone and its entries are not doubled.
    if (combo.GetCount() != 0) return;
    for (const char* item : items)
        combo.AddString(item);
}

} // namespace

BEGIN_MESSAGE_MAP(Delay_Dialog, CKivUIDataClonesPropertyPage)
ON_CBN_SELCHANGE(IDC_DELAY_DECISION, &Delay_Dialog::OnSelchangeWzDecision)
ON_CBN_SELCHANGE(IDC_DELAY_DISPERSION, &Delay_Dialog::OnSelchangeWzDecision)
ON_BN_CLICKED(IDC_DELAY_LINK_NO_CHANGE, &Delay_Dialog::OnLinkNoChange)
ON_BN_CLICKED(IDC_DELAY_LINK_FINAL_DESTINATION, &Delay_Dialog::OnLinkFinalDestination)
ON_BN_CLICKED(IDC_DELAY_LINK_SPECIFY, &Delay_Dialog::OnLinkSpecify)
ON_BN_CLICKED(IDC_DELAY_LIMIT_FLOW, &Delay_Dialog::OnLimitFlowRate)
ON_BN_CLICKED(IDC_CAPACITY_BY_COUNT, &Delay_Dialog::OnRadioButtonCapacityByCount)
ON_BN_CLICKED(IDC_CAPACITY_BY_DENSITY, &Delay_Dialog::OnRadioButtonCapacityByDensity)
ON_BN_CLICKED(IDC_CALCULATE_CAPACITY, &Delay_Dialog::OnCalculatePressed)
ON_EN_CHANGE(IDC_DENSITY, &Delay_Dialog::OnDensityChanged)
ON_EN_CHANGE(IDC_CAPACITY, &Delay_Dialog::OnCapacityChanged)
END_MESSAGE_MAP()

Delay_Dialog::Delay_Dialog(CGenericObjectArray* entityDelayItems)
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_DELAY_PARAMETERS),
      CFlowLimitingPageUI(IDC_DELAY_LIMIT_FLOW, IDC_DELAY_MAX_FLOW, IDC_DELAY_FLOW_UNITS, IDC_DELAY_FLOW_GROUP),
      CCapacityBySocialDistUI(this, IDC_CAPACITY_BY_COUNT, IDC_CAPACITY_BY_DENSITY, IDC_DENSITY, IDC_CALCULATE_CAPACITY,
                              IDC_DENSITY_UNITS),
      m_entityDelays(entityDelayItems)
{
    // -1 means that no link option is settled; a group save never writes it.
    m_linkOption.LinkPropertyMode = -1;
    m_capacity = CCommonValue<std::uint32_t>(0);
    // The lambdas capture this, which ties the table to this page object. The capacity has a
    // custom row because a group's value comes from the capacity section, point by point.
    m_fields.ComboIndex(IDC_DELAY_DECISION, m_decisionCombo, &Delay_Point::m_decision)
        .ComboIndex(IDC_DELAY_DISPERSION, m_dispersionCombo, &Delay_Point::m_dispersion)
        .Name(IDC_DELAY_NAME, m_nameEdit)
        .Custom([this](auto points, bool) { LoadCapacity(points); },
                [this](CDataExchange* pDX) { ExchangeCapacity(pDX); }, [this](auto points) { SaveCapacity(points); })
        .Number(IDC_DELAY_MAX_TIME, m_maxTimeEdit, &Delay_Point::m_maxTime, {0.0f, MaxTime})
        .Number(IDC_DELAY_RATIO, m_ratioEdit, &Delay_Point::m_boltzmannRatio)
        .Number(IDC_DELAY_FACTOR, m_factorEdit, &Delay_Point::m_dispersionFactor);
}

// The list's rows belong to the sheet's array; only the common delays of a group load are the page's.
Delay_Dialog::~Delay_Dialog() = default;

int Delay_Dialog::TransObjectData(Delay_Point* point, UIObjectTransferDirection direction)
{
    if (point == nullptr) return 0;
    const bool intoControls = direction == e_objectToControls;
    CFlowLimitingPageUI::TransObjectData(point, direction);
    Delay_Point* const points[] = {point};
    if (intoControls) {
        // Set before ShowLoaded, because UpdateUI overrides the link option of a point with fixed
        // links.
        m_fixedLinks = point->m_fixedLinks;
        m_fields.Load(points, false);
        SetEntityDelays(point->GetEntityDelays());
        m_linkOption.LinkPropertyMode = point->GetLinkPropertyMode(true);
        SocialDist_TransObjectDataIn(point);
        ShowLoaded();
        return 1;
    }
    m_fields.Save(points);
    // GetEntityDelays appends to what it is given, so the vector has to start empty.
    std::vector<CEntityDelay*> delays;
    GetEntityDelays(delays);
    point->SetEntityDelays(delays);
    point->SetLinkPropertyMode(m_linkOption, true);
    SocialDist_TransObjectDataOut(point);
    return 1;
}

int Delay_Dialog::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    if (objects == nullptr) return 0;
    const bool intoControls = direction == e_objectToControls;
    const std::vector<CGenericObject*> elements = ObjectAsDetail::ElementsOf(*objects);
    std::vector<Delay_Point*> points;
    // Elements of another class are passed over, but a load whose first element is one throws
    // std::bad_cast further down.
    for (CGenericObject* element : elements)
        if (auto* point = dynamic_cast<Delay_Point*>(element)) points.push_back(point);
    CFlowLimitingPageUI::TransObjectArrayData(objects, direction);
    if (!intoControls) {
        m_fields.Save(points);
        std::vector<CEntityDelay*> delays;
        // Without a change by the user the page may hold just a single fallback row standing in
        // for lists that differ; writing that would replace each point's own delays.
        if (DelayProfileHasChanged()) GetEntityDelays(delays);
        // Without a click on a link option each point keeps its mode, even where the group shares
        // one.
        const bool writeLinkMode = m_linkModeChanged && m_linkOption.LinkPropertyMode != -1;
        for (Delay_Point* point : points) {
            if (DelayProfileHasChanged()) point->SetEntityDelays(delays);
            if (writeLinkMode) point->SetLinkPropertyMode(m_linkOption, true);
        }
        return 1;
    }
    if (!elements.empty() && dynamic_cast<Delay_Point*>(elements.front()) == nullptr) throw std::bad_cast();
    SetGroupEdit(true);
    m_fixedLinks = false;
    m_fields.Load(points, true);
    m_linkOption.LinkPropertyMode = -1;
    if (!points.empty()) {
        m_linkOption.LinkPropertyMode = points.front()->GetLinkPropertyMode(true);
        // Once a point differs, -1 sticks: for modes 0, 1, 0 the second point sets -1, and the
        // third differs from -1 and sets it again.
        for (Delay_Point* point : points)
            if (point->GetLinkPropertyMode(true) != m_linkOption.LinkPropertyMode) m_linkOption.LinkPropertyMode = -1;
    }
    // The member owns these copies and the list is given bare pointers to them, so they have to
    // live on after this load.
    m_commonEntityDelays = CommonEntityDelays(points);
    std::vector<CEntityDelay*> common;
    for (const auto& delay : m_commonEntityDelays)
        common.push_back(delay.get());
    SetEntityDelays(common);
    ShowLoaded();
    return 1;
}

// Starts from copies of the first point's delays and keeps them while every further point has
// equally many and each of its delays is found among them, in any order. For example, A with p1
// and B with p2 match B with p2 and A with p1. A point holding A with p3 instead ends that, and
// one fallback row replaces the list.
std::vector<std::unique_ptr<CEntityDelay>> Delay_Dialog::CommonEntityDelays(std::span<Delay_Point* const> points)
{
    std::vector<std::unique_ptr<CEntityDelay>> common;
    if (points.empty()) return common;
    CDelayProfile* fallbackProfile = nullptr;
    bool fallbackFound = false;
    for (const CEntityDelay* delay : points.front()->GetEntityDelays()) {
        // A null entry is kept as null, so the number of rows still equals the point's own when
        // the sizes are compared.
        common.push_back(delay != nullptr ? std::make_unique<CEntityDelay>(*delay) : nullptr);
        if (!fallbackFound && delay != nullptr && delay->IsFallbackProfile()) {
            fallbackProfile = delay->GetDelayProfile();
            // A separate flag is needed because the fallback's profile may itself be null; the
            // first fallback row counts either way.
            fallbackFound = true;
        }
    }
    // Captures the list by reference, so after a mismatch the later points are compared with the
    // single fallback row.
    const auto listed = [&common](const CEntityDelay* delay) {
        return std::any_of(common.begin(), common.end(), [delay](const auto& c) { return SameDelay(c.get(), delay); });
    };
    for (Delay_Point* point : points.subspan(1)) {
        const std::vector<CEntityDelay*> delays = point->GetEntityDelays();
        // Runs for each further point, whether or not its list matches. One different fallback
        // profile makes the common one null for good.
        for (const CEntityDelay* delay : delays)
            if (fallbackProfile != nullptr && delay != nullptr && delay->IsFallbackProfile() &&
                delay->GetDelayProfile() != fallbackProfile)
                fallbackProfile = nullptr;
        if (delays.size() != common.size() || !std::all_of(delays.begin(), delays.end(), listed)) common.clear();
        // The replacement names no entity type and carries the fallback profile as known so far.
        // If a later point does not match it either, the row is built again with the current
        // profile.
        if (common.empty()) common.push_back(std::make_unique<CEntityDelay>(nullptr, fallbackProfile, true));
    }
    return common;
}

void Delay_Dialog::GetEntityDelays(std::vector<CEntityDelay*>& delays) const
{
    const std::vector<CEntityDelay*> listed = m_entityDelays.GetDelays();
    delays.insert(delays.end(), listed.begin(), listed.end());
}

BOOL Delay_Dialog::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    SocialDist_InitDialog(AccessibleSpacesOf(this), GroupEdit());
    if (GroupEdit()) {
        UpdateData(FALSE);
        // The dispersion tab is touched only when the surrounding sheet offers this interface.
        if (auto* sheet = dynamic_cast<DelayPointPageSheet*>(GetParent())) sheet->ShowFocalDistributionTab(false);
    }
    m_entityDelays.Create(this, GetDocument(), IDC_DELAY_ENTITY_DELAYS);
    // Run without a click, so that the flow controls agree with the check box from the start.
    CFlowLimitingPageUI::OnLimitClicked();
    UpdateUI();
    return TRUE;
}

void Delay_Dialog::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DELAY_DECISION, m_decisionCombo);
    DDX_Control(pDX, IDC_DELAY_DISPERSION, m_dispersionCombo);
    // The template's initial data, listed before the table selects the point's values.
    FillOnce(m_decisionCombo, DecisionItems);
    FillOnce(m_dispersionCombo, DispersionItems);
    m_fields.DoDataExchange(pDX);
    CFlowLimitingPageUI::DoDataExchange(pDX);
    DDX_LinkOption(pDX, IDC_DELAY_LINK_NO_CHANGE, m_linkOption, !GroupEdit(), "Delay Point");
    SocialDist_DoDataExchange(pDX);
}

void Delay_Dialog::LoadCapacity(CObjectFields<Delay_Point>::Objects points)
{
    if (points.empty()) return;
    // The first point sets the value and the others are merged into it: 20 and 20 stay 20, while
    // 20 and 35 end as differing.
    m_capacity.Start(StoredCapacity(points.front()->m_capacity));
    for (const Delay_Point* point : points.subspan(1))
        m_capacity.Merge(StoredCapacity(point->m_capacity));
}

void Delay_Dialog::ExchangeCapacity(CDataExchange* pDX)
{
    ObjectFieldsDetail::ExchangeNumber(pDX, IDC_CAPACITY, m_capacityEdit, m_capacity, MinCapacity, MaxCapacity);
}

void Delay_Dialog::SaveCapacity(CObjectFields<Delay_Point>::Objects points)
{
    // A single point takes the exchanged number unless it is marked as differing. In a group the
    // section answers for each point, and no answer leaves that point's capacity alone.
    if (!GroupEdit()) {
        for (Delay_Point* point : points)
            if (!m_capacity.Differs()) point->m_capacity = static_cast<std::int32_t>(m_capacity.Value());
        return;
    }
    for (Delay_Point* point : points)
        if (const std::optional<std::uint32_t> typed = SocialDist_GroupCapacity(point))
            point->m_capacity = static_cast<std::int32_t>(*typed);
}

void Delay_Dialog::UpdateUI()
{
    if (GetSafeHwnd() == nullptr) return;
    const auto show = [this](int control, bool visible) {
        GetDlgItem(control)->ShowWindow(visible ? SW_SHOW : SW_HIDE);
    };
    // A group whose decisions differ reads below 0 here, which hides the time rows.
    const bool timed = m_fields.Value(IDC_DELAY_DECISION) >= TimeAndDistance;
    for (const int control : {IDC_DELAY_MAX_TIME_LABEL, IDC_DELAY_MAX_TIME, IDC_DELAY_SECONDS})
        show(control, timed);

    const int dispersion = m_fields.Value(IDC_DELAY_DISPERSION);
    CWnd* label = GetDlgItem(IDC_DELAY_FACTOR_LABEL);
    // Without a common dispersion neither parameter applies to the whole group, so the label and
    // both edits go.
    if (dispersion < 0) {
        for (const int control : {IDC_DELAY_FACTOR_LABEL, IDC_DELAY_FACTOR, IDC_DELAY_RATIO})
            show(control, false);
    } else if (dispersion == Linear) {
        label->SetWindowText("Factor");
        show(IDC_DELAY_FACTOR_LABEL, true);
        show(IDC_DELAY_FACTOR, true);
        show(IDC_DELAY_RATIO, false);
    } else {
        CRect place;
        // The ratio edit takes over the factor edit's place; the rectangle comes in screen
        // coordinates and has to be turned into the page's before the move.
        m_factorEdit.GetWindowRect(&place);
        ScreenToClient(&place);
        m_ratioEdit.MoveWindow(&place);
        label->SetWindowText("Ratio");
        show(IDC_DELAY_FACTOR_LABEL, true);
        show(IDC_DELAY_FACTOR, false);
        show(IDC_DELAY_RATIO, true);
    }

    // Fixed links leave no choice: the option is forced to the specified links and the three
    // buttons are greyed out. A single point's save writes m_linkOption without asking for a
    // click, so the forced mode is stored with it.
    if (!GroupEdit() && m_fixedLinks) {
        m_linkOption.LinkPropertyMode = CLinkRoutingProperties::e_specifyLinks;
        // Clears every button between the first and the last identifier before checking one, so
        // the three identifiers have to stay consecutive.
        CheckRadioButton(IDC_DELAY_LINK_NO_CHANGE, IDC_DELAY_LINK_SPECIFY, IDC_DELAY_LINK_SPECIFY);
        for (const int control : {IDC_DELAY_LINK_NO_CHANGE, IDC_DELAY_LINK_FINAL_DESTINATION, IDC_DELAY_LINK_SPECIFY})
            GetDlgItem(control)->EnableWindow(FALSE);
    }
    // The tab index has its meaning only in a sheet with the delay-point interface, so that is
    // tested first; UpdateTab itself belongs to the other class, hence the second cast.
    if (dynamic_cast<DelayPointPageSheet*>(GetParent()) != nullptr)
        if (auto* sheet = dynamic_cast<CQuendraPropertySheet*>(GetParent()))
            sheet->UpdateTab(DelayPointPageSheet::LinksTab, LinksTabApplies());
}

bool Delay_Dialog::LinksTabApplies() const
{
    // A single point with fixed links keeps the tab disabled although its option is forced to the
    // specified links.
    return HasLinksEnabled() && (GroupEdit() || !m_fixedLinks);
}

void Delay_Dialog::ChooseLinkOption(std::int32_t mode)
{
    // Stored before the sheet is told, since the call below passes this very option on. The
    // changed mark is what lets a group save write the mode.
    m_linkOption.LinkPropertyMode = mode;
    m_linkModeChanged = true;
    if (auto* sheet = dynamic_cast<DelayPointPageSheet*>(GetParent())) {
        sheet->UpdateLinkRoutingProperties(m_linkOption);
        if (auto* tabs = dynamic_cast<CQuendraPropertySheet*>(GetParent()))
            tabs->UpdateTab(DelayPointPageSheet::LinksTab, LinksTabApplies());
    }
}

void Delay_Dialog::OnPropertyPageEnable()
{
    // The base call enables the controls, so the flow rows and the fixed link buttons are put
    // right after it, not before.
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    if (GetSafeHwnd() == nullptr) return;
    CFlowLimitingPageUI::OnLimitClicked();
    UpdateUI();
}

void Delay_Dialog::ShowLoaded()
{
    // A load may come before the window exists; the members then wait for the first exchange.
    if (GetSafeHwnd() == nullptr) return;
    // The controls are filled first, because the two calls that follow judge by what has been
    // loaded into them.
    UpdateData(FALSE);
    CFlowLimitingPageUI::OnLimitClicked();
    UpdateUI();
}

void Delay_Dialog::OnSelchangeWzDecision()
{
    // Both combos lead here, since UpdateUI works out the rows of each.
    UpdateUI();
}

void Delay_Dialog::OnLinkNoChange()
{
    ChooseLinkOption(CLinkRoutingProperties::e_noChange);
}

void Delay_Dialog::OnLinkFinalDestination()
{
    ChooseLinkOption(CLinkRoutingProperties::e_finalDestination);
}

void Delay_Dialog::OnLinkSpecify()
{
    ChooseLinkOption(CLinkRoutingProperties::e_specifyLinks);
}

void Delay_Dialog::OnLimitFlowRate()
{
    CFlowLimitingPageUI::OnLimitClicked();
}

void Delay_Dialog::OnRadioButtonCapacityByCount()
{
    SocialDist_OnRadioButtonCapacityByCount();
}

void Delay_Dialog::OnRadioButtonCapacityByDensity()
{
    SocialDist_OnRadioButtonCapacityByDensity();
}

void Delay_Dialog::OnCalculatePressed()
{
    // Any answer other than IDOK leaves the controls as they are.
    if (SocialDist_OnCalculatePressed(AccessibleSpacesOf(this)) == IDOK) UpdateData(FALSE);
}

void Delay_Dialog::OnDensityChanged()
{
    // Windows sends the change notice for text set by the program as well as for typing, so this
    // can also run during a load.
    SocialDist_OnDensityChanged();
}

void Delay_Dialog::OnCapacityChanged()
{
    SocialDist_OnCapacityChanged();
}
