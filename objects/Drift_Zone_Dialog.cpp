/*
 * Edits the speed, direction, terrain and escalator settings of one drift zone or a group through
 * one table of field bindings. Loading takes the values from the zones, shows them in the controls
 * and applies the enable rule; a saving exchange reads the controls back, and a later transfer
 * writes to the zones. Direction kind, angle, deviation and probability go through custom entries
 * with their own common values and "taken" flags, which decide whether a save may write them.
 * Clicks on the mapped radios and box just re-run the enable rule, except that choosing the
 * escalator first resets the speed and direction choices.
 */
#include "objects/Drift_Zone_Dialog.h"

#include "geometry/StepAndAngleFunctions.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/WinControls.h"
#include "resources/tables/DriftZoneParametersPage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace Resources::Control;

// Each radio or box that DoEnableDisable reads needs an entry here; without one, a click on it
// would leave the other controls enabled or disabled by the previous choice.
BEGIN_MESSAGE_MAP(Drift_Zone_Dialog, CKivUIDataClonesPropertyPage)
ON_BN_CLICKED(IDC_DRIFT_NO_SPEED_CHANGE, &Drift_Zone_Dialog::OnSpeedOption)
ON_BN_CLICKED(IDC_DRIFT_MODIFY_SPEED, &Drift_Zone_Dialog::OnSpeedOption)
ON_BN_CLICKED(IDC_DRIFT_START_STOP, &Drift_Zone_Dialog::OnSpeedOption)
ON_BN_CLICKED(IDC_DRIFT_CHANGE_DIRECTION, &Drift_Zone_Dialog::OnModifySpeedOnly)
ON_BN_CLICKED(IDC_DRIFT_LINEAR, &Drift_Zone_Dialog::OnDirectionKind)
ON_BN_CLICKED(IDC_DRIFT_RANDOM, &Drift_Zone_Dialog::OnDirectionKind)
ON_BN_CLICKED(IDC_DRIFT_CIRCULAR, &Drift_Zone_Dialog::OnDirectionKind)
ON_BN_CLICKED(IDC_DRIFT_FLAT_GROUND, &Drift_Zone_Dialog::OnTerrain)
ON_BN_CLICKED(IDC_DRIFT_STAIRS_BOARDING, &Drift_Zone_Dialog::OnTerrain)
ON_BN_CLICKED(IDC_DRIFT_ESCALATOR_BOARDING, &Drift_Zone_Dialog::OnTerrain)
ON_BN_CLICKED(IDC_DRIFT_STAIRS, &Drift_Zone_Dialog::OnTerrain)
ON_BN_CLICKED(IDC_DRIFT_ESCALATOR, &Drift_Zone_Dialog::OnEscalators)
END_MESSAGE_MAP()

namespace {

constexpr int MaxNameLength = 255;
// The direction kind under which a zone's single angle is a deviation instead of a drift angle.
constexpr int RandomDeviation = 1;
constexpr double AngleStep = 0.001;
constexpr float MaxAngle = 360.0f;
constexpr float MaxCentre = 50000.0f;
constexpr const char* NoStandingSide =
    "Please specify a standing side under the \"Escalator Walk/Stand Preference\" for this escalator.";

// The radios list the terrains in another order than the zone stores them.
constexpr int TerrainRadioOfObject[] = {0, 3, 4, 1, 2};

// Terrain 1 gives radio 3 and terrain 3 gives radio 1. A value outside 0 to 4 gives -1, no radio,
// instead of reading past the table.
int TerrainRadio(std::int32_t terrain)
{
    return terrain >= 0 && terrain < 5 ? TerrainRadioOfObject[terrain] : -1;
}

// Searches the same table backwards, so radio 1 is found at terrain 3. Terrain 0 is the fallback,
// for radio 0 and for an index the table does not hold, such as -1.
std::int32_t TerrainOfRadio(int radio)
{
    for (std::int32_t terrain = 1; terrain < 5; ++terrain)
        if (TerrainRadioOfObject[terrain] == radio) return terrain;
    return 0;
}

// Angles are compared and shown in this form: 12.3456 and 12.3461 both become 12.346, so they do
// not make a group differ.
float Rounded(float angle)
{
    // An angle that is no number stays as it is; rounding cannot take an infinite one.
    if (std::isinf(angle)) return angle;
    return static_cast<float>(Geo::RoundToNearestMultiple(angle, AngleStep));
}

// The stored flag is the inverse of the check box: 0 means the direction changes too.
bool ChangesDirection(const Drift_Zone& zone)
{
    return zone.m_speedOnly == 0;
}

// The kind as the page shows it: Linear while the zone changes the speed only.
int ShownKind(const Drift_Zone& zone)
{
    return ChangesDirection(zone) ? zone.m_directionChangeKind : 0;
}

} // namespace

