/*
 * Builds a small property sheet for editing Delay_Point objects, with its dialog templates defined
 * in code and registered during static initialisation. The main and flow pages bind controls to
 * the object's members in a field table, and their object transfers and dialog exchanges all run
 * through that table. The links page has no such table: it hosts a child dialog, counts saving
 * exchanges and reports a hold flag. The sheet orders the tabs and logs each transfer before
 * passing it on.
 */
#include "tests/support/DelayPointTestSheet.h"

#include "platform/kivora/Delay_Point.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/WinControls.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace KivoraTest {

using namespace DelayPointTest;

namespace {

using Resources::DialogControl;
using Resources::DialogTemplate;

// DS_CONTROL makes the dialog work as a child of another one, so that Tab moves through its
// controls along with the parent's.
constexpr DWORD PageStyle = WS_CHILD | DS_CONTROL | DS_SETFONT;
constexpr DWORD Label = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD Field = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD Check = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
// Besides on and off this box can show an indeterminate state, which RefreshEnableDisableState
// treats like on.
constexpr DWORD ThreeStateCheck = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTO3STATE;
// WS_GROUP starts the radio group and the tab stop lets the keyboard enter it; later buttons have
// neither and are reached with the arrow keys.
constexpr DWORD FirstRadio = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON;
constexpr DWORD Radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD DropList = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST;

// Order matters: a label's mnemonic moves the focus to the control after it, and the radio buttons
// must be adjacent. WS_GROUP on the decision label ends their group.
constexpr DialogControl kMainControls[] = {
    {-1, "Static", "&Name:", Label, 0, {7, 9, 70, 8}},
    {IDC_NAME, "Edit", "", Field, WS_EX_CLIENTEDGE, {80, 7, 120, 14}},
    {-1, "Static", "&Capacity:", Label, 0, {7, 27, 70, 8}},
    {IDC_CAPACITY, "Edit", "", Field, WS_EX_CLIENTEDGE, {80, 25, 60, 14}},
    {-1, "Static", "Maximum &time (s):", Label, 0, {7, 45, 70, 8}},
    {IDC_MAX_TIME, "Edit", "", Field, WS_EX_CLIENTEDGE, {80, 43, 60, 14}},
    {-1, "Static", "&Boltzmann ratio:", Label, 0, {7, 63, 70, 8}},
    {IDC_BOLTZMANN_RATIO, "Edit", "", Field, WS_EX_CLIENTEDGE, {80, 61, 60, 14}},
    {IDC_DISPERSION_LINEAR, "Button", "&Linear", FirstRadio, 0, {7, 79, 60, 10}},
    {IDC_DISPERSION_BOLTZMANN, "Button", "B&oltzmann", Radio, 0, {80, 79, 60, 10}},
    {-1, "Static", "&Decision:", Label | WS_GROUP, 0, {7, 95, 70, 8}},
    {IDC_DECISION, "ComboBox", "", DropList, 0, {80, 93, 120, 60}},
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

// The routing dialog alone is created visible. Its rectangle fits the links page's group box: 12
// to 192 across lies within 7 to 213, and 34 to 54 down within 22 to 62.
constexpr DialogTemplate kDialogs[] = {
    {MainTemplate, "Main", PageStyle, 0, {0, 0, 220, 112}, {8, "MS Shell Dlg"}, kMainControls},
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

// Both are initialised in the order of definition, so the table is complete when the registrar
// receives it.
const Resources::ResourceTable kTable{"delay point test sheet", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

} // namespace

IMPLEMENT_DYNAMIC(DelayPointPage, CKivUIDataClonesPropertyPage)

DelayPointPage::DelayPointPage(UINT nIDTemplate) : CKivUIDataClonesPropertyPage(nIDTemplate) {}

int DelayPointPage::TransObjectData(CGenericObject* object, int direction)
{
    return m_fields.TransObjectData(object, direction);
}

int DelayPointPage::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    return m_fields.TransObjectArrayData(objects, direction);
}

void DelayPointPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    m_fields.DoDataExchange(pDX);
}

IMPLEMENT_DYNAMIC(DelayPointMainPage, DelayPointPage)

DelayPointMainPage::DelayPointMainPage()
    : DelayPointPage(MainTemplate), m_capacityEdit(false, false, -1, false), m_maxTimeEdit(false, true, -1, false),
      m_boltzmannRatioEdit(false, true, -1, false)
{
    // The bindings are made in the constructor's body, when the edits and the combo box already
    // exist. The pairs in braces are the bounds given for each number, such as 0 to 86400 seconds,
    // a whole day. The radio entry names just the first button of its group.
    m_fields.Name(IDC_NAME, m_nameEdit)
        .Number(IDC_CAPACITY, m_capacityEdit, &Delay_Point::m_capacity, {MinCapacity, MaxCapacity})
        .Number(IDC_MAX_TIME, m_maxTimeEdit, &Delay_Point::m_maxTime, {0, 86400})
        .Number(IDC_BOLTZMANN_RATIO, m_boltzmannRatioEdit, &Delay_Point::m_boltzmannRatio, {0, 1})
        .Radio(IDC_DISPERSION_LINEAR, &Delay_Point::m_dispersion)
        .ComboIndex(IDC_DECISION, m_decisionCombo, &Delay_Point::m_decision);
}

void DelayPointMainPage::DoDataExchange(CDataExchange* pDX)
{
    // The combo box must be attached to its window before it can be counted or filled. Exchanges
    // run repeatedly, so the count check keeps the decisions from being added twice.
    DDX_Control(pDX, IDC_DECISION, m_decisionCombo);
    // Listed before the table selects the point's decision.
    if (m_decisionCombo.GetCount() == 0)
        for (const char* decision : Decisions)
            m_decisionCombo.AddString(decision);
    DelayPointPage::DoDataExchange(pDX);
}

BEGIN_MESSAGE_MAP(DelayPointFlowPage, DelayPointPage)
ON_BN_CLICKED(IDC_LIMIT_FLOW, &DelayPointFlowPage::OnLimitFlowClicked)
END_MESSAGE_MAP()

IMPLEMENT_DYNAMIC(DelayPointFlowPage, DelayPointPage)

DelayPointFlowPage::DelayPointFlowPage() : DelayPointPage(FlowTemplate), m_maxFlowEdit(false, true, 2, false)
{
    // Both fields go through the point's getters and setters instead of its members, so the flow
    // is edited per minute however the point stores it.
    m_fields.Check(IDC_LIMIT_FLOW, Accessors(&Delay_Point::IsFlowRateLimited, &Delay_Point::LimitFlowRate))
        .Number(IDC_MAX_FLOW, m_maxFlowEdit,
                Accessors(&Delay_Point::GetMaxFlowPerMinute, &Delay_Point::SetMaxFlowPerMinute), {0, 10000});
}

void DelayPointFlowPage::RefreshEnableDisableState()
{
    // The edit has no window until it is attached, so an early call does nothing. Just a cleared
    // box disables the field; an indeterminate one leaves it editable.
    if (m_maxFlowEdit.GetSafeHwnd() != nullptr)
        m_maxFlowEdit.EnableWindow(m_fields.State(IDC_LIMIT_FLOW) != CTriBool::e_false);
}

void DelayPointFlowPage::OnLimitFlowClicked()
{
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
    // The page's own window exists by now, as the child dialog needs it for its parent.
    m_routing.Create(RoutingTemplate, this);
    return result;
}

void DelayPointLinksPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    // Counted after the base exchange, so one that throws on failed validation is left out, as are
    // exchanges that load the controls.
    if (pDX->m_bSaveAndValidate) ++m_savingExchanges;
}

