#pragma once
// The entity-filter page of the object and analysis sheets: a filter method (or, in named-filter mode, a stored named
// filter) and, for filtering by selected attributes, objects of the five attribute categories moved from an available
// tree to a selected tree and combined by AND or OR, or, in the advanced form, as a script in the attribute filter
// bar. The page writes and reads the filter as a categorised filter string. Sheets move data with TransFilterObject.

#include "controls/CGenericObjectTreeCtrlByType.h"
#include "framework/CKivUIDataClonesPropertyPage.h"
#include "routing/CAttributeFilterBar.h"
#include "routing/FilterCategories.h"

#include "platform/kivora/CKivFilterBase.h"
#include "platform/mfc/CButton.h"
#include "platform/mfc/CComboBox.h"
#include "platform/quendra/CGenericObjectComboBoxEx.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CGenericObjectCategory;
class CModelTargets;
class CKivNamedFilter;

class CCategorisedFilterPropertyPage : public CKivUIDataClonesPropertyPage
{
public:
    enum DialogMode : std::int32_t
    {
        e_namedFilterMode = 1,
    };
    enum FilterTypeChoice : std::int32_t
    {
        e_namedFilter = 0,
        e_userDefined = 1,
    };
    enum PermittedMethodBitFlags : BYTE
    {
        e_permitNone = 1,
        e_permitAll = 2,
        e_permitSelectedAttributes = 4,
        e_permitTrackedEntities = 8,
    };
    // The logic combo's choices; e_logicNotChosen until the user or a stored filter picks one.
    enum LogicMethod : std::int32_t
    {
        e_logicAnd = 0,
        e_logicOr = 1,
        e_logicNotChosen = 2,
    };

    enum CategoryClassification : std::int32_t
    {
        e_availableTree = 0,
        e_selectedTree = 1,
    };

    CCategorisedFilterPropertyPage(std::int32_t dialogMode, bool showAdvanced, BYTE permittedMethods, CWnd* parent,
                                   const FilterCategories::CategorySupplier& categorySupplier,
                                   const FilterCategories::ReferenceResolver& referenceResolver,
                                   const FilterCategories::TargetPredicate& targetPredicate);
    ~CCategorisedFilterPropertyPage() override;

    // Nonzero direction stores the page into the filter, writing only what the user changed, so a group edit keeps
    // every object's own values elsewhere; zero loads the filter into the page.
    static void TransFilterObject(CCategorisedFilterPropertyPage& page, CKivFilterBase& filter, int direction);
    // The filters of objects edited together, in the same directions: storing writes into each filter only what the
    // user changed, so each keeps the rest of its own; loading shows what they all share. Null filters are passed
    // over; false when none is left.
    static bool TransGroupFilters(CCategorisedFilterPropertyPage& page, const std::vector<CModelTargets*>& filters,
                                  int direction);

    // The filter the page shows: in the advanced form the bar's script as typed, line breaks included; in the
    // standard form the stored string while the user changed nothing, else the string of the controls.
    std::string GetFilterString();
    const std::string& GetStoredFilterString() const { return m_filterString; }
    // Stores the string and gives it to the bar as its script.
    void SetFilterString(const std::string& filter);
    // Reads a stored string into one array of chosen representations per category and sets the methods and the
    // exclusions from it; false, and nothing changed, for a string it cannot read (only method 2 is read).
    bool GetCategorisedObjectsFromFilterString(CGenericObjectArray& chosen, const std::string& filter);
    CKivFilterBase::FilterModes GetFilterMethod() const
    {
        return static_cast<CKivFilterBase::FilterModes>(m_filterMethod);
    }
    void SetFilterMethod(CKivFilterBase::FilterModes method) { m_filterMethod = method; }
    FilterTypeChoice GetFilterTypeChoice() const { return m_filterTypeChoice; }
    void SetFilterTypeChoice(FilterTypeChoice choice);
    CKivNamedFilter* GetNamedFilter() const { return m_namedFilter; }
    void SetNamedFilter(CKivNamedFilter* filter) { m_namedFilter = filter; }
    void SetTargetPredicate(const FilterCategories::TargetPredicate& predicate)
    {
        m_categories.SetTargetPredicate(predicate);
    }
    // Appends what the selected tree holds.
    void GetChosenAttributes(CGenericObjectArray& objects) const;

    bool MethodChanged() const { return m_methodChanged; }
    bool LogicChanged() const { return m_logicChanged; }
    bool AttributesChanged() const { return m_attributesChanged; }
    bool IsFilterTypeChanged() const { return m_filterTypeChanged; }
    bool IsNamedFilterChanged() const { return m_namedFilterChanged; }
    bool IsAdvancedModeChanged() const { return m_advancedModeChanged; }
    bool IsAdvancedFilterStringChanged() const { return m_bar.IsFilterChanged(); }
    bool IsAdvancedMode() const { return m_advancedMode; }
    bool IsAttributeCategoryPermitted(std::uint32_t attributeId) const
    {
        return m_categories.IsAttributeCategoryPermitted(attributeId);
    }
    const FilterCategories& GetCategories() const { return m_categories; }
    // Whether the sheet offers the script form and the data factory does not hide it.
    bool IsShowingAdvanced() const { return m_showAdvanced; }

