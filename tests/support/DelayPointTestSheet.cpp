#include "tests/support/DelayPointTestSheet.h"

#include "platform/kivora/Delay_Point.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/WinControls.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

#include <stdexcept>

namespace KivoraTest {

using namespace DelayPointTest;

namespace {

using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD PageStyle = WS_CHILD | DS_CONTROL | DS_SETFONT;
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Field = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD Check = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD ThreeStateCheck = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTO3STATE;

constexpr DialogControl kMainControls[] = {
    {-1, "Static", "&Name:", Label, 0, {7, 9, 70, 8}},
    {IDC_NAME, "Edit", "", Field, WS_EX_CLIENTEDGE, {80, 7, 120, 14}},
    {-1, "Static", "&Capacity:", Label, 0, {7, 27, 70, 8}},
    {IDC_CAPACITY, "Edit", "", Field, WS_EX_CLIENTEDGE, {80, 25, 60, 14}},
    {-1, "Static", "Maximum &time (s):", Label, 0, {7, 45, 70, 8}},
    {IDC_MAX_TIME, "Edit", "", Field, WS_EX_CLIENTEDGE, {80, 43, 60, 14}},
    {-1, "Static", "&Boltzmann ratio:", Label, 0, {7, 63, 70, 8}},
    {IDC_BOLTZMANN_RATIO, "Edit", "", Field, WS_EX_CLIENTEDGE, {80, 61, 60, 14}},
};

constexpr DialogControl kFlowControls[] = {
    {IDC_LIMIT_FLOW, "Button", "&Limit flow rate", ThreeStateCheck, 0, {7, 7, 100, 10}},
    {-1, "Static", "&Persons per minute:", Label, 0, {17, 25, 70, 8}},
    {IDC_MAX_FLOW, "Edit", "", Field, WS_EX_CLIENTEDGE, {90, 23, 60, 14}},
};

constexpr DialogControl kLinksControls[] = {
    {IDC_HOLD, "Button", "&Hold", Check, 0, {7, 7, 100, 10}},
    {-1, "Button", "Routing", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, {7, 22, 206, 40}},
};

constexpr DialogControl kRoutingControls[] = {
    {-1, "Static", "&Route:", Label, 0, {2, 4, 40, 8}},
    {IDC_ROUTE, "Edit", "", Field, WS_EX_CLIENTEDGE, {45, 2, 100, 14}},
};

constexpr DialogTemplate kDialogs[] = {
    {MainTemplate, "Main", PageStyle, 0, {0, 0, 220, 90}, {8, "MS Shell Dlg"}, kMainControls},
    {FlowTemplate, "Flow", PageStyle, 0, {0, 0, 220, 90}, {8, "MS Shell Dlg"}, kFlowControls},
    {LinksTemplate, "Links", PageStyle, 0, {0, 0, 220, 90}, {8, "MS Shell Dlg"}, kLinksControls},
    {RoutingTemplate,
     "",
     WS_CHILD | WS_VISIBLE | DS_CONTROL | DS_SETFONT,
     0,
     {12, 34, 180, 20},
     {8, "MS Shell Dlg"},
     kRoutingControls},
};

const Resources::ResourceTable kTable{"delay point test sheet", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

Delay_Point& AsDelayPoint(CGenericObject* object)
{
    auto* point = dynamic_cast<Delay_Point*>(object);
    if (point == nullptr)
        throw std::invalid_argument("DelayPointTestSheet: not a delay point: " +
                                    std::string(object == nullptr ? "null" : object->GetDescription().GetString()));
    return *point;
}

std::vector<Delay_Point*> PointsOf(const CGenericObjectArray& objects)
{
    std::vector<Delay_Point*> points;
    for (CGenericObject* object : objects)
        points.push_back(&AsDelayPoint(object));
    return points;
}

} // namespace

DelayPointNumberFields::DelayPointNumberFields(std::vector<Field> fields)
{
    for (const Field& field : fields)
        m_rows.emplace_back().field = field;
}

void DelayPointNumberFields::Load(const std::vector<Delay_Point*>& points)
{
    for (Row& row : m_rows) {
        row.changed = false;
        for (const Delay_Point* point : points) {
            if (point == points.front())
                row.value.Start(row.field.get(*point));
            else
                row.value.Merge(row.field.get(*point));
        }
    }
}

void DelayPointNumberFields::Save(const std::vector<Delay_Point*>& points) const
{
    for (const Row& row : m_rows)
        if (row.changed)
            for (Delay_Point* point : points)
                row.field.set(*point, row.value.Value());
}

void DelayPointNumberFields::Exchange(CDataExchange* pDX)
{
    const bool intoControls = !pDX->m_bSaveAndValidate;
    for (Row& row : m_rows)
        DDX_Control(pDX, row.field.control, row.edit);
    for (Row& row : m_rows) {
        if (!intoControls && !row.edit.GetModify()) continue;
        if (intoControls && row.value.Differs()) {
            row.edit.SetWindowText("");
            continue;
        }
        double value = row.value.Value();
        if (row.field.whole) {
            int whole = static_cast<int>(value);
            DDX_Text(pDX, row.field.control, whole);
            DDV_MinMaxInt(pDX, whole, static_cast<int>(row.field.minimum), static_cast<int>(row.field.maximum));
            value = whole;
        } else {
            DDX_Text(pDX, row.field.control, value);
            DDV_MinMaxDouble(pDX, value, row.field.minimum, row.field.maximum);
        }
        if (!intoControls) {
            row.value.SetFromUser(value);
            row.changed = true;
        }
    }
}

IMPLEMENT_DYNAMIC(DelayPointPage, CKivUIDataClonesPropertyPage)

DelayPointPage::DelayPointPage(UINT nIDTemplate) : CKivUIDataClonesPropertyPage(nIDTemplate) {}

int DelayPointPage::TransObjectData(CGenericObject* object, int direction)
{
    Transfer({&AsDelayPoint(object)}, direction == 0);
    return 1;
}

int DelayPointPage::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    Transfer(PointsOf(*objects), direction == e_objectToControls);
    return 1;
}

IMPLEMENT_DYNAMIC(DelayPointMainPage, DelayPointPage)

DelayPointMainPage::DelayPointMainPage()
    : DelayPointPage(MainTemplate), m_nameChanged(false),
      m_fields({
          {IDC_CAPACITY, [](const Delay_Point& p) -> double { return p.m_capacity; },
           [](Delay_Point& p, double v) { p.m_capacity = static_cast<std::int32_t>(v); }, true, MinCapacity,
           MaxCapacity},
          {IDC_MAX_TIME, [](const Delay_Point& p) -> double { return p.m_maxTime; },
           [](Delay_Point& p, double v) { p.m_maxTime = static_cast<float>(v); }, false, 0, 86400},
          {IDC_BOLTZMANN_RATIO, [](const Delay_Point& p) -> double { return p.m_boltzmannRatio; },
           [](Delay_Point& p, double v) { p.m_boltzmannRatio = static_cast<float>(v); }, false, 0, 1},
      })
{
}

void DelayPointMainPage::Transfer(const std::vector<Delay_Point*>& points, bool intoControls)
{
    if (points.empty()) return;
    if (intoControls) {
        m_fields.Load(points);
        m_nameChanged = false;
        m_name = GroupEdit() ? "Multiple " + Delay_Point::classDelay_Point.GetPluralName()
                             : points.front()->GetDescription();
        return;
    }
    m_fields.Save(points);
    if (m_nameChanged) points.front()->SetDescription(m_name);
}

void DelayPointMainPage::RefreshEnableDisableState()
{
    if (m_nameEdit.GetSafeHwnd() != nullptr) m_nameEdit.EnableWindow(!GroupEdit());
}

void DelayPointMainPage::DoDataExchange(CDataExchange* pDX)
{
    DelayPointPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NAME, m_nameEdit);
    m_fields.Exchange(pDX);
    if (pDX->m_bSaveAndValidate && (GroupEdit() || !m_nameEdit.GetModify())) return;
    DDX_Text(pDX, IDC_NAME, m_name);
    if (pDX->m_bSaveAndValidate) m_nameChanged = true;
}

