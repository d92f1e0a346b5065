// The routing editor's commands: adding, editing and deleting links, the uniform split, the leaders and followers
// edits, copying another node's routing in, and copying the links to other nodes, which waits for the host's write.

#include "routing/Route_Type_Dialog.h"

#include "controls/CSelectObjectTreeDlg.h"
#include "framework/CKivUIDataFactory.h"
#include "geometry/StepAndAngleFunctions.h"
#include "objects/CEntityTypeProvider.h"
#include "platform/kivora/CEntityTypeLink.h"
#include "platform/kivora/CFinalDestinationLink.h"
#include "platform/kivora/CLinkInfo.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CNewStairUpperLevel.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CProxyObjectBase.h"
#include "platform/kivora/CSourceNode.h"
#include "platform/kivora/CStairProxyBase.h"
#include "platform/kivora/CSupplyType.h"
#include "platform/kivora/Direction_Modifier.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/ILinkSource.h"
#include "platform/kivora/Object_List_Dialog.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/win/WinListView.h"
#include "platform/win/WinMessageBox.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/RoutingEditor.h"
#include "routing/CCopyLinksToErrorDlg.h"
#include "routing/CRouteDialog.h"

#include <charconv>
#include <memory>
#include <string_view>

using namespace Resources::Control;

namespace {

using Vantel::UI::Kivora::ILinkSource;

// Bars of the uniform split are shown to four places.
constexpr double UniformStep = 0.0001;

// Takes ownership of the array handed in, which is deleted on return, and gives back a flattened
// copy by value. The pointer is dereferenced at once, so it must not be null.
CGenericObjectArray Flattened(CGenericObjectArray* created)
{
    const std::unique_ptr<CGenericObjectArray> owned(created);
    CGenericObjectArray listing = *owned;
    listing.Flatten();
    return listing;
}

// A stair's end, or a stair's upper level, stands for the stair.
CNewStairObject* StairBehind(CModelObject* object)
{
    // The proxy test comes first because the cast below is static and relies on it. A plain node,
    // or null, gives null.
    if (object == nullptr || !object->IsProxy()) return nullptr;
    CModelObject* representee = static_cast<CProxyObjectBase*>(object)->GetProxyRepresentee();
    // An upper level is swapped for its lower-level object, so both levels lead to the same stair.
    // A proxy for anything other than a stair falls through to the last cast, which gives null.
    if (auto* upper = dynamic_cast<CNewStairUpperLevel*>(representee)) representee = upper->GetLowerLevelObject();
    return dynamic_cast<CNewStairObject*>(representee);
}

// The user's choice of a two-way stair's end, among the ends listed; null when the chooser is cancelled or nothing
// is selected.
CGenericObject* ChooseEnd(CGenericObject* first, CGenericObject* second)
{
    // A missing end is left out, so the chooser lists only ends that exist. If the user selects
    // both, the first one counts.
    CGenericObjectArray ends;
    if (first != nullptr) ends.Add(first);
    if (second != nullptr) ends.Add(second);
    Object_List_Dialog chooser(ends);
    if (chooser.DoModal() != IDOK || chooser.GetSelectedObjects().GetSize() == 0) return nullptr;
    return chooser.GetSelectedObjects().ElementAt(0);
}

// Replaces the list's contents with those objects that really are a T; others are dropped without
// notice. The list is emptied before the objects are read, so the array passed must not be the
// list's own storage.
template <class T> void Refill(ModelReferenceList<T>& list, const CGenericObjectArray& objects)
{
    list.RemoveAll();
    for (CGenericObject* object : objects)
        if (auto* typed = dynamic_cast<T*>(object)) list.Add(typed);
}

// The whole number an edit shows, or nothing while it shows something else.
bool ReadNumber(const CWnd* edit, int& value)
{
    // Succeeds only when the whole text is consumed: "45" gives 45, while "", " 45", "+45" and
    // "45%" are refused. The value may already have been written on a refusal such as "45%", so
    // callers must go by the result alone.
    if (edit == nullptr) return false;
    CString text;
    edit->GetWindowText(text);
    const std::string_view digits(text.GetString());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size();
}

} // namespace

// Null while the dialog has no document, which is why the commands test the result before doing
// anything else.
CProjectDatabase* Route_Type_Dialog::Database() const
{
    return m_document != nullptr ? m_document->GetProjectDatabase() : nullptr;
}

