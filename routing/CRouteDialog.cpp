/*
 * Runs the dialog that adds or edits one link of a routing, in one of four layouts picked from the
 * routing's mode. The caller sets the routing, source, target and candidates before opening it,
 * since OnInitDialog reads them once. Each layout fills its own controls and hides the others;
 * buttons, drops and the Delete key then move objects between the available and the selected side.
 * On OK the exchange reads the result into the dialog's members, and nothing here writes to the
 * routing itself, so storing it is left to the caller.
 */
#include "routing/CRouteDialog.h"

#include "controls/ObjectTreeMoves.h"
#include "platform/kivora/CLinking.h"
#include "platform/kivora/CModelObject.h"
#include "platform/kivora/CWaitingZone.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Exit.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/quendra/GenericObjectMessages.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/LinkDialogs.h"
#include "resources/tables/ObjectPictures.h"

using namespace Resources::Control;

namespace {

// A registered message gets its number at run time, and ON_REGISTERED_MESSAGE stores the address
// of this variable, so it has to be a lasting object and not a constant expression.
const UINT g_deleteRequest = GenericObjectMessages::DeleteRequest();

// The controls of each method's group, as the layouts show and hide them together.
constexpr int kTypeControls[] = {IDC_LINK_TYPES_GROUP, IDC_LINK_AVAILABLE_TYPES_LABEL, IDC_LINK_SELECTED_TYPES_LABEL,
                                 IDC_LINK_AVAILABLE_TYPES, IDC_LINK_SELECTED_TYPES};
constexpr int kDestinationControls[] = {IDC_LINK_DESTINATIONS_GROUP, IDC_LINK_AVAILABLE_DESTINATIONS_LABEL,
                                        IDC_LINK_SELECTED_DESTINATIONS_LABEL, IDC_LINK_AVAILABLE_DESTINATIONS,
                                        IDC_LINK_SELECTED_DESTINATIONS};
constexpr int kMoveButtons[] = {IDC_LINK_SELECT, IDC_LINK_DESELECT, IDC_LINK_SELECT_ALL, IDC_LINK_DESELECT_ALL};
// The percentage group box and its label are left out because LayOutEntityChoice reuses them for
// its own text.
constexpr int kPercentageControls[] = {IDC_LINK_PERCENTAGE, IDC_LINK_LIMIT};

} // namespace

BEGIN_MESSAGE_MAP(CRouteDialog, CDialog)
ON_BN_CLICKED(IDC_LINK_SELECT, &CRouteDialog::OnMbSelect)
ON_BN_CLICKED(IDC_LINK_DESELECT, &CRouteDialog::OnMbDeselect)
ON_BN_CLICKED(IDC_LINK_SELECT_ALL, &CRouteDialog::OnMbSelectAll)
ON_BN_CLICKED(IDC_LINK_DESELECT_ALL, &CRouteDialog::OnMbDeselectAll)
ON_REGISTERED_MESSAGE(g_deleteRequest, &CRouteDialog::OnListDeleteRequest)
END_MESSAGE_MAP()

CRouteDialog::CRouteDialog(bool editing, CProjectDatabase* database, CWnd* pParent)
    : CDialog(Resources::Dialog::IDD_ROUTE_LINK, pParent), m_editing(editing), m_database(database)
{
    m_selectedDestinationTree.SetDatabase(database);
    m_availableDestinationTree.SetDatabase(database);
}

void CRouteDialog::SetRouteFrom(CLinking* routing, CModelObject* from)
{
    m_routing = routing;
    m_from = from;
    // The description is taken now, so a later change to the object does not show in the dialog. A
    // null object gives empty text.
    m_fromText = from != nullptr ? from->GetDescription() : CString();
}

void CRouteDialog::SetRouteTo(CModelObject* to)
{
    // The target is kept as well as its text, because LayOutPercentage looks up the existing link
    // by it.
    m_to = to;
    m_toText = to != nullptr ? to->GetDescription() : CString();
}

void CRouteDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LINK_SELECTED_TYPES, m_selectedTypeList);
    DDX_Control(pDX, IDC_LINK_AVAILABLE_TYPES, m_availableTypeList);
    DDX_Control(pDX, IDC_LINK_SELECTED_DESTINATIONS, m_selectedDestinationTree);
    DDX_Control(pDX, IDC_LINK_AVAILABLE_DESTINATIONS, m_availableDestinationTree);
    DDX_Control(pDX, IDC_LINK_PERCENTAGE, m_percentageEdit);
    DDX_Text(pDX, IDC_LINK_PERCENTAGE, m_percentage);
    // Must directly follow the DDX_Text of the same edit, as MFC returns the focus to the control
    // exchanged last when the check fails. The bounds are inclusive: 0 and 100 pass, 100.5 is
    // refused.
    DDV_MinMaxFloat(pDX, m_percentage, 0.0F, 100.0F);
    DDX_Control(pDX, IDC_LINK_PERCENTAGE_GROUP, m_percentageGroup);
    DDX_Control(pDX, IDC_LINK_PERCENTAGE_LABEL, m_percentageLabel);
    DDX_Control(pDX, IDC_LINK_TYPES_GROUP, m_typesGroup);
    DDX_Control(pDX, IDC_LINK_AVAILABLE_TYPES_LABEL, m_availableTypesLabel);
    DDX_Control(pDX, IDC_LINK_SELECTED_TYPES_LABEL, m_selectedTypesLabel);
    DDX_Control(pDX, IDC_LINK_DESTINATIONS_GROUP, m_destinationsGroup);
    DDX_Control(pDX, IDC_LINK_AVAILABLE_DESTINATIONS_LABEL, m_availableDestinationsLabel);
    DDX_Control(pDX, IDC_LINK_SELECTED_DESTINATIONS_LABEL, m_selectedDestinationsLabel);
    // The selection moves by the buttons, by drag and drop and by the Delete key, so it is read as a whole; the
    // windows are gone once the dialog ends.
    if (pDX->m_bSaveAndValidate) {
        // For other methods the type list was never filled, so reading it would replace
        // m_selectedTypes with an empty list.
        if (m_routeMethod == CLinking::e_linkEntityType) m_selectedTypes = m_selectedTypeList.GetListedObjects();
        // Cleared for every method, so that no destinations from an earlier exchange are left
        // over.
        m_chosenDestinations.RemoveAll();
        if (m_routeMethod == CLinking::e_linkFinalDestination)
            m_selectedDestinationTree.GetChosenObjects(m_chosenDestinations);
    }
}

BOOL CRouteDialog::OnInitDialog()
{
    // Runs the first exchange, which attaches the control members the layouts below work on.
    CDialog::OnInitDialog();
    SetWindowText(m_editing ? "Edit Link" : "Add Link");
    SetDlgItemText(IDC_LINK_FROM, m_fromText);
    SetDlgItemText(IDC_LINK_TO, m_toText);
    // Without a routing the mode is e_linkNone and no layout runs, so the template's controls stay
    // as they are.
    m_routeMethod = m_routing != nullptr ? m_routing->GetRouteMode() : CLinking::e_linkNone;
    switch (m_routeMethod) {
    case CLinking::e_linkPercentage:
        LayOutPercentage();
        break;
    case CLinking::e_linkEntityType:
        LayOutEntityTypes();
        break;
    case CLinking::e_linkEntityChoice:
        LayOutEntityChoice();
        break;
    case CLinking::e_linkFinalDestination:
        LayOutFinalDestinations();
        break;
    default:
        break;
    }
    return TRUE;
}

void CRouteDialog::Hide(std::span<const int> ids)
{
    for (const int id : ids) {
        CWnd* control = GetDlgItem(id);
        // Disabled as well as hidden, because a hidden button that stays enabled still answers its
        // keyboard mnemonic. Every id passed in must exist in the template.
        control->EnableWindow(FALSE);
        control->ShowWindow(SW_HIDE);
    }
}