Drift_Zone_Dialog::Drift_Zone_Dialog()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_DRIFT_ZONE_PARAMETERS), m_speedEdit(false, true, 2, false),
      m_startStopEdit(false, true, 2, false), m_driftAngleEdit(false, true, 3, false),
      m_deviationEdit(false, true, 3, false), m_probabilityEdit(false, true, 2, false),
      m_centreXEdit(true, true, 3, false), m_centreYEdit(true, true, 3, false),
      m_speedOnEscalatorEdit(false, true, 2, false), m_slopeEdit(false, true, 2, false)
{
    // Called in the body, when the edits and common values that the bindings refer to have all
    // been constructed.
    DeclareFields();
}

// A custom entry takes a load, an exchange and a save step. The first one loads all four direction
// values, and the second saves kind and angle together, because the kind decides which edit the
// angle comes from. Rotation is stored one higher than its radio index: the first radio is saved
// as 1, and a stored 0 loads as -1.
void Drift_Zone_Dialog::DeclareFields()
{
    using Zones = std::span<Drift_Zone* const>;
    m_fields.Name(IDC_DRIFT_NAME, m_nameEdit)
        .Radio(IDC_DRIFT_NO_SPEED_CHANGE, &Drift_Zone::m_speedChangeKind)
        .Number(IDC_DRIFT_SPEED_PERCENTAGE, m_speedEdit,
                Accessors([](const Drift_Zone& zone) { return zone.m_speedChangePercentage; },
                          [](Drift_Zone& zone, float percentage) {
                              // One edit stands for both percentages: loading shows the first,
                              // saving overwrites the two.
                              zone.m_speedChangePercentage = percentage;
                              zone.m_speedChangePercentage2 = percentage;
                          }),
                {0.0f, 100.0f})
        .Radio(IDC_DRIFT_SPEED_INCREASES, &Drift_Zone::m_speedDirection)
        .Number(IDC_DRIFT_START_STOP_PERCENTAGE, m_startStopEdit, &Drift_Zone::m_startStopPercentage, {0.0f, 100.0f})
        .Check(IDC_DRIFT_CHANGE_DIRECTION, m_changeDirectionBox,
               Accessors(&ChangesDirection, [](Drift_Zone& zone, bool changes) { zone.m_speedOnly = changes ? 0 : 1; }))
        .Custom([this](Zones zones, bool) { LoadDirection(zones); },
                [this](CDataExchange* pDX) { ExchangeDriftAngle(pDX); }, [](Zones) {})
        .Custom([](Zones, bool) {}, [this](CDataExchange* pDX) { ExchangeKindAndDeviation(pDX); },
                [this](Zones zones) { SaveDirection(zones); })
        .Custom([](Zones, bool) {}, [this](CDataExchange* pDX) { ExchangeChangeProbability(pDX); },
                [this](Zones zones) {
                    // An untouched probability, or one the group disagrees on, is not written, so
                    // each zone keeps its own. ExchangeChangeProbability has already truncated and
                    // range-checked a typed one.
                    if (!m_probabilityTaken || m_changeProbability.Differs()) return;
                    for (Drift_Zone* zone : zones)
                        zone->m_changeProbability = static_cast<std::int16_t>(m_changeProbability.Value());
                })
        .Radio(IDC_DRIFT_CLOCKWISE,
               Accessors([](const Drift_Zone& zone) { return zone.m_rotation - 1; },
                         [](Drift_Zone& zone, int index) { zone.m_rotation = static_cast<std::int8_t>(index + 1); }))
        .Number(IDC_DRIFT_CENTRE_X, m_centreXEdit, &Drift_Zone::m_centreX, {-MaxCentre, MaxCentre})
        .Number(IDC_DRIFT_CENTRE_Y, m_centreYEdit, &Drift_Zone::m_centreY, {-MaxCentre, MaxCentre})
        .Radio(IDC_DRIFT_FLAT_GROUND,
               Accessors([](const Drift_Zone& zone) { return TerrainRadio(zone.m_terrain); },
                         [](Drift_Zone& zone, int radio) { zone.m_terrain = TerrainOfRadio(radio); }))
        .Number(IDC_DRIFT_ESCALATOR_SLOPE, m_slopeEdit, &Drift_Zone::m_escalatorSlope, {0.0f, 45.0f})
        .Number(IDC_DRIFT_ESCALATOR_SPEED, m_speedOnEscalatorEdit, &Drift_Zone::m_escalatorSpeed, {0.1f, 5.0f})
        .Radio(IDC_DRIFT_UP, &Drift_Zone::m_stairsDirection)
        .Radio(IDC_DRIFT_STAND_LEFT, &Drift_Zone::m_standingSide)
        .Custom([](Zones, bool) {}, [this](CDataExchange* pDX) { CheckStandingSide(pDX); }, [](Zones) {});
}

