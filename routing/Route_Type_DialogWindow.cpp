// The routing editor's window: its creation inside a host, the exchange with its controls per usage, its
// initialisation, the method and decision radios and the keys a host's dialog would otherwise take.

#include "routing/Route_Type_Dialog.h"

#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/mfc/WinControls.h"
#include "platform/mfc/WindowMessageMap.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/ObjectPictures.h"
#include "resources/tables/RoutingEditor.h"

using namespace Resources::Control;

// Clicks, double clicks and edit changes are routed to member functions that keep three things in
// step: the radio members, the working routing and the flags recording what the user touched. The
// method radios pass through ChooseMethod, which writes the routing mode and then refreshes what
// is enabled and shown. Embed, directly or through EmbedOver, creates the window; OnInitDialog
// then builds the graph, runs the first exchange and prepares the lists that the exchange has
// bound. DoDataExchange picks the controls to bind by m_usageMode, so the usage must be set before
// creation.
BEGIN_MESSAGE_MAP(Route_Type_Dialog, CDialog)
ON_BN_CLICKED(IDC_ROUTE_PERCENTAGE, &Route_Type_Dialog::OnRoutePercentage)
ON_BN_CLICKED(IDC_ROUTE_TYPE, &Route_Type_Dialog::OnRouteType)
ON_BN_CLICKED(IDC_ROUTE_CHOICE, &Route_Type_Dialog::OnRouteChoice)
ON_BN_CLICKED(IDC_ROUTE_FINAL_DESTINATION, &Route_Type_Dialog::OnRouteFinalDestination)
ON_BN_CLICKED(IDC_ROUTE_SHORTEST_DISTANCE, &Route_Type_Dialog::OnBnClickedMethodShortestDistance)
ON_BN_CLICKED(IDC_ROUTE_FEWEST_OCCUPANTS, &Route_Type_Dialog::OnBnClickedMethodFewestOccupants)
ON_BN_CLICKED(IDC_ROUTE_USE_TARGET_AVAILABILITY, &Route_Type_Dialog::OnBnClickedUseTargetAvailability)
ON_NOTIFY(NM_DBLCLK, IDC_ROUTE_ENTITY_LIST, &Route_Type_Dialog::OnNMDblclkEntityList)
ON_NOTIFY(NM_DBLCLK, IDC_ROUTE_FINAL_DESTINATION_LIST, &Route_Type_Dialog::OnNMDblclkFinalDestinationList)
ON_BN_CLICKED(IDC_ROUTE_UNIFORM, &Route_Type_Dialog::OnBnClickedUniformPercentage)
ON_BN_CLICKED(IDC_ROUTE_ADD_LINK, &Route_Type_Dialog::OnBnClickedAddLinkButton)
ON_BN_CLICKED(IDC_ROUTE_DELETE_LINK, &Route_Type_Dialog::OnBnClickedDeleteLinkButton)
ON_BN_CLICKED(IDC_ROUTE_COPY_FROM, &Route_Type_Dialog::OnCopyExistingRouting)
ON_BN_CLICKED(IDC_ROUTE_COPY_TO, &Route_Type_Dialog::OnBnClickedCopyLinksTo)
ON_EN_CHANGE(IDC_ROUTE_LEADERS, &Route_Type_Dialog::OnEnChangeLeaders)
ON_EN_CHANGE(IDC_ROUTE_FOLLOWERS, &Route_Type_Dialog::OnEnChangeFollowers)
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {

constexpr int TargetColumnWidth = 405;

// Both row lists share this layout, so only the middle heading is passed in. The list must already
// be bound to its control, because columns are inserted at once.
void PrepareRowList(CGenericObjectReportCtrl& list, const char* objectHeading)
{
    list.PrepareControl(0);
    list.Initialise(Resources::Images::IDB_LIST_PICTURES);
    // The zero width keeps this column out of sight, leaving 220 + 192 = 412 pixels of visible
    // columns.
    list.InsertColumn(0, "Link Type", LVCFMT_LEFT, 0);
    list.InsertColumn(1, objectHeading, LVCFMT_LEFT, 220);
    list.InsertColumn(2, "Linked To", LVCFMT_LEFT, 192);
}

} // namespace

// The template number is taken from m_nIDHelp, where MFC's dialog constructor stores it. A null
// parent or a failed Create returns false before anything is moved or shown.
bool Route_Type_Dialog::Embed(CWnd* parent, const CRect& rect)
{
    if (parent == nullptr || !Create(m_nIDHelp, parent)) return false;
    // SWP_NOZORDER makes the null insert-after window irrelevant; SWP_FRAMECHANGED has the frame
    // recalculated even if the size stays the same.
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_FRAMECHANGED);
    ShowWindow(SW_SHOW);
    return true;
}

