#pragma once
// The tree of graph definitions: graphs by class, then the graphs analyses made themselves by application, by
// conditional or reporting analysis, by analysis and by metric, and the graphs users drew under "Custom defined".
// Only the graphs of analyses the visibility policy lets through are listed. It keeps the object tree's selection,
// reading back, Delete key and drag and drop, with its own branch rules and a removal that prunes every branch it
// leaves empty.

#include "controls/CGenericObjectTreeCtrlByType.h"

#include <boost/shared_ptr.hpp>

#include <vector>

class CKivGraphFx;
class CObjectUIVisibilityInterface;

class CGraphTreeCtrl : public CGenericObjectTreeCtrlByType
{
public:
    CGraphTreeCtrl();
    ~CGraphTreeCtrl() override;

    // Without a policy no graph an analysis made is listed.
    void SetObjectUIVisibilityContext(boost::shared_ptr<CObjectUIVisibilityInterface> policy);
    // expand opens the class, application and kind branches as graphs arrive; expandDeep the analysis and metric
    // branches as well.
    void SetAutoExpand(bool expand, bool expandDeep);
    void AllowCustomGraphs(bool allow);

    // One object, or unless the tree is single-select the contents of an array. The graph's item; null when the
    // graph is not listed.
    HTREEITEM AddObject(CGenericObject* object) override;
    void AddObjectToTree(CGenericObject* object);
    // A top-level branch the tree then owns.
    HTREEITEM AddBranch(CGenericObjectArray* branch);
    // The object's class branch among the top-level branches, by the class's name.
    virtual CGenericObjectArray* FindClassBranch(CGenericObject* object);

    // Appends every shown object to the caller's array, leaving what it held.
    void GetChosenObjects(CGenericObjectArray& objects) const;

    // Every branch left empty goes as well; a branch is removed with all it shows.
    void RemoveObject(CGenericObject* object) override;
    void RemoveObjects(CGenericObjectArray* objects) override;
    // Only where deletion is allowed.
    void RemoveSelected() override;
    // As RemoveObject; answers how many items went, the emptied branches' included.
    virtual unsigned RemoveObjectFromTree(CGenericObject* object);

private:
    HTREEITEM AddOtherObject(CGenericObject* object);
    // The branch the system-defined graph goes under, made as needed; null when the graph is not listed.
    CGenericObjectArray* SystemGraphBranch(const CKivGraphFx& graph, CGenericObjectArray& classBranch,
                                           std::vector<HTREEITEM>& expand);
    CGenericObjectArray* CustomGraphBranch(CGenericObjectArray& classBranch, std::vector<HTREEITEM>& expand);
    // The branch's item, queued for expanding when open is set.
    HTREEITEM Queue(CGenericObjectArray* branch, bool open, std::vector<HTREEITEM>& expand);
    // The item where the walk up from the removed object stopped: the first ancestor still showing something.
    HTREEITEM RemoveAndPrune(CGenericObject* object);
    HTREEITEM PruneEmptyBranches(HTREEITEM item);
    void Detach(CGenericObject* object, HTREEITEM parent);

    boost::shared_ptr<CObjectUIVisibilityInterface> m_visibility;
    bool m_autoExpand = false;
    bool m_expandDeep = false;
    bool m_allowCustomGraphs = true;

    DECLARE_DYNAMIC(CGraphTreeCtrl)
};
