/*
 * Edits one entity type's gender split, size sources, luggage option and two flags on a property
 * page. Setters store into members, DoDataExchange moves values between members and controls, and
 * getters read the members, so an edited share, check box or profile reaches its getter only after
 * a saving exchange; the radio handlers write their member at once. A share exists as a
 * fixed-point member, as the text of an edit and as a spin position, and the three have to agree.
 * Between exchanges the spin and focus handlers keep both shares' controls complementary and leave
 * the members alone.
 */
#include "profiles/Entity_Type_Dialog.h"

#include "framework/CKivUIDataFactory.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CSizeProfileEntity.h"
#include "platform/kivora/CSizeProfileLuggage.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/mfc/WinControls.h"
#include "platform/win/WinMessageBox.h"
#include "platform/win/WinUpDown.h"
#include "resources/tables/EntityTypeEditor.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace Resources::Control;

IMPLEMENT_DYNAMIC(Entity_Type_Dialog, CKivUIDataClonesPropertyPage)

BEGIN_MESSAGE_MAP(Entity_Type_Dialog, CKivUIDataClonesPropertyPage)
ON_NOTIFY(UDN_DELTAPOS, IDC_SPIN_RATIO_MALES, &Entity_Type_Dialog::OnDeltaposSpinRatioMales)
ON_EN_KILLFOCUS(IDC_RATIO_MALES, &Entity_Type_Dialog::OnEnKillfocusEditRatioMales)
ON_NOTIFY(UDN_DELTAPOS, IDC_SPIN_RATIO_FEMALES, &Entity_Type_Dialog::OnDeltaposSpinRatioFemales)
ON_EN_KILLFOCUS(IDC_RATIO_FEMALES, &Entity_Type_Dialog::OnEnKillfocusEditRatioFemales)
ON_BN_CLICKED(IDC_RADIO_ENTITY_SIZE_SYSTEM, &Entity_Type_Dialog::OnBnClickedRadioEntitySizeSystem)
ON_BN_CLICKED(IDC_RADIO_ENTITY_SIZE_PROFILE, &Entity_Type_Dialog::OnBnClickedRadioEntitySizeProfile)
ON_BN_CLICKED(IDC_RADIO_NO_LUGGAGE, &Entity_Type_Dialog::OnBnClickedRadioNoLuggage)
ON_BN_CLICKED(IDC_RADIO_RANDOM_LUGGAGE, &Entity_Type_Dialog::OnBnClickedRadioRandomLuggage)
ON_BN_CLICKED(IDC_RADIO_LUGGAGE_PROFILE, &Entity_Type_Dialog::OnBnClickedRadioLuggageProfile)
END_MESSAGE_MAP()

namespace {

// Spin positions are hundredths of a percent.
constexpr int WholePosition = 10000;
// A double, so that dividing a position keeps the decimals: 3325 becomes 33.25, where integer
// division would give 33.
constexpr double PositionsPerPercent = 100.0;
constexpr UINT ProfileImages = 10100;

// The values are radio button indices as DDX_Radio transfers them, so their order must follow that
// of the buttons in the group.
enum SizeSource
{
    e_systemSizes = 0,
    e_sizeProfiles = 1,
};

// The profile class selects the pool. Without such a pool nothing is added, but the combo is still
// initialised.
template <class Profile> void FillCombo(CGenericObjectComboBoxEx& combo, const CProjectDatabase& database)
{
    if (CGenericObjectArray* profiles = database.GetPool(Profile::GetThisSmartTimeClass())) combo.AddArray(profiles);
    combo.Initialise(ProfileImages);
}

// Null when the combo has no selected object or when that object is of another class.
template <class Profile> Profile* SelectedProfile(const CGenericObjectComboBoxEx& combo)
{
    return dynamic_cast<Profile*>(combo.GetSelectedObject());
}

// Matches by description rather than by pointer, so profiles sharing a description are not told
// apart here. A null profile clears the selection, which keeps the previously shown entity type's
// choice from staying visible.
void SelectProfile(CGenericObjectComboBoxEx& combo, const CGenericObject* profile)
{
    if (profile != nullptr)
        combo.SelectByObjectName(profile->GetDescription());
    else
        combo.SetCurSel(-1);
}

} // namespace

Entity_Type_Dialog::Entity_Type_Dialog()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_ENTITY_TYPE), m_maleRatioEdit(false, true, 2, false),
      m_femaleRatioEdit(false, true, 2, false)
{
}

