/*
 * Keeps a tree of labelled items, draws the rows that expanded items leave open, and reports
 * selection, expansion, editing, dragging and deletion to the parent. Messages pass down a chain:
 * Procedure, then ItemMessage for the items, ViewMessage for the layout, Input for mouse and keys,
 * and at last DefWindowProc. Programs hold handles, which Find turns into nodes; rows are not
 * stored but worked out from the tree by VisibleItems. A notification lets the parent delete items
 * or destroy the window, so methods such as Delete, Expand and SelectCaret take handles and look
 * the state and the node up again after sending one.
 */
#include "platform/mfc/detail/TreeViewControl.h"

#include "platform/mfc/detail/CommonControlNotify.h"
#include "platform/mfc/detail/ItemText.h"
#include "platform/mfc/detail/LabelEditor.h"
#include "platform/mfc/detail/TextMeasure.h"
#include "platform/mfc/detail/TreeViewPaint.h"
#include "platform/win/WinGdi.h"
#include "platform/win/WinGeometry.h"
#include "platform/win/WinImageList.h"
#include "platform/win/WinInput.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Mfc::detail {

// One item. The parent and children pointers do not own anything; the nodes map of TreeViewState
// does, so a node must leave its parent's children before it is erased from the map.
struct TreeNode
{
    HTREEITEM handle = nullptr;
    TreeNode* parent = nullptr; // null for the root's own node
    std::vector<TreeNode*> children;
    // The children stand in text order (none asks its parent for its text), so a sorted insertion can search.
    bool childrenSorted = true;
    std::string text;
    // The text is asked from the parent each time it is needed, and the stored text stays empty.
    bool textCallback = false;
    int image = 0;
    int selectedImage = 0;
    // The TVIS_ bits, with the index of the state picture in bits 12 to 15. TVIS_SELECTED and
    // TVIS_DROPHILITED are kept in step with caret and dropHighlight by the code that changes
    // those two.
    UINT state = 0;
    LPARAM param = 0;
    int childrenFlag = 0; // TVIF_CHILDREN: 1 shows a button without children; 0 follows the children
};

struct TreeViewState : ControlState
{
    // Holds the top-level items and is not an item itself: it has no handle and is not in the map,
    // so Find cannot return it. That is why code holding a found node may use its parent without a
    // null check.
    TreeNode root;
    // Owns the items. Each node is allocated on its own, so the pointers between nodes stay valid
    // when the map grows.
    std::unordered_map<HTREEITEM, std::unique_ptr<TreeNode>> nodes;
    HTREEITEM caret = nullptr;
    HTREEITEM dropHighlight = nullptr;
    HIMAGELIST normalImages = nullptr;
    HIMAGELIST stateImages = nullptr;
    // Kept apart from stateImages, so the list made here can still be freed after a program has
    // put its own in that place.
    HIMAGELIST checkBoxImages = nullptr; // made for TVS_CHECKBOXES, freed with the window
    int indent = TreeViewControl::DefaultIndent;
    int itemHeight = TreeViewControl::DefaultItemHeight;
    int top = 0; // the first row shown, among the visible items
    // The item whose label is being edited; LabelEdited reads it to learn which item the finished
    // text belongs to.
    HTREEITEM editing = nullptr;
    HTREEITEM pressed = nullptr; // the item the left button went down on
    UINT pressedFlags = 0;
    POINT pressedAt{};

    // Gives null for a null or outdated handle, so callers may pass on whatever a program or an
    // earlier step handed them.
    TreeNode* Find(HTREEITEM item)
    {
        const auto found = nodes.find(item);
        return found != nodes.end() ? found->second.get() : nullptr;
    }
    const TreeNode* Find(HTREEITEM item) const
    {
        const auto found = nodes.find(item);
        return found != nodes.end() ? found->second.get() : nullptr;
    }
};

namespace {

constexpr int DragDistance = 4;
constexpr int VkAdd = 0x6B;
constexpr int VkSubtract = 0x6D;

// Handles are never reused, in any tree, so a stale handle stays invalid.
std::uintptr_t g_nextHandle = 1;

// Unpacks signed coordinates, as the mouse may be left of or above the window while it is
// captured.
POINT PointOf(LPARAM packed)
{
    const auto bits = static_cast<std::uintmax_t>(packed);
    return POINT{static_cast<SHORT>(LOWORD(bits)), static_cast<SHORT>(HIWORD(bits))};
}

// A nonzero childrenFlag makes an item expandable before it has children, so a parent can add them
// when TVN_ITEMEXPANDING arrives.
bool HasChildren(const TreeNode& node)
{
    return !node.children.empty() || node.childrenFlag != 0;
}

bool IsExpanded(const TreeNode& node)
{
    return (node.state & TVIS_EXPANDED) != 0;
}

// Counts the ancestors that are items: 0 for a top-level item, 1 for its child. The loop stops at
// the root's node, known by having no parent.
int Depth(const TreeNode& node)
{
    int depth = 0;
    for (const TreeNode* parent = node.parent; parent != nullptr && parent->parent != nullptr; parent = parent->parent)
        ++depth;
    return depth;
}

// Lists each child followed at once by its own open branch, which is the order of the rows on
// screen. With A expanded over B and C, and D after A, the result is A, B, C, D; with A collapsed
// it is A, D.
void AppendVisible(const TreeNode& node, std::vector<const TreeNode*>& out)
{
    for (const TreeNode* child : node.children) {
        out.push_back(child);
        if (IsExpanded(*child)) AppendVisible(*child, out);
    }
}

// The rows of the whole tree, including those scrolled out of sight: visible here means that no
// ancestor is collapsed. The list is built anew on each call and holds plain pointers, so it must
// not be used once the tree changes.
std::vector<const TreeNode*> VisibleItems(const TreeViewState& state)
{
    std::vector<const TreeNode*> visible;
    AppendVisible(state.root, visible);
    return visible;
}

// The row counted from the top of the tree, not of the window, or -1 for an item under a collapsed
// ancestor.
int RowOf(const TreeViewState& state, const TreeNode& node)
{
    const std::vector<const TreeNode*> visible = VisibleItems(state);
    const auto found = std::find(visible.begin(), visible.end(), &node);
    return found != visible.end() ? static_cast<int>(found - visible.begin()) : -1;
}

// An item counts as within itself, and a null node is within nothing, so the result of Find can be
// passed straight in.
bool IsWithin(const TreeNode* node, const TreeNode& ancestor)
{
    for (; node != nullptr; node = node->parent)
        if (node == &ancestor) return true;
    return false;
}

// Puts children before their parent, so that deletions are reported from the leaves up. The
// starting node comes last, which lets Delete drop the root's own node with one pop_back.
void CollectPostOrder(TreeNode& node, std::vector<TreeNode*>& out)
{
    for (TreeNode* child : node.children)
        CollectPostOrder(*child, out);
    out.push_back(&node);
}

// Fills the item part of a notification with the handle, state and parameter as they are now. A
// null node gives a zeroed item, which is how a parent sees that there was no old or new
// selection.
TVITEM Described(const TreeNode* node)
{
    TVITEM item{};
    item.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    if (node == nullptr) return item;
    item.hItem = node->handle;
    item.state = node->state;
    item.stateMask = 0xFFFF;
    item.lParam = node->param;
    return item;
}

// Three 16 x 16 pictures: none, an empty box and a ticked box, on a background left transparent.
HIMAGELIST MakeCheckBoxImages()
{
    constexpr int Size = TreeViewControl::ImageSize;
    constexpr std::uint32_t Clear = 0xFF00FF;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Size) * Size * 3, Clear);
    for (int image = 1; image <= 2; ++image) {
        for (int y = 2; y < 14; ++y) {
            for (int x = 2; x < 14; ++x) {
                const bool frame = x == 2 || x == 13 || y == 2 || y == 13;
                // Two diagonals, from (5,6) to (10,11) and from (5,11) to (10,6), inside the frame
                // that spans 2 to 13.
                const bool tick = image == 2 && x >= 5 && x <= 10 && (y == x + 1 || y == 16 - x);
                // The three pictures lie side by side in one bitmap, so a line is 48 pixels long:
                // the corner (2,2) of picture 1 is element 2 * 48 + 16 + 2 = 114.
                pixels[static_cast<std::size_t>(y) * Size * 3 + image * Size + x] = frame  ? 0x808080
                                                                                    : tick ? 0x000000
                                                                                           : 0xFFFFFF;
            }
        }
    }
    const HBITMAP bitmap = CreateBitmap(Size * 3, Size, 1, 32, pixels.data());
    const HIMAGELIST list = ImageList_Create(Size, Size, ILC_COLOR24 | ILC_MASK, 3, 0);
    // Pixels in this colour become transparent; it has to match Clear, with which the bitmap was
    // filled.
    ImageList_AddMasked(list, bitmap, RGB(0xFF, 0x00, 0xFF));
    DeleteObject(bitmap);
    return list;
}

} // namespace

