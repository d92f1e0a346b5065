/*
 * Edits a filter either as a choice of attributes in two trees or as an expression in an attribute
 * filter bar, and in one mode also lets the user pick a named filter. TransFilterObject loads a
 * filter into the page and writes it back; the message handlers in between record what the user
 * touched in the m_...Changed flags, and the write depends on them. Loading can happen before the
 * window exists, so OnInitDialog completes what the load could not show. Handlers that change the
 * filter type, the method or the chosen attributes end in UpdateUI, which works out from the
 * current state which controls are enabled and visible.
 */
#include "routing/CCategorisedFilterPropertyPage.h"

#include "controls/CGenericObjectCategory.h"
#include "controls/CGenericObjectCheckable.h"
#include "framework/CKivUIDataFactory.h"
#include "framework/KivoraUIMessages.h"

#include "platform/kivora/CKivNamedFilter.h"
#include "platform/kivora/CModelTargets.h"
#include "platform/kivora/CProjectDatabase.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/MessageMap.h"
#include "platform/quendra/CDPIAwareness.h"
#include "platform/win/WinStyles.h"
#include "platform/win/WinTreeView.h"
#include "platform/win/WinWindow.h"
#include "resources/tables/AttributeFilterBar.h"
#include "resources/tables/CategorisedFilterPage.h"

#include <algorithm>

using namespace Resources::Control;

namespace {

// One filtering method: the permission bit that admits it, its wording in the method list and in
// messages, and the value stored in the filter.
struct MethodItem
{
    BYTE permission;
    const char* text;
    const char* listName;
    CKivFilterBase::FilterModes method;
};

// The order here is the order in the method list and in the text PermittedMethodsToString builds.
constexpr MethodItem Methods[] = {
    {CCategorisedFilterPropertyPage::e_permitNone, "None", "None", CKivFilterBase::e_filterNone},
    {CCategorisedFilterPropertyPage::e_permitAll, "All", "All", CKivFilterBase::e_filterAll},
    {CCategorisedFilterPropertyPage::e_permitSelectedAttributes, "Selected attributes", "Selected Attributes",
     CKivFilterBase::e_filterSelectedAttributes},
    {CCategorisedFilterPropertyPage::e_permitTrackedEntities, "Tracked entities", "Tracked Entities",
     CKivFilterBase::e_filterTrackedEntities},
};

// These id groups are enabled by UpdateUI and shown or hidden by ShowHideStandard as units, so a
// new control of the standard form belongs in one of them.
constexpr int MethodControls[] = {IDC_CATFILTER_METHOD_LABEL, IDC_CATFILTER_METHOD};
constexpr int LogicControls[] = {IDC_CATFILTER_LOGIC_LABEL, IDC_CATFILTER_LOGIC};
constexpr int AttributeControls[] = {
    IDC_CATFILTER_SELECTION_GROUP, IDC_CATFILTER_AVAILABLE_LABEL, IDC_CATFILTER_SELECTED_LABEL,
    IDC_CATFILTER_AVAILABLE,       IDC_CATFILTER_SELECTED,        IDC_CATFILTER_ADD,
    IDC_CATFILTER_REMOVE,          IDC_CATFILTER_ADD_ALL,         IDC_CATFILTER_REMOVE_ALL};

// The highest method the permitted set allows a user to store.
void DDV_FilterMethod(CDataExchange* pDX, std::int32_t method, BYTE permittedMethods)
{
    const std::int32_t highest = (permittedMethods & CCategorisedFilterPropertyPage::e_permitTrackedEntities) != 0
                                     ? CKivFilterBase::e_filterTrackedEntities
                                     : CKivFilterBase::e_filterSelectedAttributes;
    // A method list without a selection yields -1 and is refused here too.
    if (method >= 0 && method <= highest) return;
    CString names;
    CCategorisedFilterPropertyPage::PermittedMethodsToString(permittedMethods, names);
    CString text;
    text.Format("Please specify a filtering method : %s.", names.GetString());
    AfxMessageBox(text, MB_ICONSTOP);
    // Fail throws, so the message has to be shown first, and the checks and assignments that
    // follow in DoDataExchange are not reached.
    pDX->Fail();
}

// A logic method matters only when there is something to combine. One selected category passes
// with no logic chosen, while two categories with logic -1 bring up the message and stop the
// exchange.
void DDV_LogicMethod(CDataExchange* pDX, std::int32_t method, std::int32_t logic, int selectedCategories)
{
    if (method != CKivFilterBase::e_filterSelectedAttributes || logic == CCategorisedFilterPropertyPage::e_logicAnd ||
        logic == CCategorisedFilterPropertyPage::e_logicOr || selectedCategories <= 1)
        return;
    AfxMessageBox("Please specify a logic combination method (AND, OR) when filtering by selected attributes.",
                  MB_ICONSTOP);
    pDX->Fail();
}

} // namespace

