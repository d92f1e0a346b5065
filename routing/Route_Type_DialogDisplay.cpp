// The routing editor's display rules: what shows and what is enabled for the method checked, the warning when the
// percentages do not total 100, and the command buttons by what the commands could work on.

#include "routing/Route_Type_Dialog.h"

#include "framework/CKivUIDataFactory.h"
#include "platform/kivora/CEntityTypeLink.h"
#include "platform/kivora/CFinalDestinationLink.h"
#include "platform/kivora/CGroup.h"
#include "platform/kivora/CModelQueue.h"
#include "platform/kivora/CNewStairObject.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/CProxyObjectBase.h"
#include "platform/kivora/CQueueGroup.h"
#include "platform/kivora/CStairProxyBase.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Direction_Modifier.h"
#include "platform/kivora/ILinkSource.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/RoutingEditor.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <unordered_set>

using namespace Resources::Control;

namespace {

using Vantel::UI::Kivora::CGroup;
using Vantel::UI::Kivora::ILinkSource;

// The states the method radios put the editor in; none applies only the command buttons.
enum State
{
    // These values index the columns of Rule::looks, so their order and the order of the looks in
    // kRules must change together.
    Percentage,
    EntityType,
    EntityChoice,
    FinalDestination,
    // Sizes the looks array. None shares this value and so lies one past the last column; it must
    // be tested for before indexing.
    StateCount,
    None = StateCount,
};

// What a state does to a control: show or hide it (or leave it), and enable or disable it, or enable it only when
// the editor is unrestricted, or only when the edited nodes agree on the use of target availability.
enum Show : signed char
{
    Leave = -1,
    Hidden = 0,
    Shown = 1,
};
enum Enable : signed char
{
    Keep = -1,
    Off = 0,
    On = 1,
    OnWhenUnrestricted = 2,
    OnUnlessNodesDiffer = 3,
};
// One cell of the table. Visibility and enabling are applied separately, so a cell may change one
// and leave the other as it is.
struct Look
{
    Show show;
    Enable enable;
};
struct Rule
{
    // The array behind this list lives as long as kRules because the table is initialised in
    // place. A Rule given its ids from a temporary list later on would be left pointing at dead
    // storage.
    std::initializer_list<int> ids;
    bool nodeLinksOnly; // the controls exist only on the node-links template
    Look looks[StateCount];
};

// The columns are Percentage, EntityType, EntityChoice and FinalDestination. In the leaders and
// followers row, for example, the fields are shown and enabled for percentages, hidden for entity
// types, shown but enabled only in an unrestricted editor for entity choice, and hidden for final
// destinations.
const Rule kRules[] = {
    {{IDC_ROUTE_USE_TARGET_AVAILABILITY, IDC_ROUTE_AVAILABILITY_GROUP},
     false,
     {{Leave, OnUnlessNodesDiffer}, {Leave, Off}, {Leave, Off}, {Leave, Off}}},
    {{Route_Type_Dialog::PercentageGraphId, IDC_ROUTE_WARNING},
     false,
     {{Shown, On}, {Hidden, Off}, {Hidden, Off}, {Hidden, Off}}},
    {{IDC_ROUTE_ENTITY_LIST, IDC_ROUTE_ENTITY_HINT}, true, {{Hidden, Off}, {Shown, On}, {Hidden, Off}, {Hidden, Off}}},
    {{IDC_ROUTE_DECISION_GROUP}, true, {{Hidden, Off}, {Hidden, Off}, {Shown, On}, {Hidden, Off}}},
    {{IDC_ROUTE_SHORTEST_DISTANCE, IDC_ROUTE_FEWEST_OCCUPANTS},
     true,
     {{Hidden, Off}, {Hidden, Off}, {Shown, OnWhenUnrestricted}, {Hidden, Off}}},
    {{IDC_ROUTE_FINAL_DESTINATION_LIST, IDC_ROUTE_FINAL_DESTINATION_HINT},
     true,
     {{Hidden, Keep}, {Hidden, Keep}, {Hidden, Keep}, {Shown, Keep}}},
    {{IDC_ROUTE_TARGET_LIST}, false, {{Hidden, Keep}, {Hidden, Keep}, {Shown, On}, {Hidden, Keep}}},
    {{IDC_ROUTE_LEADERS, IDC_ROUTE_FOLLOWERS, IDC_ROUTE_LEADERS_LABEL, IDC_ROUTE_FOLLOWERS_LABEL},
     false,
     {{Shown, On}, {Hidden, Off}, {Shown, OnWhenUnrestricted}, {Hidden, Off}}},
    {{IDC_ROUTE_UNIFORM}, false, {{Shown, On}, {Hidden, Off}, {Hidden, Off}, {Hidden, Off}}},
};

// Keep and the two conditional values have cases of their own; plain On and Off share the default.
void Apply(CWnd& control, const Look& look, bool unrestricted, bool nodesDiffer)
{
    if (look.show != Leave) control.ShowWindow(look.show == Shown ? SW_SHOW : SW_HIDE);
    switch (look.enable) {
    case Keep:
        break;
    case OnWhenUnrestricted:
        control.EnableWindow(unrestricted);
        break;
    case OnUnlessNodesDiffer:
        control.EnableWindow(!nodesDiffer);
        break;
    default:
        control.EnableWindow(look.enable == On);
    }
}

// An element of a listing as its routing names it: a proxy for the node it stands for.
CModelObject* Represented(CGenericObject* object)
{
    // Null for anything that is not a model object. A proxy is resolved one step only, so the
    // result can be a stair's upper level rather than the stair.
    auto* model = dynamic_cast<CModelObject*>(object);
    if (model != nullptr && model->IsProxy()) return static_cast<CProxyObjectBase*>(model)->GetProxyRepresentee();
    return model;
}

// Objects of kinds derived from T go as well, because the cast matches them. The rest keep their
// order.
template <class T> void RemoveKind(CGenericObjectArray& objects)
{
    CGenericObjectArray kept;
    for (CGenericObject* object : objects)
        if (dynamic_cast<T*>(object) == nullptr) kept.Add(object);
    objects = kept;
}

// Appends to what is already listed, and adds nothing when the project has no pool for the class.
void AddPool(CGenericObjectArray& objects, CProjectDatabase& database, const CSmartTimeClass& smartClass)
{
    if (const CGenericObjectArray* pool = database.GetPool(&smartClass)) objects.AddArray(*pool);
}

// Takes ownership of the array, which must not be null, and returns a flattened copy that outlives
// it.
CGenericObjectArray Listing(CGenericObjectArray* created)
{
    const std::unique_ptr<CGenericObjectArray> owned(created);
    CGenericObjectArray listing = *owned;
    listing.Flatten();
    return listing;
}

} // namespace