void TreeViewControl::Register()
{
    ControlWindow::Register(ClassName, Procedure, LoadCursor(nullptr, IDC_ARROW));
}

// Does its work once, when the style is first seen, and returns at once on later calls. A state
// image list set by the program stays in place. Items that have no state picture yet get the empty
// box; those inserted later receive it in Insert.
void TreeViewControl::EnsureCheckBoxes(HWND window, TreeViewState& state)
{
    if (!(StyleOf(window) & TVS_CHECKBOXES) || state.checkBoxImages != nullptr) return;
    state.checkBoxImages = MakeCheckBoxImages();
    if (state.stateImages == nullptr) state.stateImages = state.checkBoxImages;
    for (auto& [handle, node] : state.nodes)
        if (!(node->state & TVIS_STATEIMAGEMASK)) node->state |= INDEXTOSTATEIMAGEMASK(1);
}

// For a callback item the parent may write into the buffer offered or point pszText at a string of
// its own. Either way the text is copied into the result, so nothing depends on the parent's
// memory afterwards.
std::string TreeViewControl::TextOf(HWND window, const TreeNode& node)
{
    if (!node.textCallback) return node.text;
    char buffer[1024] = {};
    NMTVDISPINFO ask{};
    ask.item.mask = TVIF_TEXT;
    ask.item.hItem = node.handle;
    ask.item.pszText = buffer;
    ask.item.cchTextMax = sizeof buffer;
    ask.item.lParam = node.param;
    SendNotify(window, TVN_GETDISPINFO, ask);
    return ask.item.pszText != nullptr ? ask.item.pszText : "";
}

// Counts whole rows: a client area 100 high with rows of 16 gives 6. The result is at least 1 so
// that scrolling still works in a very low window, and TVM_SETITEMHEIGHT keeps the divisor above
// 0.
int TreeViewControl::RowsPerPage(HWND window, const TreeViewState& state)
{
    RECT client{};
    GetClientRect(window, &client);
    return std::max(1, static_cast<int>(client.bottom) / state.itemHeight);
}

// Gives the full row or, with labelOnly, the text alone, in client coordinates that may lie
// outside the window. An item under a collapsed ancestor has no row, and then the rectangle is
// left untouched.
bool TreeViewControl::ItemRect(HWND window, const TreeViewState& state, const TreeNode& node, bool labelOnly,
                               RECT& rect)
{
    const int row = RowOf(state, node);
    if (row < 0) return false;
    RECT client{};
    GetClientRect(window, &client);
    const LONG top = static_cast<LONG>(row - state.top) * state.itemHeight;
    if (!labelOnly) {
        rect = RECT{0, top, client.right, top + state.itemHeight};
        return true;
    }
    const DWORD style = StyleOf(window);
    const bool rootButtons = (style & TVS_LINESATROOT) && (style & (TVS_HASLINES | TVS_HASBUTTONS));
    // With an indent of 19 and root buttons, an item of depth 1 starts at 38. A state picture
    // moves it to 54 and an icon with its gap of 3 to 73, so a text 40 wide gets a label from 73
    // to 117. HitTest takes the same steps backwards and must change along with this.
    LONG x = static_cast<LONG>(state.indent) * (Depth(node) + (rootButtons ? 1 : 0));
    if (state.stateImages != nullptr) x += ImageSize;
    if (state.normalImages != nullptr) x += ImageSize + 3;
    rect = RECT{x, top, x + TextWidth(window, TextOf(window, node)) + 4, top + state.itemHeight};
    return true;
}

// Collects what the drawing needs about each row from the first one shown onwards, then leaves the
// drawing to TreeViewPaint. Callback texts are fetched here, so painting can send notifications to
// the parent.
void TreeViewControl::Paint(HWND window, const TreeViewState& state)
{
    const bool buttons = (StyleOf(window) & TVS_HASBUTTONS) != 0;
    const bool focused = GetFocus() == window;
    const std::vector<const TreeNode*> visible = VisibleItems(state);
    std::vector<PaintedTreeItem> shown;
    for (std::size_t row = static_cast<std::size_t>(std::max(0, state.top)); row < visible.size(); ++row) {
        const TreeNode& node = *visible[row];
        PaintedTreeItem item{TextOf(window, node),
                             {},
                             (node.state & TVIS_SELECTED) ? node.selectedImage : node.image,
                             static_cast<int>((node.state & TVIS_STATEIMAGEMASK) >> 12),
                             buttons && HasChildren(node),
                             IsExpanded(node),
                             (node.state & (TVIS_SELECTED | TVIS_DROPHILITED)) != 0,
                             focused && node.handle == state.caret};
        ItemRect(window, state, node, true, item.label);
        shown.push_back(std::move(item));
    }
    TreeViewPaint::Paint(window, shown, state.normalImages, state.stateImages, state.indent, ImageSize);
}