    // Learns the categories and builds the representations afresh, with both trees emptied.
    void InitialiseDataSets();
    // Refills both trees: what the string names into the selected tree, every other representation available.
    void RefreshAttributeData(const std::string& filter);
    void RefreshFilterMethod();
    // The number of categories the selected tree shows objects of.
    int CountSelectedAttributeTypes() const;
    // Whether the user marked the category of the attribute as excluded (all except the chosen objects).
    bool IsCategoryExcluded(std::uint32_t attributeId) const;
    bool CanCategoryBeExcluded(const CGenericObjectCategory* category) const;
    void SetCategoryExclusion(const CGenericObjectCategory* category, bool excluded);
    // The category object of the available (0) or selected (1) tree for a supported attribute; null otherwise.
    CGenericObjectCategory* GetCategoryObjectForAttributeID(CategoryClassification classification,
                                                            std::uint32_t attributeId) const;
    // "None", "All", "Selected Attributes", "Tracked Entities" for the set bits, joined by ", ".
    static void PermittedMethodsToString(BYTE permittedMethods, CString& text);

protected:
    // Flips a category's include/exclude toggle; an indeterminate toggle stays as it is.
    virtual void OnClickedCheckableItem(HTREEITEM item, CGenericObjectTreeCtrlByType& tree);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPropertyPageEnable() override;

    afx_msg void OnNamedFilter();
    afx_msg void OnUserDefined();
    afx_msg void OnSelchangeNamedFilter();
    afx_msg void OnSelchangeMethod();
    afx_msg void OnSelchangeLogic();
    afx_msg void OnAdvanced();
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnAddAll();
    afx_msg void OnRemoveAll();
    afx_msg void OnSelchangedSelected(NMHDR* header, LRESULT* result);
    afx_msg LRESULT OnDeleteRequest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDropComplete(WPARAM wParam, LPARAM lParam);

private:
    bool IsNamedFilterMode() const { return m_dialogMode == e_namedFilterMode; }
    bool IsEditable() const { return !IsNamedFilterMode() || m_filterTypeChoice == e_userDefined; }
    // The sheet's result-entity data, else the document's.
    CVornResEntityDataManagerBase* ResultData();
    // The method the combo shows; the stored one while the combo is empty, -1 with nothing selected.
    std::int32_t GetCurrentFilterMethod() const;
    void InitialiseFilterMethod(bool advanced);
    // Whether the standard controls can show the string: the standard form, and names the reader can place.
    bool IsShowableInStandard(const std::string& filter) const;
    // Says which names of the stored filter the trees could not show.
    void TellMissingNames() const;
    // Moves the filter between the standard controls and the bar's script, with the checks each way needs.
    void SwitchFilterMethod(bool toAdvanced);
    void FitToParent();
    void ShowHideStandard(bool show);
    void ShowHideAdvanced(bool show);
    void UpdateUI();
    void MoveAttributes(CGenericObjectTreeCtrlByType& from, CGenericObjectTreeCtrlByType& to, bool all);
    void AttributesMoved();
    void InitialiseCategoryInclusionExclusion();

    std::int32_t m_dialogMode;
    CButton m_namedRadio;
    CButton m_userDefinedRadio;
    FilterTypeChoice m_filterTypeChoice = e_namedFilter;
    CGenericObjectComboBoxEx m_namedFilterCombo;
    CComboBox m_method;
    CComboBox m_logic;
    CGenericObjectTreeCtrlByType m_available;
    CGenericObjectTreeCtrlByType m_selected;
    std::vector<std::pair<CGenericObjectCategory*, bool>> m_exclusions;
    std::vector<CGenericObjectCategory*> m_availableCategories;
    std::vector<CGenericObjectCategory*> m_selectedCategories;
    bool m_methodChanged = false;
    bool m_logicChanged = false;
    bool m_attributesChanged = false;
    std::int32_t m_filterMethod = CKivFilterBase::e_filterAll;
    std::int32_t m_logicMethod = e_logicNotChosen;
    std::string m_filterString;
    bool m_showAdvanced;
    BYTE m_permittedMethods;
    FilterCategories::CategorySupplier m_categorySupplier;
    FilterCategories m_categories;
    bool m_dataSetsInitialised = false;
    bool m_dialogInitialised = false;
    bool m_methodInitialised = false;
    bool m_advancedMode = false;
    CAttributeFilterBar m_bar;
    bool m_advancedModeChanged = false;
    // Not owned.
    CKivNamedFilter* m_namedFilter = nullptr;
    bool m_namedFilterChanged = false;
    bool m_filterTypeChanged = false;
    // "Category: Kind \"name\"" of what the last reading named but no tree could show.
    std::vector<std::string> m_missingNames;

    DECLARE_MESSAGE_MAP()
};
