/*
 * Runs the library's dialogs by name and prints what each one collected. Find looks a name up in
 * the Dialogs table, whose row holds the function that builds the dialog, runs it modally and
 * reports to the stream. Some runners only read values back, while others work on a copy and store
 * it after OK: the condition goes to the one the document keeps, and destinations and capacity go
 * into the project between BeginModifyObject and EndModifyObject. Ending a dialog other than by OK
 * stores nothing from it.
 */
#include "host/LibraryDialogs.h"

#include "host/HostCapacitySheet.h"
#include "host/HostDocument.h"
#include "host/HostError.h"
#include "host/SelectionDialogs.h"
#include "host/ValueText.h"

#include "controls/CGraphChoiceDialog.h"
#include "controls/CObjectChoiceDialog.h"
#include "controls/CTargetSelectDialog.h"
#include "controls/Math_Function_Dialog.h"
#include "demand/CKivUIServiceInstancePropertiesDlg.h"
#include "framework/CKivUIDataClonePropertySheet.h"
#include "framework/CKivUIDataFactory.h"
#include "objects/CKivUIAutoMPZonePropertyPage.h"
#include "routing/CConditionalFunctionalityDlg.h"
#include "routing/CGridCellFinalDestinations.h"

#include "platform/kivora/CConditionStruct.h"
#include "platform/kivora/CDemandData.h"
#include "platform/kivora/CKivGraphFx.h"
#include "platform/kivora/CKivNamedCondition.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/kivora/DatabaseClass.h"
#include "platform/kivora/Delay_Point.h"
#include "platform/kivora/Entity_Type.h"
#include "platform/kivora/Entrance.h"
#include "platform/mfc/CPropertySheet.h"

#include <boost/shared_ptr.hpp>

#include <cctype>
#include <iterator>
#include <memory>
#include <ostream>

