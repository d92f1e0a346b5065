/*
 * Builds a tree of the candidates' objects, hangs their elements below them and turns what the
 * user picks into pairs of object and element key. Element items carry a proxy in their item data
 * where the other items carry their object, so the handlers first find out which of the two they
 * were given, and take a proxy's object from the parent item. A selection change rebuilds
 * m_selection and sets the OK button; a double click rebuilds it and closes the dialog if it finds
 * an answer. The dialog owns the proxies, and the tree has to let go of them before they are
 * deleted.
 */
#include "controls/CSelectObjectVisualTreeDlg.h"

#include "controls/CTreeCtrlVisualProxy.h"
#include "controls/SelectionTree.h"

#include "platform/kivora/CModelObject.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/MessageMap.h"
#include "platform/pellix/CGenericObjectArray.h"
#include "platform/win/WinTreeView.h"
#include "platform/zantor/VISUAL.h"
#include "resources/tables/SelectObjectDialogs.h"

#include <algorithm>
#include <unordered_set>

using namespace Resources::Control;
using Vantel::Visual::ElementKey;

IMPLEMENT_DYNAMIC(CSelectObjectVisualTreeDlg, CDialog)

BEGIN_MESSAGE_MAP(CSelectObjectVisualTreeDlg, CDialog)
ON_NOTIFY(TVN_SELCHANGED, IDC_SELECT_OBJECT_TREE_DLG_TREE, &CSelectObjectVisualTreeDlg::OnSelchangedTree)
ON_NOTIFY(NM_DBLCLK, IDC_SELECT_OBJECT_TREE_DLG_TREE, &CSelectObjectVisualTreeDlg::OnDblclkTree)
END_MESSAGE_MAP()

CSelectObjectVisualTreeDlg::CSelectObjectVisualTreeDlg(const CString& operation, CProjectDatabase* database,
                                                       const ObjectVisuals* candidates, bool multiSelect, CWnd* pParent,
                                                       bool autoExpand)
    : CDialog(Resources::Dialog::IDD_SELECT_OBJECT_TREE, pParent), m_operation(operation), m_candidates(candidates),
      m_multiSelect(multiSelect)
{
    SelectionTree::Prepare(m_tree, database, autoExpand);
}

CSelectObjectVisualTreeDlg::~CSelectObjectVisualTreeDlg()
{
    // The tree's items point at the proxies.
    m_tree.RemoveAll();
    for (CTreeCtrlVisualProxy* proxy : m_proxies)
        delete proxy;
}

CSelectObjectVisualTreeDlg::ObjectVisual CSelectObjectVisualTreeDlg::GetSelectedObjectVisual() const
{
    return m_selection.empty() ? ObjectVisual(nullptr, Vantel::Visual::e_noElement) : m_selection.front();
}

void CSelectObjectVisualTreeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SELECT_OBJECT_TREE_DLG_TREE, m_tree);
}

BOOL CSelectObjectVisualTreeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_operation);
    CGenericObjectArray objects;
    if (m_candidates != nullptr)
        for (const ObjectVisual& candidate : *m_candidates)
            if (candidate.first != nullptr) objects.Add(candidate.first);
    SelectionTree::Fill(m_tree, m_multiSelect, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                        &objects);
    // An object stands in the list once for each of its candidates, but AddVisualChildren collects
    // all its keys in one call. For a stair S offered as (S, 5) and (S, 6), the first visit adds
    // both children, and a second would add them again.
    std::unordered_set<const CModelObject*> done;
    for (CGenericObject* object : objects)
        if (CModelObject* model = AsModelObject(object); model != nullptr && done.insert(model).second)
            AddVisualChildren(model);
    m_tree.SetFocus();
    // FALSE leaves the focus on the tree, where it was just set.
    return FALSE;
}

void CSelectObjectVisualTreeDlg::OnCancel()
{
    // What was picked before Cancel is no answer.
    m_selection.clear();
    CDialog::OnCancel();
}

void CSelectObjectVisualTreeDlg::AddVisualChildren(CModelObject* object)
{
    const HTREEITEM item = m_tree.GetItemByObject(nullptr, object);
    // An object that has no item in the tree gets no children.
    if (item == nullptr) return;
    std::vector<ElementKey> keys;
    // The candidates need no null check here: without them OnInitDialog has no objects to call
    // this for. Keys keep the candidates' order and lose duplicates, so 5, 6, 5 gives the children
    // 5 and 6.
    for (const ObjectVisual& candidate : *m_candidates)
        if (candidate.first == object && candidate.second != Vantel::Visual::e_objectElement &&
            std::ranges::find(keys, candidate.second) == keys.end())
            keys.push_back(candidate.second);
    for (const ElementKey key : keys) {
        VISUAL* element = object->GetVisualElement(key);
        // A key for which the object returns no element is passed over, since the item takes its
        // text from that element.
        if (element == nullptr) continue;
        const int picture = object->GetVisualIconID(key);
        const HTREEITEM child = m_tree.InsertItem(element->GetName().c_str(), picture, picture, item, TVI_LAST);
        if (child == nullptr) continue;
        // Made only once the item exists, so a failed insertion leaves no unused proxy. The vector
        // holds pointers, so its growth does not move the proxies that items already point at.
        m_proxies.push_back(new CTreeCtrlVisualProxy(element, key));
        m_tree.SetItemData(child, reinterpret_cast<DWORD_PTR>(m_proxies.back()));
    }
}