void CRouteDialog::LayOutPercentage()
{
    // The link's own share, when the routing has one to the target.
    if (m_routing != nullptr && m_to != nullptr) {
        // A new link is not found and gives a negative index, which leaves m_percentage at the
        // value it already had.
        const INT_PTR index = m_routing->GetLinks().FindLinkTo(m_to);
        if (index >= 0) m_percentage = m_routing->GetLinks().GetAt(index).GetPercentage();
    }
    // Shows the percentage just set; the base OnInitDialog had already run its exchange with the
    // old one.
    UpdateData(FALSE);
    m_percentageEdit.EnableWindow(TRUE);
    CString limit;
    // With m_usedPercentage at 60 the text offers 40.000 %. It only informs; the exchange's own
    // range stays 0 to 100.
    limit.Format("Maximum available for this link: %.3f %%", 100.0 - static_cast<double>(m_usedPercentage));
    SetDlgItemText(IDC_LINK_LIMIT, limit);
    for (const auto& group : {std::span<const int>(kTypeControls), std::span<const int>(kDestinationControls),
                              std::span<const int>(kMoveButtons)})
        Hide(group);
}

void CRouteDialog::LayOutEntityTypes()
{
    // This method uses no share, but the exchange still checks the edit on OK, so it gets a value
    // within range.
    m_percentage = 0.0F;
    UpdateData(FALSE);
    m_percentageEdit.EnableWindow(FALSE);
    GetDlgItem(IDC_LINK_LIMIT)->ShowWindow(SW_HIDE);
    for (CGenericObjectListCtrl* list : {&m_availableTypeList, &m_selectedTypeList}) {
        list->Initialise(Resources::Images::IDB_LIST_PICTURES);
        list->AddDropClass(&Entity_Type::classEntity_Type);
    }
    // Delete in the selected list sends a request that OnListDeleteRequest answers by putting the
    // types back in the available one. The available list has nowhere to send its objects.
    m_selectedTypeList.AllowDelete(true);
    m_availableTypeList.AllowDelete(false);
    for (CGenericObject* type : m_selectedTypes)
        m_selectedTypeList.AddObject(type);
    // A type shows on one side only: with A, B, C available and B selected, the available list
    // shows A and C.
    for (CGenericObject* type : m_availableTypes)
        if (m_selectedTypes.Find(type) < 0) m_availableTypeList.AddObject(type);
    for (const int id : kMoveButtons)
        GetDlgItem(id)->EnableWindow(TRUE);
    Hide(kDestinationControls);
}

void CRouteDialog::LayOutEntityChoice()
{
    m_percentage = 0.0F;
    UpdateData(FALSE);
    for (const auto& group : {std::span<const int>(kTypeControls), std::span<const int>(kDestinationControls),
                              std::span<const int>(kMoveButtons), std::span<const int>(kPercentageControls)})
        Hide(group);
    m_percentageGroup.SetWindowText("Link by Entity Choice");
    CString decision;
    // The routing is not null here, because this layout runs only for a mode read from it.
    decision.Format("Entity Choice decision method is %s.", m_routing->m_entityChoiceMethod == CLinking::FewestOccupants
                                                                ? "'fewest occupants'"
                                                                : "'shortest distance'");
    m_percentageLabel.SetWindowText(decision);
    // The label grows to its text, which is longer than "Percentage".
    CRect place;
    // The rectangle comes in screen coordinates, while SetWindowPos on a child expects those of
    // the parent's client area.
    m_percentageLabel.GetWindowRect(&place);
    ScreenToClient(&place);
    CDC* dc = m_percentageLabel.GetDC();
    const CSize extent = dc->GetTextExtent(decision);
    m_percentageLabel.ReleaseDC(dc);
    // SWP_NOZORDER makes the null first argument ignored, so the stacking order stays.
    m_percentageLabel.SetWindowPos(nullptr, place.left, place.top, extent.cx, extent.cy, SWP_NOZORDER);
}

