/*
 * Edits focal nodes through five tabbed pages, loading them from one node or a group and writing
 * them back. The link option is the state that ties the pages together: the parameters page keeps
 * it in m_mode, a click passes it to the links editor through the sheet, and the Links tab is
 * enabled only for e_specifyLinks. For a group, m_mode is -1 while the nodes differ, and
 * m_modeClicked records whether the user chose an option, so a save leaves the nodes' options
 * alone without a click. Window-dependent updates are skipped until the page has a window.
 */
#include "objects/CFocalNodePropertySheet.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "resources/tables/FocalNodeEditor.h"
#include "routing/AvailabilityPagesTransfer.h"
#include "routing/LinkOptionExchange.h"
#include "routing/NodeRoutingTransfer.h"

#include <typeinfo>

using namespace Resources::Control;

namespace {

constexpr int MaxNameLength = 255;

// The test is a range, so it relies on the three options being consecutive, with e_noChange lowest
// and e_specifyLinks highest. The -1 used for differing nodes has to fall outside it.
bool IsLinkOption(std::int32_t mode)
{
    return mode >= CLinkRoutingProperties::e_noChange && mode <= CLinkRoutingProperties::e_specifyLinks;
}

// Used where a wrong class must stop the work instead of being skipped: for the first node of a
// group load, and for the check ahead of a group save. Null also throws, since the cast then gives
// null.
Focal_Node& FocalNodeOf(CGenericObject* object)
{
    auto* node = dynamic_cast<Focal_Node*>(object);
    if (node == nullptr) throw std::bad_cast();
    return *node;
}

} // namespace

BEGIN_MESSAGE_MAP(Focal_Node_Dialog, CKivUIDataClonesPropertyPage)
ON_BN_CLICKED(IDC_FOCAL_NODE_NO_CHANGE, &Focal_Node_Dialog::OnDoNotChangeTarget)
ON_BN_CLICKED(IDC_FOCAL_NODE_FINAL_DESTINATION, &Focal_Node_Dialog::OnRevertToFinalDestination)
ON_BN_CLICKED(IDC_FOCAL_NODE_SPECIFY_LINKS, &Focal_Node_Dialog::OnSpecifyLinks)
ON_BN_CLICKED(IDC_FOCAL_NODE_LIMIT_FLOW, &Focal_Node_Dialog::OnLimitFlowRate)
END_MESSAGE_MAP()

Focal_Node_Dialog::Focal_Node_Dialog()
    : CKivUIDataClonesPropertyPage(Resources::Dialog::IDD_FOCAL_NODE_PARAMETERS),
      CFlowLimitingPageUI(IDC_FOCAL_NODE_LIMIT_FLOW, IDC_FOCAL_NODE_MAX_FLOW, IDC_FOCAL_NODE_FLOW_UNITS,
                          IDC_FOCAL_NODE_FLOW_GROUP)
{
    m_fields.Name(IDC_FOCAL_NODE_NAME, m_nameEdit);
}

int Focal_Node_Dialog::TransObjectData(Focal_Node* node, UIObjectTransferDirection direction)
{
    if (node == nullptr) return 0;
    const bool intoControls = direction == e_objectToControls;
    CFlowLimitingPageUI::TransObjectData(node, direction);
    m_fields.TransTypedObjectData(node, direction);
    if (intoControls) {
        m_mode = node->GetLinkPropertyMode(true);
        // A fresh load forgets earlier clicks, so the new node does not inherit a choice made for
        // the previous one.
        m_modeClicked = false;
        ShowLoaded();
    } else if (IsLinkOption(m_mode)) {
        // Without a valid option in m_mode, the node keeps the one it has.
        node->SetLinkPropertyMode(CLinkRoutingProperties{m_mode}, true);
    }
    return 1;
}