// Finds the row from the height and then the part of it from the distance. A point outside the
// client area gives no item and one or two direction flags, such as TVHT_ABOVE with TVHT_TOLEFT.
HTREEITEM TreeViewControl::HitTest(HWND window, const TreeViewState& state, POINT at, UINT& flags)
{
    RECT client{};
    GetClientRect(window, &client);
    flags = 0;
    if (at.y < 0) flags |= TVHT_ABOVE;
    if (at.y >= client.bottom) flags |= TVHT_BELOW;
    if (at.x < 0) flags |= TVHT_TOLEFT;
    if (at.x >= client.right) flags |= TVHT_TORIGHT;
    if (flags != 0) return nullptr;
    const std::vector<const TreeNode*> visible = VisibleItems(state);
    const int row = state.top + static_cast<int>(at.y) / state.itemHeight;
    if (row < 0 || row >= static_cast<int>(visible.size())) {
        flags = TVHT_NOWHERE;
        return nullptr;
    }
    const TreeNode& node = *visible[static_cast<std::size_t>(row)];
    RECT label{};
    ItemRect(window, state, node, true, label);
    // Walks left from the label to where the icon and the state picture begin. For a label at 73
    // these are 54 and 38, and the button takes one indent before that, from 19. So 60 is on the
    // icon, 45 on the state picture and 20 on the button.
    LONG x = label.left;
    if (state.normalImages != nullptr) x -= ImageSize + 3;
    const LONG iconStart = x;
    if (state.stateImages != nullptr) x -= ImageSize;
    const LONG stateStart = x;
    if (at.x >= label.right)
        flags = TVHT_ONITEMRIGHT;
    else if (at.x >= label.left)
        flags = TVHT_ONITEMLABEL;
    else if (at.x >= iconStart)
        flags = TVHT_ONITEMICON;
    else if (at.x >= stateStart)
        flags = TVHT_ONITEMSTATEICON;
    else if (at.x >= stateStart - state.indent && (StyleOf(window) & TVS_HASBUTTONS) && HasChildren(node))
        flags = TVHT_ONITEMBUTTON;
    else
        flags = TVHT_ONITEMINDENT;
    return node.handle;
}

// Builds the node, finds its place among its siblings, links it and hands it to the map. An
// unknown parent handle is refused before anything is made; null and TVI_ROOT both mean the top
// level.
HTREEITEM TreeViewControl::Insert(HWND window, TreeViewState& state, const TVINSERTSTRUCT& insert)
{
    TreeNode* parent =
        insert.hParent == nullptr || insert.hParent == TVI_ROOT ? &state.root : state.Find(insert.hParent);
    if (parent == nullptr) return nullptr;
    auto node = std::make_unique<TreeNode>();
    node->handle = reinterpret_cast<HTREEITEM>(g_nextHandle++);
    node->parent = parent;
    const TVITEM& item = insert.item;
    // LPSTR_TEXTCALLBACK is a marker and not a string, so it must be recognised before the text is
    // copied.
    node->textCallback = (item.mask & TVIF_TEXT) && item.pszText == LPSTR_TEXTCALLBACK;
    if ((item.mask & TVIF_TEXT) && !node->textCallback && item.pszText != nullptr) node->text = item.pszText;
    if (item.mask & TVIF_IMAGE) node->image = item.iImage;
    if (item.mask & TVIF_SELECTEDIMAGE) node->selectedImage = item.iSelectedImage;
    if (item.mask & TVIF_PARAM) node->param = item.lParam;
    if (item.mask & TVIF_CHILDREN) node->childrenFlag = item.cChildren;
    // Selection and the once-expanded mark cannot be given at insertion, as they belong to
    // SelectCaret and Expand.
    if (item.mask & TVIF_STATE) node->state = item.state & item.stateMask & ~(TVIS_SELECTED | TVIS_EXPANDEDONCE);
    if ((StyleOf(window) & TVS_CHECKBOXES) && !(node->state & TVIS_STATEIMAGEMASK))
        node->state |= INDEXTOSTATEIMAGEMASK(1);

    std::vector<TreeNode*>& siblings = parent->children;
    auto at = siblings.end();
    if (insert.hInsertAfter == TVI_FIRST) {
        at = siblings.begin();
    } else if (insert.hInsertAfter == TVI_SORT) {
        // Before the first sibling whose text sorts after the new one.
        const auto after = [&](const TreeNode* sibling) { return CompareNoCase(sibling->text, node->text) > 0; };
        // The binary search needs siblings in text order; otherwise each is tried in turn. Both
        // ways put a new item after those with equal text: a second "b" among "a", "b", "c" goes
        // to index 2.
        at = parent->childrenSorted ? std::partition_point(siblings.begin(), siblings.end(),
                                                           [&](const TreeNode* sibling) { return !after(sibling); })
                                    : std::find_if(siblings.begin(), siblings.end(), after);
    } else if (insert.hInsertAfter != TVI_LAST && insert.hInsertAfter != nullptr) {
        // Goes right behind the named sibling. A handle that is not among the siblings leaves the
        // place at the end, as TVI_LAST and null do.
        const auto after = std::find_if(siblings.begin(), siblings.end(), [&](const TreeNode* sibling) {
            return sibling->handle == insert.hInsertAfter;
        });
        if (after != siblings.end()) at = after + 1;
    }
    TreeNode* added = node.get();
    // In a list already sorted, comparing with the two new neighbours is enough to know that it
    // stays so. This has to come before the insertion, which invalidates the place found.
    parent->childrenSorted = parent->childrenSorted && !added->textCallback &&
                             (at == siblings.begin() || CompareNoCase((*(at - 1))->text, added->text) <= 0) &&
                             (at == siblings.end() || CompareNoCase(added->text, (*at)->text) <= 0);
    siblings.insert(at, added);
    state.nodes.emplace(added->handle, std::move(node));
    InvalidateRect(window, nullptr, TRUE);
    return added->handle;
}