// GetWindowRect answers in screen coordinates while a child is placed in its parent's client
// coordinates, hence the conversion before Embed gets the rectangle.
bool Route_Type_Dialog::EmbedOver(CWnd* parent, CWnd& placeholder)
{
    if (parent == nullptr) return false;
    CRect place;
    placeholder.GetWindowRect(&place);
    parent->ScreenToClient(&place);
    placeholder.ShowWindow(SW_HIDE);
    return Embed(parent, place);
}

void Route_Type_Dialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    const bool fromControls = pDX->m_bSaveAndValidate != FALSE;
    // The edits' change notifications while values are shown are nobody's edit.
    const bool wasShowing = m_showingValues;
    m_showingValues = !fromControls;
    // A failed conversion or range check leaves the exchange by an exception in MFC, so the flag
    // is put back by a destructor. It returns to its earlier value, not to false, so an exchange
    // nested in another leaves the outer one's state intact.
    struct Restore
    {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{m_showingValues, wasShowing};
    if (m_usageMode == e_nodeLinks) {
        // DDX_Radio exchanges the zero-based position of the checked button within the group that
        // starts at this control, with -1 for none checked.
        DDX_Radio(pDX, IDC_ROUTE_PERCENTAGE, m_methodIndex);
        DDX_Control(pDX, IDC_ROUTE_ENTITY_LIST, m_entityTypeList);
        DDX_Radio(pDX, IDC_ROUTE_SHORTEST_DISTANCE, m_decisionRadio);
        DDX_Control(pDX, IDC_ROUTE_FINAL_DESTINATION_LIST, m_finalDestinationList);
    } else {
        // The two-method template's second radio is entity choice. A method it cannot show checks neither, and
        // stays the routing's until the user picks one of the two.
        int shown = m_methodIndex == MethodEntityChoice ? 1 : m_methodIndex == MethodPercentage ? 0 : -1;
        DDX_Radio(pDX, IDC_ROUTE_PERCENTAGE, shown);
        // Reading with neither radio checked leaves shown at -1 and m_methodIndex as it was;
        // checking the second gives 1 and so MethodEntityChoice.
        if (fromControls && shown >= 0) m_methodIndex = shown == 1 ? MethodEntityChoice : MethodPercentage;
        // Entity choice here always goes to the shortest distance, as its radio says.
        m_decisionRadio = DecisionShortestDistance;
    }
    DDX_Control(pDX, IDC_ROUTE_TARGET_LIST, m_targetList);
    DDX_Text(pDX, IDC_ROUTE_LEADERS, m_percentLeaders);
    // The range check has to follow its own DDX_Text directly, since MFC reports a failure on the
    // control exchanged last.
    DDV_MinMaxInt(pDX, m_percentLeaders, 0, 100);
    DDX_Text(pDX, IDC_ROUTE_FOLLOWERS, m_percentFollowers);
    DDV_MinMaxInt(pDX, m_percentFollowers, 0, 100);
    // Nodes that disagree keep their own setting: the box is neither shown as one value nor read.
    if (!m_useTargetAvailabilityDiffers && GetDlgItem(IDC_ROUTE_USE_TARGET_AVAILABILITY) != nullptr)
        DDX_Check(pDX, IDC_ROUTE_USE_TARGET_AVAILABILITY, m_useTargetAvailability);
}

// The graph's place comes from a placeholder control in the template. The graph is created before
// the base call, so it already exists when the first exchange fills the controls.
BOOL Route_Type_Dialog::OnInitDialog()
{
    CRect place;
    GetDlgItem(IDC_ROUTE_GRAPH_PLACE)->GetWindowRect(&place);
    ScreenToClient(&place);
    m_percentageGraph.CreateEx(WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME, nullptr, "PercentageGraph",
                               WS_CHILD | WS_VISIBLE, place, this, PercentageGraphId);
    m_percentageGraph.m_targetTotal = 100;
    m_percentageGraph.SetBarRange(0, 100);

    // The base call runs the exchange that attaches the list members to their controls; preparing
    // the lists any earlier would act on members without a window.
    CDialog::OnInitDialog();

    // A template may lack this box, and the group around it is looked up only when the box is
    // found.
    if (CWnd* use = GetDlgItem(IDC_ROUTE_USE_TARGET_AVAILABILITY)) {
        use->EnableWindow(!m_useTargetAvailabilityDiffers);
        GetDlgItem(IDC_ROUTE_AVAILABILITY_GROUP)->EnableWindow(!m_useTargetAvailabilityDiffers);
    }
    if (m_usageMode == e_nodeLinks) {
        PrepareRowList(m_entityTypeList, "Entity Type");
        PrepareRowList(m_finalDestinationList, "Final Destination");
    }
    m_targetList.Initialise(Resources::Images::IDB_LIST_PICTURES);
    m_targetList.SetColumnWidth(0, TargetColumnWidth);
    LVCOLUMN heading{};
    // Only the text is marked as valid, so SetColumn leaves the width set above alone. The string
    // must live until that call, because the structure merely points into its buffer.
    heading.mask = LVCF_TEXT;
    CString linkedTo("Linked To");
    heading.pszText = linkedTo.GetBuffer();
    m_targetList.SetColumn(0, &heading);
    FillTargetList();

    // The display rules give radio 1401 its caption, as they do after every load.
    DoEnableDisable();
    UpdateInterface();
    return TRUE;
}

