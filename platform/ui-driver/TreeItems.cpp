/*
 * Walks a tree view with TVM_ messages to find items by their texts, describe them and work out
 * where their parts can be clicked. Find goes down from the root one level per text, PathOf climbs
 * back up through Parent, and DescribeLevel recurses through the whole tree. The click points
 * build on each other: StateIcon is measured leftwards from the label and Button from StateIcon,
 * so a change to the widths moves both. Each of these points may scroll the tree, which can make a
 * point obtained earlier stale.
 */
#include "platform/ui-driver/TreeItems.h"

#include "platform/ui-driver/WindowDump.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinWindowClass.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace {

// The state image and the picture left of a label are 16 pixels wide, the picture 3 more from the text.
constexpr LONG ImageWidth = 16;
constexpr LONG ImageGap = 3;

} // namespace

TreeItems::TreeItems(HWND treeView) : m_window(treeView) {}

bool TreeItems::Handles(HWND control)
{
    char name[64] = {};
    GetClassName(control, name, sizeof name);
    return strcasecmp(name, WC_TREEVIEW) == 0;
}

std::string TreeItems::Text(HTREEITEM item) const
{
    char text[1024] = {};
    TVITEM request{};
    // TVIF_HANDLE tells the control that hItem names the item being asked about.
    request.mask = TVIF_TEXT | TVIF_HANDLE;
    request.hItem = item;
    request.pszText = text;
    request.cchTextMax = sizeof text;
    SendMessage(m_window, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&request));
    return text;
}

HTREEITEM TreeItems::Find(const TreePath& path) const
{
    // TVI_ROOT as the parent makes the first search run over the top-level items. An empty path
    // skips the loop and returns null.
    HTREEITEM parent = TVI_ROOT;
    HTREEITEM found = nullptr;
    for (const std::string& text : path) {
        // Cleared for each level, because the inner loop runs only while nothing is found. The
        // search does not backtrack: for "A" then "B", only the first "A" is searched, even if a
        // later sibling of the same name holds a "B".
        found = nullptr;
        for (auto child = reinterpret_cast<HTREEITEM>(
                 SendMessage(m_window, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(parent)));
             child != nullptr && found == nullptr;
             child = reinterpret_cast<HTREEITEM>(
                 SendMessage(m_window, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(child))))
            if (Text(child) == text) found = child;
        if (found == nullptr) return nullptr;
        parent = found;
    }
    return found;
}

HTREEITEM TreeItems::Parent(HTREEITEM item) const
{
    return reinterpret_cast<HTREEITEM>(
        SendMessage(m_window, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(item)));
}

TreePath TreeItems::PathOf(HTREEITEM item) const
{
    TreePath path;
    // Collected from the item up to the root, hence the reversal afterwards; a null item gives an
    // empty path.
    for (; item != nullptr; item = Parent(item))
        path.push_back(Text(item));
    std::reverse(path.begin(), path.end());
    return path;
}

HTREEITEM TreeItems::Selected() const
{
    return reinterpret_cast<HTREEITEM>(SendMessage(m_window, TVM_GETNEXTITEM, TVGN_CARET, 0));
}

bool TreeItems::IsExpanded(HTREEITEM item) const
{
    // Masked again so that the answer does not depend on the control returning only the bits asked
    // for.
    return (SendMessage(m_window, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_EXPANDED) & TVIS_EXPANDED) !=
           0;
}

bool TreeItems::HasChildren(HTREEITEM item) const
{
    TVITEM request{};
    request.mask = TVIF_CHILDREN | TVIF_HANDLE;
    request.hItem = item;
    SendMessage(m_window, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&request));
    // This is the item's own children flag, not a search for a child: a tree may announce children
    // before it adds them, and such an item has a button but nothing below it yet.
    return request.cChildren != 0;
}

int TreeItems::StateImage(HTREEITEM item) const
{
    const auto state = SendMessage(m_window, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_STATEIMAGEMASK);
    // The state image index sits in bits 12 to 15: 0x2000 >> 12 is 2, the checked image.
    return static_cast<int>(state >> 12);
}

