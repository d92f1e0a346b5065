/*
 * Shows an entity type's profile settings and takes the user's choices back into members that a
 * sheet loads and reads. Data goes both ways through DoDataExchange: the first exchange attaches
 * the controls and fills the combos, a load selects the entries that match the members, and a save
 * copies the selected entries back. The message handlers change the members or run a save, then
 * call UpdateInterface, which shows and enables controls by m_source and the specify flags. Combo
 * entries point into m_choices, so that list must outlive their use.
 */
#include "profiles/CEntityTypeAdvancedPage.h"

#include "framework/CKivUIDataFactory.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CSpeedProfile.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/mfc/WinControls.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/simulator/CProfileDatabase.h"
#include "platform/simulator/CProfileInfo.h"
#include "platform/simulator/CVersionFilteredDatabase.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/EntityTypeEditor.h"

#include <algorithm>

using namespace Resources::Control;

IMPLEMENT_DYNAMIC(CEntityTypeAdvancedPage, CKivUIDataClonesPropertyPage)

BEGIN_MESSAGE_MAP(CEntityTypeAdvancedPage, CKivUIDataClonesPropertyPage)
ON_CBN_SELCHANGE(IDC_ENTITY_PROFILE, &CEntityTypeAdvancedPage::OnSelchangeEntityProfileKey)
ON_BN_CLICKED(IDC_PROFILE_USER, &CEntityTypeAdvancedPage::OnProfileUser)
ON_BN_CLICKED(IDC_PROFILE_SYSTEM, &CEntityTypeAdvancedPage::OnProfileSystem)
ON_CBN_SELCHANGE(IDC_SYSTEM_SPEED_PROFILE, &CEntityTypeAdvancedPage::OnAutogenerate)
ON_BN_CLICKED(IDC_SPECIFY_STAIRS_UP, &CEntityTypeAdvancedPage::OnAutogenerate)
ON_BN_CLICKED(IDC_SPECIFY_STAIRS_DOWN, &CEntityTypeAdvancedPage::OnAutogenerate)
ON_BN_CLICKED(IDC_SPECIFY_ESCALATORS_UP, &CEntityTypeAdvancedPage::OnAutogenerate)
ON_BN_CLICKED(IDC_SPECIFY_ESCALATORS_DOWN, &CEntityTypeAdvancedPage::OnAutogenerate)
END_MESSAGE_MAP()

namespace {

// A terrain's row: its combo, its label, and its specify check (0 for flat ground, which has none).
struct TerrainRow
{
    int combo;
    int label;
    int check;
};

// Row order must be that of the Terrain enum, since the exchange and UpdateInterface use a
// terrain's number as index both here and in m_terrainCombos; swapped rows would tie a flag to
// another terrain's combo.
constexpr TerrainRow kTerrainRows[] = {
    {IDC_FLAT_GROUND_PROFILE, IDC_LABEL_FLAT_GROUND, 0},
    {IDC_STAIRS_UP_PROFILE, IDC_LABEL_STAIRS_UP, IDC_SPECIFY_STAIRS_UP},
    {IDC_STAIRS_DOWN_PROFILE, IDC_LABEL_STAIRS_DOWN, IDC_SPECIFY_STAIRS_DOWN},
    {IDC_ESCALATORS_UP_PROFILE, IDC_LABEL_ESCALATORS_UP, IDC_SPECIFY_ESCALATORS_UP},
    {IDC_ESCALATORS_DOWN_PROFILE, IDC_LABEL_ESCALATORS_DOWN, IDC_SPECIFY_ESCALATORS_DOWN},
};

// The index must be that of an existing entry filled by FillSpeedProfileCombo, as the stored
// pointer is followed unchecked; CB_ERR has to be ruled out first. The reference lasts until
// m_choices is rebuilt.
const SpeedProfileComboDataObject& ChoiceAt(const CComboBox& combo, int index)
{
    return *static_cast<const SpeedProfileComboDataObject*>(combo.GetItemDataPtr(index));
}

} // namespace

CEntityTypeAdvancedPage::CEntityTypeAdvancedPage()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_ENTITY_TYPE_ADVANCED)
{
}

void CEntityTypeAdvancedPage::ClearCurrentSelections()
{
    m_current.fill(SpeedProfileComboDataObject{});
}

void CEntityTypeAdvancedPage::OnPropertyPageEnable()
{
    // The base call comes first because it also enables the combos of terrains left to be
    // generated; UpdateInterface then disables those again.
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    UpdateInterface();
}

BOOL CEntityTypeAdvancedPage::OnInitDialog()
{
    // The framework's initialisation runs the load exchange, which ends with UpdateInterface.
    CKivUIDataClonesPropertyPage::OnInitDialog();
    HandleEnablePageContent(IsEditObjectImmutable());
    return TRUE;
}

void CEntityTypeAdvancedPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    const bool intoControls = !pDX->m_bSaveAndValidate;
    DDX_Control(pDX, IDC_ENTITY_PROFILE, m_entityProfileCombo);
    DDX_Control(pDX, IDC_SYSTEM_SPEED_PROFILE, m_systemSpeedProfileCombo);
    for (int terrain = 0; terrain < e_terrainCount; ++terrain)
        DDX_Control(pDX, kTerrainRows[terrain].combo, m_terrainCombos[terrain]);
    // Starts after flat ground, for which SpecifyFlag gives null and there is no flag to exchange.
    for (int terrain = e_stairsUp; terrain < e_terrainCount; ++terrain)
        DDX_Check(pDX, kTerrainRows[terrain].check, *SpecifyFlag(terrain));
    // The radio group counts from its first button, so 0 is the user's own profiles and 1 the
    // system's; e_noSource (-1) leaves both buttons clear.
    DDX_Radio(pDX, IDC_PROFILE_USER, m_source);

    const CProfileInfo& library = CProfileInfo::GetInstance();
    // Done once for the page's life: the terrain combos are filled nowhere else, and rebuilding
    // m_choices later would leave their entries pointing at freed objects.
    if (!m_combosFilled) {
        PopulateSpeedProfileDataObjectList();
        FillSpeedProfileCombo(m_systemSpeedProfileCombo, true, m_entityProfileKey);
        for (CComboBox& combo : m_terrainCombos)
            FillSpeedProfileCombo(combo, false, "");
        library.PopulateEntityProfileComboBox(m_entityProfileCombo);
        m_combosFilled = true;
    }

    if (intoControls) {
        // Whatever the source, the list is the object's own: the user may switch to system profiles after loading,
        // and must never be offered (or have written) what another object's entity profile offers.
        FillSpeedProfileCombo(m_systemSpeedProfileCombo, true, m_entityProfileKey);
        // Without a match the index is -1, which clears the selection, and a later save then
        // leaves m_systemIdentifier alone.
        m_systemSpeedProfileCombo.SetCurSel(
            GetIndexMatchingDistribution(m_systemSpeedProfileCombo, m_systemIdentifier));
        for (int terrain = 0; terrain < e_terrainCount; ++terrain)
            m_terrainCombos[terrain].SetCurSel(GetIndexMatchingProfile(m_terrainCombos[terrain], m_current[terrain]));
        library.SelectEntityProfileComboBox(m_entityProfileCombo, m_entityProfileKey);
        UpdateInterface();
        return;
    }

    // A combo without a selection keeps what was loaded: a profile or key that the lists cannot offer (another
    // database version, another library) must survive an OK the user made without choosing.
    if (m_source == e_systemDefined) {
        // Only the half that the source uses is read, so the other half keeps its last value when
        // the user switches.
        const int selected = m_systemSpeedProfileCombo.GetCurSel();
        if (selected != CB_ERR) m_systemIdentifier = ChoiceAt(m_systemSpeedProfileCombo, selected).m_identifier;
    } else {
        for (int terrain = 0; terrain < e_terrainCount; ++terrain) {
            const int selected = m_terrainCombos[terrain].GetCurSel();
            if (selected != CB_ERR) m_current[terrain] = ChoiceAt(m_terrainCombos[terrain], selected);
        }
    }
    if (m_entityProfileCombo.GetCurSel() != CB_ERR)
        m_entityProfileKey = library.EntityProfileComboBoxSelected(m_entityProfileCombo);
}

void CEntityTypeAdvancedPage::OnSelchangeEntityProfileKey()
{
    // The save exchange has to run first: it brings the new entity profile into
    // m_entityProfileKey, by which the refill filters. It may also read the old list's system
    // choice, which is why the identifier is emptied only at the end.
    UpdateData(TRUE);
    UpdateInterface();
    FillSpeedProfileCombo(m_systemSpeedProfileCombo, true, m_entityProfileKey);
    // The refill drops the choice, which was one of the former entity profile's. With the project's own profiles the
    // system choice is not used, and stays as loaded.
    if (m_source == e_systemDefined) m_systemIdentifier.Empty();
}

void CEntityTypeAdvancedPage::OnProfileUser()
{
    m_source = e_userDefined;
    UpdateInterface();
}

void CEntityTypeAdvancedPage::OnProfileSystem()
{
    m_source = e_systemDefined;
    UpdateInterface();
}

void CEntityTypeAdvancedPage::OnAutogenerate()
{
    // Serves the four specify checks and the system combo alike. UpdateInterface goes by the
    // members, so a fresh click counts only once the exchange has stored it.
    UpdateData(TRUE);
    UpdateInterface();
}

