/*
 * Places a time analysis two levels below its class branch, or one level when application branches
 * are off, and takes it out again. Adding and removing walk the same path through the two
 * FindCreate helpers; the create flag decides whether a missing branch is made or the walk ends
 * with null. Removal prunes from the inside out, since a branch can only be seen as empty once its
 * child has left it.
 */
#include "controls/CBranchOverrideAnalysis.h"

#include "controls/CBranchOverrideTreeCtrlInterface.h"

#include "platform/kivora/CKivTimeAnalysis.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/pellix/CGenericObjectArray.h"

namespace {

// New branches are made with these names and later found again by them, so both uses must share
// the constants.
constexpr const char* ConditionalBranch = "Conditional";
constexpr const char* ReportingBranch = "Reporting";

} // namespace

CBranchOverrideAnalysis::CBranchOverrideAnalysis(CProjectDatabase* database, bool useApplicationBranches,
                                                 bool showConditional)
    : m_database(database), m_useApplicationBranches(useApplicationBranches), m_showConditional(showConditional)
{
}

CBranchOverrideAnalysis::~CBranchOverrideAnalysis() = default;

CGenericObjectArray* CBranchOverrideAnalysis::AddObject(CGenericObject* object, CBranchOverrideTreeCtrlInterface* tree,
                                                        CGenericObjectArray* classBranch)
{
    auto* analysis = dynamic_cast<CKivTimeAnalysis*>(object);
    if (analysis == nullptr || tree == nullptr || classBranch == nullptr) return nullptr;
    CGenericObjectArray* appBranch =
        m_useApplicationBranches ? FindCreateAnalysisApplicationBranch(tree, classBranch, analysis, true) : classBranch;
    if (appBranch == nullptr) return nullptr;
    CGenericObjectArray* kindBranch = FindCreateConditionalOrReportingAnalysisBranch(tree, appBranch, analysis, true);
    if (kindBranch == nullptr) {
        // A hidden conditional analysis leaves no empty application branch behind.
        if (m_useApplicationBranches && appBranch->GetSize() == 0) DestroyBranch(*tree, appBranch);
        return nullptr;
    }
    // An analysis already listed is not added again, so a repeated call leaves the tree as it is
    // and still returns the branch.
    if (kindBranch->Find(analysis) < 0) tree->TreeInterface_AddObjectToParent(analysis, kindBranch);
    // With application branches the caller gets the outer branch, not the kind branch that lists
    // the analysis.
    return m_useApplicationBranches ? appBranch : kindBranch;
}

int CBranchOverrideAnalysis::RemoveObject(CGenericObject* object, CBranchOverrideTreeCtrlInterface* tree,
                                          CGenericObjectArray* classBranch)
{
    auto* analysis = dynamic_cast<CKivTimeAnalysis*>(object);
    if (analysis == nullptr || tree == nullptr || classBranch == nullptr) return 0;
    int count = 0;
    CGenericObjectArray* appBranch = m_useApplicationBranches
                                         ? FindCreateAnalysisApplicationBranch(tree, classBranch, analysis, false)
                                         : classBranch;
    // The branch is looked up by the analysis's present state, so it must still be conditional or
    // not as it was when it was filed.
    CGenericObjectArray* kindBranch =
        appBranch != nullptr ? FindCreateConditionalOrReportingAnalysisBranch(tree, appBranch, analysis, false)
                             : nullptr;
    if (kindBranch != nullptr) {
        tree->TreeInterface_RemoveObject(analysis);
        kindBranch->Remove(analysis);
        count = 1;
        if (kindBranch->GetSize() == 0) {
            DestroyBranch(*tree, kindBranch);
            // With application branches, removing the last analysis of a class counts 1 for the
            // analysis, 2 with its kind branch, 3 with the application branch and 4 with the class
            // branch. Without them the kind branch adds nothing, so the same removal ends at 2.
            count = m_useApplicationBranches ? 2 : 1;
            if (m_useApplicationBranches && appBranch->GetSize() == 0) {
                DestroyBranch(*tree, appBranch);
                ++count;
            }
        }
    }
    // This runs even when the analysis was not found. The class branch is deleted here, so the
    // caller must not use its pointer after the call.
    if (classBranch->GetSize() == 0) {
        DestroyBranch(*tree, classBranch);
        ++count;
    }
    return count;
}

void CBranchOverrideAnalysis::UpdateObject(CGenericObject* object, CBranchOverrideTreeCtrlInterface* tree,
                                           CGenericObjectArray*)
{
    if (tree != nullptr) tree->TreeInterface_UpdateObject(object);
}

CGenericObjectArray* CBranchOverrideAnalysis::FindCreateAnalysisApplicationBranch(
    CBranchOverrideTreeCtrlInterface* tree, CGenericObjectArray* parent, CKivTimeAnalysis* analysis, bool create)
{
    if (tree == nullptr) return nullptr;
    return FindCreateApplicationBranchOf(*tree, parent, analysis, create);
}

CGenericObjectArray* CBranchOverrideAnalysis::FindCreateConditionalOrReportingAnalysisBranch(
    CBranchOverrideTreeCtrlInterface* tree, CGenericObjectArray* parent, CKivTimeAnalysis* analysis, bool create)
{
    if (tree == nullptr || parent == nullptr || analysis == nullptr || m_database == nullptr) return nullptr;
    const bool conditional = m_database->IsAnalysisConditional(analysis);
    // Null stands for a hidden analysis as well as for a branch not found; AddObject and
    // RemoveObject treat both as nothing to do.
    if (conditional && !m_showConditional && m_database->AreConditionalAnalysesHidden()) return nullptr;
    const CString name = conditional ? ConditionalBranch : ReportingBranch;
    if (CGenericObjectArray* found = FindChildBranch(*parent, name); found != nullptr) return found;
    if (!create) return nullptr;
    auto* branch = new CGenericObjectArray(name);
    // The mask names only the bold bit, so the item's other states stay as they are.
    if (const HTREEITEM item = tree->TreeInterface_AddObjectToParent(branch, parent); item != nullptr)
        tree->TreeInterface_SetItemState(item, TVIS_BOLD, TVIS_BOLD);
    return branch;
}