// Deletes an item with its whole branch, or the whole tree for null or TVI_ROOT. It first ends an
// edit and moves the selection out of the branch, then reports each item while it still exists,
// and after that unlinks and frees the nodes. The parent is called in each of the first steps,
// which is why the state and the node are looked up again in between.
BOOL TreeViewControl::Delete(HWND window, HTREEITEM item)
{
    TreeViewState* state = StateOf(window);
    if (state == nullptr) return FALSE;
    const bool all = item == nullptr || item == TVI_ROOT;
    TreeNode* doomed = all ? &state->root : state->Find(item);
    if (doomed == nullptr) return FALSE;
    if (state->editing != nullptr && IsWithin(state->Find(state->editing), *doomed)) LabelEditor::End(window, true);
    if ((state = StateOf(window)) == nullptr) return FALSE;
    if (!all && IsWithin(state->Find(state->caret), *doomed)) {
        // The selection moves on to a neighbour, or up to the parent.
        const std::vector<TreeNode*>& siblings = doomed->parent->children;
        const auto at = std::find(siblings.begin(), siblings.end(), doomed);
        // The next sibling takes over, else the previous one, else the parent. With siblings A, B
        // and C, deleting B selects C and deleting C selects B. A last top-level item leaves
        // nothing selected.
        const TreeNode* heir = at + 1 != siblings.end()            ? *(at + 1)
                               : at != siblings.begin()            ? *(at - 1)
                               : doomed->parent->parent != nullptr ? doomed->parent
                                                                   : nullptr;
        SelectCaret(window, heir != nullptr ? heir->handle : nullptr, TVC_UNKNOWN);
    }
    // The handlers called so far may have deleted the item or the window, and the pointers taken
    // before them could then be dangling.
    if ((state = StateOf(window)) == nullptr || (!all && state->Find(item) == nullptr)) return FALSE;
    doomed = all ? &state->root : state->Find(item);
    std::vector<TreeNode*> order;
    CollectPostOrder(*doomed, order);
    if (all) order.pop_back();
    // Handles rather than pointers are carried through the notifications, because a handler may
    // delete further items. Those are then no longer found and are skipped.
    std::vector<HTREEITEM> handles;
    for (const TreeNode* node : order)
        handles.push_back(node->handle);
    for (HTREEITEM handle : handles) {
        TreeViewState* alive = StateOf(window);
        const TreeNode* node = alive != nullptr ? alive->Find(handle) : nullptr;
        if (node == nullptr) continue;
        NMTREEVIEW record{};
        record.itemOld = Described(node);
        SendNotify(window, TVN_DELETEITEM, record);
    }
    if ((state = StateOf(window)) == nullptr) return FALSE;
    doomed = all ? &state->root : state->Find(item);
    // A handler has deleted the item itself, so the caller's wish is already met.
    if (doomed == nullptr) return TRUE;
    // Collected afresh, since the handlers may have changed the branch and left the earlier
    // pointers outdated.
    order.clear();
    CollectPostOrder(*doomed, order);
    if (all) order.pop_back();
    if (!all)
        std::erase(doomed->parent->children, doomed);
    else
        state->root.children.clear();
    if (all) state->root.childrenSorted = true;
    // The branch is already unlinked from its parent. Each handle the state still holds is cleared
    // before its node is freed; this also covers a selection that the parent refused to move and
    // the deletion of the whole tree.
    for (const TreeNode* node : order) {
        if (state->caret == node->handle) state->caret = nullptr;
        if (state->dropHighlight == node->handle) state->dropHighlight = nullptr;
        if (state->pressed == node->handle) state->pressed = nullptr;
        state->nodes.erase(node->handle);
    }
    // Keeps the first row shown within the shorter list: with 4 rows left, a top of 9 becomes 3,
    // and an empty tree gives 0.
    state->top = std::clamp(state->top, 0, std::max(0, static_cast<int>(VisibleItems(*state).size()) - 1));
    InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

// Fills in just the fields named by the mask. A text is cut to the caller's buffer size by passing
// cchTextMax along, and the state is limited to the bits in stateMask.
BOOL TreeViewControl::GetItem(HWND window, const TreeViewState& state, TVITEM& item)
{
    const TreeNode* node = state.Find(item.hItem);
    if (node == nullptr) return FALSE;
    if (item.mask & TVIF_TEXT) CopyText(TextOf(window, *node), item.pszText, item.cchTextMax);
    if (item.mask & TVIF_IMAGE) item.iImage = node->image;
    if (item.mask & TVIF_SELECTEDIMAGE) item.iSelectedImage = node->selectedImage;
    if (item.mask & TVIF_PARAM) item.lParam = node->param;
    if (item.mask & TVIF_STATE) item.state = node->state & item.stateMask;
    if (item.mask & TVIF_CHILDREN) item.cChildren = HasChildren(*node) ? 1 : 0;
    return TRUE;
}

BOOL TreeViewControl::SetItem(HWND window, TreeViewState& state, const TVITEM& item)
{
    TreeNode* node = state.Find(item.hItem);
    if (node == nullptr) return FALSE;
    if (item.mask & TVIF_TEXT) {
        // The item keeps its place when its text changes, so the siblings may no longer be in
        // order. Until a sort confirms it again, Insert searches them one by one.
        node->parent->childrenSorted = false;
        node->textCallback = item.pszText == LPSTR_TEXTCALLBACK;
        node->text = !node->textCallback && item.pszText != nullptr ? item.pszText : "";
    }
    if (item.mask & TVIF_IMAGE) node->image = item.iImage;
    if (item.mask & TVIF_SELECTEDIMAGE) node->selectedImage = item.iSelectedImage;
    if (item.mask & TVIF_PARAM) node->param = item.lParam;
    if (item.mask & TVIF_CHILDREN) node->childrenFlag = item.cChildren;
    // Bits outside stateMask keep their values. Setting 0x2000 under TVIS_STATEIMAGEMASK ticks a
    // box and leaves the item expanded or selected as it was.
    if (item.mask & TVIF_STATE) node->state = (node->state & ~item.stateMask) | (item.state & item.stateMask);
    InvalidateRect(window, nullptr, FALSE);
    return TRUE;
}

// Opens or closes an item, with TVN_ITEMEXPANDING before and TVN_ITEMEXPANDED after when notify is
// set. The parent can refuse the first by answering nonzero, or use it to add children. TVM_EXPAND
// passes false for notify, user input passes true.
BOOL TreeViewControl::Expand(HWND window, HTREEITEM item, UINT code, bool notify)
{
    TreeViewState* state = StateOf(window);
    TreeNode* node = state != nullptr ? state->Find(item) : nullptr;
    if (node == nullptr) return FALSE;
    // TVE_TOGGLE is the collapse and expand bits together, so it also serves as the mask that
    // strips further flags such as TVE_COLLAPSERESET.
    const UINT action = code & TVE_TOGGLE;
    const bool expand = action == TVE_TOGGLE ? !IsExpanded(*node) : action == TVE_EXPAND;
    if (action == 0 || (expand && !HasChildren(*node))) return FALSE;
    // Nothing to change and nothing to report, unless a reset was asked for: that must still
    // remove the children of an item already collapsed.
    if (expand == IsExpanded(*node) && !(code & TVE_COLLAPSERESET)) return TRUE;
    // A program's first expansion of an item is reported too.
    notify = notify || (expand && !(node->state & TVIS_EXPANDEDONCE));
    NMTREEVIEW record{};
    record.action = expand ? TVE_EXPAND : TVE_COLLAPSE;
    record.itemNew = Described(node);
    if (notify && SendNotify(window, TVN_ITEMEXPANDING, record) != 0) return FALSE;
    if ((state = StateOf(window)) == nullptr || (node = state->Find(item)) == nullptr) return FALSE;
    if (expand) {
        node->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
    } else {
        node->state &= ~TVIS_EXPANDED;
        // A selection inside the closed branch would be hidden, so it moves up to the item. The
        // expanded bit is cleared first, and EnsureVisible, called from SelectCaret, opens
        // ancestors but not the item itself, so the branch stays closed.
        if (IsWithin(state->Find(state->caret), *node) && state->caret != item) SelectCaret(window, item, TVC_UNKNOWN);
        if ((state = StateOf(window)) == nullptr || (node = state->Find(item)) == nullptr) return FALSE;
    }
    InvalidateRect(window, nullptr, TRUE);
    if (!expand && (code & TVE_COLLAPSERESET)) {
        // Delete changes the list of children and calls the parent, so the loop runs over a copy
        // of the handles.
        std::vector<HTREEITEM> children;
        for (const TreeNode* child : node->children)
            children.push_back(child->handle);
        for (HTREEITEM child : children)
            Delete(window, child);
        if ((state = StateOf(window)) == nullptr || (node = state->Find(item)) == nullptr) return TRUE;
        // With the mark gone, the next expansion by the program is reported again, which gives the
        // parent its chance to refill the item.
        node->state &= ~TVIS_EXPANDEDONCE;
    }
    // Described again, so that the closing notification carries the new state and not the one from
    // before the change.
    record.itemNew = Described(node);
    if (notify) SendNotify(window, TVN_ITEMEXPANDED, record);
    return TRUE;
}

// Opens the ancestors of an item and scrolls just far enough to show its row. If the parent
// refuses to open one of them, the item still has no row and the scroll position stays as it is.
void TreeViewControl::EnsureVisible(HWND window, HTREEITEM item)
{
    TreeViewState* state = StateOf(window);
    const TreeNode* node = state != nullptr ? state->Find(item) : nullptr;
    if (node == nullptr) return;
    std::vector<HTREEITEM> ancestors;
    for (const TreeNode* parent = node->parent; parent != nullptr && parent->parent != nullptr; parent = parent->parent)
        ancestors.push_back(parent->handle);
    // The list was gathered from the inside out, so it is read backwards to open the outermost
    // ancestor first. Each is looked up by handle, as the notifications from one expansion may
    // delete the next.
    for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor) {
        state = StateOf(window);
        const TreeNode* parent = state != nullptr ? state->Find(*ancestor) : nullptr;
        if (parent != nullptr && !IsExpanded(*parent)) Expand(window, *ancestor, TVE_EXPAND, true);
    }
    if ((state = StateOf(window)) == nullptr || (node = state->Find(item)) == nullptr) return;
    const int row = RowOf(*state, *node);
    if (row < 0) return;
    const int rows = RowsPerPage(window, *state);
    if (row < state->top)
        state->top = row;
    else if (row >= state->top + rows)
        state->top = row - rows + 1;
    InvalidateRect(window, nullptr, TRUE);
}

