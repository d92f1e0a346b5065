/*
 * Connects the filter page to a CModelTargets object. TransFilter is the way in and out, and the
 * selection it loads has two homes: the m_initial arrays while there is no window, the controls
 * once there is one. OnInitDialog carries the first over to the second after the base class has
 * filled the available sides. The method and the senses pass through members instead, so a store
 * sees them as of the last saving exchange, while it reads the chosen objects directly from the
 * controls.
 */
#include "routing/CKivUIFilterPropertyPage.h"

#include "platform/kivora/CModelTargets.h"
#include "resources/tables/EntityFilterPage.h"

namespace Deprecated {

namespace {

// The OR and AND methods both carry 3, since they need the same controls; just their positions, 3
// and 4, tell them apart.
struct Method
{
    const char* text;
    DWORD_PTR uses;
};
// In list order, which is the stored mode; bit 0 uses the types, bit 1 the targets.
constexpr Method Methods[] = {
    {"Affect All Entities", 0}, {"By Target", 2},          {"By Type", 1},
    {"By Type OR Target", 3},   {"By Type AND Target", 3}, {"Affect None", 0},
};

} // namespace

CKivUIFilterPropertyPage::CKivUIFilterPropertyPage(CWnd*, const TargetPredicate& predicate)
    : CKivUIFilterBasePropertyPage("Filtering by type", "Affect these entity types", "All entity types EXCEPT...",
                                   "Filtering by target", "Affect entities heading for these targets",
                                   "All entities EXCEPT those heading for these targets", predicate),
      m_initialTypes(CGenericObjectArray::DefaultName), m_initialTargets(CGenericObjectArray::DefaultName)
{
    m_strCaption = "Filters";
    // The title points into m_strCaption's own buffer, so it must be set again whenever the
    // caption is assigned.
    m_psp.pszTitle = m_strCaption.GetString();
    m_psp.dwFlags |= PSP_USETITLE;
}

bool CKivUIFilterPropertyPage::AcceptEveryObject(const CModelObject&)
{
    return true;
}

void CKivUIFilterPropertyPage::TransFilter(CModelTargets* filter, int direction, CGenericObject* owner)
{
    if (filter == nullptr) return;
    if (direction != 0) {
        if (m_targetSense >= 0) filter->SetTargetsExcluded(m_targetSense != 0);
        if (m_typeSense >= 0) filter->SetTypesExcluded(m_typeSense != 0);
        filter->SetTargetFilterMode(m_methodIndex);
        // One array serves both calls, because each getter empties it first.
        CGenericObjectArray chosen;
        GetSelectedTypes(chosen);
        filter->SetEntityTypes(chosen);
        GetSelectedTargets(chosen);
        filter->SetTargets(chosen);
        return;
    }
    m_typeSense = filter->AreTypesExcluded() ? 1 : 0;
    m_targetSense = filter->AreTargetsExcluded() ? 1 : 0;
    m_methodIndex = filter->GetTargetFilterMode();
    SetSelectedTypes(filter->GetEntityTypes());
    SetSelectedTargets(filter->GetTargets());
    m_excludedObject = owner;
    // The setters above have already updated the lists and trees; this shows the method and the
    // senses.
    if (HasWindow()) UpdateData(FALSE);
}

void CKivUIFilterPropertyPage::GetSelectedTypes(CGenericObjectArray& types) const
{
    types.RemoveAll();
    if (HasWindow())
        GetChosenTypesObjects(types);
    else
        types.AddArray(m_initialTypes);
}

void CKivUIFilterPropertyPage::GetSelectedTargets(CGenericObjectArray& targets) const
{
    targets.RemoveAll();
    if (HasWindow())
        GetChosenTargetsObjects(targets);
    else
        targets.AddArray(m_initialTargets);
}

void CKivUIFilterPropertyPage::SetSelectedTypes(const CGenericObjectArray& types)
{
    if (!HasWindow()) {
        m_initialTypes.RemoveAll();
        m_initialTypes.AddArray(types);
        return;
    }
    ReleaseAllTypes();
    // A type not on the available list, such as one no longer in the project, is skipped without
    // notice.
    for (CGenericObject* type : types)
        if (GetAvailableTypesArray().Find(type) >= 0) {
            AddTypeToSelection(type);
            m_availableTypes.RemoveObject(type);
        }
}

void CKivUIFilterPropertyPage::SetSelectedTargets(const CGenericObjectArray& targets)
{
    if (!HasWindow()) {
        m_initialTargets.RemoveAll();
        m_initialTargets.AddArray(targets);
        return;
    }
    ReleaseAllTargets();
    // The walk only adds to the chosen tree. Removal from the available tree waits until it is
    // over, because the walk iterates over that tree's own arrays.
    SetSelectedTargets(targets, &GetAvailableTargetsArray());
    CGenericObjectArray chosen;
    GetChosenTargetsObjects(chosen);
    m_availableTargets.RemoveObjects(&chosen);
}

void CKivUIFilterPropertyPage::SetSelectedTargets(const CGenericObjectArray& wanted, CGenericObjectArray* branch)
{
    if (branch == nullptr) return;
    for (CGenericObject* element : *branch) {
        if (CGenericObjectArray* nested = element->IsArray())
            SetSelectedTargets(wanted, nested);
        else if (wanted.Find(element) >= 0)
            AddTargetToSelection(element);
    }
}

BOOL CKivUIFilterPropertyPage::OnInitDialog()
{
    CKivUIFilterBasePropertyPage::OnInitDialog();
    // The position in the list is stored as the mode, so the combo box must keep insertion order
    // and not sort.
    for (const Method& method : Methods)
        m_method.SetItemData(m_method.AddString(method.text), method.uses);

    const CGenericObjectArray types(m_initialTypes);
    const CGenericObjectArray targets(m_initialTargets);
    SetSelectedTypes(types);
    SetSelectedTargets(targets);
    ClearTargetSelections();
    // The list now has its rows, so the method can be selected: index 1 picks "By Target", whose 2
    // disables the type controls and enables the target ones.
    UpdateData(FALSE);
    return TRUE;
}

} // namespace Deprecated