int Focal_Node_Dialog::TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
{
    if (objects == nullptr) return 0;
    const bool intoControls = direction == e_objectToControls;
    CFlowLimitingPageUI::TransObjectArrayData(objects, direction);
    if (intoControls) {
        // This has to precede ShowLoaded, whose data exchange asks GroupEdit whether a link option
        // is required.
        SetGroupEdit(true);
        // The fields, which hold just the name, take part in a group load only; the save path
        // below never calls them, so each node keeps its own name.
        m_fields.TransObjectsOfClass(objects, direction);
        m_modeClicked = false;
        if (objects->GetSize() > 0) {
            // The first node sets the value to compare with. For e_finalDestination,
            // e_specifyLinks, e_finalDestination, the second node turns m_mode to -1, and the
            // third differs from -1, so it stays -1. An empty group leaves m_mode as it was.
            m_mode = FocalNodeOf(objects->ElementAt(0)).GetLinkPropertyMode(true);
            for (CGenericObject* object : *objects)
                if (auto* node = dynamic_cast<Focal_Node*>(object))
                    if (node->GetLinkPropertyMode(true) != m_mode) m_mode = -1;
        }
        ShowLoaded();
        return 1;
    }
    // If nodes on e_finalDestination and e_specifyLinks are saved without a click, both keep their
    // option; after a click on e_specifyLinks, both receive it. The flow limit has been passed on
    // above in either case.
    if (!m_modeClicked || !IsLinkOption(m_mode)) return 1;
    for (CGenericObject* object : *objects)
        if (auto* node = dynamic_cast<Focal_Node*>(object))
            node->SetLinkPropertyMode(CLinkRoutingProperties{m_mode}, true);
    return 1;
}

void Focal_Node_Dialog::OnPropertyPageEnable()
{
    // The base call may enable controls, so the page's own rule has to run after it.
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    ApplyEnableRule();
}

BOOL Focal_Node_Dialog::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    m_nameEdit.LimitText(MaxNameLength);
    if (GroupEdit()) {
        m_nameEdit.EnableWindow(FALSE);
        UpdateData(FALSE);
    }
    UpdateLinksTab();
    ApplyEnableRule();
    return TRUE;
}

void Focal_Node_Dialog::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    m_fields.DoDataExchange(pDX);
    CFlowLimitingPageUI::DoDataExchange(pDX);
    // The exchange works on a temporary copy, and on a save anything outside the three options is
    // stored as -1. The option is required for one node only, because a group may have no button
    // selected while its nodes differ.
    CLinkRoutingProperties properties{m_mode};
    DDX_LinkOption(pDX, IDC_FOCAL_NODE_NO_CHANGE, properties, !GroupEdit(), "Focal Node");
    if (pDX->m_bSaveAndValidate) m_mode = IsLinkOption(properties.LinkPropertyMode) ? properties.LinkPropertyMode : -1;
}

void Focal_Node_Dialog::OnDoNotChangeTarget()
{
    ChooseMode(CLinkRoutingProperties::e_noChange);
}

void Focal_Node_Dialog::OnRevertToFinalDestination()
{
    ChooseMode(CLinkRoutingProperties::e_finalDestination);
}

void Focal_Node_Dialog::OnSpecifyLinks()
{
    ChooseMode(CLinkRoutingProperties::e_specifyLinks);
}

void Focal_Node_Dialog::OnLimitFlowRate()
{
    OnLimitClicked();
}

// m_mode is set first because UpdateLinksTab reads it through HasLinksEnabled. Choosing
// e_specifyLinks enables the Links tab, and the other two options disable it. In a host other than
// the focal-node sheet the cast gives null, and the choice is only recorded.
void Focal_Node_Dialog::ChooseMode(std::int32_t mode)
{
    m_mode = mode;
    m_modeClicked = true;
    if (auto* sheet = dynamic_cast<CFocalNodePropertySheet*>(GetSheet()))
        sheet->UpdateLinkRoutingProperties(CLinkRoutingProperties{mode});
    UpdateLinksTab();
}

void Focal_Node_Dialog::UpdateLinksTab()
{
    auto* sheet = dynamic_cast<CFocalNodePropertySheet*>(GetSheet());
    if (sheet == nullptr) return;
    sheet->UpdateTab(CFocalNodePropertySheet::e_linksTab, HasLinksEnabled());
}

void Focal_Node_Dialog::ShowLoaded()
{
    // In the data-clones editor the page exists before each node is loaded.
    if (GetSafeHwnd() == nullptr) return;
    UpdateData(FALSE);
    UpdateLinksTab();
    ApplyEnableRule();
}

void Focal_Node_Dialog::ApplyEnableRule()
{
    // A protected node keeps every control as the sheet disabled it.
    if (GetSafeHwnd() == nullptr || IsEditObjectImmutable()) return;
    CFlowLimitingPageUI::EnableControls(true);
    // Focal nodes always change the target: the option stays as the template has it, after the data-clones
    // editor's enable-all too.
    GetDlgItem(IDC_FOCAL_NODE_NO_CHANGE)->EnableWindow(FALSE);
}