// UpdateInterface runs last because it sums the graph's bars for the warning and hands the link
// rows to the lists, so both must already match the working links by then.
void Route_Type_Dialog::ShowWorkingLinks()
{
    InitialiseGraphAndEntityLinks();
    if (m_percentageGraph.GetSafeHwnd() != nullptr) m_percentageGraph.Invalidate();
    UpdateInterface();
}

// Works on m_workingRouting alone. Each chosen target first becomes a link; under the entity type
// and final destination methods AddEditLink then asks what the link carries, and the link is taken
// out again if that question is cancelled.
void Route_Type_Dialog::OnBnClickedAddLinkButton()
{
    CProjectDatabase* database = Database();
    if (database == nullptr) return;
    CGenericObjectArray candidates = GetViableTargets(*database);
    CSelectObjectTreeDlg chooser(m_usageMode == e_nodeLinks ? "Select target objects" : "Select final destinations",
                                 database, &candidates, true, nullptr, false);
    if (chooser.DoModal() != IDOK) return;
    // Percentages held in the graph go back into the links before any are added, because
    // ShowWorkingLinks sets the graph up again from the links and would otherwise lose them.
    UpdateLinkPercentagesFromGraph();
    const CGenericObjectArray chosen = chooser.GetSelectedObjectArray();
    for (CGenericObject* object : chosen) {
        auto* target = dynamic_cast<CModelObject*>(object);
        if (target == nullptr) continue;
        CLinkInfo info;
        // A link to a stair's end is recorded as a link to the stair itself. The flags passed
        // along keep what that loses: that it is a stair, and whether the down end was the one
        // chosen.
        CNewStairObject* toStair = StairBehind(target);
        info.SetToInfo(toStair != nullptr ? toStair : target, toStair != nullptr, false,
                       dynamic_cast<const CStairProxyDown*>(target) != nullptr);
        if (m_proxy != nullptr) {
            // The sending side follows the same pattern: for a proxy, the node it stands for is
            // named and the flags describe the end. Only without a proxy is the edited node used
            // directly, with all flags false.
            CNewStairObject* fromStair = StairBehind(m_proxy);
            CModelObject* from = fromStair != nullptr ? fromStair : m_proxy->GetProxyRepresentee();
            info.SetFromInfo(from, dynamic_cast<const CStairProxyBase*>(m_proxy) != nullptr,
                             fromStair != nullptr && !fromStair->IsSpatiallySeparate(),
                             dynamic_cast<const CStairProxyUp*>(m_proxy) != nullptr);
        } else {
            info.SetFromInfo(m_editedNode, false, false, false);
        }
        const INT_PTR added = m_workingRouting.AddLink(info);
        // The routing refuses a link it already has or one back to the node.
        if (added < 0) continue;
        // Runs the dialog's data exchange from the controls to the members before the method index
        // is read below.
        UpdateData(TRUE);
        if (m_methodIndex == MethodEntityType || m_methodIndex == MethodFinalDestination) {
            // False means the user cancelled, so the link just added is removed again rather than
            // left without types or destinations. Pressing OK with nothing selected returns true,
            // since AddEditLink has then removed the link itself.
            if (!AddEditLink(m_workingRouting.GetLinks().GetAt(added).Link(), false)) {
                m_workingRouting.GetLinks().Remove(added);
                ShowWorkingLinks();
            }
        } else {
            ShowWorkingLinks();
        }
        m_routingChanged = true;
    }
    // Targets linked above are no longer viable ones, and there may now be links to delete or
    // copy, so the command buttons are worked out again once for the whole batch.
    DoEnableDisableAddDeleteCopyLinks();
}

void Route_Type_Dialog::OnNMDblclkEntityList(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // A double-click outside the rows arrives with item -1, which the range check below turns
    // away.
    const int row = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR)->iItem;
    const CGenericObjectArray& rows = m_entityTypeList.GetObjectArray();
    if (row < 0 || row >= rows.GetSize()) return;
    if (const auto* link = dynamic_cast<const CEntityTypeLink*>(rows.ElementAt(row)))
        EditRowLink(link->GetLinkTarget());
}

void Route_Type_Dialog::OnNMDblclkFinalDestinationList(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // The same range check as for the entity type list applies here, and a row of another type is
    // ignored by the cast.
    const int row = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR)->iItem;
    const CGenericObjectArray& rows = m_finalDestinationList.GetObjectArray();
    if (row < 0 || row >= rows.GetSize()) return;
    if (const auto* link = dynamic_cast<const CFinalDestinationLink*>(rows.ElementAt(row)))
        EditRowLink(link->GetLinkTarget());
}

