#pragma once
// The items of a tree view as a person sees them: found by the texts on the way from the root, with their check
// images, expansion and selection, and where their parts show.

#include "platform/ui-driver/DialogView.h"
#include "platform/win/WinTreeView.h"

#include <string>
#include <vector>

class TreeItems
{
public:
    explicit TreeItems(HWND treeView);
    static bool Handles(HWND control);

    // Null when there is no such item; the first of equal siblings counts.
    HTREEITEM Find(const TreePath& path) const;
    TreePath PathOf(HTREEITEM item) const;
    std::string Text(HTREEITEM item) const;
    HTREEITEM Parent(HTREEITEM item) const;
    HTREEITEM Selected() const;
    bool IsExpanded(HTREEITEM item) const;
    bool HasChildren(HTREEITEM item) const;
    // The state image's index: 0 none, 1 unchecked, 2 checked, 3 the third image.
    int StateImage(HTREEITEM item) const;
    // Where the parts of a shown item are, in the control's client coordinates, scrolling it into view first: the
    // middle of its label, of its state image, and of the expand button before them.
    POINT Label(HTREEITEM item) const;
    POINT StateIcon(HTREEITEM item) const;
    POINT Button(HTREEITEM item) const;
    // The part of the control at the point (TVHT_ flags).
    UINT PartAt(POINT point) const;

    // A window dump's state of a tree view: one 'item "Levels" > "Level 1" expanded selected checked bold' per item.
    static void Describe(HWND treeView, std::vector<std::string>& states);

private:
    void DescribeLevel(HTREEITEM first, const std::string& prefix, std::vector<std::string>& states) const;

    HWND m_window;
};
