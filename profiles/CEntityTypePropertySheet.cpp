/*
 * Edits one entity type on two pages, appearance and profile, by copying values between the object
 * and the pages. DeclareFields registers a load and a save function for each value in m_fields,
 * and TransObjectData runs either the loads or the saves. Going in, the pages receive the values
 * first, and those that already have a window then exchange them with their controls. Coming out,
 * the saves read the pages as they stand, with no exchange run here. The five terrains share one
 * pair of functions, fed by a table of member pointers.
 */
#include "profiles/CEntityTypePropertySheet.h"

#include "platform/kivora/CSpeedProfile.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/mfc/CSize.h"

#include <initializer_list>

IMPLEMENT_DYNCREATE(CEntityTypePropertySheet, CKivUIDataClonePropertySheet)

namespace {

using EntityTypeFields = CObjectFields<Entity_Type>;

// A value the sheet moves between the entity type and a page's working value; the page shows it in its own exchange.
template <class Load, class Save> void Link(EntityTypeFields& fields, Load load, Save save)
{
    // Only the first object is used, which suits a sheet that hands over one at a time. The middle
    // function is empty because the pages exchange the controls themselves.
    fields.Custom([load](EntityTypeFields::Objects types, bool) { load(*types.front()); }, [](CDataExchange*) {},
                  [save](EntityTypeFields::Objects types) { save(*types.front()); });
}

// A terrain as the entity type and the profile page each hold it; the terrains are rows of the sheet's table.
struct Terrain
{
    // A speed profile is held in two parts: a key for a system profile or a reference for a
    // project one. The page keeps both parts in one choice object.
    const CString& (Entity_Type::*getKey)() const;
    void (Entity_Type::*setKey)(const CString&);
    ModelReference<CSpeedProfile> Entity_Type::*profile;
    const SpeedProfileComboDataObject& (CEntityTypeAdvancedPage::*getCurrent)() const;
    void (CEntityTypeAdvancedPage::*setCurrent)(const SpeedProfileComboDataObject&);
    // Null for flat ground, which is never generated.
    bool Entity_Type::*autoGenerate = nullptr;
    int CEntityTypeAdvancedPage::*specify = nullptr;
};

// The flat-ground row ends early, which leaves its last two members null; the functions built by
// LinkTerrain test autoGenerate for that before following either pointer.
constexpr Terrain kTerrains[] = {
    {&Entity_Type::GetFlatGroundDistributionKey, &Entity_Type::SetFlatGroundDistributionKey,
     &Entity_Type::m_flatGroundSpeedProfile, &CEntityTypeAdvancedPage::GetCurrentFlatGroundProfile,
     &CEntityTypeAdvancedPage::SetCurrentFlatGroundProfile},
    {&Entity_Type::GetStairsUpDistributionKey, &Entity_Type::SetStairsUpDistributionKey,
     &Entity_Type::m_stairsUpSpeedProfile, &CEntityTypeAdvancedPage::GetCurrentStairsUpProfile,
     &CEntityTypeAdvancedPage::SetCurrentStairsUpProfile, &Entity_Type::m_autoGenerateStairsUp,
     &CEntityTypeAdvancedPage::m_specifyStairsUp},
    {&Entity_Type::GetStairsDownDistributionKey, &Entity_Type::SetStairsDownDistributionKey,
     &Entity_Type::m_stairsDownSpeedProfile, &CEntityTypeAdvancedPage::GetCurrentStairsDownProfile,
     &CEntityTypeAdvancedPage::SetCurrentStairsDownProfile, &Entity_Type::m_autoGenerateStairsDown,
     &CEntityTypeAdvancedPage::m_specifyStairsDown},
    {&Entity_Type::GetEscalatorsUpDistributionKey, &Entity_Type::SetEscalatorsUpDistributionKey,
     &Entity_Type::m_escalatorsUpSpeedProfile, &CEntityTypeAdvancedPage::GetCurrentEscalatorsUpProfile,
     &CEntityTypeAdvancedPage::SetCurrentEscalatorsUpProfile, &Entity_Type::m_autoGenerateEscalatorsUp,
     &CEntityTypeAdvancedPage::m_specifyEscalatorsUp},
    {&Entity_Type::GetEscalatorsDownDistributionKey, &Entity_Type::SetEscalatorsDownDistributionKey,
     &Entity_Type::m_escalatorsDownSpeedProfile, &CEntityTypeAdvancedPage::GetCurrentEscalatorsDownProfile,
     &CEntityTypeAdvancedPage::SetCurrentEscalatorsDownProfile, &Entity_Type::m_autoGenerateEscalatorsDown,
     &CEntityTypeAdvancedPage::m_specifyEscalatorsDown},
};

// The terrain's row of the sheet's table.
void LinkTerrain(EntityTypeFields& fields, CEntityTypeAdvancedPage& page, const Terrain& terrain)
{
    Link(
        fields,
        [&page, terrain](const Entity_Type& type) {
            (page.*terrain.setCurrent)({CString(), (type.*terrain.profile).Get(), (type.*terrain.getKey)()});
            // The two flags have opposite senses: a terrain with autoGenerate true loads as
            // specify 0, an unchecked box, and saving 0 gives true again.
            if (terrain.autoGenerate != nullptr) page.*terrain.specify = type.*terrain.autoGenerate ? 0 : 1;
        },
        [&page, terrain](Entity_Type& type) {
            if (terrain.autoGenerate != nullptr) type.*terrain.autoGenerate = page.*terrain.specify == 0;
            // Key and reference are written together, so choosing a project profile empties the
            // key and choosing a system one clears the reference; neither is left over from the
            // former choice.
            const SpeedProfileComboDataObject& current = (page.*terrain.getCurrent)();
            (type.*terrain.setKey)(current.m_identifier);
            type.*terrain.profile = current.m_profile;
        });
}

} // namespace