// Moves the selection, or clears it for a null item. The parent may refuse through
// TVN_SELCHANGING; after that the item is scrolled into view, the selected bits change hands and
// TVN_SELCHANGED follows. Selecting the current item again succeeds without notifications.
BOOL TreeViewControl::SelectCaret(HWND window, HTREEITEM item, UINT action)
{
    TreeViewState* state = StateOf(window);
    if (state == nullptr || (item != nullptr && state->Find(item) == nullptr)) return FALSE;
    if (item == state->caret) return TRUE;
    const HTREEITEM previous = state->caret;
    NMTREEVIEW record{};
    record.action = action;
    record.itemOld = Described(state->Find(previous));
    record.itemNew = Described(state->Find(item));
    if (SendNotify(window, TVN_SELCHANGING, record) != 0) return FALSE;
    if (item != nullptr) EnsureVisible(window, item);
    if ((state = StateOf(window)) == nullptr || (item != nullptr && state->Find(item) == nullptr)) return FALSE;
    // Reads the caret again instead of using the earlier handle, because the handlers may have
    // moved the selection in the meantime. Otherwise two items could stay marked.
    if (TreeNode* old = state->Find(state->caret)) old->state &= ~TVIS_SELECTED;
    state->caret = item;
    if (TreeNode* chosen = state->Find(item)) chosen->state |= TVIS_SELECTED;
    InvalidateRect(window, nullptr, FALSE);
    // The old item may be gone by now, in which case its part of the record is empty.
    record.itemOld = Described(state->Find(previous));
    record.itemNew = Described(state->Find(item));
    SendNotify(window, TVN_SELCHANGED, record);
    return TRUE;
}