void CSelectObjectVisualTreeDlg::OnSelchangedTree(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    m_selection.clear();
    if (m_multiSelect) {
        CGenericObjectArray selected;
        m_tree.GetSelectedObjects(selected);
        // Class branches are replaced by their objects, each of which then answers with all its
        // elements.
        selected.Flatten();
        AppendAllElements(selected);
        EnableOk(selected.GetSize() > 0);
        return;
    }
    const HTREEITEM item = m_tree.GetSelectedItem();
    CGenericObject* focused = item != nullptr ? SelectionTree::ObjectOf(m_tree, item) : nullptr;
    // Only an element's item yields a proxy here; for an object, a branch or no item at all the
    // cast gives null.
    if (const auto* proxy = dynamic_cast<const CTreeCtrlVisualProxy*>(focused)) {
        if (CModelObject* owner = ProxyOwner(item)) {
            m_selection.emplace_back(owner, proxy->GetElementKey());
            EnableOk(true);
        }
        return;
    }
    // Null for a class branch or when nothing is focused, which disables OK below. An object in
    // several parts disables it too, because one of its child items has to be picked instead.
    CModelObject* model = AsModelObject(focused);
    // An object drawn as one piece answers as its own element, whatever key it gives that element.
    const bool single = model != nullptr && ElementsOf(*model).size() == 1;
    if (single) m_selection.emplace_back(model, Vantel::Visual::e_objectElement);
    EnableOk(single);
}

void CSelectObjectVisualTreeDlg::OnDblclkTree(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    const HTREEITEM item = m_tree.GetSelectedItem();
    CGenericObject* focused = item != nullptr ? SelectionTree::ObjectOf(m_tree, item) : nullptr;
    if (focused == nullptr) return;
    m_selection.clear();
    if (CGenericObjectArray* branch = focused->IsArray()) {
        // A branch stands for many objects, so it can be an answer only when several are allowed.
        if (!m_multiSelect) return;
        CGenericObjectArray objects;
        // Flatten changes the array it is called on, so it works on a local copy and the tree's
        // own branch array keeps its contents.
        objects.AddArray(*branch);
        objects.Flatten();
        AppendAllElements(objects);
        EndDialog(IDOK);
        return;
    }
    if (const auto* proxy = dynamic_cast<const CTreeCtrlVisualProxy*>(focused)) {
        if (CModelObject* owner = ProxyOwner(item)) {
            m_selection.emplace_back(owner, proxy->GetElementKey());
            EndDialog(IDOK);
        }
        return;
    }
    CModelObject* model = AsModelObject(focused);
    if (model == nullptr) return;
    const std::vector<ElementKey> keys = ElementsOf(*model);
    // A stair with two elements gives two pairs when several answers are allowed; with single
    // selection the dialog stays open, as it would be unclear which element is meant.
    if (keys.empty() || (!m_multiSelect && keys.size() != 1)) return;
    for (const ElementKey key : keys)
        m_selection.emplace_back(model, key);
    EndDialog(IDOK);
}

void CSelectObjectVisualTreeDlg::AppendAllElements(const CGenericObjectArray& objects)
{
    for (CGenericObject* object : objects)
        if (CModelObject* model = AsModelObject(object))
            for (const ElementKey key : ElementsOf(*model))
                m_selection.emplace_back(model, key);
}

CModelObject* CSelectObjectVisualTreeDlg::ProxyOwner(HTREEITEM item) const
{
    // Relies on AddVisualChildren inserting each proxy directly below its object's item.
    const HTREEITEM parent = m_tree.GetParentItem(item);
    return parent != nullptr ? AsModelObject(SelectionTree::ObjectOf(m_tree, parent)) : nullptr;
}

CModelObject* CSelectObjectVisualTreeDlg::AsModelObject(CGenericObject* object)
{
    // The static_cast below is valid only because this test has ruled out null, arrays and objects
    // of other classes.
    if (object == nullptr || object->IsArray() != nullptr || !object->IsSmartKindOf(&CModelObject::classCModelObject))
        return nullptr;
    return static_cast<CModelObject*>(object);
}

std::vector<ElementKey> CSelectObjectVisualTreeDlg::ElementsOf(const CModelObject& object)
{
    // The keys come from the object itself, not from the candidate list.
    std::vector<ElementKey> keys;
    object.EnumerateVisualElements(keys);
    return keys;
}

void CSelectObjectVisualTreeDlg::EnableOk(bool enable)
{
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(enable);
}