BEGIN_MESSAGE_MAP(CCategorisedFilterPropertyPage, CKivUIDataClonesPropertyPage)
ON_BN_CLICKED(IDC_CATFILTER_NAMED, &CCategorisedFilterPropertyPage::OnNamedFilter)
ON_BN_CLICKED(IDC_CATFILTER_USER_DEFINED, &CCategorisedFilterPropertyPage::OnUserDefined)
ON_CBN_SELCHANGE(IDC_CATFILTER_NAMED_COMBO, &CCategorisedFilterPropertyPage::OnSelchangeNamedFilter)
ON_CBN_SELCHANGE(IDC_CATFILTER_METHOD, &CCategorisedFilterPropertyPage::OnSelchangeMethod)
ON_CBN_SELCHANGE(IDC_CATFILTER_LOGIC, &CCategorisedFilterPropertyPage::OnSelchangeLogic)
ON_BN_CLICKED(IDC_CATFILTER_ADVANCED, &CCategorisedFilterPropertyPage::OnAdvanced)
ON_BN_CLICKED(IDC_CATFILTER_ADD, &CCategorisedFilterPropertyPage::OnAdd)
ON_BN_CLICKED(IDC_CATFILTER_REMOVE, &CCategorisedFilterPropertyPage::OnRemove)
ON_BN_CLICKED(IDC_CATFILTER_ADD_ALL, &CCategorisedFilterPropertyPage::OnAddAll)
ON_BN_CLICKED(IDC_CATFILTER_REMOVE_ALL, &CCategorisedFilterPropertyPage::OnRemoveAll)
ON_NOTIFY(TVN_SELCHANGED, IDC_CATFILTER_SELECTED, &CCategorisedFilterPropertyPage::OnSelchangedSelected)
ON_REGISTERED_MESSAGE(KivoraUIMessages::g_deleteRequest, &CCategorisedFilterPropertyPage::OnDeleteRequest)
ON_REGISTERED_MESSAGE(KivoraUIMessages::g_dropComplete, &CCategorisedFilterPropertyPage::OnDropComplete)
END_MESSAGE_MAP()

CCategorisedFilterPropertyPage::CCategorisedFilterPropertyPage(
    std::int32_t dialogMode, bool showAdvanced, BYTE permittedMethods, CWnd* /*parent: pages are the sheet's*/,
    const FilterCategories::CategorySupplier& categorySupplier,
    const FilterCategories::ReferenceResolver& referenceResolver,
    const FilterCategories::TargetPredicate& targetPredicate)
    : CKivUIDataClonesPropertyPage(dialogMode == e_namedFilterMode ? Resources::Dialog::IDD_CATEGORISED_FILTER_NAMED
                                                                   : Resources::Dialog::IDD_CATEGORISED_FILTER),
      m_dialogMode(dialogMode), m_showAdvanced(showAdvanced), m_permittedMethods(permittedMethods),
      m_categorySupplier(categorySupplier), m_categories(categorySupplier, referenceResolver, targetPredicate)
{
    // The bar holds this expression until a loaded filter or a method change replaces it.
    m_bar.SetFilterString("TRUE");
}

CCategorisedFilterPropertyPage::~CCategorisedFilterPropertyPage()
{
    m_available.RemoveAll();
    m_selected.RemoveAll();
}

// Direction 0 loads and any other value stores. Storing writes the page to each filter in turn;
// loading shows a single temporary filter built from the whole group. Null entries are skipped,
// and the result tells whether there was any filter at all, though a load still resets the page
// when there was none.
bool CCategorisedFilterPropertyPage::TransGroupFilters(CCategorisedFilterPropertyPage& page,
                                                       const std::vector<CModelTargets*>& filters, int direction)
{
    CGenericObjectArray present;
    for (CModelTargets* filter : filters)
        if (filter != nullptr) present.Add(filter);
    const bool any = present.GetSize() > 0;
    if (direction != 0) {
        for (CModelTargets* filter : filters)
            if (filter != nullptr) TransFilterObject(page, *filter, 1);
    } else {
        // Lives only for this call, so the page must take what it needs during the load and keep
        // no pointer to it.
        CModelTargets shared;
        shared.CommonAttributeCopy(present);
        TransFilterObject(page, shared, 0);
    }
    // The array only borrowed the filters, which belong to the caller.
    present.RemoveAll();
    return any;
}