// Stores the pair unchecked and leaves the controls alone: the next loading exchange shows it, and
// the sum is tested only when saving.
void Entity_Type_Dialog::SetGenderRatio(Share male, Share female)
{
    m_maleShare = male;
    m_femaleShare = female;
}

void Entity_Type_Dialog::GetGenderRatio(Share& male, Share& female) const
{
    male = m_maleShare;
    female = m_femaleShare;
}

void Entity_Type_Dialog::SetUsingSystemEntitySizes(bool useSystemSizes)
{
    m_sizeSource = useSystemSizes ? e_systemSizes : e_sizeProfiles;
}

bool Entity_Type_Dialog::IsUsingSystemEntitySizes() const
{
    return m_sizeSource == e_systemSizes;
}

void Entity_Type_Dialog::SetEntitySizeProfileMales(CSizeProfileEntity* profile)
{
    m_maleSizeProfile = profile;
    SelectStoredProfiles();
}

void Entity_Type_Dialog::SetEntitySizeProfileFemales(CSizeProfileEntity* profile)
{
    m_femaleSizeProfile = profile;
    SelectStoredProfiles();
}

void Entity_Type_Dialog::SetLuggageSizeProfile(CSizeProfileLuggage* profile)
{
    m_luggageSizeProfile = profile;
    SelectStoredProfiles();
}

void Entity_Type_Dialog::SetLuggageOption(Entity_Type::LuggageOptions option)
{
    const bool known = option == Entity_Type::e_systemRandomLuggage || option == Entity_Type::e_luggageSizeProfile;
    m_luggageOption = known ? option : Entity_Type::e_noLuggage;
}

Entity_Type::LuggageOptions Entity_Type_Dialog::GetLuggageOption() const
{
    // Tested again before the cast because the exchange writes this member too, and DDX_Radio
    // stores -1 when no button of the group is checked.
    const bool known =
        m_luggageOption == Entity_Type::e_systemRandomLuggage || m_luggageOption == Entity_Type::e_luggageSizeProfile;
    return known ? static_cast<Entity_Type::LuggageOptions>(m_luggageOption) : Entity_Type::e_noLuggage;
}

void Entity_Type_Dialog::SetPRM(bool prm)
{
    m_isPRM = prm ? 1 : 0;
}

bool Entity_Type_Dialog::IsPRM() const
{
    // DDX_Check can also deliver 2 for an indeterminate box, which reads as false here.
    return m_isPRM == 1;
}

void Entity_Type_Dialog::AlwaysStandOnEscalators(bool alwaysStand)
{
    m_alwaysStandOnEscalators = alwaysStand ? 1 : 0;
}

bool Entity_Type_Dialog::AlwaysStandOnEscalators() const
{
    return m_alwaysStandOnEscalators == 1;
}

void Entity_Type_Dialog::OnPropertyPageEnable()
{
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    // Taken from the member and not from the buttons, so a click handler has to store its choice
    // before it calls ApplyEnableRules.
    const bool sizeProfiles = m_sizeSource == e_sizeProfiles;
    for (const int control :
         {IDC_LABEL_SIZE_MALES, IDC_SIZE_PROFILE_MALES, IDC_LABEL_SIZE_FEMALES, IDC_SIZE_PROFILE_FEMALES})
        GetDlgItem(control)->EnableWindow(sizeProfiles);
    m_luggageSizeProfileCombo.EnableWindow(m_luggageOption == Entity_Type::e_luggageSizeProfile);
}

BOOL Entity_Type_Dialog::OnInitDialog()
{
    // Has to come first: its loading exchange attaches the control members to their windows, and
    // the calls below need those windows.
    CKivUIDataClonesPropertyPage::OnInitDialog();
    // The button starts on the automatic colour; the entity type's colour replaces it when loaded.
    m_colourButton.EnableOtherButton("Other");
    m_colourButton.SetColumnsNumber(10);

    // Pairs of seconds held and positions per step: an arrow moves the share by 0.01 % at first,
    // by 0.1 % after one second, 1 % after two and 10 % after three.
    UDACCEL acceleration[] = {{0, 1}, {1, 10}, {2, 100}, {3, 1000}};
    for (CSpinButtonCtrl* spin : {&m_maleRatioSpin, &m_femaleRatioSpin}) {
        spin->SetBase(10);
        spin->SetRange32(0, WholePosition);
        spin->SetAccel(static_cast<int>(std::size(acceleration)), acceleration);
    }
    // The load set the positions before the range could hold them.
    ShowSpinPositions();

    // The page needs a document with a project database by the time it is initialised.
    const CProjectDatabase& database = *GetDocument()->GetProjectDatabase();
    FillCombo<CSizeProfileEntity>(m_maleSizeProfileCombo, database);
    FillCombo<CSizeProfileEntity>(m_femaleSizeProfileCombo, database);
    FillCombo<CSizeProfileLuggage>(m_luggageSizeProfileCombo, database);
    // The load ran before the combos held anything.
    SelectStoredProfiles();
    ApplyEnableRules();
    return TRUE;
}