// The result of AddEditLink is not needed here: when an existing link is edited, cancelling leaves
// it as it was and there is nothing to take back.
void Route_Type_Dialog::EditRowLink(CModelObject* target)
{
    if (target != nullptr) AddEditLink(target, true);
}

// Two sources are possible. The provider is asked when there is one and its switch,
// m_entityTypeSource, is either absent or true; otherwise the project's pool is filtered by the
// working routing. A provider that returns null gives an empty offer, without falling back to the
// pool.
CGenericObjectArray Route_Type_Dialog::EntityTypesOffered(CProjectDatabase& database)
{
    CGenericObjectArray offered;
    if (m_entityTypeProvider != nullptr && (m_entityTypeSource == nullptr || *m_entityTypeSource)) {
        if (CGenericObjectArray* types = m_entityTypeProvider->GetEntityTypes()) {
            for (CGenericObject* object : *types) {
                // A supply type is replaced by the entity types inside it. A list of type A and a
                // supply type holding B and C therefore offers A, B and C.
                if (dynamic_cast<Entity_Type*>(object) != nullptr)
                    offered.Add(object);
                else if (const auto* supply = dynamic_cast<const CSupplyType*>(object))
                    for (Entity_Type* type : supply->GetEntityTypes())
                        offered.Add(type);
            }
        }
    } else if (const CGenericObjectArray* types = database.GetPool(&Entity_Type::classEntity_Type)) {
        m_workingRouting.GetAvailableEntityTypes(*types, offered);
    }
    return offered;
}

// Serves both a link just added and one already there; either way the working routing must already
// hold a link to the target. True means OK was pressed, even when an empty choice removed the
// link, and false means nothing was changed.
bool Route_Type_Dialog::AddEditLink(CModelObject* target, bool editing)
{
    CProjectDatabase* database = Database();
    CVantelUlvoLinkArray& links = m_workingRouting.GetLinks();
    if (database == nullptr || links.FindLinkTo(target) < 0) return false;
    CRouteDialog dialog(editing, database, nullptr);
    dialog.SetRouteFrom(&m_workingRouting, m_editedNode);
    dialog.SetRouteTo(target);

    // An entity type goes to one link of the node only.
    CGenericObjectArray& available = dialog.GetAvailableEntityTypes();
    // Fills the dialog's own list through the reference. Types used by any link, the edited one
    // included, are then removed, and the edited link's own types go into the selected list
    // instead. With A on link 1, B on link 2 and C unused, editing link 1 offers C and shows A as
    // selected.
    available = EntityTypesOffered(*database);
    for (const CVantelUlvoLink& link : links)
        for (Entity_Type* used : link.GetEntityTypes().GetObjects())
            available.Remove(used);
    const CVantelUlvoLink& edited = links.GetAt(links.FindLinkTo(target));
    dialog.GetSelectedEntityTypes() = edited.GetEntityTypes().GetArray();
    m_workingRouting.GetAvailableFinalDestinations(Flattened(database->GetPossibleFinalDestinations()),
                                                   dialog.GetAvailableDestinations());
    dialog.GetSelectedDestinations() = edited.GetFinalDestinations().GetArray();

    if (dialog.DoModal() != IDOK) return false;
    // The position is looked up afresh once the modal dialog has closed, rather than trusting one
    // found before it opened.
    const INT_PTR index = links.FindLinkTo(target);
    if (index < 0) return false;
    CVantelUlvoLink& link = links.GetAt(index);
    // Only the list belonging to the current method is written back; a choice made for the other
    // kind is ignored. An empty choice removes the link, so neither method keeps a link with
    // nothing assigned to it through this dialog.
    if (m_methodIndex == MethodEntityType) {
        if (dialog.GetSelectedEntityTypes().GetSize() > 0)
            Refill(link.GetEntityTypes(), dialog.GetSelectedEntityTypes());
        else
            links.Remove(index);
    } else if (m_methodIndex == MethodFinalDestination) {
        if (dialog.GetChosenDestinations().GetSize() > 0)
            Refill(link.GetFinalDestinations(), dialog.GetChosenDestinations());
        else
            links.Remove(index);
    }
    ShowWorkingLinks();
    DoEnableDisableAddDeleteCopyLinks();
    m_routingChanged = true;
    return true;
}