// Direction 0 loads the filter into the page, any other value writes the page into the filter.
void CCategorisedFilterPropertyPage::TransFilterObject(CCategorisedFilterPropertyPage& page, CKivFilterBase& filter,
                                                       int direction)
{
    const bool intoFilter = direction != 0;
    if (intoFilter) {
        if (page.IsNamedFilterMode()) {
            if (page.m_filterTypeChanged) filter.SetUsingNamedFilter(page.m_filterTypeChoice == e_namedFilter);
            if (page.m_namedFilterChanged) filter.SetNamedFilter(page.m_namedFilter);
        }
        // The page writes only what the user changed, so a group edit keeps each filter's own values elsewhere. A
        // filter switched from a named filter to user defined takes what the page showed, as the page never loaded
        // the filter's own.
        if (page.IsEditable()) {
            const std::string filterString = page.GetFilterString();
            // Method and expression are written together, since the expression follows from the
            // method, the logic and the attributes. Changing only the logic thus rewrites both,
            // while switching only to the advanced form writes just the mode flag, unless the
            // script was edited too.
            const bool methodShown =
                page.m_methodChanged || page.m_logicChanged || page.m_attributesChanged || page.m_filterTypeChanged;
            if (methodShown) filter.SetFilterMethod(page.GetFilterMethod());
            if (page.m_advancedModeChanged) filter.SetUseAdvancedFilter(page.m_advancedMode);
            if (methodShown || page.m_bar.IsScriptEdited()) {
                const CKivUIDataFactory* document = page.GetDocument();
                filter.SetFilterString(CString(filterString.c_str()),
                                       document != nullptr ? document->GetProjectDatabase() : nullptr, true);
            }
        }
        // Makes the next exchange into the controls run InitialiseFilterMethod again.
        page.m_methodInitialised = false;
        return;
    }
    // Empties both trees and rebuilds the categories, so nothing chosen for a previous filter
    // carries over.
    page.InitialiseDataSets();
    const bool usesNamed = filter.IsUsingNamedFilter();
    if (page.IsNamedFilterMode()) {
        page.m_filterTypeChoice = usesNamed ? e_namedFilter : e_userDefined;
        page.m_namedFilter = filter.GetNamedFilter();
    }
    // A fresh load is no edit. Flags left over from the previous filter would make the next store
    // overwrite this one with values the user never touched.
    page.m_methodChanged = page.m_logicChanged = page.m_attributesChanged = false;
    page.m_methodInitialised = page.m_namedFilterChanged = page.m_filterTypeChanged = false;
    // A filter that uses a named filter leaves the expression empty and the form standard; its own
    // method and expression are read only in the user-defined case below.
    page.m_filterString.clear();
    page.m_advancedMode = false;
    if (!usesNamed) {
        page.m_filterMethod = filter.GetFilterMethod();
        page.m_advancedMode = filter.IsUsingAdvancedFilter();
        page.SetFilterString(filter.GetFilterString().GetString());
    }
    // Before the window exists there are no trees to fill; OnInitDialog then starts from the
    // members set here.
    if (page.GetSafeHwnd() != nullptr) page.RefreshAttributeData(page.m_filterString);
}

// The expression is kept twice, in the page and in the bar, and both have to change together or
// the two forms would show different filters.
void CCategorisedFilterPropertyPage::SetFilterString(const std::string& filter)
{
    m_filterString = filter;
    m_bar.SetFilterString(CString(filter.c_str()));
}

// Any value other than e_userDefined counts as a named filter, so the member holds one of these
// two.
void CCategorisedFilterPropertyPage::SetFilterTypeChoice(FilterTypeChoice choice)
{
    m_filterTypeChoice = choice == e_userDefined ? e_userDefined : e_namedFilter;
}

// Adds to the caller's array without emptying it. The entries can be whole category arrays, as
// CountSelectedAttributeTypes shows. The cast is there because GetArray is not const.
void CCategorisedFilterPropertyPage::GetChosenAttributes(CGenericObjectArray& objects) const
{
    objects.AddArray(const_cast<CGenericObjectTreeCtrlByType&>(m_selected).GetArray());
}