void CRouteDialog::LayOutFinalDestinations()
{
    m_percentage = 0.0F;
    UpdateData(FALSE);
    m_percentageEdit.EnableWindow(FALSE);
    GetDlgItem(IDC_LINK_LIMIT)->ShowWindow(SW_HIDE);
    ObjectTreeMoves trees(m_availableDestinationTree, m_selectedDestinationTree);
    trees.Prepare(m_database);
    for (CGenericObjectTreeCtrlByType* tree : {&m_availableDestinationTree, &m_selectedDestinationTree}) {
        tree->AddDropClass(&Exit::classExit);
        tree->AddDropClass(&CWaitingZone::classCWaitingZone);
    }
    trees.Fill(m_availableDestinationObjects, m_selectedDestinationObjects);
    m_availableTypeList.EnableWindow(FALSE);
    m_selectedTypeList.EnableWindow(FALSE);
    for (const int id : kMoveButtons)
        GetDlgItem(id)->EnableWindow(TRUE);
    Hide(kTypeControls);
}

void CRouteDialog::MoveItems(CGenericObjectListCtrl& from, CGenericObjectListCtrl& to, bool all)
{
    // Taken as a copy before the loop, because each step removes from the list it came from.
    const CGenericObjectArray moved = all ? from.GetListedObjects() : from.GetSelectedObjects();
    for (CGenericObject* object : moved) {
        to.AddObject(object);
        from.RemoveObject(object);
    }
}

void CRouteDialog::OnMbSelect()
{
    // Only the type and destination layouts show lists; for other methods a click does nothing.
    if (m_routeMethod == CLinking::e_linkEntityType)
        MoveItems(m_availableTypeList, m_selectedTypeList, false);
    else if (m_routeMethod == CLinking::e_linkFinalDestination)
        ObjectTreeMoves(m_availableDestinationTree, m_selectedDestinationTree).AddSelected();
}

void CRouteDialog::OnMbDeselect()
{
    if (m_routeMethod == CLinking::e_linkEntityType)
        MoveItems(m_selectedTypeList, m_availableTypeList, false);
    else if (m_routeMethod == CLinking::e_linkFinalDestination)
        ObjectTreeMoves(m_availableDestinationTree, m_selectedDestinationTree).RemoveSelected(nullptr);
}

void CRouteDialog::OnMbSelectAll()
{
    if (m_routeMethod == CLinking::e_linkEntityType)
        MoveItems(m_availableTypeList, m_selectedTypeList, true);
    else if (m_routeMethod == CLinking::e_linkFinalDestination)
        ObjectTreeMoves(m_availableDestinationTree, m_selectedDestinationTree).AddAll();
}

void CRouteDialog::OnMbDeselectAll()
{
    if (m_routeMethod == CLinking::e_linkEntityType)
        MoveItems(m_selectedTypeList, m_availableTypeList, true);
    else if (m_routeMethod == CLinking::e_linkFinalDestination)
        ObjectTreeMoves(m_availableDestinationTree, m_selectedDestinationTree).RemoveAll(nullptr);
}

LRESULT CRouteDialog::OnListDeleteRequest(WPARAM wParam, LPARAM lParam)
{
    // The sender removes the objects itself once the request is granted.
    const HWND sender = reinterpret_cast<HWND>(wParam);
    auto* objects = reinterpret_cast<CGenericObjectArray*>(lParam);
    if (objects == nullptr) return 0;
    if (sender == m_selectedTypeList.GetSafeHwnd()) {
        for (CGenericObject* object : *objects)
            m_availableTypeList.AddObject(object);
        return 1;
    }
    if (sender == m_selectedDestinationTree.GetSafeHwnd()) {
        m_availableDestinationTree.AddObjects(objects);
        return 1;
    }
    // A request from any other sender is refused, as there is no list here for its objects to go
    // back to.
    return 0;
}
