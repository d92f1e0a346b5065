// The categorised filter page's filter string: written from the selected tree, read back into both trees.

#include "routing/CCategorisedFilterPropertyPage.h"

#include "controls/CGenericObjectCategory.h"
#include "controls/CGenericObjectCheckable.h"
#include "framework/CKivUIDataFactory.h"
#include "routing/CategorisedFilterString.h"

#include "platform/kivora/CKivNamedFilter.h"
#include "platform/kivora/CProjectDatabase.h"

#include <memory>

// Groups follow FixedOrder, not the order in which the user moved objects, so the same selection
// is handed to the writer in the same category order.
std::string CCategorisedFilterPropertyPage::GetFilterString()
{
    // The script is stored as typed: its line breaks are the user's layout.
    if (m_advancedMode) return m_bar.GetScript().GetString();
    // A string the user did not touch is written back exactly as it was read.
    if (!m_methodChanged && !m_logicChanged && !m_attributesChanged) return m_filterString;
    std::vector<CategorisedFilterString::Group> groups;
    for (const std::uint32_t categoryId : FilterCategories::FixedOrder) {
        if (!m_categories.IsCategorySupported(categoryId)) continue;
        // The group is added before the tree is asked, so a supported category with nothing
        // selected still reaches the writer, with its exclusion mark and no objects.
        CategorisedFilterString::Group& group = groups.emplace_back();
        group.categoryId = categoryId;
        group.excluded = IsCategoryExcluded(categoryId);
        const CGenericObjectCategory* category = GetCategoryObjectForAttributeID(e_selectedTree, categoryId);
        if (category == nullptr) continue;
        // Flattening works on a local array, so the category shown in the tree keeps its nesting.
        // Checkable entries are passed over below and do not reach the string as objects.
        CGenericObjectArray contents(*category);
        contents.Flatten();
        for (const CGenericObject* object : contents)
            if (dynamic_cast<const CGenericObjectCheckable*>(object) == nullptr) group.objects.push_back(object);
    }
    const CProjectDatabase* database = GetDocument() != nullptr ? GetDocument()->GetProjectDatabase() : nullptr;
    return CategorisedFilterString::Write(m_filterMethod, m_logicMethod, groups, database);
}

// Reading comes first, so a failure leaves the page untouched. On success the caller must delete
// the arrays added to chosen, but not the objects in them. For a method other than selected
// attributes, only the method is taken and chosen gets nothing.
bool CCategorisedFilterPropertyPage::GetCategorisedObjectsFromFilterString(CGenericObjectArray& chosen,
                                                                           const std::string& filter)
{
    CategorisedFilterString::Reading reading;
    if (!CategorisedFilterString::Read(filter, m_filterMethod, m_categories, reading)) return false;
    m_missingNames.clear();
    if (reading.filterMethod != CKivFilterBase::e_filterSelectedAttributes) {
        m_filterMethod = reading.filterMethod;
        return true;
    }
    for (const CategorisedFilterString::Attribute& attribute : reading.attributes) {
        const std::string shownCategory = m_categories.GetDisplayName(attribute.categoryId);
        CGenericObjectCategory* category = GetCategoryObjectForAttributeID(e_selectedTree, attribute.categoryId);
        // Starts with the names the reader could not find. If the selected tree lacks the
        // category, the found objects join them: two missing and three found give five entries.
        std::vector<std::string> unshown = attribute.missing;
        if (category == nullptr) {
            // A category this sheet does not offer: none of its names can be shown.
            for (const CGenericObject* object : attribute.objects)
                unshown.push_back(std::string(object->GetDescription().GetString()));
        } else if (!attribute.objects.empty()) {
            auto objects = std::make_unique<CGenericObjectArray>();
            for (CGenericObject* object : attribute.objects)
                objects->Add(object);
            // chosen takes the bare pointer; until then the unique_ptr frees the array if filling
            // it throws.
            chosen.Add(objects.release());
            SetCategoryExclusion(category, attribute.negated);
        }
        for (const std::string& name : unshown)
            m_missingNames.push_back((shownCategory.empty() ? attribute.attributeName : shownCategory) + ": " + name);
    }
    m_logicMethod = reading.logicMethod;
    return true;
}

// Rebuilds both trees from the string. The result of the reading is not checked: a string that
// cannot be read leaves chosen empty, so every representation ends up available.
void CCategorisedFilterPropertyPage::RefreshAttributeData(const std::string& filter)
{
    m_available.RemoveAll();
    m_selected.RemoveAll();
    CGenericObjectArray available;
    m_categories.GetCategorisedAvailableObjects(available);
    available.Flatten();
    CGenericObjectArray chosen;
    // Cleared here as well because a failed reading returns before clearing it, which would leave
    // names from an earlier string.
    m_missingNames.clear();
    GetCategorisedObjectsFromFilterString(chosen, filter);
    // An object appears in one tree only: with ten available and three chosen, seven stay on the
    // left. Each element of chosen is an array made by the reading, so IsArray can be followed
    // directly.
    for (const CGenericObject* group : chosen)
        for (const CGenericObject* object : *group->IsArray())
            available.RecurseRemove(object);
    m_available.AddObjects(&available);
    m_selected.AddObjects(&chosen);
    // The arrays are the reading's; the representations stay the categories'.
    for (CGenericObject* group : chosen)
        delete group;
    // Entries are matched by their item data, not their position; if none carries m_logicMethod,
    // the combo's selection stays as it was.
    for (int index = 0; index < m_logic.GetCount(); ++index)
        if (static_cast<std::int32_t>(m_logic.GetItemData(index)) == m_logicMethod) m_logic.SetCurSel(index);
    for (const auto& [category, excluded] : m_exclusions)
        m_selected.SetCategoryExclusion(category->GetEntityAttributeID(), excluded, false);
    // Invalidate needs a window, so it is skipped while the tree has none.
    if (m_selected.GetSafeHwnd() != nullptr) m_selected.Invalidate();
}