void Entity_Type_Dialog::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    const bool intoControls = !pDX->m_bSaveAndValidate;
    DDX_Control(pDX, IDC_ENTITY_COLOUR, m_colourButton);
    DDX_Control(pDX, IDC_RATIO_MALES, m_maleRatioEdit);
    DDX_Control(pDX, IDC_SPIN_RATIO_MALES, m_maleRatioSpin);
    DDX_Control(pDX, IDC_RATIO_FEMALES, m_femaleRatioEdit);
    DDX_Control(pDX, IDC_SPIN_RATIO_FEMALES, m_femaleRatioSpin);
    DDX_Control(pDX, IDC_SIZE_PROFILE_MALES, m_maleSizeProfileCombo);
    DDX_Control(pDX, IDC_SIZE_PROFILE_FEMALES, m_femaleSizeProfileCombo);
    DDX_Control(pDX, IDC_LUGGAGE_PROFILE, m_luggageSizeProfileCombo);

    // Each call names the first button of its group and transfers the index of the checked one, so
    // the luggage option's values have to match the button order.
    DDX_Radio(pDX, IDC_RADIO_ENTITY_SIZE_SYSTEM, m_sizeSource);
    DDX_Radio(pDX, IDC_RADIO_NO_LUGGAGE, m_luggageOption);
    DDX_Check(pDX, IDC_PRM, m_isPRM);
    DDX_Check(pDX, IDC_ALWAYS_STAND_ON_ESCALATORS, m_alwaysStandOnEscalators);
    ExchangeShare(pDX, IDC_RATIO_MALES, m_maleShare, "Please enter a male gender ratio between zero and 100%.");
    ExchangeShare(pDX, IDC_RATIO_FEMALES, m_femaleShare, "Please enter a female gender ratio between zero and 100%.");
    if (intoControls) {
        // The spins step from the shares shown, also when another entity type is loaded into the page.
        ShowSpinPositions();
        SelectStoredProfiles();
        return;
    }
    // The comparison is exact because both shares are already rounded to hundredths: 33.33 and
    // 66.67 pass, 33.33 and 66.66 are refused. Fail throws, so on a refusal the radio, check and
    // share members already hold the new input while the three profile members keep their former
    // values.
    if (m_maleShare + m_femaleShare != Share(100)) {
        // The female edit, exchanged last, takes the focus.
        MessageBox("Please ensure male and female gender ratios total 100%.", "Error", MB_OK | MB_ICONSTOP);
        pDX->Fail();
    }
    m_maleSizeProfile = SelectedProfile<CSizeProfileEntity>(m_maleSizeProfileCombo);
    m_femaleSizeProfile = SelectedProfile<CSizeProfileEntity>(m_femaleSizeProfileCombo);
    m_luggageSizeProfile = SelectedProfile<CSizeProfileLuggage>(m_luggageSizeProfileCombo);
}

void Entity_Type_Dialog::OnDeltaposSpinRatioMales(NMHDR* pNMHDR, LRESULT* pResult)
{
    // The notification arrives before the spin moves, so the new position is the current one plus
    // the proposed step. The zero result lets the spin take that step itself, which is why
    // ShowSpunShare sets only the other spin.
    const auto* change = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    ShowSpunShare(Males(), change->iPos + change->iDelta);
    *pResult = 0;
}

void Entity_Type_Dialog::OnEnKillfocusEditRatioMales()
{
    CoupleTypedShare(Males());
}

void Entity_Type_Dialog::OnDeltaposSpinRatioFemales(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* change = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    ShowSpunShare(Females(), change->iPos + change->iDelta);
    *pResult = 0;
}

void Entity_Type_Dialog::OnEnKillfocusEditRatioFemales()
{
    CoupleTypedShare(Females());
}

void Entity_Type_Dialog::OnBnClickedRadioEntitySizeSystem()
{
    // Stored directly instead of through a saving exchange, which could stop at a share that is
    // still unfinished.
    m_sizeSource = e_systemSizes;
    ApplyEnableRules();
}

void Entity_Type_Dialog::OnBnClickedRadioEntitySizeProfile()
{
    m_sizeSource = e_sizeProfiles;
    ApplyEnableRules();
}