// Answers TVGN_ queries in two groups. The first does not need a known item, and TVGN_CHILD there
// also takes null or TVI_ROOT for the top level; the second gives null when the item is not found.
HTREEITEM TreeViewControl::Next(const TreeViewState& state, HTREEITEM item, UINT code)
{
    const TreeNode* node = state.Find(item);
    const auto sibling = [](const TreeNode* of, int step) -> const TreeNode* {
        const std::vector<TreeNode*>& siblings = of->parent->children;
        const auto at = std::find(siblings.begin(), siblings.end(), of);
        if (step > 0) return at + 1 != siblings.end() ? *(at + 1) : nullptr;
        return at != siblings.begin() ? *(at - 1) : nullptr;
    };
    const auto handleOf = [](const TreeNode* found) { return found != nullptr ? found->handle : nullptr; };
    const std::vector<const TreeNode*> visible = VisibleItems(state);
    const auto visibleAt = [&](int row) -> HTREEITEM {
        return row >= 0 && row < static_cast<int>(visible.size()) ? visible[static_cast<std::size_t>(row)]->handle
                                                                  : nullptr;
    };
    switch (code) {
    case TVGN_ROOT:
        return state.root.children.empty() ? nullptr : state.root.children.front()->handle;
    case TVGN_CARET:
        return state.caret;
    case TVGN_DROPHILITE:
        return state.dropHighlight;
    case TVGN_FIRSTVISIBLE:
        return visibleAt(state.top);
    case TVGN_LASTVISIBLE:
        // The last row of the expanded tree, even when it is scrolled out of sight, whereas
        // TVGN_FIRSTVISIBLE is the row at the top of the window.
        return visible.empty() ? nullptr : visible.back()->handle;
    case TVGN_CHILD: {
        const TreeNode* parent = item == nullptr || item == TVI_ROOT ? &state.root : node;
        return parent != nullptr && !parent->children.empty() ? parent->children.front()->handle : nullptr;
    }
    default:
        break;
    }
    if (node == nullptr) return nullptr;
    switch (code) {
    case TVGN_NEXT:
        return handleOf(sibling(node, 1));
    case TVGN_PREVIOUS:
        return handleOf(sibling(node, -1));
    case TVGN_PARENT:
        // A top-level item has the root's node as its parent, which is not an item, so it answers
        // null.
        return node->parent->parent != nullptr ? node->parent->handle : nullptr;
    case TVGN_NEXTVISIBLE:
    case TVGN_PREVIOUSVISIBLE: {
        const int row = RowOf(state, *node);
        return row < 0 ? nullptr : visibleAt(row + (code == TVGN_NEXTVISIBLE ? 1 : -1));
    }
    default:
        return nullptr;
    }
}