// The two usage modes have different templates, so a radio may be missing; it then counts as not
// checked.
bool Route_Type_Dialog::IsChecked(int id) const
{
    return GetDlgItem(id) != nullptr && IsDlgButtonChecked(id) == BST_CHECKED;
}

// Applies fixed settings first, then the column of kRules for the current state, then the command
// buttons. Later steps override earlier ones, so the order matters. It reads the radios
// themselves, so members changed by code must be sent to the controls beforehand.
void Route_Type_Dialog::DoEnableDisable()
{
    if (GetSafeHwnd() == nullptr) return;
    const auto item = [this](int id) { return GetDlgItem(id); };
    // Tolerates a control the template lacks. The calls made directly on item() below do not, so
    // the choice radio and the copy controls must be on each template used.
    const auto enable = [&item](int id, bool on) {
        if (CWnd* control = item(id)) control->EnableWindow(on);
    };
    const bool unrestricted = m_restrictionMode == e_unrestricted;
    // The node loaded names the second decision ("Shortest queue" for a queue group).
    if (CWnd* second = item(IDC_ROUTE_FEWEST_OCCUPANTS)) second->SetWindowText(m_secondDecisionCaption);
    // Off by default; only the Percentage column of kRules can turn these back on, and then only
    // if the edited nodes agree.
    enable(IDC_ROUTE_USE_TARGET_AVAILABILITY, false);
    enable(IDC_ROUTE_AVAILABILITY_GROUP, false);
    item(IDC_ROUTE_CHOICE)->EnableWindow(m_entityChoiceAllowed);
    item(IDC_ROUTE_CHOICE)->ShowWindow(m_entityChoiceAllowed ? SW_SHOW : SW_HIDE);
    // The other three methods are disabled here, and the table does not undo it since the method
    // radios are not in kRules.
    if (m_routeByEntityChoiceOnly) {
        for (const int id : {IDC_ROUTE_PERCENTAGE, IDC_ROUTE_FINAL_DESTINATION, IDC_ROUTE_TYPE})
            enable(id, false);
        enable(IDC_ROUTE_CHOICE, unrestricted);
    }
    for (const int id : {IDC_ROUTE_COPY_GROUP, IDC_ROUTE_COPY_NOTE, IDC_ROUTE_COPY_FROM, IDC_ROUTE_COPY_TO})
        item(id)->ShowWindow(m_copyRoutingAllowed ? SW_SHOW : SW_HIDE);

    // A restricted editor always ends up in EntityChoice, whichever radio is checked, because the
    // other three tests require an unrestricted one. None remains only when the editor is
    // unrestricted and no radio is checked.
    State state = None;
    if (IsChecked(IDC_ROUTE_PERCENTAGE) && unrestricted)
        state = Percentage;
    else if (IsChecked(IDC_ROUTE_TYPE) && unrestricted)
        state = EntityType;
    else if (IsChecked(IDC_ROUTE_CHOICE) || !unrestricted)
        state = EntityChoice;
    else if (IsChecked(IDC_ROUTE_FINAL_DESTINATION) && unrestricted)
        state = FinalDestination;
    if (state != None) {
        for (const Rule& rule : kRules) {
            if (rule.nodeLinksOnly && m_usageMode != e_nodeLinks) continue;
            for (const int id : rule.ids)
                if (CWnd* control = item(id))
                    Apply(*control, rule.looks[state], unrestricted, m_useTargetAvailabilityDiffers);
        }
    }
    // Comes last because the table enables the uniform button for percentages, while this call
    // allows it only if there are links to share between.
    DoEnableDisableAddDeleteCopyLinks();
}