namespace KivoraHost {

namespace {

// Turns a zero-based choice into its text: with {"top", "bottom"}, 1 gives "bottom", while -1 and
// 2 give "none". The range check comes first because std::next past the end would be undefined.
const char* Choice(int value, std::initializer_list<const char*> names)
{
    if (value < 0 || value >= static_cast<int>(names.size())) return "none";
    return *std::next(names.begin(), value);
}

void RunFunctionDialog(std::ostream& out)
{
    Math_Function_Dialog dialog;
    if (dialog.DoModal() != IDOK) {
        out << "cancelled: nothing was collected\n";
        return;
    }
    // The dialog's members are read after DoModal has returned, when its window is gone but the
    // object is not.
    out << "function type: " << Choice(dialog.m_functionType, {"quadratic", "cubic", "sine", "cosine"}) << '\n'
        << "equate as: " << Choice(dialog.m_equateAs, {"y =", "x ="}) << '\n'
        << "coefficients: a " << dialog.m_a << ", b " << dialog.m_b << ", c " << dialog.m_c << ", d " << dialog.m_d
        << '\n'
        << "adjustment: " << dialog.m_adjustment << '\n'
        << "direction: " << Choice(dialog.m_verticalDirection, {"top", "bottom"}) << ", "
        << Choice(dialog.m_horizontalDirection, {"left", "right"}) << '\n';
}

// The route-choice options a host reads from the page itself: nothing of the project is written.
void RunRouteChoice(std::ostream& out)
{
    // Declared before the sheet, which keeps a pointer to it, so the page is destroyed after the
    // sheet and can still be read once the sheet has closed.
    CKivUIAutoMPZonePropertyPage page;
    CPropertySheet sheet("Route Choice Options");
    sheet.AddPage(&page);
    if (sheet.DoModal() != IDOK) {
        out << "cancelled: nothing was collected\n";
        return;
    }
    out << "importance of distance: " << page.GetImportanceOfDistance() << '\n'
        << "level of conformity: " << page.GetLevelOfConformity() << '\n';
}

// The kept condition's named condition is looked up by its identity in the project open now; one the project does not
// hold is let go, so the dialog never reaches an object of a project that was replaced or a condition removed.
void ResolveNamedCondition(CConditionStruct& condition, const CProjectDatabase& project)
{
    if (condition.m_namedCondition.IsEmpty()) return;
    // The search goes by class and identity instead of the old pointer, whose object may no longer
    // exist; the class given to the search is what the static_cast relies on.
    auto* named = static_cast<CKivNamedCondition*>(project.FindDatabaseObject(
        &CKivNamedCondition::classCKivNamedCondition, condition.m_namedCondition.GetIdentity()));
    condition.m_namedCondition = named;
    // Without its named condition the structure falls back to the condition of its own.
    if (named == nullptr) condition.m_usesNamedCondition = false;
}

// Works on a copy, as the library's hosts do, and prints what was stored.
void RunConditionDialog(CKivUIDataFactory& document, std::ostream& out)
{
    // The host's document keeps it.
    CConditionStruct& kept = dynamic_cast<HostDocument&>(document).GetKeptCondition();
    // Done before the copy is taken, so the dialog starts from a resolved condition, and a named
    // condition that was let go stays so after Cancel.
    ResolveNamedCondition(kept, *document.GetProjectDatabase());
    CConditionStruct copy = kept;
    CConditionalFunctionalityDlg dialog(&document);
    // Direction 0 loads the pages from the copy, and direction 1 after OK writes them back to it.
    // The kept condition is touched only by the assignment that follows.
    dialog.TransObjectData(&copy, 0);
    if (dialog.DoModal() != IDOK) {
        out << "cancelled: the condition was kept as it was\n";
        return;
    }
    dialog.TransObjectData(&copy, 1);
    kept = copy;
    if (kept.m_usesNamedCondition)
        out << "stored: the named condition " << ValueText::Quoted(kept.m_namedCondition.Get()->GetDescription())
            << '\n';
    else
        out << "stored: a condition of its own\n";
    out << "text: " << ValueText::Quoted(kept.GetConditionString(true)) << '\n';
    // The count comes from the condition as just stored; no terms at all is reported as not
    // compiled.
    const std::size_t terms = kept.GetCondition(true).size();
    out << "compiled: " << (terms > 0 ? "yes, " + std::to_string(terms) + " terms" : std::string("no")) << '\n';
}

// Runs a chooser and writes what it handed back after OK.
template <class Chooser> void RunChooser(Chooser& dialog, std::ostream& out)
{
    // Works for a chooser class that has DoModal and GetChosenObjects; the choice is asked for
    // only after OK.
    if (dialog.DoModal() != IDOK) {
        out << "cancelled: nothing was chosen\n";
        return;
    }
    CGenericObjectArray chosen;
    dialog.GetChosenObjects(chosen);
    // OK with an empty choice is reported in words, as the loop below would print nothing and
    // leave it looking like no result.
    if (chosen.GetSize() == 0) out << "chosen: nothing\n";
    for (const CGenericObject* object : chosen)
        out << "chosen: " << object->GetDescription().GetString() << '\n';
}

// Offers every object of the class, prunes nothing, and opens the branches.
void RunObjectChooser(const LibraryDialogObjects& objects, std::ostream& out)
{
    CObjectChoiceDialog dialog(&objects.database, objects.objectClass.GetObjects(), false, false, true);
    RunChooser(dialog, out);
}

// Offers every graph of the project, the users' own too, and opens the branches.
void RunGraphChooser(CKivUIDataFactory& document, std::ostream& out)
{
    CProjectDatabase* database = document.GetProjectDatabase();
    CGenericObjectArray graphs;
    // A project without a pool for graphs leaves the list empty, and the chooser still opens.
    if (const CGenericObjectArray* pool = database->GetPool(&CKivGraphFx::classCKivGraphFx); pool != nullptr)
        graphs = *pool;
    CGraphChoiceDialog dialog(database, graphs, true, false, true);
    RunChooser(dialog, out);
}

// The page as hosts add it, alone in a sheet, with nothing chosen at first.
void RunTargetSelection(CKivUIDataFactory& document, std::ostream& out)
{
    CKivUIDataClonePropertySheet sheet("Targets");
    CTargetSelectDialog page;
    sheet.AddPage(&page);
    CGenericObjectArray none;
    // The sheet gets an empty array because no object is being edited: the result is read from the
    // page itself afterwards.
    if (sheet.DoModal(&document, nullptr, none) != IDOK) {
        out << "cancelled: nothing was chosen\n";
        return;
    }
    if (page.GetChosenTargets().GetSize() == 0) out << "chosen: nothing\n";
    for (const CGenericObject* target : page.GetChosenTargets())
        out << "chosen: " << target->GetDescription().GetString() << '\n';
    // The two texts stand for choices 0 and 1 in this order; another value prints "none".
    out << "heading: "
        << Choice(page.GetHeadingChoice(),
                  {"Modify Entities heading for these targets", "All Entities EXCEPT heading to these targets"})
        << '\n';
}

// The first demand line of the project's first entrance that has one: the cell edits a copy of the line as a
// demand-line grid would, and the copy's destinations, when they changed, become the line's through the document.
void RunFinalDestinations(CKivUIDataFactory& document, std::ostream& out)
{
    // The project may have no pool for entrances, which ends in the same message as a pool in
    // which none qualifies.
    const CGenericObjectArray* entrances = document.GetProjectDatabase()->GetPool(&Entrance::classEntrance);
    Entrance* entrance = nullptr;
    if (entrances != nullptr)
        for (CGenericObject* object : *entrances)
            if (auto* candidate = dynamic_cast<Entrance*>(object); candidate != nullptr) {
                const auto& lines = candidate->GetDemandLines();
                // Only an entrance's first line is looked at, so one whose first line is not a
                // CDemandData is passed over even if a later line is.
                if (!lines.empty() && dynamic_cast<const CDemandData*>(lines.front().get()) != nullptr) {
                    entrance = candidate;
                    break;
                }
            }
    if (entrance == nullptr) {
        out << "no entrance has a demand line\n";
        return;
    }
    // Refers to the entrance's own line, which is what the store below writes to. The search has
    // already checked its type, so the reference cast on the next line cannot fail.
    IDemandData& line = *entrance->GetDemandLines().front();
    const boost::shared_ptr<IDemandData> copy(dynamic_cast<const CDemandData&>(line).Clone());
    CGridCellFinalDestinations cell;
    // The cell needs the line, its owner and the factory before Edit, which runs here without a
    // grid and so gets an empty rectangle and zero positions.
    cell.SetDemandLine(copy);
    cell.SetDemandLineOwner(entrance);
    cell.SetDataFactory(&document);
    cell.Edit(0, 0, CRect(), CPoint(), 0, 0);
    // The result of the edit is judged by comparing and not by how the dialog ended, so Cancel and
    // an OK without changes both count as unchanged and open no modification.
    if (copy->GetFinalDestinations()->IsEqualTo(*line.GetFinalDestinations())) {
        out << "unchanged: the final destinations of " << ValueText::Quoted(entrance->GetDescription()) << " line 1\n";
        return;
    }
    // The line keeps its identity: only its destinations are the copy's.
    document.BeginModifyObject(entrance, false, "Final Destinations", true);
    *line.GetFinalDestinations() = *copy->GetFinalDestinations();
    // Closes the modification opened above on the entrance, which owns the line; the assignment
    // has to stay between the two calls to belong to it.
    document.EndModifyObject(entrance);
    out << "stored: the final destinations of " << ValueText::Quoted(entrance->GetDescription()) << " line 1\n";
    for (const CVantelUlvoLink& link : copy->GetFinalDestinations()->GetLinks())
        out << "destination: " << (link.Link() != nullptr ? link.Link()->GetDescription().GetString() : "none") << ' '
            << link.GetPercentage() << "%\n";
}

// The passengers alighting at a stop, one group of no one per entity type of the project; the sizes typed are printed
// after OK and kept nowhere, since the project holds no train-service stops yet.
void RunPopulation(CKivUIDataFactory& document, std::ostream& out)
{
    // One group of size 0 is made per entity type; without a pool of types the dialog opens with
    // no groups.
    std::vector<PopulationGroup> groups;
    if (const CGenericObjectArray* types = document.GetProjectDatabase()->GetPool(&Entity_Type::classEntity_Type))
        for (CGenericObject* type : *types)
            groups.push_back(PopulationGroup{0, static_cast<CDatabaseObject*>(type), {}, nullptr});
    CKivUIServiceInstancePropertiesDlg dialog("Alighters");
    dialog.SetDocument(&document);
    dialog.SetPopulation(groups);
    if (dialog.DoModal() != IDOK) {
        out << "cancelled: nothing was changed\n";
        return;
    }
    // The sizes come from the dialog, since the local list still holds the zeros it was filled
    // with.
    for (const PopulationGroup& group : dialog.GetPopulation())
        out << "population: " << group.m_entityObject->GetDescription().GetString() << ' ' << group.m_size << '\n';
}

// The capacity section on a copy of the project's first delay point with an outline, its calculator behind Calculate;
// the copy is written back after OK.
void RunCapacity(CKivUIDataFactory& document, std::ostream& out)
{
    Delay_Point* point = nullptr;
    // Takes the first point for which an outline is found and stops there; later points are not
    // looked at.
    if (const CGenericObjectArray* points = document.GetProjectDatabase()->GetPool(&Delay_Point::classDelay_Point))
        for (CGenericObject* object : *points)
            if (auto* candidate = dynamic_cast<Delay_Point*>(object);
                candidate != nullptr && GetDestinationNodePolyLine(candidate, Vantel::Visual::e_objectElement)) {
                point = candidate;
                break;
            }
    if (point == nullptr) {
        out << "no delay point has an outline\n";
        return;
    }
    // The clone belongs to this function and goes with it, so leaving by Cancel, by an unchanged
    // result or by an exception drops the edits.
    const std::unique_ptr<Delay_Point> copy(static_cast<Delay_Point*>(point->Clone()));
    HostCapacitySheet sheet(point->GetDescription().GetString());
    if (sheet.DoModal(&document, nullptr, copy.get()) != IDOK) {
        out << "cancelled: nothing was changed\n";
        return;
    }
    // Compared before the protection is checked, so OK without a change on a protected point is
    // reported as unchanged and raises no error.
    if (copy->IsEqualTo(*point)) {
        out << "unchanged: " << ValueText::Quoted(point->GetDescription()) << '\n';
        return;
    }
    // Has to come before BeginModifyObject: a HostError promises that nothing was changed, and a
    // throw between the two calls would leave the modification open.
    if (point->IsImmutable() || document.IsReadOnly())
        throw HostError(ValueText::Quoted(point->GetDescription()) + " is protected: nothing was written");
    document.BeginModifyObject(point, false, "Capacity", true);
    // Copies the values into the existing point instead of replacing it, so whatever refers to the
    // point still reaches the same object.
    point->Copy(*copy);
    document.EndModifyObject(point);
    const CSocialDistancingParams& distancing = point->GetSocialDistancingParams();
    // A local variable because ValueText::Of takes an address. The distance is printed only while
    // it is in use, otherwise the line says "none".
    double distance = distancing.GetSocialDistance();
    out << "stored: " << ValueText::Quoted(point->GetDescription()) << " holds " << point->m_capacity << '\n'
        << "social distance: "
        << (distancing.IsUsingSocialDistance() ? ValueText::Of(&distance, *document.GetProjectDatabase()) + " m"
                                               : std::string("none"))
        << '\n';
}

// A row gives the name, the help text and one runner in one of three places, which decides what it
// receives: the first place only the stream, the second a class's objects and the stream, the
// third the document and the stream. A runner in the wrong place does not compile, as the
// signatures differ. Names have to stay distinct even when case is ignored, because Find returns
// the first match.
const LibraryDialog Dialogs[] = {
    {"capacity",
     "\"Capacity\": a delay point's capacity as a count or a density over its outline, and the capacity calculator",
     nullptr, nullptr, &RunCapacity},
    {"condition", "\"Condition\": a named condition or one of its own, for the condition the host keeps", nullptr,
     nullptr, &RunConditionDialog},
    {"destinations",
     "\"Final Destinations\": where the entities of an entrance's first demand line go, merged back on OK", nullptr,
     nullptr, &RunFinalDestinations},
    {"function", "\"Mathematics Function\": a function's type, coefficients, adjustment and apply direction",
     &RunFunctionDialog},
    {"objects", "\"Select Objects\": choose among a class's objects (open objects CLASS)", nullptr, &RunObjectChooser},
    {"graphs", "\"Select Objects\": choose among the project's graphs, by analysis and metric or custom defined",
     nullptr, nullptr, &RunGraphChooser},
    {"population",
     "\"Service instance properties\": the sizes of the groups alighting at a train-service stop, one per entity type",
     nullptr, nullptr, &RunPopulation},
    {"routechoice", "\"Route Choice Options\": how much entities weigh distance and how closely they conform",
     &RunRouteChoice},
    {"targets", "\"Targets\": choose the nodes, exits, queues and delay points a rule heads for", nullptr, nullptr,
     &RunTargetSelection},
    {"object", "\"Select Object\": pick one model object among a class's objects (open object CLASS)", nullptr,
     &SelectionDialogs::RunSelectObject},
    {"select", "pick one of a class's objects from a tree, for an operation (open select CLASS)", nullptr,
     &SelectionDialogs::RunSelectOne},
    {"selectmany", "pick several of a class's objects from a tree, or a double-clicked class", nullptr,
     &SelectionDialogs::RunSelectMany},
    {"element", "pick one visual element (a stair's end, an object drawn whole) of a class's objects", nullptr,
     &SelectionDialogs::RunSelectElement},
    {"elements", "pick the visual elements of several of a class's objects", nullptr,
     &SelectionDialogs::RunSelectElements},
};

// Compares whole names, not beginnings: "Object" matches "object" but not "objects", as 6 and 7
// characters already differ in length.
bool SameIgnoringCase(const std::string& a, const char* b)
{
    const std::string other(b);
    if (a.size() != other.size()) return false;
    // The casts are needed because std::tolower is undefined for a negative char other than EOF,
    // which a byte above 127 can be.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(other[i])))
            return false;
    return true;
}

} // namespace

// With end() this gives the half-open range of the table. The array has static storage, so the
// pointers stay valid for the whole run.
const LibraryDialog* LibraryDialogs::begin()
{
    return std::begin(Dialogs);
}

const LibraryDialog* LibraryDialogs::end()
{
    // One past the last row: a bound for loops, not to be dereferenced.
    return std::end(Dialogs);
}

// The row found lives in the table and is not the caller's to delete; an unknown or empty name
// gives null, which the caller has to check.
const LibraryDialog* LibraryDialogs::Find(const std::string& name)
{
    for (const LibraryDialog& dialog : Dialogs)
        if (SameIgnoringCase(name, dialog.name)) return &dialog;
    return nullptr;
}

} // namespace KivoraHost
