/*
 * The simpler of the two placements: one optional application level and no distinction by kind.
 * Objects are taken as they come, with no state asked of the database, so what decides the place
 * is the object's type and the application it belongs to.
 */
#pragma once
// Files database objects under their class by the application that made them, "VANTEL Simulator" or
// "VANTEL Model Builder".

#include "controls/CBranchOverrideBase.h"

class CProjectDatabase;

class CBranchOverrideNonConditionalObject : public CBranchOverrideBase
{
public:
    CBranchOverrideNonConditionalObject(CProjectDatabase* database, bool useApplicationBranches);
    CBranchOverrideNonConditionalObject(const CBranchOverrideNonConditionalObject& other) = default;
    CBranchOverrideNonConditionalObject& operator=(const CBranchOverrideNonConditionalObject& other) = default;
    ~CBranchOverrideNonConditionalObject() override;

    CGenericObjectArray* AddObject(CGenericObject* object, CBranchOverrideTreeCtrlInterface* tree,
                                   CGenericObjectArray* classBranch) override;
    int RemoveObject(CGenericObject* object, CBranchOverrideTreeCtrlInterface* tree,
                     CGenericObjectArray* classBranch) override;
    void UpdateObject(CGenericObject* object, CBranchOverrideTreeCtrlInterface* tree,
                      CGenericObjectArray* classBranch) override;

private:
    // Null when the object is not a CDatabaseObject, or when the branch is missing and create is
    // false.
    CGenericObjectArray* FindCreateApplicationBranch(CBranchOverrideTreeCtrlInterface* tree,
                                                     CGenericObjectArray* parent, CGenericObject* object, bool create);

    CProjectDatabase* m_database;
    // When false, objects go straight under the class branch and that branch is what AddObject
    // returns.
    bool m_useApplicationBranches;
};