void Entity_Type_Dialog::OnBnClickedRadioNoLuggage()
{
    m_luggageOption = Entity_Type::e_noLuggage;
    ApplyEnableRules();
}

void Entity_Type_Dialog::OnBnClickedRadioRandomLuggage()
{
    m_luggageOption = Entity_Type::e_systemRandomLuggage;
    ApplyEnableRules();
}

void Entity_Type_Dialog::OnBnClickedRadioLuggageProfile()
{
    m_luggageOption = Entity_Type::e_luggageSizeProfile;
    ApplyEnableRules();
}

// Holds references to the page's own controls. Females returns the same four with the roles
// swapped, so one set of helpers serves both directions.
Entity_Type_Dialog::SharePair Entity_Type_Dialog::Males()
{
    return {m_maleRatioEdit, m_maleRatioSpin, m_femaleRatioEdit, m_femaleRatioSpin};
}

Entity_Type_Dialog::SharePair Entity_Type_Dialog::Females()
{
    return {m_femaleRatioEdit, m_femaleRatioSpin, m_maleRatioEdit, m_maleRatioSpin};
}

void Entity_Type_Dialog::ShowSpunShare(const SharePair& pair, int position)
{
    // The requested position can overshoot the range: 9990 plus a step of 100 is 10090, which
    // becomes 10000 and leaves the other share 0.
    const int share = std::clamp(position, 0, WholePosition);
    pair.edit.SetValue(share / PositionsPerPercent);
    // The two positions sum to 10000 by construction: 3325 shows 33.25 here and puts the other
    // spin at 6675 and its edit at 66.75.
    pair.otherSpin.SetPos32(WholePosition - share);
    pair.otherEdit.SetValue((WholePosition - share) / PositionsPerPercent);
}

void Entity_Type_Dialog::CoupleTypedShare(const SharePair& pair)
{
    const double typed = pair.edit.GetAsFloatingPoint();
    // Written as a negation so that a NaN, which fails every comparison, would return here as
    // well.
    if (!(typed <= 100.0)) return;
    pair.otherEdit.SetValue(100.0 - typed);
    // The nearest hundredth, as the share is saved: 0.29 must not become 28 hundredths.
    const int position = static_cast<int>(std::lround(typed * PositionsPerPercent));
    // Typing does not move a spin, so both are set here, unlike after an arrow click. Otherwise
    // the next click would step from the old position; typing 33.3 gives 3330 and 6670.
    pair.spin.SetPos32(position);
    pair.otherSpin.SetPos32(WholePosition - position);
}

// Loading ends after the text is written. When saving, the share is assigned only once the number
// has passed, since Fail throws and leaves it as it was.
void Entity_Type_Dialog::ExchangeShare(CDataExchange* pDX, int control, Share& share, const char* outOfRange)
{
    double percent = share.to_double();
    DDX_Text(pDX, control, percent);
    if (!pDX->m_bSaveAndValidate) return;
    // Far outside the range the number is refused before rounding, which could not hold it.
    const bool inRange =
        percent > -1.0 && percent < 101.0 && Share(percent) >= Share(0) && Share(percent) <= Share(100);
    // The limits apply to the rounded value: 100.004 becomes 100.00 and is accepted, while 100.01
    // is refused.
    if (!inRange) {
        MessageBox(outOfRange, "Error", MB_OK | MB_ICONSTOP);
        pDX->Fail();
    }
    share = Share(percent);
}

void Entity_Type_Dialog::ShowSpinPositions()
{
    // One handle stands for both spins, as the same exchange attaches them. The raw value of a
    // share is its count of hundredths, which is already the spin's unit: 33.25 is 3325.
    if (m_maleRatioSpin.GetSafeHwnd() == nullptr) return;
    m_maleRatioSpin.SetPos32(m_maleShare.raw());
    m_femaleRatioSpin.SetPos32(m_femaleShare.raw());
}

void Entity_Type_Dialog::SelectStoredProfiles()
{
    // The setters may run before the page has windows; the members then wait for OnInitDialog.
    // Once it has them, all three combos are reselected from the members, so calling one setter
    // also replaces a choice not yet saved in the other two.
    if (m_maleSizeProfileCombo.GetSafeHwnd() == nullptr) return;
    SelectProfile(m_maleSizeProfileCombo, m_maleSizeProfile);
    SelectProfile(m_femaleSizeProfileCombo, m_femaleSizeProfile);
    SelectProfile(m_luggageSizeProfileCombo, m_luggageSizeProfile);
}

void Entity_Type_Dialog::ApplyEnableRules()
{
    HandleEnablePageContent(IsEditObjectImmutable());
}