// Enables each command by listing what it could work on, using the same functions the commands use
// to fill their choosers. This walks the project's objects, so it costs more than a plain flag
// test.
void Route_Type_Dialog::DoEnableDisableAddDeleteCopyLinks()
{
    if (GetSafeHwnd() == nullptr || m_document == nullptr) return;
    CProjectDatabase* database = m_document->GetProjectDatabase();
    if (database == nullptr) return;
    const CGenericObjectArray candidates = m_addLinkAllowed ? GetViableTargets(*database) : CGenericObjectArray();
    // Left empty when links may not be added, which also disables deleting, the uniform split and
    // copying to other nodes.
    const CGenericObjectArray current = m_addLinkAllowed ? GetCurrentLinks() : CGenericObjectArray();
    const CGenericObjectArray from = m_copyRoutingAllowed ? GetLinkSenders(*database) : CGenericObjectArray();
    const CGenericObjectArray to = m_copyRoutingAllowed ? GetViableSendersForCopyTo(*database) : CGenericObjectArray();
    GetDlgItem(IDC_ROUTE_ADD_LINK)->EnableWindow(candidates.GetSize() > 0);
    GetDlgItem(IDC_ROUTE_DELETE_LINK)->EnableWindow(current.GetSize() > 0);
    GetDlgItem(IDC_ROUTE_UNIFORM)->EnableWindow(current.GetSize() > 0);
    GetDlgItem(IDC_ROUTE_COPY_FROM)->EnableWindow(from.GetSize() > 0);
    // Copying to other nodes writes into them: never in a model that may not be changed.
    GetDlgItem(IDC_ROUTE_COPY_TO)->EnableWindow(to.GetSize() > 0 && current.GetSize() > 0 && !m_document->IsReadOnly());
}