// Both trees and m_categories must work on the same data manager. The category lists can be read
// back only after the ids are set, so the inclusion step comes last.
void CCategorisedFilterPropertyPage::InitialiseDataSets()
{
    m_available.RemoveAll();
    m_selected.RemoveAll();
    CVornResEntityDataManagerBase* manager = ResultData();
    m_available.SetDataProviderManager(manager);
    m_selected.SetDataProviderManager(manager);
    m_categories.Initialise(manager);
    m_available.SetCategoryIDs(m_categorySupplier(), false);
    m_selected.SetCategoryIDs(m_categorySupplier(), true);
    InitialiseCategoryInclusionExclusion();
    // Keeps OnInitDialog from running this again, which would empty trees a load has already
    // prepared.
    m_dataSetsInitialised = true;
}

// Starts every category of the selected tree as included. The entries are keyed by category
// pointer, so they must be rebuilt whenever the trees get new categories; old pointers would match
// nothing.
void CCategorisedFilterPropertyPage::InitialiseCategoryInclusionExclusion()
{
    m_availableCategories.clear();
    m_selectedCategories.clear();
    m_exclusions.clear();
    m_available.GetCategoryArrays(m_availableCategories);
    m_selected.GetCategoryArrays(m_selectedCategories);
    for (CGenericObjectCategory* category : m_selectedCategories)
        m_exclusions.emplace_back(category, false);
}

// The list holds only the permitted methods, so a position does not tell the method. If "None" is
// not permitted, "All" sits at index 0; the item data is compared instead. A method that is not
// listed leaves the list without a selection.
void CCategorisedFilterPropertyPage::RefreshFilterMethod()
{
    m_method.SetCurSel(-1);
    for (int index = 0; index < m_method.GetCount(); ++index)
        if (static_cast<std::int32_t>(m_method.GetItemData(index)) == m_filterMethod) m_method.SetCurSel(index);
}

// Counts the categories that hold at least one toggle; entries that are not arrays are passed
// over. With three categories of which two have a toggle the result is 2, enough for UpdateUI to
// enable the logic list.
int CCategorisedFilterPropertyPage::CountSelectedAttributeTypes() const
{
    // The selected tree keeps a category's toggle only while the category shows objects.
    int count = 0;
    for (const CGenericObject* object : const_cast<CGenericObjectTreeCtrlByType&>(m_selected).GetArray()) {
        const CGenericObjectArray* category = object->IsArray();
        if (category == nullptr) continue;
        const bool hasToggle = std::any_of(category->begin(), category->end(), [](const CGenericObject* child) {
            return dynamic_cast<const CGenericObjectCheckable*>(child) != nullptr;
        });
        if (hasToggle) ++count;
    }
    return count;
}

// Finds the category by name, ignoring case, because callers have an attribute id and not the
// object. A category may be described by its display name or by its attribute name, so both are
// compared. The first match decides, and an unknown id or category counts as not excluded.
bool CCategorisedFilterPropertyPage::IsCategoryExcluded(std::uint32_t attributeId) const
{
    const std::string displayName = m_categories.GetDisplayName(attributeId);
    if (displayName.empty()) return false;
    const CString shown(displayName);
    for (const auto& [category, excluded] : m_exclusions) {
        const CString description = category->GetDescription();
        if (description.CompareNoCase(shown) == 0 ||
            CString(m_categories.DisplayNameFromAttributeName(description.GetString())).CompareNoCase(shown) == 0)
            return excluded;
    }
    return false;
}

// Compares pointers, not names: only the category objects collected from the selected tree
// qualify.
bool CCategorisedFilterPropertyPage::CanCategoryBeExcluded(const CGenericObjectCategory* category) const
{
    return std::any_of(m_exclusions.begin(), m_exclusions.end(),
                       [category](const auto& entry) { return entry.first == category; });
}

// A category without an entry is ignored and none is added. The tree's own state is separate;
// OnClickedCheckableItem updates both.
void CCategorisedFilterPropertyPage::SetCategoryExclusion(const CGenericObjectCategory* category, bool excluded)
{
    for (auto& entry : m_exclusions)
        if (entry.first == category) entry.second = excluded;
}