// Deletes from the working routing only. The percentages are saved from the graph first, so the
// links that remain keep their shares when the graph is set up again.
void Route_Type_Dialog::OnBnClickedDeleteLinkButton()
{
    CProjectDatabase* database = Database();
    if (database == nullptr) return;
    CGenericObjectArray current = GetCurrentLinks();
    CSelectObjectTreeDlg chooser("Select target objects", database, &current, true, nullptr, false);
    if (chooser.DoModal() != IDOK) return;
    UpdateLinkPercentagesFromGraph();
    CVantelUlvoLinkArray& links = m_workingRouting.GetLinks();
    for (CGenericObject* object : chooser.GetSelectedObjectArray()) {
        // The index is searched for each object in turn because every removal shifts the links
        // behind it. An object without a link is skipped.
        const INT_PTR index = links.GetLinkIndex(object);
        if (index >= 0) links.Remove(index);
    }
    UpdateData(TRUE);
    ShowWorkingLinks();
    DoEnableDisableAddDeleteCopyLinks();
    m_routingChanged = true;
}

void Route_Type_Dialog::OnBnClickedUniformPercentage()
{
    Graph& bars = m_percentageGraph.m_graph;
    const int count = bars.m_count;
    // Without bars the share would divide by zero and the last entry would be number -1.
    if (count == 0) return;
    // Each bar but the last takes 100 / n to four places, and the last the rest, so the shares total 100.
    const float share = 100.0F / static_cast<float>(count);
    // Sums the rounded values, not the raw share, so that the last bar absorbs the rounding error.
    // Three bars get 33.3333, 33.3333 and 33.3334; six get 16.6667 five times and then 16.6665. A
    // single bar skips the loop and gets 100.
    double sum = 0.0;
    for (int bar = 0; bar + 1 < count; ++bar) {
        const double value = Geo::RoundToNearestMultiple(static_cast<double>(share), UniformStep);
        sum += value;
        bars.SetEntry(bar, static_cast<float>(value));
    }
    bars.SetEntry(count - 1, static_cast<float>(Geo::RoundToNearestMultiple(100.0 - sum, UniformStep)));
    // The new shares must reach the links before the redraw, which starts from the links again.
    UpdateLinkPercentagesFromGraph();
    ShowWorkingLinks();
}

// An edit control also reports a change when the code sets its text. m_showingValues is true
// during such writes, so only the user's typing is checked and marked as a change.
void Route_Type_Dialog::OnEnChangeLeaders()
{
    if (m_showingValues) return;
    CheckLeadersAndFollowers(true);
    m_leadersChanged = true;
}

// Mirrors the leaders handler; the argument false makes the followers the value that is lowered if
// the total is too high.
void Route_Type_Dialog::OnEnChangeFollowers()
{
    if (m_showingValues) return;
    CheckLeadersAndFollowers(false);
    m_followersChanged = true;
}

// Keeps leaders and followers together at 100 or less by lowering the field just edited and
// leaving the other alone. With leaders typed as 70 and followers at 40, the total is 110, so
// leaders becomes 60. If followers had been edited instead, it would become 30.
void Route_Type_Dialog::CheckLeadersAndFollowers(bool leadersEdited)
{
    // Text that is no number yet is left to the exchange on OK, which refuses it.
    int leaders = 0;
    int followers = 0;
    if (!ReadNumber(GetDlgItem(IDC_ROUTE_LEADERS), leaders) || !ReadNumber(GetDlgItem(IDC_ROUTE_FOLLOWERS), followers))
        return;
    // A value outside 0 to 100 is not corrected here, even if the total is too high. Past this
    // line both numbers lie in that range, so the corrected value does too.
    if (leaders < 0 || leaders > 100 || followers < 0 || followers > 100 || leaders + followers <= 100) return;
    AfxMessageBox("The total percent of entities which consider congestion ahead and people which follow the majority "
                  "can't exceed 100",
                  MB_ICONEXCLAMATION | MB_OK);
    const int corrected = 100 - (leadersEdited ? followers : leaders);
    CString text;
    text.Format("%d", corrected);
    // Raised around the write because setting the text triggers the change handler again, which
    // would otherwise repeat the check and mark the field as edited by the user.
    m_showingValues = true;
    SetDlgItemText(leadersEdited ? IDC_ROUTE_LEADERS : IDC_ROUTE_FOLLOWERS, text);
    m_showingValues = false;
    (leadersEdited ? m_percentLeaders : m_percentFollowers) = corrected;
    (leadersEdited ? m_percentFollowers : m_percentLeaders) = leadersEdited ? followers : leaders;
}