void Route_Type_Dialog::UpdateInterface()
{
    if (GetSafeHwnd() == nullptr) return;
    const float total = m_percentageGraph.m_graph.SumEntries();
    CString warning;
    // The tolerance lets through small float errors in the sum of the bars. A total of 90 reads
    // "90.000% (10.000% Remaining)", and 105 gives a remainder of -5.000%. In all other cases the
    // text stays empty, which clears an earlier warning.
    if (total != 100.0F && IsChecked(IDC_ROUTE_PERCENTAGE) && std::fabs(100.0 - static_cast<double>(total)) > 0.0001)
        warning.Format("Warning: Percentages should total 100%%. Current total is %.3f%% (%.3f%% Remaining)",
                       static_cast<double>(total), static_cast<double>(100.0F - total));
    SetDlgItemText(IDC_ROUTE_WARNING, warning);

    if (m_usageMode != e_nodeLinks) return;
    CGenericObjectArray rows;
    if (IsChecked(IDC_ROUTE_TYPE)) {
        // The list gets bare pointers while m_entityTypeRows keeps ownership, so those rows must
        // not be destroyed while the list still shows them. The double-click handlers read the
        // same objects back from the list.
        for (const auto& row : m_entityTypeRows)
            rows.Add(row.get());
        m_entityTypeList.SetData(rows);
    } else if (IsChecked(IDC_ROUTE_FINAL_DESTINATION)) {
        for (const auto& row : m_finalDestinationRows)
            rows.Add(row.get());
        m_finalDestinationList.SetData(rows);
    }
}

void Route_Type_Dialog::RemoveEditedObjects(CGenericObjectArray& objects, bool withProxies) const
{
    // A set, so an editor that excludes most of the project (a group's incoming routing) stays linear.
    std::unordered_set<const CGenericObject*> excluded;
    // With withProxies set, the proxies of each edited node are excluded too, such as the ends of
    // a stair. An edited object that is not a model object has no proxies to add.
    for (CGenericObject* edited : m_editedObjects) {
        excluded.insert(edited);
        const auto* node = dynamic_cast<const CModelObject*>(edited);
        if (!withProxies || node == nullptr) continue;
        for (int i = 0; i < node->GetProxyCount(); ++i)
            excluded.insert(node->GetProxyObject(i));
    }
    objects.RecurseRemove(excluded);
}

// Starts from everything the mode allows and then narrows it: members of groups, the edited
// objects with their proxies, and targets already linked are taken out in turn.
CGenericObjectArray Route_Type_Dialog::GetViableTargets(CProjectDatabase& database) const
{
    CGenericObjectArray targets;
    if (m_usageMode == e_nodeLinks) {
        if (m_restrictionMode == e_entityChoiceOnly)
            AddPool(targets, database, Delay_Point::classDelay_Point);
        else
            targets = Listing(database.GetPossibleLinkTargets());
        // A group's members are reached through the group, unless the group itself is edited.
        if (const CGenericObjectArray* groups = database.GetPool(&CGroup::classCGroup)) {
            // For a group G of A and B, G stays in the list and A and B are removed. While G is
            // being edited its members are not collected here, though membership of another group
            // still removes them.
            std::unordered_set<const CGenericObject*> grouped;
            for (CGenericObject* object : *groups)
                if (m_editedObjects.Find(object) < 0)
                    for (CModelObject* member : static_cast<CGroup*>(object)->GetObjects())
                        grouped.insert(member);
            targets.RecurseRemove(grouped);
        }
    } else {
        targets = Listing(database.GetPossibleFinalDestinations());
    }
    RemoveEditedObjects(targets, true);
    // A target has at most one link from the node, so those already linked are not offered again.
    for (CGenericObject* current : GetCurrentLinks())
        targets.Remove(current);
    return targets;
}

// Links without a target are skipped, so positions in the result need not match positions in the
// routing. Search the routing for an object instead of reusing its index.
CGenericObjectArray Route_Type_Dialog::GetCurrentLinks() const
{
    CGenericObjectArray current;
    for (const CVantelUlvoLink& link : m_workingRouting.GetLinks())
        if (link.Link() != nullptr) current.Add(link.Link());
    return current;
}