// Looks in the tree named by the classification. Null means that the attribute has no display
// name, is not supported, is asked for in some other classification, or has no category of that
// name there.
CGenericObjectCategory*
CCategorisedFilterPropertyPage::GetCategoryObjectForAttributeID(CategoryClassification classification,
                                                                std::uint32_t attributeId) const
{
    const std::string displayName = m_categories.GetDisplayName(attributeId);
    if (displayName.empty() || !m_categories.IsCategorySupported(attributeId)) return nullptr;
    if (classification != e_availableTree && classification != e_selectedTree) return nullptr;
    const auto& categories = classification == e_availableTree ? m_availableCategories : m_selectedCategories;
    for (CGenericObjectCategory* category : categories)
        if (category->GetDescription().CompareNoCase(CString(displayName)) == 0) return category;
    return nullptr;
}

// Appends to the text instead of replacing it. With the bits for all and selected attributes set,
// it adds "All, Selected Attributes"; with no known bit set, the text stays as it is.
void CCategorisedFilterPropertyPage::PermittedMethodsToString(BYTE permittedMethods, CString& text)
{
    bool first = true;
    for (const MethodItem& item : Methods) {
        if ((permittedMethods & item.permission) == 0) continue;
        if (!first) text += ", ";
        text += item.listName;
        first = false;
    }
}

BOOL CCategorisedFilterPropertyPage::OnInitDialog()
{
    CKivUIDataClonesPropertyPage::OnInitDialog();
    CProjectDatabase* database = GetDocument() != nullptr ? GetDocument()->GetProjectDatabase() : nullptr;
    if (IsNamedFilterMode() && database != nullptr) {
        m_namedFilterCombo.AddArray(database->GetPool(&CKivNamedFilter::classCKivNamedFilter));
        m_namedFilterCombo.Initialise(10100);
        // The filter was usually loaded before the list had any items, so its choice is shown now.
        m_namedFilterCombo.SetSelectedObject(m_namedFilter);
    }
    for (CGenericObjectTreeCtrlByType* tree : {&m_available, &m_selected}) {
        tree->ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS);
        tree->SetDataProviderManager(ResultData());
        tree->SetDatabase(database);
        tree->Initialise(true);
    }
    // Offered attributes can only be moved, while chosen ones can also be deleted; OnDeleteRequest
    // then puts them back on offer.
    m_available.AllowDelete(false);
    m_selected.AllowDelete(true);
    // A sheet loads the page before its window exists; a page opened without a filter learns its categories here.
    if (!m_dataSetsInitialised) InitialiseDataSets();
    // A document that hides the advanced method overrides what the constructor was told; the
    // button disappears and OnAdvanced does nothing.
    if (GetDocument() != nullptr && GetDocument()->IsAdvancedFilterMethodHidden()) m_showAdvanced = false;
    for (const MethodItem& item : Methods) {
        if ((m_permittedMethods & item.permission) == 0) continue;
        // The method travels as item data, as positions shift with the permitted set.
        m_method.SetItemData(m_method.AddString(item.text), static_cast<DWORD_PTR>(item.method));
    }
    m_logic.SetItemData(m_logic.AddString("AND"), e_logicAnd);
    m_logic.SetItemData(m_logic.AddString("OR"), e_logicOr);
    FitToParent();
    // The named-filter choice stays visible in both forms, so in that mode the bar starts lower,
    // at 50 instead of 30 before scaling.
    const int barTop = IsNamedFilterMode() ? 50 : 30;
    // Created without WS_VISIBLE, so it stays hidden until ShowHideAdvanced shows it.
    if (m_bar.Create(this, Resources::Dialog::IDD_ATTRIBUTE_FILTER_BAR, WS_CHILD,
                     Resources::Dialog::IDD_ATTRIBUTE_FILTER_BAR)) {
        m_bar.SetWindowPos(nullptr, CDPIAwareness::ScaleX(8), CDPIAwareness::ScaleY(barTop), CDPIAwareness::ScaleX(500),
                           CDPIAwareness::ScaleY(310), SWP_NOZORDER | SWP_NOACTIVATE);
        m_bar.SetDocument(GetDocument());
        m_bar.Initialise();
    }
    // Set only once the lists are filled. Exchanges during the base class's initialisation come
    // too early for InitialiseFilterMethod and skip it because of this flag.
    m_dialogInitialised = true;
    InitialiseFilterMethod(m_advancedMode);
    // Filling the controls is not an edit, so a store straight after opening must not rewrite the
    // method and the expression on account of it.
    m_methodChanged = m_attributesChanged = false;
    return TRUE;
}