int Drift_Zone_Dialog::TransObjectData(Drift_Zone* zone, UIObjectTransferDirection direction)
{
    const int answer = m_fields.TransTypedObjectData(zone, direction);
    // A save leaves the controls alone; just a load that answers nonzero has new values to show.
    if (answer != 0 && direction == e_objectToControls) ShowLoaded();
    return answer;
}

int Drift_Zone_Dialog::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    // Loading an array turns group edit on even when it holds a single zone. This comes before
    // ShowLoaded, whose enable rule must then leave empty edits unfilled.
    if (objects != nullptr && direction == e_objectToControls) SetGroupEdit(true);
    const int answer = m_fields.TransObjectsOfClass(objects, direction);
    if (answer != 0 && direction == e_objectToControls) ShowLoaded();
    return answer;
}

void Drift_Zone_Dialog::LoadDirection(std::span<Drift_Zone* const> zones)
{
    // Input taken for the previous zones is forgotten, so a later save cannot write it into the
    // ones loaded now.
    m_kindTaken = m_driftAngleTaken = m_deviationTaken = m_probabilityTaken = false;
    if (zones.empty()) {
        // Without zones the kind is marked as differing, which also keeps SaveDirection from
        // writing the -1.
        m_kind = CCommonValue<int>(-1, true);
        return;
    }
    const Drift_Zone& first = *zones.front();
    const bool deviates = first.m_directionChangeKind == RandomDeviation;
    m_kind.Start(ShownKind(first));
    // The stored kind decides here, not the shown one: a zone of kind 1 with angle 30 starts the
    // deviation at 30 and the drift angle at 0, even while it changes the speed only and shows
    // Linear.
    m_driftAngle.Start(deviates ? 0.0f : Rounded(first.m_angle));
    m_deviation.Start(deviates ? Rounded(first.m_angle) : 0.0f);
    m_changeProbability.Start(first.m_changeProbability);
    for (const Drift_Zone* zone : zones.subspan(1)) {
        m_kind.Merge(ShownKind(*zone));
        // Each zone's angle counts for the edit its own kind shows it in.
        (zone->m_directionChangeKind == RandomDeviation ? m_deviation : m_driftAngle).Merge(Rounded(zone->m_angle));
        m_changeProbability.Merge(zone->m_changeProbability);
    }
}