void CEntityTypeAdvancedPage::PopulateSpeedProfileDataObjectList()
{
    // Destroys the choices that combo entries may point at, so filled combos have to be filled
    // again afterwards.
    m_choices.clear();
    const CProfileInfo& library = CProfileInfo::GetInstance();
    std::vector<CProfileInfo::ProfileKeyData> records;
    library.PopulateSpeedProfileArray(records, true, "");
    const CProjectDatabase& database = *GetDocument()->GetProjectDatabase();
    const auto known = Vantel::Simulator::CVersionFilteredDatabase(library.GetProfileView().GetDatabasePtr(),
                                                                   database.GetDatabaseVersion())
                           .SpeedProfiles();
    for (const CProfileInfo::ProfileKeyData& record : records) {
        const bool knownToVersion =
            std::any_of(known.begin(), known.end(), [&](const auto* profile) { return record.key == profile->name; });
        if (knownToVersion)
            m_choices.push_back(std::make_unique<SpeedProfileComboDataObject>(
                SpeedProfileComboDataObject{record.displayName, nullptr, record.key}));
    }
    // A project without a pool of speed profiles just adds none. The empty identifier and the set
    // pointer tell these choices from system ones, whose pointer is null.
    if (CGenericObjectArray* profiles = database.GetPool(&CSpeedProfile::classCSpeedProfile))
        for (CGenericObject* profile : *profiles)
            m_choices.push_back(std::make_unique<SpeedProfileComboDataObject>(SpeedProfileComboDataObject{
                profile->GetDescription(), static_cast<CSpeedProfile*>(profile), SpeedProfileIdentifier()}));
}

void CEntityTypeAdvancedPage::FillSpeedProfileCombo(CComboBox& combo, bool systemOnly, const CString& location)
{
    combo.ResetContent();
    const CVornProfileView& view = CProfileInfo::GetInstance().GetProfileView();
    for (const auto& choice : m_choices) {
        const bool system = choice->m_profile == nullptr;
        if (!system && systemOnly) continue;
        // An empty location lets all system profiles through, which is what the terrain combos ask
        // for.
        if (system && !location.IsEmpty() && !view.ValidLocation(choice->m_identifier, location)) continue;
        // AddString returns the place the entry really got, which in a sorted combo need not be
        // the end, so the pointer is stored at that index.
        combo.SetItemDataPtr(combo.AddString(choice->m_name), choice.get());
    }
}

int CEntityTypeAdvancedPage::GetIndexMatchingDistribution(const CComboBox& combo,
                                                          const SpeedProfileIdentifier& identifier)
{
    for (int index = 0; index < combo.GetCount(); ++index)
        if (ChoiceAt(combo, index).m_identifier == identifier) return index;
    return -1;
}

int CEntityTypeAdvancedPage::GetIndexMatchingProfile(const CComboBox& combo, const SpeedProfileComboDataObject& choice)
{
    // The comparison leaves out the name: the sheet loads its choices with an empty one, and they
    // can still find their entry by pointer and identifier.
    for (int index = 0; index < combo.GetCount(); ++index)
        if (ChoiceAt(combo, index) == choice) return index;
    return -1;
}

void CEntityTypeAdvancedPage::UpdateInterface()
{
    // With e_noSource the page looks as it does for system profiles, since only e_userDefined
    // counts here.
    const bool userDefined = m_source == e_userDefined;
    GetDlgItem(IDC_LABEL_SPEED_PROFILE)->ShowWindow(userDefined ? SW_HIDE : SW_SHOW);
    m_systemSpeedProfileCombo.ShowWindow(userDefined ? SW_HIDE : SW_SHOW);
    for (int terrain = 0; terrain < e_terrainCount; ++terrain) {
        const TerrainRow& row = kTerrainRows[terrain];
        GetDlgItem(row.label)->ShowWindow(userDefined ? SW_SHOW : SW_HIDE);
        m_terrainCombos[terrain].ShowWindow(userDefined ? SW_SHOW : SW_HIDE);
        if (row.check == 0) continue;
        CWnd* check = GetDlgItem(row.check);
        check->ShowWindow(userDefined ? SW_SHOW : SW_HIDE);
        // A disabled page keeps its combos disabled.
        m_terrainCombos[terrain].EnableWindow(*SpecifyFlag(terrain) == BST_CHECKED && check->IsWindowEnabled());
    }
}

int* CEntityTypeAdvancedPage::SpecifyFlag(int terrain)
{
    switch (terrain) {
    case e_stairsUp:
        return &m_specifyStairsUp;
    case e_stairsDown:
        return &m_specifyStairsDown;
    case e_escalatorsUp:
        return &m_specifyEscalatorsUp;
    case e_escalatorsDown:
        return &m_specifyEscalatorsDown;
    default:
        return nullptr;
    }
}
