#pragma once
// The plain look of the "SysTreeView32" window class: a row per shown item, indented by its level, with the expand
// box (plus while collapsed, minus while expanded) in the indent before it for TVS_HASBUTTONS, its state image (the
// check box of TVS_CHECKBOXES), its image and its label, highlighted while selected or drop-highlighted. No lines
// join the items. The caret item's label shows the dotted focus frame while the tree has the focus.

#include "platform/win/WinImageList.h"
#include "platform/win/WinTypes.h"

#include <string>
#include <vector>

namespace Mfc::detail {

struct PaintedTreeItem
{
    std::string text;
    RECT label; // as TVM_GETITEMRECT answers it for the label only
    int image;
    int stateImage; // 0 for none
    bool button;    // the tree shows buttons and the item has children
    bool expanded;
    bool selected;
    bool focused; // the caret item, while the tree has the focus
};

class TreeViewPaint
{
public:
    // imageSize: the width the layout leaves for an image, before the label; the state image comes before that.
    static void Paint(HWND window, const std::vector<PaintedTreeItem>& shown, HIMAGELIST images, HIMAGELIST stateImages,
                      int indent, int imageSize);
};

} // namespace Mfc::detail