void CCategorisedFilterPropertyPage::DoDataExchange(CDataExchange* pDX)
{
    CKivUIDataClonesPropertyPage::DoDataExchange(pDX);
    // The constructor picks a different dialog template for this mode, and these controls are
    // attached only then.
    if (IsNamedFilterMode()) {
        DDX_Control(pDX, IDC_CATFILTER_NAMED, m_namedRadio);
        DDX_Control(pDX, IDC_CATFILTER_USER_DEFINED, m_userDefinedRadio);
        DDX_Control(pDX, IDC_CATFILTER_NAMED_COMBO, m_namedFilterCombo);
    }
    DDX_Control(pDX, IDC_CATFILTER_METHOD, m_method);
    DDX_Control(pDX, IDC_CATFILTER_LOGIC, m_logic);
    DDX_Control(pDX, IDC_CATFILTER_AVAILABLE, m_available);
    DDX_Control(pDX, IDC_CATFILTER_SELECTED, m_selected);
    const bool intoControls = !pDX->m_bSaveAndValidate;
    if (intoControls) {
        if (m_dialogInitialised && !m_methodInitialised) InitialiseFilterMethod(m_advancedMode);
        return;
    }
    // In the advanced form the expression comes from the bar, and with a named filter the standard
    // controls are disabled, so their contents are checked in neither case.
    if (!m_advancedMode && IsEditable()) {
        m_filterMethod = GetCurrentFilterMethod();
        DDV_FilterMethod(pDX, m_filterMethod, m_permittedMethods);
        m_logicMethod = m_logic.GetCurSel() < 0 ? -1 : static_cast<std::int32_t>(m_logic.GetCurSel());
        DDV_LogicMethod(pDX, m_filterMethod, m_logicMethod, CountSelectedAttributeTypes());
    }
    // No selection, or an object of another type, gives null.
    if (IsNamedFilterMode()) m_namedFilter = dynamic_cast<CKivNamedFilter*>(m_namedFilterCombo.GetSelectedObject());
}

// UpdateUI comes after the base class so that the page's own rules decide the final state of the
// controls.
void CCategorisedFilterPropertyPage::OnPropertyPageEnable()
{
    CKivUIDataClonesPropertyPage::OnPropertyPageEnable();
    UpdateUI();
}

// Only notes the choice; the filter itself changes when TransFilterObject writes the page back.
void CCategorisedFilterPropertyPage::OnNamedFilter()
{
    m_filterTypeChoice = e_namedFilter;
    m_filterTypeChanged = true;
    UpdateUI();
}

void CCategorisedFilterPropertyPage::OnUserDefined()
{
    m_filterTypeChoice = e_userDefined;
    m_filterTypeChanged = true;
    UpdateUI();
}

// The chosen filter is not read here but by the next saving exchange; the flag alone makes the
// store write it.
void CCategorisedFilterPropertyPage::OnSelchangeNamedFilter()
{
    m_namedFilterChanged = true;
}

void CCategorisedFilterPropertyPage::OnSelchangeMethod()
{
    const int index = m_method.GetCurSel();
    // Without a selection nothing is marked as changed, and the last method stays.
    if (index >= 0) {
        m_methodChanged = true;
        m_filterMethod = static_cast<std::int32_t>(m_method.GetItemData(index));
        // Keeps the bar in step, so switching to the advanced form shows the expression for the
        // new method.
        m_bar.SetFilterString(CString(GetFilterString().c_str()));
    }
    UpdateUI();
}

void CCategorisedFilterPropertyPage::OnSelchangeLogic()
{
    const int index = m_logic.GetCurSel();
    if (index < 0) return;
    m_logicChanged = true;
    m_logicMethod = static_cast<std::int32_t>(m_logic.GetItemData(index));
}

// Toggles between the two forms. The flag makes the store write the new mode even when nothing
// else changed.
void CCategorisedFilterPropertyPage::OnAdvanced()
{
    if (!m_showAdvanced) return;
    m_advancedModeChanged = true;
    SwitchFilterMethod(!m_advancedMode);
}

void CCategorisedFilterPropertyPage::OnAdd()
{
    MoveAttributes(m_available, m_selected, false);
}

void CCategorisedFilterPropertyPage::OnRemove()
{
    MoveAttributes(m_selected, m_available, false);
}

void CCategorisedFilterPropertyPage::OnAddAll()
{
    MoveAttributes(m_available, m_selected, true);
}

void CCategorisedFilterPropertyPage::OnRemoveAll()
{
    MoveAttributes(m_selected, m_available, true);
}

