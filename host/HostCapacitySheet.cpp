/*
 * Builds a one-page sheet that edits the capacity of the objects for which CapacityOf finds a
 * member. Values go from the objects into m_capacity through TransObjectData for one object or
 * TransObjectArrayData for several; DoDataExchange moves them between m_capacity and the edit box,
 * and the opposite direction writes them back. The density side is left to the second base,
 * CCapacityBySocialDistUI, to which the page forwards its control notifications. The page's
 * template is described in tables here and registered during static initialisation.
 */
#include "host/HostCapacitySheet.h"

#include "framework/CObjectFields.h"
#include "resources/tables/CapacitySection.h"

#include "platform/kivora/CDatabaseAccessibleSpaceManager.h"
#include "platform/kivora/CWaitingZone.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/WinControls.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

#include <algorithm>

namespace KivoraHost {

namespace {

using namespace Resources::Control;
using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Field = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

// The order of the entries is also the tab order of the controls.
constexpr DialogControl kControls[] = {
    {-1, "Static", "Capacity", Label, 0, {7, 9, 40, 8}},
    {IDC_CALCULATE_CAPACITY, "Button", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_ICON, 0, {50, 5, 16, 16}},
    {IDC_CAPACITY_BY_COUNT,
     "Button",
     "Count:",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON,
     0,
     {7, 27, 45, 10}},
    {IDC_CAPACITY, "Edit", "", Field | WS_GROUP, WS_EX_CLIENTEDGE, {55, 25, 60, 14}},
    {IDC_CAPACITY_BY_DENSITY, "Button", "Density:", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0, {7, 45, 45, 10}},
    {IDC_DENSITY, "Edit", "", Field, WS_EX_CLIENTEDGE, {55, 43, 60, 14}},
    {IDC_DENSITY_UNITS, "Static", "People / sq m.", Label, 0, {120, 45, 60, 8}},
};

// WS_CHILD with DS_CONTROL lets the template sit inside a sheet as a page. The lowest control ends
// at 43 + 14 = 57 of 64 units, so another row needs a taller template.
constexpr DialogTemplate kDialogs[] = {
    {HostCapacityPage::TemplateId,
     "Capacity",
     WS_CHILD | DS_CONTROL | DS_SETFONT,
     0,
     {0, 0, 190, 64},
     {8, "MS Shell Dlg"},
     kControls},
};
const Resources::ResourceTable kTable{"host capacity page", kDialogs, {}, {}, nullptr};
// Has to stand below kTable: statics of one source file are initialised from top to bottom.
const Resources::ResourceRegistrar kRegistrar(kTable);

// Counts a negative capacity as 0. A bare cast would turn -1 into 4294967295.
std::uint32_t StoredCapacity(std::int32_t capacity)
{
    return static_cast<std::uint32_t>(std::max(capacity, 0));
}

} // namespace

// The pointer leads into the object itself, so writing through it edits the object, and it is good
// only while the object lives. A null object gives null, as the casts pass null on.
std::int32_t* CapacityOf(CGenericObject* object)
{
    if (auto* point = dynamic_cast<Delay_Point*>(object)) return &point->m_capacity;
    if (auto* zone = dynamic_cast<CWaitingZone*>(object)) return &zone->m_capacity;
    return nullptr;
}

BEGIN_MESSAGE_MAP(HostCapacityPage, CKivUIDataClonesPropertyPage)
ON_BN_CLICKED(IDC_CALCULATE_CAPACITY, &HostCapacityPage::OnCalculateClicked)
ON_BN_CLICKED(IDC_CAPACITY_BY_COUNT, &HostCapacityPage::OnCountClicked)
ON_EN_CHANGE(IDC_CAPACITY, &HostCapacityPage::OnCapacityChanged)
ON_BN_CLICKED(IDC_CAPACITY_BY_DENSITY, &HostCapacityPage::OnDensityClicked)
ON_EN_CHANGE(IDC_DENSITY, &HostCapacityPage::OnDensityChanged)
END_MESSAGE_MAP()

IMPLEMENT_DYNAMIC(HostCapacityPage, CKivUIDataClonesPropertyPage)

HostCapacityPage::HostCapacityPage()
    : CKivUIDataClonesPropertyPage(TemplateId),
      CCapacityBySocialDistUI(this, IDC_CAPACITY_BY_COUNT, IDC_CAPACITY_BY_DENSITY, IDC_DENSITY, IDC_CALCULATE_CAPACITY,
                              IDC_DENSITY_UNITS)
{
}

// Answers 0 and touches nothing when the object has no capacity. Any direction other than
// e_objectIntoPages writes to the object.
int HostCapacityPage::TransObjectData(CGenericObject* object, int direction)
{
    std::int32_t* capacity = CapacityOf(object);
    if (capacity == nullptr) return 0;
    auto* node = dynamic_cast<CDestinationNode*>(object);
    if (direction == e_objectIntoPages) {
        m_capacity.Start(StoredCapacity(*capacity));
        SocialDist_TransObjectDataIn(node);
    } else {
        *capacity = static_cast<std::int32_t>(m_capacity.Value());
        SocialDist_TransObjectDataOut(node);
    }
    return 1;
}

int HostCapacityPage::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    if (objects == nullptr) return 0;
    const bool intoControls = direction == e_objectToControls;
    if (intoControls) {
        bool first = true;
        for (CGenericObject* object : *objects)
            if (const std::int32_t* capacity = CapacityOf(object)) {
                // The flag decides, not the position, since objects without a capacity may come
                // first: the first one that has a capacity starts the field and the later ones are
                // merged into it.
                if (first)
                    m_capacity.Start(StoredCapacity(*capacity));
                else
                    m_capacity.Merge(StoredCapacity(*capacity));
                first = false;
            }
        return 1;
    }
    for (CGenericObject* object : *objects) {
        std::int32_t* capacity = CapacityOf(object);
        if (capacity == nullptr) continue;
        // Asked for each object in turn; without an answer the object keeps the capacity it had.
        if (const std::optional<std::uint32_t> typed =
                SocialDist_GroupCapacity(dynamic_cast<CDestinationNode*>(object)))
            *capacity = static_cast<std::int32_t>(*typed);
    }
    return 1;
}