void TreeViewControl::ToggleCheck(HWND window, HTREEITEM item)
{
    TreeViewState* state = StateOf(window);
    TreeNode* node = state != nullptr ? state->Find(item) : nullptr;
    if (node == nullptr) return;
    // Only picture 2 counts as ticked. An item with another picture, or with none, becomes ticked,
    // and a ticked one goes back to picture 1.
    const bool checked = (node->state & TVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
    node->state = (node->state & ~TVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(checked ? 1 : 2);
    InvalidateRect(window, nullptr, FALSE);
}

// Asks the parent, brings the item into view and opens an edit field over its label. Returns null
// if the item is unknown or the parent refuses.
HWND TreeViewControl::EditLabel(HWND window, HTREEITEM item)
{
    // An edit still open is cancelled first, which may call the parent, so the state is fetched
    // after it.
    LabelEditor::End(window, true);
    TreeViewState* state = StateOf(window);
    const TreeNode* node = state != nullptr ? state->Find(item) : nullptr;
    if (node == nullptr) return nullptr;
    const std::string text = TextOf(window, *node);
    // The parent gets a writable copy. The edit field starts from the untouched text, so changes
    // to the copy have no effect.
    std::string buffer = text;
    NMTVDISPINFO begin{};
    begin.item = Described(node);
    begin.item.mask |= TVIF_TEXT;
    begin.item.pszText = buffer.data();
    begin.item.cchTextMax = static_cast<int>(buffer.size()) + 1;
    if (SendNotify(window, TVN_BEGINLABELEDIT, begin) != 0) return nullptr;
    EnsureVisible(window, item);
    SetFocus(window);
    if ((state = StateOf(window)) == nullptr || (node = state->Find(item)) == nullptr) return nullptr;
    RECT label{};
    ItemRect(window, *state, *node, true, label);
    // Must be set before the editor starts, as LabelEdited finds the item through it.
    state->editing = item;
    return LabelEditor::Begin(window, label, text, &LabelEdited);
}

// Called by the editor when it closes, with null when the edit was cancelled. The parent hears of
// both through TVN_ENDLABELEDIT, and the text is stored only if there is one and the parent
// answers nonzero.
void TreeViewControl::LabelEdited(HWND window, const std::string* text)
{
    TreeViewState* state = StateOf(window);
    const TreeNode* node = state != nullptr ? state->Find(state->editing) : nullptr;
    if (node == nullptr) return;
    const HTREEITEM item = state->editing;
    // Cleared before the parent is told, so an item it deletes or edits from its handler does not
    // run into the edit that just ended.
    state->editing = nullptr;
    std::string buffer = text != nullptr ? *text : std::string();
    NMTVDISPINFO end{};
    end.item = Described(node);
    end.item.mask |= TVIF_TEXT;
    end.item.pszText = text != nullptr ? buffer.data() : nullptr;
    end.item.cchTextMax = static_cast<int>(buffer.size()) + 1;
    if (SendNotify(window, TVN_ENDLABELEDIT, end) == 0 || text == nullptr) return;
    if ((state = StateOf(window)) == nullptr) return;
    if (TreeNode* renamed = state->Find(item)) {
        // A typed name replaces a callback text for good, and because the item stays where it is,
        // its siblings no longer count as sorted.
        renamed->text = buffer;
        renamed->textCallback = false;
        renamed->parent->childrenSorted = false;
        InvalidateRect(window, nullptr, FALSE);
    }
}

// Tells the parent of the key first and then acts on what is left of the tree. Keys that move the
// selection set a target for SelectCaret at the end; the others act and return.
void TreeViewControl::PressKey(HWND window, WPARAM key)
{
    NMTVKEYDOWN pressed{};
    pressed.wVKey = static_cast<WORD>(key);
    SendNotify(window, TVN_KEYDOWN, pressed);
    TreeViewState* state = StateOf(window);
    if (state == nullptr || state->root.children.empty()) return;
    // Without a selection the keys start from the first row shown, so Down then selects the row
    // after it.
    const HTREEITEM caret = state->caret != nullptr ? state->caret : Next(*state, nullptr, TVGN_FIRSTVISIBLE);
    const TreeNode* node = state->Find(caret);
    if (node == nullptr) return;
    HTREEITEM to = nullptr;
    switch (key) {
    case VK_UP:
        to = Next(*state, caret, TVGN_PREVIOUSVISIBLE);
        break;
    case VK_DOWN:
        to = Next(*state, caret, TVGN_NEXTVISIBLE);
        break;
    case VK_HOME:
        to = Next(*state, nullptr, TVGN_ROOT);
        break;
    case VK_END:
        to = Next(*state, nullptr, TVGN_LASTVISIBLE);
        break;
    case VK_LEFT:
        // Left closes an open item and, pressed again, climbs to its parent. Right mirrors this:
        // it opens a closed item and then steps to its first child.
        if (IsExpanded(*node)) {
            Expand(window, caret, TVE_COLLAPSE, true);
            return;
        }
        to = Next(*state, caret, TVGN_PARENT);
        break;
    case VK_RIGHT:
        if (!HasChildren(*node)) return;
        if (!IsExpanded(*node)) {
            Expand(window, caret, TVE_EXPAND, true);
            return;
        }
        to = Next(*state, caret, TVGN_CHILD);
        break;
    case VkAdd:
        Expand(window, caret, TVE_EXPAND, true);
        return;
    case VkSubtract:
        Expand(window, caret, TVE_COLLAPSE, true);
        return;
    case VK_SPACE:
        if (StyleOf(window) & TVS_CHECKBOXES) ToggleCheck(window, caret);
        return;
    case VK_F2:
        if (StyleOf(window) & TVS_EDITLABELS) EditLabel(window, caret);
        return;
    case VK_RETURN: {
        SendNotifyCode(window, NM_RETURN);
        return;
    }
    default:
        return;
    }
    if (to != nullptr) SelectCaret(window, to, TVC_BYKEYBOARD);
}

// Handles the mouse and key messages that the earlier steps did not take. A press is only
// remembered; releasing the button selects or ticks, unless the mouse has moved far enough in
// between to make it a drag.
LRESULT TreeViewControl::Input(HWND window, TreeViewState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    const POINT at = PointOf(lParam);
    UINT flags = 0;
    switch (message) {
    case WM_LBUTTONDOWN: {
        SetFocus(window);
        TreeViewState* alive = StateOf(window);
        if (alive == nullptr) return 0;
        const HTREEITEM item = HitTest(window, *alive, at, flags);
        if (flags & TVHT_ONITEMBUTTON) {
            Expand(window, item, TVE_TOGGLE, true);
            return 0;
        }
        // With TVS_FULLROWSELECT a press beside the label or in the indent also counts as one on
        // the item.
        const bool fullRow = (StyleOf(window) & TVS_FULLROWSELECT) && (flags & (TVHT_ONITEMRIGHT | TVHT_ONITEMINDENT));
        // Null for a press off the items. The mouse is captured all the same, so the release is
        // still reported as a click.
        alive->pressed = (flags & TVHT_ONITEM) || fullRow ? item : nullptr;
        alive->pressedFlags = flags;
        alive->pressedAt = at;
        SetCapture(window);
        return 0;
    }
    case WM_MOUSEMOVE: {
        if (state.pressed == nullptr || !(wParam & MK_LBUTTON) || (StyleOf(window) & TVS_DISABLEDRAGDROP)) return 0;
        // More than 4 pixels in either direction start a drag: from (50,20), a move to (54,24)
        // does nothing yet and one to (55,20) does.
        if (std::abs(at.x - state.pressedAt.x) <= DragDistance && std::abs(at.y - state.pressedAt.y) <= DragDistance)
            return 0;
        NMTREEVIEW drag{};
        drag.itemNew = Described(state.Find(state.pressed));
        drag.ptDrag = state.pressedAt;
        // Forgetting the press makes this the one drag report for it. Giving up the capture lets
        // the parent take the mouse, and the release then finds no capture here and selects
        // nothing.
        state.pressed = nullptr;
        if (GetCapture() == window) ReleaseCapture();
        SendNotify(window, TVN_BEGINDRAG, drag);
        return 0;
    }
    case WM_LBUTTONUP: {
        if (GetCapture() != window) return 0;
        // Copied out first, since the state may not outlive the notification below. ToggleCheck
        // and SelectCaret look the handle up again themselves.
        const HTREEITEM pressed = state.pressed;
        const UINT pressedFlags = state.pressedFlags;
        state.pressed = nullptr;
        ReleaseCapture();
        // The click is told before it acts, so the parent still sees the old selection and check.
        if (SendNotifyCode(window, NM_CLICK) != 0 || pressed == nullptr) return 0;
        if ((pressedFlags & TVHT_ONITEMSTATEICON) && (StyleOf(window) & TVS_CHECKBOXES))
            ToggleCheck(window, pressed);
        else
            SelectCaret(window, pressed, TVC_BYMOUSE);
        return 0;
    }
    case WM_LBUTTONDBLCLK: {
        const HTREEITEM item = HitTest(window, state, at, flags);
        if (SendNotifyCode(window, NM_DBLCLK) != 0 || !(flags & TVHT_ONITEM)) return 0;
        Expand(window, item, TVE_TOGGLE, true);
        return 0;
    }
    case WM_RBUTTONDOWN:
        SetFocus(window);
        return 0;
    case WM_RBUTTONUP: {
        // DefWindowProc turns this message into WM_CONTEXTMENU, so a parent that answers nonzero
        // to NM_RCLICK suppresses the menu request.
        if (SendNotifyCode(window, NM_RCLICK) != 0 || !IsWindow(window)) return 0;
        return DefWindowProc(window, message, wParam, lParam);
    }
    case WM_KEYDOWN:
        PressKey(window, wParam);
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

LRESULT TreeViewControl::ItemMessage(HWND window, TreeViewState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto item = reinterpret_cast<HTREEITEM>(lParam);
    switch (message) {
    case TVM_INSERTITEM:
        return lParam != 0
                   ? reinterpret_cast<LRESULT>(Insert(window, state, *reinterpret_cast<const TVINSERTSTRUCT*>(lParam)))
                   : 0;
    case TVM_DELETEITEM:
        return Delete(window, item);
    case TVM_GETITEM:
        return lParam != 0 && GetItem(window, state, *reinterpret_cast<TVITEM*>(lParam));
    case TVM_SETITEM:
        return lParam != 0 && SetItem(window, state, *reinterpret_cast<const TVITEM*>(lParam));
    case TVM_GETITEMSTATE: {
        const TreeNode* node = state.Find(reinterpret_cast<HTREEITEM>(wParam));
        return node != nullptr ? node->state & static_cast<UINT>(lParam) : 0;
    }
    case TVM_GETCOUNT:
        // The root's own node is not in the map and so is not counted.
        return static_cast<LRESULT>(state.nodes.size());
    case TVM_EXPAND:
        return Expand(window, item, static_cast<UINT>(wParam), false);
    case TVM_GETNEXTITEM:
        return reinterpret_cast<LRESULT>(Next(state, item, static_cast<UINT>(wParam)));
    case TVM_SELECTITEM:
        switch (wParam) {
        case TVGN_CARET:
            return SelectCaret(window, item, TVC_UNKNOWN);
        case TVGN_DROPHILITE:
            // Null is allowed and clears the highlight, while an unknown handle changes nothing.
            // The old mark is removed before the new one is set, so highlighting the same item
            // twice leaves it lit.
            if (item != nullptr && state.Find(item) == nullptr) return FALSE;
            if (TreeNode* old = state.Find(state.dropHighlight)) old->state &= ~TVIS_DROPHILITED;
            state.dropHighlight = item;
            if (TreeNode* lit = state.Find(item)) lit->state |= TVIS_DROPHILITED;
            InvalidateRect(window, nullptr, FALSE);
            return TRUE;
        case TVGN_FIRSTVISIBLE: {
            EnsureVisible(window, item);
            TreeViewState* alive = StateOf(window);
            const TreeNode* node = alive != nullptr ? alive->Find(item) : nullptr;
            if (node == nullptr) return FALSE;
            // EnsureVisible scrolls no further than needed; here the item's row becomes the first
            // one shown.
            alive->top = RowOf(*alive, *node);
            return TRUE;
        }
        default:
            return FALSE;
        }
    case TVM_SORTCHILDREN:
    case TVM_SORTCHILDRENCB: {
        const auto* sort = message == TVM_SORTCHILDRENCB ? reinterpret_cast<const TVSORTCB*>(lParam) : nullptr;
        const HTREEITEM parentHandle = sort != nullptr ? sort->hParent : item;
        TreeNode* parent = parentHandle == nullptr || parentHandle == TVI_ROOT ? &state.root : state.Find(parentHandle);
        if (parent == nullptr || (message == TVM_SORTCHILDRENCB && (sort == nullptr || sort->lpfnCompare == nullptr)))
            return FALSE;
        // Sorts one level and, when wParam is nonzero, the levels below it. The lambda receives
        // itself as an argument because it cannot name itself. The sort is stable, so items that
        // compare equal keep their order.
        const auto sortLevel = [&](auto& self, TreeNode& level) -> void {
            std::stable_sort(level.children.begin(), level.children.end(), [&](const TreeNode* a, const TreeNode* b) {
                return sort != nullptr ? sort->lpfnCompare(a->param, b->param, sort->lParam) < 0
                                       : CompareNoCase(a->text, b->text) < 0;
            });
            // A program's own comparison may produce another order than that of the texts, so the
            // flag is checked anew. Insert relies on it for its binary search.
            level.childrenSorted =
                std::all_of(level.children.begin(), level.children.end(),
                            [](const TreeNode* child) { return !child->textCallback; }) &&
                std::is_sorted(level.children.begin(), level.children.end(), [](const TreeNode* a, const TreeNode* b) {
                    return CompareNoCase(a->text, b->text) < 0;
                });
            if (wParam)
                for (TreeNode* child : level.children)
                    self(self, *child);
        };
        sortLevel(sortLevel, *parent);
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    }
    default:
        return ViewMessage(window, state, message, wParam, lParam);
    }
}

LRESULT TreeViewControl::ViewMessage(HWND window, TreeViewState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case TVM_ENSUREVISIBLE: {
        const auto item = reinterpret_cast<HTREEITEM>(lParam);
        if (state.Find(item) == nullptr) return FALSE;
        EnsureVisible(window, item);
        return TRUE;
    }
    case TVM_GETITEMRECT: {
        // The rectangle carries the item in.
        auto* rect = reinterpret_cast<RECT*>(lParam);
        HTREEITEM item = nullptr;
        // Copied byte by byte, as a RECT may not be read as a handle. A null rectangle leaves the
        // item null, which finds no node, so the pointer is not used below.
        if (rect != nullptr) std::memcpy(&item, rect, sizeof item);
        const TreeNode* node = state.Find(item);
        return node != nullptr && ItemRect(window, state, *node, wParam != FALSE, *rect);
    }
    case TVM_HITTEST: {
        auto* hit = reinterpret_cast<TVHITTESTINFO*>(lParam);
        if (hit == nullptr) return 0;
        hit->hItem = HitTest(window, state, hit->pt, hit->flags);
        return reinterpret_cast<LRESULT>(hit->hItem);
    }
    case TVM_GETINDENT:
        return state.indent;
    case TVM_SETINDENT:
        state.indent = std::max(0, static_cast<int>(wParam));
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case TVM_GETITEMHEIGHT:
        return state.itemHeight;
    case TVM_SETITEMHEIGHT: {
        const int previous = state.itemHeight;
        const auto height = static_cast<int>(static_cast<INT_PTR>(wParam));
        // A height of -1 restores the default. Others are raised to at least 1, because HitTest
        // and RowsPerPage divide by it.
        state.itemHeight = height == -1 ? DefaultItemHeight : std::max(1, height);
        InvalidateRect(window, nullptr, TRUE);
        return previous;
    }
    case TVM_GETVISIBLECOUNT:
        return RowsPerPage(window, state);
    case TVM_SETIMAGELIST:
    case TVM_GETIMAGELIST: {
        HIMAGELIST* slot = wParam == TVSIL_NORMAL  ? &state.normalImages
                           : wParam == TVSIL_STATE ? &state.stateImages
                                                   : nullptr;
        if (slot == nullptr) return 0;
        // The previous list goes back to the program and is not destroyed here.
        const HIMAGELIST previous = *slot;
        if (message == TVM_SETIMAGELIST) {
            *slot = reinterpret_cast<HIMAGELIST>(lParam);
            InvalidateRect(window, nullptr, TRUE);
        }
        return reinterpret_cast<LRESULT>(previous);
    }
    case TVM_EDITLABEL:
        return reinterpret_cast<LRESULT>(EditLabel(window, reinterpret_cast<HTREEITEM>(lParam)));
    case TVM_GETEDITCONTROL:
        return reinterpret_cast<LRESULT>(LabelEditor::EditOf(window));
    case TVM_ENDEDITLABELNOW:
        LabelEditor::End(window, wParam != FALSE);
        return TRUE;
    default:
        return Input(window, state, message, wParam, lParam);
    }
}

LRESULT CALLBACK TreeViewControl::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // The check box list is freed before HandleLifeAndFont sees the message, while the state that
    // points to it can still be reached.
    if (message == WM_NCDESTROY) {
        if (const TreeViewState* state = StateOf(window); state != nullptr && state->checkBoxImages != nullptr)
            ImageList_Destroy(state->checkBoxImages);
    }
    if (HandleLifeAndFont(window, message, wParam, lParam, result)) return result;
    TreeViewState* state = StateOf(window);
    if (state == nullptr) return DefWindowProc(window, message, wParam, lParam);
    // The label editor sees messages to its owner before the tree does, and one it handles goes no
    // further.
    if (LabelEditor::HandleOwnerMessage(window, message, result)) return result;
    // TVS_CHECKBOXES may come with the window or be added to its style later.
    EnsureCheckBoxes(window, *state);

    switch (message) {
    case WM_PAINT:
        Paint(window, *state);
        return 0;
    default:
        return ItemMessage(window, *state, message, wParam, lParam);
    }
}

} // namespace Mfc::detail