CEntityTypePropertySheet::CEntityTypePropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CEntityTypePropertySheet::CEntityTypePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage)
{
    AddPages();
}

CEntityTypePropertySheet::CEntityTypePropertySheet()
{
    AddPages();
}

int CEntityTypePropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    Entity_Type* type = &ObjectAs<Entity_Type>(object, "CEntityTypePropertySheet::TransObjectData");
    const EntityTypeFields::Objects types(&type, 1);
    const bool intoPages = direction == e_objectIntoPages;
    if (!intoPages) {
        m_fields.Save(types);
        return 1;
    }
    // Clearing has to precede the load, or it would wipe the terrain choices just loaded.
    m_profilePage.ClearCurrentSelections();
    m_fields.Load(types, false);
    // Pages that already show (in the data-clones editor) show the entity type now; on the modal road they show it
    // when they are created.
    for (CKivUIDataClonesPropertyPage* page :
         std::initializer_list<CKivUIDataClonesPropertyPage*>{&m_appearancePage, &m_profilePage}) {
        if (page->GetSafeHwnd() == nullptr) continue;
        page->UpdateData(FALSE);
        // Repeated for each entity type, since the same page windows may show an immutable one
        // after one that can be edited.
        page->HandleEnablePageContent(type->IsImmutable());
    }
    return 1;
}

bool CEntityTypePropertySheet::DoPageResize(CSize* size, CPoint*, CDialog* page)
{
    // The size is fixed and given only when a page is passed; the answer is true even if nothing
    // was written.
    if (page != nullptr && size != nullptr) *size = CSize(522, 564);
    return true;
}

// Called once by each constructor; a second call would add the pages and the field functions
// again. The order of the AddPage calls sets the page index: 0 for appearance, 1 for profile.
void CEntityTypePropertySheet::AddPages()
{
    AddPage(&m_appearancePage);
    AddPage(&m_profilePage);
    DeclareFields();
}