// Replaces the working links and the method with those of another node. The checks that can end
// the copy all come before DeleteAllLinks, so backing out leaves the working routing untouched.
void Route_Type_Dialog::OnCopyExistingRouting()
{
    CProjectDatabase* database = Database();
    if (database == nullptr) return;
    CGenericObjectArray senders = GetLinkSenders(*database);
    // GetLinkSenders leaves out the edited objects; this also keeps the node being edited from
    // being offered as its own source.
    senders.Remove(m_editedNode);
    CSelectObjectTreeDlg chooser("Select object to copy from", database, &senders, false, nullptr, false);
    if (chooser.DoModal() != IDOK) return;
    auto* chosen = dynamic_cast<CModelObject*>(chooser.GetSelectedObject());
    auto* source = dynamic_cast<ILinkSource*>(chosen);
    if (chosen == nullptr || source == nullptr) return;

    CLinking* from = nullptr;
    if (m_usageMode == e_nodeLinks) {
        from = source->GetLinking(true);
        // A two-way stair's links are copied from the end the user names; cancelling that choice cancels the copy.
        if (auto* stair = dynamic_cast<CNewStairObject*>(chosen); stair != nullptr && stair->GetProxyCount() >= 2) {
            auto* end = dynamic_cast<CProxyObjectBase*>(ChooseEnd(stair->GetProxyObject(0), stair->GetProxyObject(1)));
            if (end == nullptr) return;
            from = stair->GetLinkingFor(end);
        }
    } else if (auto* modifier = dynamic_cast<Direction_Modifier*>(chosen)) {
        // Outside node links the only routing that can be copied is a direction modifier's final
        // destination routing. Any other choice leaves the pointer null and the command ends.
        from = modifier->GetFinalDestinationRouting();
    }
    if (from == nullptr) return;
    // Works from a copy by value, so the source node's own routing is read here but never written.
    const CLinking copied = *from;

    m_workingRouting.DeleteAllLinks();
    const bool fromStair = m_editedStair != nullptr;
    const bool fromTogether = fromStair && !m_editedStair->IsSpatiallySeparate();
    const bool fromTop = dynamic_cast<const CStairProxyUp*>(m_proxy) != nullptr;
    for (const CVantelUlvoLink& link : copied.GetLinks()) {
        CLinkInfo info;
        info.SetFromInfo(m_editedNode, fromStair, fromTogether, fromTop);
        SetToInfoFor(info, link);
        // AddLink decides whether the link may exist on this node. Only then is the source link
        // assigned over the new entry, which brings its entity types and destinations along; a
        // refused link is skipped.
        const INT_PTR added = m_workingRouting.AddLink(info);
        if (added >= 0) m_workingRouting.GetLinks().GetAt(added) = link;
        // Set inside the loop, so a source with no links empties the working links but leaves the
        // method as it was.
        m_workingRouting.SetRouteMode(copied.GetRouteMode());
        m_workingRouting.m_entityChoiceMethod = copied.m_entityChoiceMethod;
        // Leaders and followers are carried over for these two methods only, the same two for
        // which the display rules show their fields.
        if (copied.GetRouteMode() == CLinking::e_linkPercentage ||
            copied.GetRouteMode() == CLinking::e_linkEntityChoice) {
            m_workingRouting.SetPercentOfLeaders(copied.GetPercentOfLeaders());
            m_workingRouting.SetPercentOfFollowers(copied.GetPercentOfFollowers());
        }
    }

    SetRoutingMode(m_workingRouting.GetRouteMode());
    m_decisionRadio = m_workingRouting.m_entityChoiceMethod == CLinking::FewestOccupants ? DecisionFewestOccupants
                                                                                         : DecisionShortestDistance;
    // The call takes a pointer it could write through, so it is given a copy of the edited objects
    // instead of the member.
    CGenericObjectArray edited = m_editedObjects;
    TransNode(0, &m_workingRouting, m_editedNode, m_proxy, &edited, true);
    // The members must reach the controls before DoEnableDisable, which picks its state from the
    // radio that is checked.
    UpdateData(FALSE);
    DoEnableDisable();
    ShowWorkingLinks();
    m_routingChanged = true;
    m_entityChoiceMethodChanged = true;
}