// The base version is not called, as it would end this embedded dialog. Enter is passed to the
// parent as its own IDOK command instead, except in the final destination usage, where it does
// nothing.
void Route_Type_Dialog::OnOK()
{
    if (m_usageMode == e_finalDestinationDialog) return;
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_COMMAND, IDOK, 0);
}

// Left empty so that Escape does not reach the base version, which would hide the embedded window
// while its host stays open.
void Route_Type_Dialog::OnCancel() {}

void Route_Type_Dialog::OnBnClickedOK()
{
    // SendMessage returns only after the graph has handled the message, so an in-place edit is
    // dealt with before UpdateData reads the controls.
    if (m_percentageGraph.m_inPlaceEdit != nullptr)
        m_percentageGraph.SendMessage(m_percentageGraph.m_editCloseMessage, 0x10000, 0);
    if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
}

// The graph's percentages are taken over before the graph is initialised again; the other way
// round, changes made in it would be lost.
void Route_Type_Dialog::RefreshControl()
{
    UpdateLinkPercentagesFromGraph();
    InitialiseGraphAndEntityLinks();
    if (m_percentageGraph.GetSafeHwnd() != nullptr) m_percentageGraph.Invalidate();
    UpdateInterface();
}

// This does not set m_routingChanged; the radio handlers do that themselves, so a call from
// elsewhere would not count as a user's change.
void Route_Type_Dialog::ChooseMethod(std::int32_t index)
{
    m_methodIndex = index;
    m_workingRouting.SetRouteMode(GetRoutingMode());
    DoEnableDisable();
    UpdateInterface();
}

void Route_Type_Dialog::OnRoutePercentage()
{
    ChooseMethod(MethodPercentage);
    m_routingChanged = true;
}

void Route_Type_Dialog::OnRouteType()
{
    ChooseMethod(MethodEntityType);
    m_routingChanged = true;
}

void Route_Type_Dialog::OnRouteChoice()
{
    if (m_usageMode != e_nodeLinks) {
        // The radio reads "shortest distance": the decision shown and the one written agree.
        m_entityChoiceMethodChanged = true;
        m_decisionRadio = DecisionShortestDistance;
        m_workingRouting.m_entityChoiceMethod = CLinking::ShortestDistance;
    }
    ChooseMethod(MethodEntityChoice);
    // Choosing entity choice also rebuilds the graph and links, so the values now in the graph are
    // collected first, as in RefreshControl.
    UpdateLinkPercentagesFromGraph();
    InitialiseGraphAndEntityLinks();
    m_routingChanged = true;
}

void Route_Type_Dialog::OnRouteFinalDestination()
{
    ChooseMethod(MethodFinalDestination);
    m_routingChanged = true;
}

void Route_Type_Dialog::OnLButtonUp(UINT, CPoint)
{
    // The graph passes its button release on, so the warning follows a dragged bar.
    UpdateInterface();
}

// Only the change is noted here; the chosen value reaches m_decisionRadio with the next exchange
// that reads the controls.
void Route_Type_Dialog::OnBnClickedMethodShortestDistance()
{
    m_entityChoiceMethodChanged = true;
}

void Route_Type_Dialog::OnBnClickedMethodFewestOccupants()
{
    m_entityChoiceMethodChanged = true;
}

void Route_Type_Dialog::OnBnClickedUseTargetAvailability()
{
    m_useTargetAvailabilityChanged = true;
}

// Returns quietly before the control is bound. Old rows are removed first, so the function can be
// called again without doubling them.
void Route_Type_Dialog::FillTargetList()
{
    if (m_targetList.GetSafeHwnd() == nullptr) return;
    m_targetList.DeleteAllItems();
    for (CGenericObject* target : m_targetRows)
        m_targetList.AddObject(target);
    m_targetList.SetColumnWidth(0, TargetColumnWidth);
}