// A toggle reacts to being selected: a selection that lands on a checkable item flips its
// category, and other items do nothing. This applies only while the tree works with exclusions.
void CCategorisedFilterPropertyPage::OnSelchangedSelected(NMHDR* header, LRESULT* result)
{
    *result = 1;
    if (!m_selected.IsUsingExclusions()) return;
    const HTREEITEM item = reinterpret_cast<const NMTREEVIEW*>(header)->itemNew.hItem;
    // The selection can also be cleared, and then there is no new item.
    if (item == nullptr) return;
    const auto* object = reinterpret_cast<const CGenericObject*>(m_selected.GetItemData(item));
    if (dynamic_cast<const CGenericObjectCheckable*>(object) != nullptr) OnClickedCheckableItem(item, m_selected);
}

// The toggle sits directly below its category in the tree, so the category is taken from the
// parent item. An indeterminate toggle has no opposite and is left alone.
void CCategorisedFilterPropertyPage::OnClickedCheckableItem(HTREEITEM item, CGenericObjectTreeCtrlByType& tree)
{
    auto* toggle = dynamic_cast<CGenericObjectCheckable*>(reinterpret_cast<CGenericObject*>(tree.GetItemData(item)));
    auto* category = dynamic_cast<CGenericObjectCategory*>(
        reinterpret_cast<CGenericObject*>(tree.GetItemData(tree.GetParentItem(item))));
    if (toggle == nullptr || category == nullptr || toggle->GetCheck() == CGenericObjectCheckable::e_indeterminate)
        return;
    // The new state is the opposite of what the toggle shows: an included category becomes
    // excluded, an excluded one is included again.
    const bool excluded = toggle->GetCheck() == CGenericObjectCheckable::e_included;
    SetCategoryExclusion(category, excluded);
    tree.SetCategoryExclusion(category->GetEntityAttributeID(), excluded, true);
    m_attributesChanged = true;
}

// Registered message from a tree: wParam is its window, lParam the array about to be deleted.
// Answers 0 for any tree other than the selected one and 1 once handled.
LRESULT CCategorisedFilterPropertyPage::OnDeleteRequest(WPARAM wParam, LPARAM lParam)
{
    if (reinterpret_cast<HWND>(wParam) != m_selected.GetSafeHwnd()) return 0;
    if (const auto* doomed = reinterpret_cast<const CGenericObjectArray*>(lParam)) {
        // Only chosen things go back on offer, never a category or its toggle.
        CGenericObjectArray objects(*doomed);
        // Works on a copy, so the sender's array keeps its grouping.
        objects.Flatten();
        for (CGenericObject* object : objects)
            if (dynamic_cast<const CGenericObjectCheckable*>(object) == nullptr) m_available.AddObject(object);
    }
    AttributesMoved();
    return 1;
}

// The drop has already moved the objects, so only the bookkeeping is left.
LRESULT CCategorisedFilterPropertyPage::OnDropComplete(WPARAM, LPARAM)
{
    AttributesMoved();
    return 1;
}

CVornResEntityDataManagerBase* CCategorisedFilterPropertyPage::ResultData()
{
    // A host that hands the sheet no data manager still has the document's, which the bar compiles against too.
    if (CVornResEntityDataManagerBase* manager = GetProviderManager()) return manager;
    return GetDocument() != nullptr ? GetDocument()->GetAttributeProvider() : nullptr;
}

// Before the window or its items exist, the loaded m_filterMethod answers. After that the list
// decides, and an empty selection gives -1, which DDV_FilterMethod refuses.
std::int32_t CCategorisedFilterPropertyPage::GetCurrentFilterMethod() const
{
    if (m_method.GetSafeHwnd() == nullptr || m_method.GetCount() == 0) return m_filterMethod;
    const int index = m_method.GetCurSel();
    return index < 0 ? -1 : static_cast<std::int32_t>(m_method.GetItemData(index));
}