// Gives the links a further copy should build on: those still waiting for this routing, or else
// the routing's present links. The routing must not be null. The reference may point into
// m_linksCopiedTo, which KeepLinksCopiedTo can reallocate, so the caller copies it at once.
const CLinking& Route_Type_Dialog::LinksToCopyInto(CLinking* routing) const
{
    for (const LinksCopiedTo& copy : m_linksCopiedTo)
        if (copy.routing == routing) return copy.links;
    return *routing;
}

void Route_Type_Dialog::KeepLinksCopiedTo(CModelObject* receiver, CLinking* routing, const CLinking& links)
{
    // Entries are matched by routing and not by receiver, because the two ends of a two-way stair
    // have separate routings under one receiver. Copying to the same routing twice keeps just the
    // later links.
    for (LinksCopiedTo& copy : m_linksCopiedTo)
        if (copy.routing == routing) {
            copy.links = links;
            return;
        }
    // The entry holds plain pointers, so the receiver and its routing must still exist when
    // WriteLinksCopiedTo runs.
    m_linksCopiedTo.push_back({receiver, routing, links});
}

// Builds a complete new routing for each chosen receiver and stores it with KeepLinksCopiedTo. No
// receiver is changed here; WriteLinksCopiedTo does that later.
void Route_Type_Dialog::OnBnClickedCopyLinksTo()
{
    CProjectDatabase* database = Database();
    if (database == nullptr || m_document->IsReadOnly()) return;
    CGenericObjectArray receivers = GetViableSendersForCopyTo(*database);
    receivers.Remove(m_editedNode);
    if (receivers.GetSize() == 0) return;
    CSelectObjectTreeDlg chooser(m_usageMode == e_nodeLinks ? "Select objects to copy links to"
                                                            : "Select objects to copy destinations to",
                                 database, &receivers, true, nullptr, false);
    if (chooser.DoModal() != IDOK) return;
    // Graph and controls are both read first, so the copies carry the percentages, decision and
    // leader values now on screen.
    UpdateLinkPercentagesFromGraph();
    UpdateData(TRUE);

    const CLinking::LinkMethod method = GetRoutingMode();
    // Both variables live outside the loops: an answer given with "apply to all" holds for the
    // remaining links and for the remaining receivers too.
    std::int32_t remembered = CCopyLinksToErrorDlg::e_copyExactly;
    bool asking = true;
    for (CGenericObject* object : chooser.GetSelectedObjectArray()) {
        auto* receiver = dynamic_cast<CModelObject*>(object);
        auto* source = dynamic_cast<ILinkSource*>(object);
        CLinking* receiving = nullptr;
        if (m_usageMode != e_nodeLinks) {
            if (dynamic_cast<const Direction_Modifier*>(m_editedNode) == nullptr) return;
            if (auto* modifier = dynamic_cast<Direction_Modifier*>(object))
                receiving = modifier->GetFinalDestinationRouting();
        } else if (source != nullptr) {
            receiving = source->GetLinking(true);
        }
        if (receiver == nullptr || source == nullptr || receiving == nullptr) continue;

        bool fromStair = false;
        bool fromTogether = false;
        bool fromTop = true;
        if (auto* stair = dynamic_cast<CNewStairObject*>(receiver)) {
            fromStair = true;
            fromTogether = !stair->IsSpatiallySeparate();
            if (stair->GetStairDirection() == CNewStairObject::e_stairBoth) {
                // The links go to the end named, each end's routing being the one its links page edits.
                auto* end = dynamic_cast<CProxyObjectBase*>(ChooseEnd(stair->GetProxyDown(), stair->GetProxyUp()));
                if (end == nullptr) continue;
                receiving = stair->GetLinkingFor(end);
                fromTop = dynamic_cast<const CStairProxyUp*>(end) != nullptr;
            } else {
                // A one-way stair needs no question, since its direction settles which end the
                // links leave from.
                fromTop = stair->GetStairDirection() == CNewStairObject::e_stairUp;
            }
        }

        CLinking copy = LinksToCopyInto(receiving);
        bool anyCopied = false;
        const auto* sourceNode = dynamic_cast<const CSourceNode*>(receiver);
        for (const CVantelUlvoLink& link : m_workingRouting.GetLinks()) {
            // Proxies are resolved to their node before the comparison, so a receiver is never
            // given a link to itself. Copying links to B and C into B passes on only the one to C.
            CModelObject* target = link.Link();
            if (target != nullptr && target->IsProxy())
                target = static_cast<CProxyObjectBase*>(target)->GetProxyRepresentee();
            if (target == receiver) continue;

            CGenericObjectArray unavailable;
            bool noneAvailable = false;
            // Only a source node limits which entity types it can send, and only the entity type
            // method cares. If a link carries A and B and the node provides just A, B is
            // unavailable but the link can still be copied. A link with no types counts as none
            // available and is skipped below without a question.
            if (method == CLinking::e_linkEntityType && sourceNode != nullptr) {
                int provided = 0;
                for (Entity_Type* type : link.GetEntityTypes().GetObjects()) {
                    if (sourceNode->ProvidesEntityType(type))
                        ++provided;
                    else
                        unavailable.Add(type);
                }
                noneAvailable = provided == 0;
            }
            const bool someUnavailable = unavailable.GetSize() > 0;
            // A partly available link is asked about until "apply to all" is chosen. A link with
            // no available type is still reported after that, unless the remembered answer is not
            // to copy.
            if (someUnavailable && (asking || (noneAvailable && remembered != CCopyLinksToErrorDlg::e_dontCopy))) {
                CCopyLinksToErrorDlg question(noneAvailable, receiver, link.Link(), &unavailable, nullptr);
                // Closed without OK: this link is not copied, and nothing is remembered.
                if (question.DoModal() != IDOK) continue;
                // With no type available there is nothing to choose, so that answer is not
                // remembered and the link is skipped below in any case.
                if (!noneAvailable) {
                    remembered = question.GetCopyMode();
                    asking = !question.IsApplyToAll();
                }
            }
            if (noneAvailable || (someUnavailable && remembered == CCopyLinksToErrorDlg::e_dontCopy)) continue;

            // The receiver's old links are cleared only when the first link gets this far. If
            // every link is skipped, the copy is dropped below and the receiver keeps its routing.
            if (!anyCopied) copy.DeleteAllLinks();
            anyCopied = true;
            CLinkInfo info;
            info.SetFromInfo(receiver, fromStair, fromTogether, fromTop);
            SetToInfoFor(info, link);
            const INT_PTR added = copy.AddLink(info);
            if (added < 0) continue;
            CVantelUlvoLink& copiedLink = copy.GetLinks().GetAt(added);
            copiedLink = link;
            // Takes the unavailable types out of the copied link; the working routing's link is
            // not the one edited here.
            if (someUnavailable && remembered == CCopyLinksToErrorDlg::e_copyWithoutUnavailable)
                for (CGenericObject* type : unavailable)
                    copiedLink.GetEntityTypes().Remove(type);
        }
        if (!anyCopied) continue;
        copy.SetRouteMode(method);
        copy.m_entityChoiceMethod =
            m_decisionRadio == DecisionFewestOccupants ? CLinking::FewestOccupants : CLinking::ShortestDistance;
        if (method == CLinking::e_linkPercentage || method == CLinking::e_linkEntityChoice) {
            copy.SetPercentOfLeaders(m_percentLeaders);
            copy.SetPercentOfFollowers(m_percentFollowers);
        }
        KeepLinksCopiedTo(receiver, receiving, copy);
    }
}

// Carries out the copies gathered by OnBnClickedCopyLinksTo. With no document or a read-only one
// they are discarded, not kept for later. Each receiver is reported to the document before its
// routing is overwritten, and that order should be kept.
void Route_Type_Dialog::WriteLinksCopiedTo()
{
    if (m_document == nullptr || m_document->IsReadOnly()) {
        m_linksCopiedTo.clear();
        return;
    }
    for (LinksCopiedTo& copy : m_linksCopiedTo) {
        m_document->UpdateObject(copy.receiver, true, nullptr);
        *copy.routing = copy.links;
        // The links are the node's own from now on.
        if (auto* source = dynamic_cast<ILinkSource*>(copy.receiver)) {
            CLinkRoutingProperties specified;
            specified.LinkPropertyMode = CLinkRoutingProperties::e_specifyLinks;
            source->SetLinkPropertyMode(specified, true);
        }
    }
    // Emptied so that another call does not write the same links again over later changes.
    m_linksCopiedTo.clear();
}