void CEntityTypePropertySheet::DeclareFields()
{
    // These references are captured by the functions below, which run after this method has
    // returned; they stay good because they refer to members of the sheet, not to locals.
    Entity_Type_Dialog& look = m_appearancePage;
    CEntityTypeAdvancedPage& profile = m_profilePage;
    Link(
        m_fields, [&look](const Entity_Type& type) { look.GetColourButton().SetColour(type.m_colour); },
        [&look](Entity_Type& type) { type.m_colour = look.GetColourButton().GetColour(); });

    // The page filters its system profiles by this key, so it must be loaded before the page's
    // exchange runs.
    Link(
        m_fields, [&profile](const Entity_Type& type) { profile.m_entityProfileKey = type.GetProfile(); },
        [&profile](Entity_Type& type) { type.SetProfile(profile.m_entityProfileKey); });
    Link(
        m_fields, [&profile](const Entity_Type& type) { profile.m_systemIdentifier = type.GetDistributionKey(); },
        [&profile](Entity_Type& type) { type.SetDistributionKey(profile.m_systemIdentifier); });
    // A load sets one of two sources and so never leaves e_noSource; on saving, a source other
    // than e_systemDefined counts as user defined.
    Link(
        m_fields,
        [&profile](const Entity_Type& type) {
            profile.m_source = type.m_useSystemSpeedProfiles ? CEntityTypeAdvancedPage::e_systemDefined
                                                             : CEntityTypeAdvancedPage::e_userDefined;
        },
        [&profile](Entity_Type& type) {
            type.m_useSystemSpeedProfiles = profile.m_source == CEntityTypeAdvancedPage::e_systemDefined;
        });
    // With the system source in use the terrain choices are saved too, as the page last held them.
    for (const Terrain& terrain : kTerrains)
        LinkTerrain(m_fields, profile, terrain);

    Link(
        m_fields,
        [&look](const Entity_Type& type) {
            Entity_Type_Dialog::Share male;
            Entity_Type_Dialog::Share female;
            type.GetGenderRatio(male, female);
            look.SetGenderRatio(male, female);
        },
        [&look](Entity_Type& type) {
            Entity_Type_Dialog::Share male;
            Entity_Type_Dialog::Share female;
            look.GetGenderRatio(male, female);
            type.SetGenderRatio(male, female);
        });
    Link(
        m_fields, [&look](const Entity_Type& type) { look.SetUsingSystemEntitySizes(type.IsUsingSystemEntitySizes()); },
        [&look](Entity_Type& type) { type.SetUsingSystemEntitySizes(look.IsUsingSystemEntitySizes()); });
    Link(
        m_fields,
        [&look](const Entity_Type& type) { look.SetEntitySizeProfileMales(type.GetEntitySizeProfileMales()); },
        [&look](Entity_Type& type) { type.SetEntitySizeProfileMales(look.GetEntitySizeProfileMales()); });
    Link(
        m_fields,
        [&look](const Entity_Type& type) { look.SetEntitySizeProfileFemales(type.GetEntitySizeProfileFemales()); },
        [&look](Entity_Type& type) { type.SetEntitySizeProfileFemales(look.GetEntitySizeProfileFemales()); });
    Link(
        m_fields, [&look](const Entity_Type& type) { look.SetLuggageOption(type.GetLuggageOption()); },
        [&look](Entity_Type& type) { type.SetLuggageOption(look.GetLuggageOption()); });
    Link(
        m_fields, [&look](const Entity_Type& type) { look.SetLuggageSizeProfile(type.GetLuggageSizeProfile()); },
        [&look](Entity_Type& type) { type.SetLuggageSizeProfile(look.GetLuggageSizeProfile()); });
    Link(
        m_fields, [&look](const Entity_Type& type) { look.SetPRM(type.m_isPRM); },
        [&look](Entity_Type& type) { type.m_isPRM = look.IsPRM(); });
    // AlwaysStandOnEscalators is both setter and getter on the page: with an argument it sets,
    // without one it reads.
    Link(
        m_fields, [&look](const Entity_Type& type) { look.AlwaysStandOnEscalators(type.m_alwaysStandOnEscalators); },
        [&look](Entity_Type& type) { type.m_alwaysStandOnEscalators = look.AlwaysStandOnEscalators(); });
}
