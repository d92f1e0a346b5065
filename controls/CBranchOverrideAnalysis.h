/*
 * Holds the two switches that shape the path from a class branch to an analysis: whether there is
 * an application level, and whether conditional analyses are shown regardless of the project's
 * setting. The tree is not kept but passed into each call, so the only lasting link is the one to
 * the database.
 */
#pragma once
// Files time analyses under their class by application and then as "Conditional" or "Reporting", leaving out the
// conditional ones the project hides.

#include "controls/CBranchOverrideBase.h"

class CKivTimeAnalysis;
class CProjectDatabase;

class CBranchOverrideAnalysis : public CBranchOverrideBase
{
public:
    // showConditional: conditional analyses are shown even where the project hides them.
    CBranchOverrideAnalysis(CProjectDatabase* database, bool useApplicationBranches, bool showConditional);
    CBranchOverrideAnalysis(const CBranchOverrideAnalysis& other) = default;
    CBranchOverrideAnalysis& operator=(const CBranchOverrideAnalysis& other) = default;
    ~CBranchOverrideAnalysis() override;

    CGenericObjectArray* AddObject(CGenericObject* object, CBranchOverrideTreeCtrlInterface* tree,
                                   CGenericObjectArray* classBranch) override;
    int RemoveObject(CGenericObject* object, CBranchOverrideTreeCtrlInterface* tree,
                     CGenericObjectArray* classBranch) override;
    void UpdateObject(CGenericObject* object, CBranchOverrideTreeCtrlInterface* tree,
                      CGenericObjectArray* classBranch) override;

private:
    CGenericObjectArray* FindCreateAnalysisApplicationBranch(CBranchOverrideTreeCtrlInterface* tree,
                                                             CGenericObjectArray* parent, CKivTimeAnalysis* analysis,
                                                             bool create);
    // Null for a missing argument or database, for a hidden conditional analysis, and, with create
    // false, for a branch that does not exist.
    CGenericObjectArray* FindCreateConditionalOrReportingAnalysisBranch(CBranchOverrideTreeCtrlInterface* tree,
                                                                        CGenericObjectArray* parent,
                                                                        CKivTimeAnalysis* analysis, bool create);

    // Not owned: the destructor leaves it alone and copies share it, so the database must outlive
    // them all.
    CProjectDatabase* m_database;
    bool m_useApplicationBranches;
    bool m_showConditional;
};