POINT TreeItems::Label(HTREEITEM item) const
{
    SendMessage(m_window, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
    RECT label{};
    // TVM_GETITEMRECT reads the item handle from the start of the rectangle it is about to fill.
    // The bytes are copied because a 64-bit handle spans both left and top. TRUE then asks for the
    // label alone, not the full row.
    std::memcpy(&label, &item, sizeof item);
    SendMessage(m_window, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&label));
    return POINT{(label.left + label.right) / 2, (label.top + label.bottom) / 2};
}

POINT TreeItems::StateIcon(HTREEITEM item) const
{
    SendMessage(m_window, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
    RECT label{};
    std::memcpy(&label, &item, sizeof item);
    SendMessage(m_window, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&label));
    LONG x = label.left;
    // With the label starting at 60 and an image list, x becomes 60 - 19 = 41 and the icon's
    // middle 33; without the list it is 52. An item lacking a state image gets the place where one
    // would be.
    if (SendMessage(m_window, TVM_GETIMAGELIST, TVSIL_NORMAL, 0) != 0) x -= ImageWidth + ImageGap;
    return POINT{x - ImageWidth / 2, (label.top + label.bottom) / 2};
}

POINT TreeItems::Button(HTREEITEM item) const
{
    POINT point = StateIcon(item);
    // Back to the right edge of the state image, then past it if the tree has state images, then
    // half an indent into the button's column. From an icon middle of 33 with an indent of 19: 41,
    // 25, then 25 - 9 = 16.
    point.x += ImageWidth / 2;
    if (SendMessage(m_window, TVM_GETIMAGELIST, TVSIL_STATE, 0) != 0) point.x -= ImageWidth;
    point.x -= static_cast<LONG>(SendMessage(m_window, TVM_GETINDENT, 0, 0)) / 2;
    return point;
}

UINT TreeItems::PartAt(POINT point) const
{
    TVHITTESTINFO hit{};
    hit.pt = point;
    SendMessage(m_window, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    return hit.flags;
}

// Depth first: an item's line is followed by those of its descendants before its next sibling, and
// collapsed branches are listed too. The prefix holds the quoted texts of the ancestors, each
// followed by " > ", and a null first item ends the recursion.
void TreeItems::DescribeLevel(HTREEITEM first, const std::string& prefix, std::vector<std::string>& states) const
{
    for (HTREEITEM item = first; item != nullptr;
         item = reinterpret_cast<HTREEITEM>(
             SendMessage(m_window, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
        const std::string path = prefix + WindowDump::Quoted(Text(item));
        std::string line = "item " + path;
        const auto state =
            static_cast<UINT>(SendMessage(m_window, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), 0xFFFF));
        if (HasChildren(item)) line += (state & TVIS_EXPANDED) ? " expanded" : " collapsed";
        if (item == Selected()) line += " selected";
        static constexpr const char* Checks[] = {"", " unchecked", " checked", " third check image"};
        const UINT image = state >> 12;
        // Index 0 adds nothing, and an index beyond the table is printed as a number, so 5 gives
        // "state image 5".
        line += image < std::size(Checks) ? Checks[image] : " state image " + std::to_string(image);
        if (state & TVIS_BOLD) line += " bold";
        states.push_back(std::move(line));
        DescribeLevel(reinterpret_cast<HTREEITEM>(
                          SendMessage(m_window, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item))),
                      path + " > ", states);
    }
}

void TreeItems::Describe(HWND treeView, std::vector<std::string>& states)
{
    const TreeItems items(treeView);
    // TVGN_ROOT gives the first top-level item; its siblings are reached by the loop in
    // DescribeLevel.
    items.DescribeLevel(reinterpret_cast<HTREEITEM>(SendMessage(treeView, TVM_GETNEXTITEM, TVGN_ROOT, 0)), "", states);
}
