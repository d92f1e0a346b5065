#pragma once
// The older entity-filter page: a filtering method, entity types chosen in two lists and targets (the nodes entities
// head for) chosen in two object trees, each with its All/Except sense. The derived page supplies the methods and the
// texts and moves the settings to and from a filter.

#include "controls/CGenericObjectTreeCtrlByType.h"
#include "framework/CKivUIDataClonesPropertyPage.h"

#include "platform/mfc/CComboBox.h"
#include "platform/mfc/CString.h"
#include "platform/quendra/CGenericObjectListCtrl.h"

#include <boost/function.hpp>

#include <cstdint>

class CModelObject;

namespace Deprecated {

class CKivUIFilterBasePropertyPage : public CKivUIDataClonesPropertyPage
{
public:
    // Which model objects are offered as targets.
    using TargetPredicate = boost::function<bool(const CModelObject&)>;

    // The captions replace the template's texts of the type group, its two radios, the target group and its two
    // radios. An empty predicate is refused (std::invalid_argument).
    CKivUIFilterBasePropertyPage(const CString& typeGroup, const CString& typeAll, const CString& typeExcept,
                                 const CString& targetGroup, const CString& targetAll, const CString& targetExcept,
                                 const TargetPredicate& predicate);
    ~CKivUIFilterBasePropertyPage() override;

    // The user picked another method, or clicked a sense; these never go back to false.
    bool FilterTypeHasChanged() const { return m_methodChanged; }
    bool IncludeExcludeTypeHasChanged() const { return m_typeSenseChanged; }
    bool IncludeExcludeTargetHasChanged() const { return m_targetSenseChanged; }
    // Append what the chosen list or tree shows, in order.
    void GetChosenTypesObjects(CGenericObjectArray& objects) const;
    void GetChosenTargetsObjects(CGenericObjectArray& objects) const;
    // Takes effect when the page opens. An empty predicate is refused (std::invalid_argument).
    void SetTargetPredicate(const TargetPredicate& predicate);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CGenericObjectArray GetAvailableTypesArray() const { return m_availableTypes.GetListedObjects(); }
    CGenericObjectArray GetSelectedTypesArray() const { return m_chosenTypes.GetListedObjects(); }
    CGenericObjectArray& GetAvailableTargetsArray() { return m_availableTargets.GetArray(); }
    CGenericObjectArray& GetSelectedTargetsArray() { return m_chosenTargets.GetArray(); }
    void AddTypeToSelection(CGenericObject* object) { m_chosenTypes.AddObject(object); }
    void AddTargetToSelection(CGenericObject* object) { m_chosenTargets.AddObject(object); }
    // Every type back to the available list, every target back to the available tree.
    void ReleaseAllTypes();
    void ReleaseAllTargets();
    void ClearTargetSelections();
    bool HasWindow() const { return GetSafeHwnd() != nullptr; }
    // Enables the type and the target controls as the method chosen in the list says; nothing without a choice.
    virtual void OnFilteringMethodChanged();

    afx_msg void OnSelchangeMethod();
    afx_msg void OnTypeSense();
    afx_msg void OnTargetSense();
    afx_msg void OnAddType();
    afx_msg void OnRemoveType();
    afx_msg void OnAddAllTypes();
    afx_msg void OnRemoveAllTypes();
    afx_msg void OnAddTarget();
    afx_msg void OnRemoveTarget();
    afx_msg void OnAddAllTargets();
    afx_msg void OnRemoveAllTargets();
    afx_msg LRESULT OnListDeleteRequest(WPARAM wParam, LPARAM lParam);

    CComboBox m_method;
    CGenericObjectListCtrl m_availableTypes;
    CGenericObjectListCtrl m_chosenTypes;
    CGenericObjectTreeCtrlByType m_availableTargets;
    CGenericObjectTreeCtrlByType m_chosenTargets;
    // 0 all these, 1 all except these, -1 neither radio on.
    std::int32_t m_typeSense = -1;
    std::int32_t m_targetSense = -1;
    std::int32_t m_methodIndex = 1;
    // The object whose filter is edited, never offered as a target; not owned.
    CGenericObject* m_excludedObject = nullptr;

private:
    CString m_typeGroupCaption;
    CString m_typeAllCaption;
    CString m_typeExceptCaption;
    CString m_targetGroupCaption;
    CString m_targetAllCaption;
    CString m_targetExceptCaption;
    bool m_methodChanged = false;
    bool m_typeSenseChanged = false;
    bool m_targetSenseChanged = false;
    TargetPredicate m_predicate;

    DECLARE_MESSAGE_MAP()
};

} // namespace Deprecated