void Drift_Zone_Dialog::SaveDirection(std::span<Drift_Zone* const> zones) const
{
    // A zone that changed the speed only showed Linear for whatever kind it stores: once the user turns the
    // direction change on, what the radios show is what the zone does.
    const bool directionTurnedOn =
        m_changeDirectionBox.IsChanged() && m_changeDirectionBox.GetCurrentValue() == CTriBool::e_true;
    // A group whose kinds still differ keeps each zone's own kind, even when the direction change
    // was just turned on.
    const bool writeKind = !m_kind.Differs() && (m_kindTaken || directionTurnedOn);
    for (Drift_Zone* zone : zones) {
        // The kind is written first because the angle is then picked by the zone's new kind. A
        // Linear zone at 45 switched to Random with a deviation of 10 typed ends with angle 10,
        // and the 45 is gone.
        if (writeKind) zone->m_directionChangeKind = static_cast<std::int8_t>(m_kind.Value());
        // The angle is written only from the edit that shows it under the zone's kind, when the user gave it or
        // chose the kind that makes it the zone's angle: otherwise the rounded value shown would replace the stored
        // one on every OK.
        const bool deviates = zone->m_directionChangeKind == RandomDeviation;
        const CCommonValue<float>& angle = deviates ? m_deviation : m_driftAngle;
        const bool angleTaken = (deviates ? m_deviationTaken : m_driftAngleTaken) || writeKind;
        if (angleTaken && !angle.Differs()) zone->m_angle = angle.Value();
    }
}

void Drift_Zone_Dialog::ExchangeDriftAngle(CDataExchange* pDX)
{
    // An unchecked change direction leaves the drift angle unread.
    if (pDX->m_bSaveAndValidate && m_fields.State(IDC_DRIFT_CHANGE_DIRECTION) == CTriBool::e_false) return;
    // Exchanges raise this flag and the next load lowers it, so a value typed before one exchange
    // is still saved if a later exchange finds nothing new. The other "taken" flags work the same
    // way.
    if (ObjectFieldsDetail::ExchangeNumber(pDX, IDC_DRIFT_ANGLE, m_driftAngleEdit, m_driftAngle, 0.0f, MaxAngle))
        m_driftAngleTaken = true;
}

// Unlike the drift angle, these two are exchanged even while change direction is unchecked.
void Drift_Zone_Dialog::ExchangeKindAndDeviation(CDataExchange* pDX)
{
    if (ObjectFieldsDetail::ExchangeRadio(pDX, IDC_DRIFT_LINEAR, m_kind)) m_kindTaken = true;
    if (ObjectFieldsDetail::ExchangeNumber(pDX, IDC_DRIFT_DEVIATION, m_deviationEdit, m_deviation, 0.0f, MaxAngle))
        m_deviationTaken = true;
}

void Drift_Zone_Dialog::ExchangeChangeProbability(CDataExchange* pDX)
{
    // The limits are the whole float range because the real check follows truncation: 100.9 is
    // accepted as 100 and -0.5 as 0. A false answer skips that check, so the flag stays as it was.
    if (!ObjectFieldsDetail::ExchangeNumber(pDX, IDC_DRIFT_PROBABILITY, m_probabilityEdit, m_changeProbability,
                                            std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()))
        return;
    // The zone keeps whole percents: the typed number is truncated, then checked.
    const double whole =
        std::clamp(std::trunc(static_cast<double>(m_changeProbability.Value())),
                   double{std::numeric_limits<short>::lowest()}, double{std::numeric_limits<short>::max()});
    // The clamp has to precede the narrowing cast. Without it 65586 could wrap to 50 and pass;
    // clamped to 32767 it is refused.
    DDV_MinMaxShort(pDX, static_cast<short>(whole), 0, 100);
    // A refused number throws in the check above, so just an accepted one replaces the typed value
    // and raises the flag.
    m_changeProbability.SetFromUser(static_cast<float>(whole));
    m_probabilityTaken = true;
}

void Drift_Zone_Dialog::CheckStandingSide(CDataExchange* pDX)
{
    // A group is exempt, since having no side selected there may simply mean that its zones
    // differ.
    if (!pDX->m_bSaveAndValidate || GroupEdit() || !Checked(IDC_DRIFT_ESCALATOR)) return;
    // A negative index means that no standing-side radio is selected.
    if (m_fields.Value(IDC_DRIFT_STAND_LEFT) >= 0) return;
    AfxMessageBox(NoStandingSide, MB_ICONEXCLAMATION);
    // Fail throws, which ends the exchange and makes UpdateData answer FALSE, so the message has
    // to be shown before it.
    pDX->Fail();
}