BEGIN_MESSAGE_MAP(DelayPointFlowPage, DelayPointPage)
ON_BN_CLICKED(IDC_LIMIT_FLOW, &DelayPointFlowPage::OnLimitFlowClicked)
END_MESSAGE_MAP()

IMPLEMENT_DYNAMIC(DelayPointFlowPage, DelayPointPage)

DelayPointFlowPage::DelayPointFlowPage()
    : DelayPointPage(FlowTemplate), m_limitFlow(false),
      m_fields({
          {IDC_MAX_FLOW, [](const Delay_Point& p) { return p.GetMaxFlowPerMinute(); },
           [](Delay_Point& p, double v) { p.SetMaxFlowPerMinute(v); }, false, 0, 10000},
      })
{
}

void DelayPointFlowPage::Transfer(const std::vector<Delay_Point*>& points, bool intoControls)
{
    if (points.empty()) return;
    if (intoControls) {
        m_fields.Load(points);
        m_limitFlow = points.front()->IsFlowRateLimited();
        for (const Delay_Point* point : points)
            m_limitFlow.Combine(point->IsFlowRateLimited());
        return;
    }
    m_fields.Save(points);
    // Indeterminate: the user left the points as they were.
    if (m_limitFlow == CTriBool::e_indeterminate) return;
    for (Delay_Point* point : points)
        point->LimitFlowRate(static_cast<bool>(m_limitFlow));
}