BOOL HostCapacityPage::OnInitDialog()
{
    const BOOL result = CKivUIDataClonesPropertyPage::OnInitDialog();
    SocialDist_InitDialog(Manager(), GroupEdit());
    return result;
}

void HostCapacityPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    ObjectFieldsDetail::ExchangeNumber(pDX, IDC_CAPACITY, m_capacityEdit, m_capacity, MinCapacity, MaxCapacity);
    SocialDist_DoDataExchange(pDX);
}

void HostCapacityPage::OnCalculateClicked()
{
    // The result reaches the controls only through this exchange from members to controls. Any
    // other answer leaves them as they are.
    if (SocialDist_OnCalculatePressed(Manager()) == IDOK) UpdateData(FALSE);
}

void HostCapacityPage::OnCountClicked()
{
    SocialDist_OnRadioButtonCapacityByCount();
}

// Windows sends EN_CHANGE when the program sets the edit's text too, so this also runs without the
// user typing.
void HostCapacityPage::OnCapacityChanged()
{
    SocialDist_OnCapacityChanged();
}

void HostCapacityPage::OnDensityClicked()
{
    SocialDist_OnRadioButtonCapacityByDensity();
}

void HostCapacityPage::OnDensityChanged()
{
    SocialDist_OnDensityChanged();
}

boost::shared_ptr<CDatabaseAccessibleSpaceManager> HostCapacityPage::Manager() const
{
    return AccessibleSpacesOf(this);
}

IMPLEMENT_DYNAMIC(HostCapacitySheet, CKivUIDataClonePropertySheet)

HostCapacitySheet::HostCapacitySheet(const char* caption) : CKivUIDataClonePropertySheet(caption)
{
    // AddPage keeps the pointer; as a member, the page lives as long as the sheet.
    AddPage(&m_capacityPage);
}

int HostCapacitySheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    return TransPagesArrayData(objects, direction, m_capacityPage);
}

} // namespace KivoraHost