void DelayPointLinksPage::OnHoldClicked()
{
    // Kept in a member so that HoldDialog can answer without asking the window.
    m_hold = IsDlgButtonChecked(IDC_HOLD) == BST_CHECKED;
}

IMPLEMENT_DYNAMIC(DelayPointTestSheet, CKivUIDataClonePropertySheet)

DelayPointTestSheet::DelayPointTestSheet(LinksTab links, bool withApply) : CKivUIDataClonePropertySheet(Caption)
{
    // The flag suppresses the Apply button and has to be cleared before the sheet is created;
    // otherwise the base class's setting stands.
    if (withApply) m_psh.dwFlags &= ~PSH_NOAPPLYNOW;
    // Pages appear as tabs in the order they are added. A value other than First or Last leaves
    // the links page out.
    if (links == LinksTab::First) AddPage(&m_linksPage);
    AddPage(&m_mainPage);
    AddPage(&m_flowPage);
    if (links == LinksTab::Last) AddPage(&m_linksPage);
}

CPropertyPage* DelayPointTestSheet::GetPropertyPage(PageIndex index)
{
    // Pages are found by role, not by tab position, so the result is the same wherever the links
    // tab stands. The links page is returned even when it was not added; an unlisted index gives
    // null.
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
    // Logged before the transfer runs, so a failing one is recorded too; direction 1 gives
    // "TransObjectData(1)".
    m_transfers.push_back("TransObjectData(" + std::to_string(direction) + ")");
    return CKivUIDataClonePropertySheet::TransObjectData(object, direction);
}

int DelayPointTestSheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    m_transfers.push_back("TransObjectArrayData(" + std::to_string(direction) + ")");
    // The links page is not passed along, as it binds no fields of the objects.
    return TransPagesArrayData(objects, direction, m_mainPage, m_flowPage);
}

bool DelayPointTestSheet::CanGroupEdit()
{
    // Group editing is allowed whatever the selection.
    return true;
}

} // namespace KivoraTest