// Lists the nodes whose routing may be copied into the edited one. The kinds allowed come from the
// mode and restriction, and each candidate's own links are then examined. Outside node links the
// list stays empty unless a direction modifier is edited.
CGenericObjectArray Route_Type_Dialog::GetLinkSenders(CProjectDatabase& database) const
{
    CGenericObjectArray senders;
    if (m_usageMode == e_nodeLinks) {
        if (m_restrictionMode == e_entityChoiceOnly)
            AddPool(senders, database, CModelQueue::classCModelQueue);
        else
            senders = Listing(database.GetLinkSources());
    } else if (dynamic_cast<const Direction_Modifier*>(m_editedNode) != nullptr) {
        AddPool(senders, database, Direction_Modifier::classDirection_Modifier);
    }
    senders.Flatten();
    if (m_usageMode == e_nodeLinks && m_restrictionMode != e_entityChoiceOnly) {
        // Proxies make way for whole stairs, so a stair is offered as one entry;
        // OnCopyExistingRouting asks for the end afterwards.
        RemoveKind<CProxyObjectBase>(senders);
        AddPool(senders, database, CNewStairObject::classCNewStairObject);
    }
    RemoveEditedObjects(senders, false);

    // Copying from a node that links to an edited one would make that node link to itself.
    const auto leadsToEdited = [this](const CLinking* routing) {
        // A node without a routing leads nowhere and passes. Link targets go through Represented,
        // so a link to an edited node's proxy counts as a link to that node.
        if (routing == nullptr) return false;
        for (const CVantelUlvoLink& link : routing->GetLinks())
            if (m_editedObjects.Find(Represented(link.Link())) >= 0) return true;
        return false;
    };
    CGenericObjectArray kept;
    for (CGenericObject* object : senders) {
        auto* node = dynamic_cast<ILinkSource*>(Represented(object));
        const auto* stair = dynamic_cast<const CNewStairObject*>(node);
        // A two-way stair has a second routing, read with GetLinking(false). A link to an edited
        // node from either one rules the whole stair out, since the end is chosen only later.
        const bool twoWayStair = stair != nullptr && stair->GetProxyCount() != 0 &&
                                 stair->GetStairDirection() == CNewStairObject::e_stairBoth;
        if (node != nullptr &&
            (leadsToEdited(node->GetLinking(true)) || (twoWayStair && leadsToEdited(node->GetLinking(false)))))
            continue;
        // Where entity choice is not allowed its radio is hidden and disabled, so a node routed
        // that way is not offered: copying it would bring in a method the editor cannot show.
        if (!m_entityChoiceAllowed && node != nullptr && node->GetLinking(true) != nullptr &&
            node->GetLinking(true)->GetRouteMode() == CLinking::e_linkEntityChoice)
            continue;
        kept.Add(object);
    }
    return kept;
}

// Lists the nodes that may receive the working links. The choice depends on those links, so it
// must be made again whenever they change.
CGenericObjectArray Route_Type_Dialog::GetViableSendersForCopyTo(CProjectDatabase& database) const
{
    CGenericObjectArray receivers;
    if (m_usageMode != e_nodeLinks) {
        if (dynamic_cast<const Direction_Modifier*>(m_editedNode) != nullptr)
            AddPool(receivers, database, Direction_Modifier::classDirection_Modifier);
    } else {
        receivers = Listing(database.GetLinkSources());
        // Queue groups never receive links, and stair ends are dropped because whole stairs are
        // added below; the copy command asks for the end of a two-way stair.
        RemoveKind<CQueueGroup>(receivers);
        RemoveKind<CStairProxyBase>(receivers);
        // Queues may receive only links that all go to delay points, so one other target removes
        // them from the list. With no links this stays true, but the copy button is then disabled
        // anyway.
        bool toDelayPointsOnly = true;
        for (CGenericObject* target : GetCurrentLinks())
            if (dynamic_cast<Delay_Point*>(target) == nullptr) toDelayPointsOnly = false;
        if (!toDelayPointsOnly) RemoveKind<CModelQueue>(receivers);
        AddPool(receivers, database, CNewStairObject::classCNewStairObject);
    }
    RemoveEditedObjects(receivers, true);
    // Removed separately because the edited node need not be among the edited objects.
    receivers.Remove(m_editedNode);
    return receivers;
}