IMPLEMENT_DYNCREATE(CFocalNodePropertySheet, CKivUIDataClonePropertySheet)

CFocalNodePropertySheet::CFocalNodePropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(nIDCaption, pParentWnd, iSelectPage),
      m_linksPage(Route_Type_Dialog::e_nodeLinks, nullptr, nullptr)
{
    AddPages();
}

CFocalNodePropertySheet::CFocalNodePropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CKivUIDataClonePropertySheet(pszCaption, pParentWnd, iSelectPage),
      m_linksPage(Route_Type_Dialog::e_nodeLinks, nullptr, nullptr)
{
    AddPages();
}

CFocalNodePropertySheet::CFocalNodePropertySheet() : m_linksPage(Route_Type_Dialog::e_nodeLinks, nullptr, nullptr)
{
    AddPages();
}

CFocalNodePropertySheet::~CFocalNodePropertySheet() = default;

// The order here fixes the tab numbers: UpdateTab addresses the links page as e_linksTab, which is
// 1, so it must remain the second page added. The pages are members of the sheet, which passes
// only their addresses.
void CFocalNodePropertySheet::AddPages()
{
    AddEnabledPage(&m_parametersPage, true);
    AddEnabledPage(&m_linksPage, true);
    AddEnabledPage(&m_availabilityPage, true);
    AddEnabledPage(&m_conditionPage, true);
    AddEnabledPage(&m_targetPage, true);
}

CPropertyPage* CFocalNodePropertySheet::GetPropertyPage(PageIndex index)
{
    switch (index) {
    case e_main:
        return &m_parametersPage;
    case e_conditions:
        return &m_conditionPage;
    case e_links:
        return &m_linksPage;
    case e_availability:
        return &m_availabilityPage;
    default:
        return nullptr;
    }
}

void CFocalNodePropertySheet::UpdateLinkRoutingProperties(const CLinkRoutingProperties& properties)
{
    m_linksPage.GetLinkControl().UpdateLinkRoutingProperties(properties);
}

int CFocalNodePropertySheet::TransObjectData(CGenericObject* object, int direction)
{
    auto* node = dynamic_cast<Focal_Node*>(object);
    // Null or another class changes nothing and still answers 1, whereas the group version answers
    // 0 for null.
    if (node == nullptr) return 1;
    const bool intoPages = direction == e_objectIntoPages;
    const UIObjectTransferDirection pageDirection = PageTransferDirection(direction);
    m_parametersPage.TransObjectData(node, pageDirection);
    Route_Type_Dialog& editor = m_linksPage.GetLinkControl();
    NodeRoutingTransfer::Exchange(editor, GetDocument(), node->GetLinking(true), node, nullptr, intoPages);
    AvailabilityPagesTransfer::Exchange(*this, m_availabilityPage, m_conditionPage, *node, direction);
    // The target page has no object transfer for a single node here; its one setting is copied by
    // hand in each direction.
    if (intoPages)
        m_targetPage.SetUseFocalPointNavigation(node->GetUseFocalPointNavigation());
    else
        node->SetUseFocalPointNavigation(m_targetPage.GetUseFocalPointNavigation());
    return 1;
}

int CFocalNodePropertySheet::TransObjectArrayData(CGenericObjectArray* objects, int direction)
{
    if (objects == nullptr) return 0;
    const bool intoPages = direction == e_objectIntoPages;
    // Checked first, so that a group holding another class is refused with every node as it was.
    if (!intoPages)
        for (CGenericObject* object : *objects)
            FocalNodeOf(object);
    // Here the target page goes through the same group transfer as the parameters page. The links
    // need m_groupTemplate, a member rather than a local, so that it outlasts this call.
    TransPagesArrayData(objects, direction, m_parametersPage, m_targetPage);
    AvailabilityPagesTransfer::ExchangeGroup(*this, m_availabilityPage, m_conditionPage, objects, direction);
    NodeRoutingTransfer::ExchangeGroup(m_linksPage.GetLinkControl(), GetDocument(), *objects, m_groupTemplate,
                                       intoPages);
    return 1;
}

BOOL CFocalNodePropertySheet::OnInitDialog()
{
    const BOOL result = CKivUIDataClonePropertySheet::OnInitDialog();
    // The availability page is asked directly, so the sheet keeps no second copy of whether a
    // condition is in use.
    EnablePage(e_conditions, m_availabilityPage.IsCLEnabled());
    return result;
}