void Drift_Zone_Dialog::DoEnableDisable()
{
    // A protected zone keeps every control as the sheet disabled it.
    if (GetSafeHwnd() == nullptr || IsEditObjectImmutable()) return;
    // The rule reads the controls rather than the zones, so it follows clicks that have not been
    // saved yet.
    const bool escalator = Checked(IDC_DRIFT_ESCALATOR);
    const bool noSpeedChange = Checked(IDC_DRIFT_NO_SPEED_CHANGE);
    const bool modifySpeed = Checked(IDC_DRIFT_MODIFY_SPEED);
    const bool startStop = Checked(IDC_DRIFT_START_STOP);
    Enable({IDC_DRIFT_NO_SPEED_CHANGE, IDC_DRIFT_MODIFY_SPEED, IDC_DRIFT_START_STOP}, !escalator);
    Enable({IDC_DRIFT_SPEED_PERCENTAGE, IDC_DRIFT_SPEED_PERCENT_LABEL, IDC_DRIFT_SPEED_INCREASES,
            IDC_DRIFT_SPEED_DECREASES},
           !escalator && modifySpeed && !noSpeedChange);
    Enable({IDC_DRIFT_START_STOP_PERCENTAGE, IDC_DRIFT_START_STOP_PERCENT_LABEL},
           !escalator && startStop && !noSpeedChange);
    // Up and down apply to plain stairs as well, while the speed and slope below belong to the
    // escalator alone.
    Enable({IDC_DRIFT_UP, IDC_DRIFT_DOWN}, Checked(IDC_DRIFT_STAIRS) || escalator);
    Enable({IDC_DRIFT_ESCALATOR_SPEED, IDC_DRIFT_SPEED_LABEL, IDC_DRIFT_SPEED_UNITS, IDC_DRIFT_ESCALATOR_SLOPE,
            IDC_DRIFT_SLOPE_LABEL, IDC_DRIFT_SLOPE_UNITS},
           escalator);
    Enable({IDC_DRIFT_STANDING_GROUP, IDC_DRIFT_STAND_LEFT, IDC_DRIFT_STAND_RIGHT, IDC_DRIFT_STAND_BOTH,
            IDC_DRIFT_WALK_BOTH},
           Checked(IDC_DRIFT_ESCALATOR_BOARDING) || escalator);
    const bool changeDirection = Checked(IDC_DRIFT_CHANGE_DIRECTION);
    const bool linear = Checked(IDC_DRIFT_LINEAR);
    const bool random = Checked(IDC_DRIFT_RANDOM);
    const bool circular = Checked(IDC_DRIFT_CIRCULAR);
    Enable({IDC_DRIFT_LINEAR}, changeDirection);
    // Linear and its angle stay available on an escalator, the other two kinds do not;
    // OnEscalators selects Linear to match.
    Enable({IDC_DRIFT_RANDOM, IDC_DRIFT_CIRCULAR}, changeDirection && !escalator);
    Enable({IDC_DRIFT_ANGLE, IDC_DRIFT_ANGLE_LABEL, IDC_DRIFT_ANGLE_UNITS}, changeDirection && linear);
    Enable({IDC_DRIFT_DEVIATION, IDC_DRIFT_DEVIATION_LABEL, IDC_DRIFT_PROBABILITY, IDC_DRIFT_PROBABILITY_LABEL,
            IDC_DRIFT_PROBABILITY_UNITS},
           changeDirection && random && !escalator);
    Enable({IDC_DRIFT_CLOCKWISE, IDC_DRIFT_COUNTER_CLOCKWISE, IDC_DRIFT_CENTRED_ON, IDC_DRIFT_CENTRE_X,
            IDC_DRIFT_CENTRE_COMMA, IDC_DRIFT_CENTRE_Y},
           changeDirection && circular && !escalator);

    // Every edit holds a number, so a later choice that activates it reads one.
    if (GroupEdit()) return;
    // The filling must come after the enabling above, because FillIfEmpty skips edits that are
    // enabled.
    if (!modifySpeed) FillIfEmpty(IDC_DRIFT_SPEED_PERCENTAGE, "0");
    if (!startStop) FillIfEmpty(IDC_DRIFT_START_STOP_PERCENTAGE, "0");
    if (!escalator) {
        // The escalator speed cannot share the "0" of the other edits, which is below its minimum
        // of 0.1. Both 0.59 and 30 lie within the ranges declared for these two edits.
        CString text;
        text.Format("%.2f", 0.59);
        FillIfEmpty(IDC_DRIFT_ESCALATOR_SPEED, text);
        text.Format("%.2f", 30.0);
        FillIfEmpty(IDC_DRIFT_ESCALATOR_SLOPE, text);
    }
    if (!linear) FillIfEmpty(IDC_DRIFT_ANGLE, "0");
    if (!random) {
        FillIfEmpty(IDC_DRIFT_DEVIATION, "0");
        FillIfEmpty(IDC_DRIFT_PROBABILITY, "0");
    }
    if (!circular) {
        FillIfEmpty(IDC_DRIFT_CENTRE_X, "0");
        FillIfEmpty(IDC_DRIFT_CENTRE_Y, "0");
    }
}

