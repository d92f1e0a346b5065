#include "profiles/CEntityTypePropertySheet.h"

#include "platform/kivora/CSpeedProfile.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/mfc/CSize.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

IMPLEMENT_DYNCREATE(CEntityTypePropertySheet, CKivUIDataClonePropertySheet)

namespace {

// A terrain as the entity type and the profile page each hold it.
struct TerrainTransfer
{
    const CString& (Entity_Type::*getKey)() const;
    void (Entity_Type::*setKey)(const CString&);
    ModelReference<CSpeedProfile> Entity_Type::*profile;
    // Null for flat ground, which is never generated.
    bool Entity_Type::*autoGenerate;
    const SpeedProfileComboDataObject& (CEntityTypeAdvancedPage::*getCurrent)() const;
    void (CEntityTypeAdvancedPage::*setCurrent)(const SpeedProfileComboDataObject&);
    int CEntityTypeAdvancedPage::*specify;
};

constexpr TerrainTransfer kTerrains[] = {
    {&Entity_Type::GetFlatGroundDistributionKey, &Entity_Type::SetFlatGroundDistributionKey,
     &Entity_Type::m_flatGroundSpeedProfile, nullptr, &CEntityTypeAdvancedPage::GetCurrentFlatGroundProfile,
     &CEntityTypeAdvancedPage::SetCurrentFlatGroundProfile, nullptr},
    {&Entity_Type::GetStairsUpDistributionKey, &Entity_Type::SetStairsUpDistributionKey,
     &Entity_Type::m_stairsUpSpeedProfile, &Entity_Type::m_autoGenerateStairsUp,
     &CEntityTypeAdvancedPage::GetCurrentStairsUpProfile, &CEntityTypeAdvancedPage::SetCurrentStairsUpProfile,
     &CEntityTypeAdvancedPage::m_specifyStairsUp},
    {&Entity_Type::GetStairsDownDistributionKey, &Entity_Type::SetStairsDownDistributionKey,
     &Entity_Type::m_stairsDownSpeedProfile, &Entity_Type::m_autoGenerateStairsDown,
     &CEntityTypeAdvancedPage::GetCurrentStairsDownProfile, &CEntityTypeAdvancedPage::SetCurrentStairsDownProfile,
     &CEntityTypeAdvancedPage::m_specifyStairsDown},
    {&Entity_Type::GetEscalatorsUpDistributionKey, &Entity_Type::SetEscalatorsUpDistributionKey,
     &Entity_Type::m_escalatorsUpSpeedProfile, &Entity_Type::m_autoGenerateEscalatorsUp,
     &CEntityTypeAdvancedPage::GetCurrentEscalatorsUpProfile, &CEntityTypeAdvancedPage::SetCurrentEscalatorsUpProfile,
     &CEntityTypeAdvancedPage::m_specifyEscalatorsUp},
    {&Entity_Type::GetEscalatorsDownDistributionKey, &Entity_Type::SetEscalatorsDownDistributionKey,
     &Entity_Type::m_escalatorsDownSpeedProfile, &Entity_Type::m_autoGenerateEscalatorsDown,
     &CEntityTypeAdvancedPage::GetCurrentEscalatorsDownProfile,
     &CEntityTypeAdvancedPage::SetCurrentEscalatorsDownProfile, &CEntityTypeAdvancedPage::m_specifyEscalatorsDown},
};

Entity_Type& AsEntityType(CGenericObject* object)
{
    auto* type = dynamic_cast<Entity_Type*>(object);
    if (type == nullptr)
        throw std::invalid_argument("CEntityTypePropertySheet::TransObjectData: not an entity type: " +
                                    std::string(object == nullptr ? "null" : object->GetDescription().GetString()));
    return *type;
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
    Entity_Type& type = AsEntityType(object);
    const bool intoPages = direction == 0;
    if (intoPages)
        LoadPages(type);
    else
        SavePages(type);
    return 1;
}

bool CEntityTypePropertySheet::DoPageResize(CSize* size, CPoint*, CDialog* page)
{
    if (page != nullptr && size != nullptr) *size = CSize(522, 564);
    return true;
}

void CEntityTypePropertySheet::AddPages()
{
    AddPage(&m_appearancePage);
    AddPage(&m_profilePage);
}

void CEntityTypePropertySheet::LoadPages(const Entity_Type& type)
{
    m_appearancePage.GetColourButton().SetColour(type.m_colour);

    m_profilePage.ClearCurrentSelections();
    m_profilePage.m_entityProfileKey = type.GetProfile();
    m_profilePage.m_systemIdentifier = type.GetDistributionKey();
    m_profilePage.m_source = type.m_useSystemSpeedProfiles ? CEntityTypeAdvancedPage::e_systemDefined
                                                           : CEntityTypeAdvancedPage::e_userDefined;
    for (const TerrainTransfer& terrain : kTerrains) {
        (m_profilePage.*terrain.setCurrent)({CString(), (type.*terrain.profile).Get(), (type.*terrain.getKey)()});
        if (terrain.autoGenerate != nullptr) m_profilePage.*terrain.specify = type.*terrain.autoGenerate ? 0 : 1;
    }

    Entity_Type_Dialog::Share male;
    Entity_Type_Dialog::Share female;
    type.GetGenderRatio(male, female);
    m_appearancePage.SetGenderRatio(male, female);
    m_appearancePage.SetUsingSystemEntitySizes(type.IsUsingSystemEntitySizes());
    m_appearancePage.SetEntitySizeProfileMales(type.GetEntitySizeProfileMales());
    m_appearancePage.SetEntitySizeProfileFemales(type.GetEntitySizeProfileFemales());
    m_appearancePage.SetLuggageSizeProfile(type.GetLuggageSizeProfile());
    m_appearancePage.SetLuggageOption(type.GetLuggageOption());
    m_appearancePage.SetPRM(type.m_isPRM);
    m_appearancePage.AlwaysStandOnEscalators(type.m_alwaysStandOnEscalators);

    // Pages that already show (in the data-clones editor) show the entity type now; on the modal road they show it
    // when they are created.
    for (CKivUIDataClonesPropertyPage* page :
         std::initializer_list<CKivUIDataClonesPropertyPage*>{&m_appearancePage, &m_profilePage}) {
        if (page->GetSafeHwnd() == nullptr) continue;
        page->UpdateData(FALSE);
        page->HandleEnablePageContent(type.IsImmutable());
    }
}

void CEntityTypePropertySheet::SavePages(Entity_Type& type)
{
    type.m_colour = m_appearancePage.GetColourButton().GetColour();

    type.SetProfile(m_profilePage.m_entityProfileKey);
    type.SetDistributionKey(m_profilePage.m_systemIdentifier);
    type.m_useSystemSpeedProfiles = m_profilePage.m_source == CEntityTypeAdvancedPage::e_systemDefined;
    for (const TerrainTransfer& terrain : kTerrains) {
        if (terrain.autoGenerate != nullptr) type.*terrain.autoGenerate = m_profilePage.*terrain.specify == 0;
        const SpeedProfileComboDataObject& current = (m_profilePage.*terrain.getCurrent)();
        (type.*terrain.setKey)(current.m_identifier);
        type.*terrain.profile = current.m_profile;
    }

    Entity_Type_Dialog::Share male;
    Entity_Type_Dialog::Share female;
    m_appearancePage.GetGenderRatio(male, female);
    type.SetGenderRatio(male, female);
    type.SetUsingSystemEntitySizes(m_appearancePage.IsUsingSystemEntitySizes());
    type.SetEntitySizeProfileMales(m_appearancePage.GetEntitySizeProfileMales());
    type.SetEntitySizeProfileFemales(m_appearancePage.GetEntitySizeProfileFemales());
    type.SetLuggageOption(m_appearancePage.GetLuggageOption());
    type.SetLuggageSizeProfile(m_appearancePage.GetLuggageSizeProfile());
    type.m_isPRM = m_appearancePage.IsPRM();
    type.m_alwaysStandOnEscalators = m_appearancePage.AlwaysStandOnEscalators();
}