void DelayPointFlowPage::RefreshEnableDisableState()
{
    if (GetSafeHwnd() == nullptr) return;
    GetDlgItem(IDC_MAX_FLOW)->EnableWindow(m_limitFlow != CTriBool::e_false);
}

void DelayPointFlowPage::DoDataExchange(CDataExchange* pDX)
{
    DelayPointPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIMIT_FLOW, m_limitFlowCheck);
    m_fields.Exchange(pDX);
    m_limitFlow.DDX(pDX, IDC_LIMIT_FLOW);
}

void DelayPointFlowPage::OnLimitFlowClicked()
{
    m_limitFlow.FromBST(m_limitFlowCheck.GetCheck());
    RefreshEnableDisableState();
}

BEGIN_MESSAGE_MAP(DelayPointLinksPage, CKivUIDataClonesPropertyPage)
ON_BN_CLICKED(IDC_HOLD, &DelayPointLinksPage::OnHoldClicked)
END_MESSAGE_MAP()

IMPLEMENT_DYNAMIC(DelayPointLinksPage, CKivUIDataClonesPropertyPage)

DelayPointLinksPage::DelayPointLinksPage() : CKivUIDataClonesPropertyPage(LinksTemplate), m_hold(false) {}

int DelayPointLinksPage::HoldDialog()
{
    return m_hold ? 1 : 0;
}

BOOL DelayPointLinksPage::OnInitDialog()
{
    const BOOL result = CKivUIDataClonesPropertyPage::OnInitDialog();
    m_routing.Create(RoutingTemplate, this);
    return result;
}

void DelayPointLinksPage::OnHoldClicked()
{
    m_hold = IsDlgButtonChecked(IDC_HOLD) == BST_CHECKED;
}

IMPLEMENT_DYNAMIC(DelayPointTestSheet, CKivUIDataClonePropertySheet)

DelayPointTestSheet::DelayPointTestSheet(LinksTab links, bool withApply) : CKivUIDataClonePropertySheet(Caption)
{
    if (withApply) m_psh.dwFlags &= ~PSH_NOAPPLYNOW;
    if (links == LinksTab::First) AddPage(&m_linksPage);
    AddPage(&m_mainPage);
    AddPage(&m_flowPage);
    if (links == LinksTab::Last) AddPage(&m_linksPage);
}

CPropertyPage* DelayPointTestSheet::GetPropertyPage(PageIndex index)
{
    switch (index) {
    case e_main:
        return &m_mainPage;
    case e_additional:
        return &m_flowPage;
    case e_links:
        return &m_linksPage;
    default:
        return nullptr;
    }
}

int DelayPointTestSheet::TransObjectData(CGenericObject* object, int direction)
{
    m_transfers.push_back("TransObjectData(" + std::to_string(direction) + ")");
    return CKivUIDataClonePropertySheet::TransObjectData(object, direction);
}

int DelayPointTestSheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    m_transfers.push_back("TransObjectArrayData(" + std::to_string(direction) + ")");
    // The typed page transfers count the other way round.
    const auto pageDirection = direction == 0 ? e_objectToControls : e_controlsToObject;
    for (DelayPointPage* page :
         {static_cast<DelayPointPage*>(&m_mainPage), static_cast<DelayPointPage*>(&m_flowPage)}) {
        page->SetGroupEdit(true);
        page->TransObjectArrayData(objects, pageDirection);
    }
    return 1;
}

bool DelayPointTestSheet::CanGroupEdit()
{
    return true;
}

} // namespace KivoraTest