void Drift_Zone_Dialog::OnPropertyPageEnable()
{
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    // Runs after the base class so that this page's rule has the last word on which controls are
    // enabled.
    DoEnableDisable();
}

BOOL Drift_Zone_Dialog::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    // The name edit needs its window before it can be limited, so the base call comes first.
    m_nameEdit.LimitText(MaxNameLength);
    DoEnableDisable();
    // DoEnableDisable does not cover the name, so group edit turns it off here.
    if (GroupEdit()) m_nameEdit.EnableWindow(FALSE);
    return TRUE;
}

void Drift_Zone_Dialog::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    // Serves both directions: ShowLoaded triggers the exchange that fills the controls, and a
    // saving one can end early through Fail.
    m_fields.DoDataExchange(pDX);
}

// The click changes just what is enabled; the kind itself is read by the next saving exchange.
void Drift_Zone_Dialog::OnDirectionKind()
{
    DoEnableDisable();
}

void Drift_Zone_Dialog::OnSpeedOption()
{
    DoEnableDisable();
}

void Drift_Zone_Dialog::OnModifySpeedOnly()
{
    DoEnableDisable();
}

// Moving away from the escalator re-enables the choices that OnEscalators reset but does not bring
// the earlier ones back.
void Drift_Zone_Dialog::OnTerrain()
{
    DoEnableDisable();
}

void Drift_Zone_Dialog::OnEscalators()
{
    // An escalator neither changes the speed nor deviates.
    CheckDlgButton(IDC_DRIFT_NO_SPEED_CHANGE, BST_CHECKED);
    // CheckDlgButton does not clear the other radios of a group as a click would, so each one is
    // set explicitly.
    CheckDlgButton(IDC_DRIFT_MODIFY_SPEED, BST_UNCHECKED);
    CheckDlgButton(IDC_DRIFT_START_STOP, BST_UNCHECKED);
    CheckDlgButton(IDC_DRIFT_LINEAR, BST_CHECKED);
    CheckDlgButton(IDC_DRIFT_RANDOM, BST_UNCHECKED);
    CheckDlgButton(IDC_DRIFT_CIRCULAR, BST_UNCHECKED);
    // Setting the buttons from code sends no click notification, so the rule has to be run here.
    // Whether the direction changes at all is left as the user set it.
    DoEnableDisable();
}

// Indeterminate counts as checked, so a group that disagrees on change direction keeps its
// direction controls usable.
bool Drift_Zone_Dialog::Checked(int control) const
{
    return IsDlgButtonChecked(control) != BST_UNCHECKED;
}

void Drift_Zone_Dialog::Enable(std::initializer_list<int> controls, bool enable)
{
    // An id without a control in the dialog is skipped.
    for (const int control : controls)
        if (CWnd* window = GetDlgItem(control)) window->EnableWindow(enable);
}

void Drift_Zone_Dialog::FillIfEmpty(int control, const char* text)
{
    CWnd* edit = GetDlgItem(control);
    // An edit the user can type in is left empty, so the missing number remains visible as
    // missing.
    if (edit == nullptr || edit->IsWindowEnabled()) return;
    CString shown;
    edit->GetWindowText(shown);
    if (shown.IsEmpty()) edit->SetWindowText(text);
}

void Drift_Zone_Dialog::ShowLoaded()
{
    // In the data-clones editor the page exists before each zone is loaded.
    if (GetSafeHwnd() == nullptr) return;
    // The values go in first because the rule reads the radios and boxes they set; the other way
    // round it would judge the zone shown before.
    UpdateData(FALSE);
    DoEnableDisable();
}