// Derives the state of all controls from scratch, so it can be called after any change and in any
// order. It does nothing before the window exists.
void CCategorisedFilterPropertyPage::UpdateUI()
{
    if (GetSafeHwnd() == nullptr) return;
    const bool editable = IsEditable();
    const std::int32_t method = GetCurrentFilterMethod();
    const bool bySelection = editable && method == CKivFilterBase::e_filterSelectedAttributes;
    const auto enable = [this](const auto& ids, bool on) {
        for (int id : ids)
            if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on);
    };
    // A named filter can be picked in either form: the radio that chooses one leaves the form as it is.
    if (IsNamedFilterMode()) m_namedFilterCombo.EnableWindow(!editable);
    enable(MethodControls, editable);
    // The same limit as in DDV_LogicMethod: the list becomes available exactly when the check
    // starts to demand a choice, at two categories.
    enable(LogicControls, bySelection && CountSelectedAttributeTypes() >= 2);
    enable(AttributeControls, bySelection);
    if (CWnd* advanced = GetDlgItem(IDC_CATFILTER_ADVANCED)) {
        advanced->ShowWindow(m_showAdvanced ? SW_SHOW : SW_HIDE);
        advanced->EnableWindow(editable && method != CKivFilterBase::e_filterTrackedEntities);
        // The caption names the form the button leads to, not the one on view.
        advanced->SetWindowText(m_advancedMode ? "Standard" : "Advanced");
    }
    ShowHideStandard(!m_advancedMode);
    ShowHideAdvanced(m_advancedMode);
    if (m_advancedMode) m_bar.EnableUI(editable);
}

// Works in screen coordinates and converts just before each move. With the parent's bottom at 900
// and the page's at 700, the gap of 200 exceeds 67, so the page now ends at 833 and the trees at
// 817. Trees that ended at 684 grew by 133, and the group box grows by the same amount. A gap of
// 67 or less changes nothing.
void CCategorisedFilterPropertyPage::FitToParent()
{
    // A page in a taller window ends a fixed margin above the window's bottom; the trees and their group box take the
    // height gained.
    constexpr int ParentMargin = 67;
    constexpr int TreeMargin = 16;
    CWnd* parent = GetParent();
    if (parent == nullptr) return;
    CRect parentRect;
    CRect pageRect;
    parent->GetWindowRect(&parentRect);
    GetWindowRect(&pageRect);
    if (parentRect.bottom - pageRect.bottom <= ParentMargin) return;
    pageRect.bottom = parentRect.bottom - ParentMargin;
    CRect placed = pageRect;
    parent->ScreenToClient(&placed);
    MoveWindow(&placed);
    int grown = 0;
    for (CGenericObjectTreeCtrlByType* tree : {&m_available, &m_selected}) {
        CRect treeRect;
        tree->GetWindowRect(&treeRect);
        // The last tree's growth is what the group box gets, which relies on both trees ending at
        // the same height.
        grown = pageRect.bottom - TreeMargin - treeRect.bottom;
        treeRect.bottom = pageRect.bottom - TreeMargin;
        ScreenToClient(&treeRect);
        tree->MoveWindow(&treeRect);
    }
    if (CWnd* group = GetDlgItem(IDC_CATFILTER_SELECTION_GROUP)) {
        CRect groupRect;
        group->GetWindowRect(&groupRect);
        groupRect.bottom += grown;
        ScreenToClient(&groupRect);
        group->MoveWindow(&groupRect);
    }
}

void CCategorisedFilterPropertyPage::ShowHideStandard(bool show)
{
    // The named-filter choice stays in both forms.
    const auto showAll = [this, show](const auto& ids) {
        for (int id : ids)
            if (CWnd* control = GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
    };
    showAll(MethodControls);
    showAll(LogicControls);
    showAll(AttributeControls);
}

// The window check covers a bar that has not been created yet.
void CCategorisedFilterPropertyPage::ShowHideAdvanced(bool show)
{
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Objects are added to the target before they leave the source, because the source tree is what
// supplies them. Adding or removing all, and dropping, end in the same AttributesMoved call.
void CCategorisedFilterPropertyPage::MoveAttributes(CGenericObjectTreeCtrlByType& from,
                                                    CGenericObjectTreeCtrlByType& to, bool all)
{
    if (all) {
        from.AddAllToTarget(to);
        from.RemoveAll();
    } else {
        CGenericObjectArray selected;
        from.GetSelectedObjects(selected);
        from.AddSelectedToTarget(to);
        // The groups must still exist here, so they are deleted only after the removal.
        from.RemoveObjects(&selected);
        // On a categorised tree the selection comes grouped in new category arrays, which are the caller's.
        for (CGenericObject* group : selected)
            if (group->IsArray() != nullptr) delete group;
    }
    AttributesMoved();
}

// The number of selected categories may have changed, and with it whether the logic list is
// enabled, so the controls are refreshed along with the flag.
void CCategorisedFilterPropertyPage::AttributesMoved()
{
    m_attributesChanged = true;
    UpdateUI();
}
