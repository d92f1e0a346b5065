#pragma once
// The plain look of the "SysListView32" window class as the report it lays out: column headers as raised buttons,
// then a row per item with its state image (a check box where there is no state image list), its small image, its
// label and the sub-items' texts in their columns. A selected item's label is highlighted, or its whole row with
// LVS_EX_FULLROWSELECT. The item with the focus shows the dotted focus frame round that, while the list has the focus.

#include "platform/win/WinImageList.h"
#include "platform/win/WinTypes.h"

#include <string>
#include <vector>

namespace Mfc::detail {

struct PaintedColumn
{
    std::string text;
    LONG width;
    int format; // LVCFMT_
};

struct PaintedRow
{
    std::vector<std::string> texts; // by column; [0] is the label
    RECT bounds;                    // the parts as LVM_GETITEMRECT answers them
    RECT icon;
    RECT label;
    int image;
    int stateImage; // one-based, 0 for none
    bool selected;
    bool focused; // the item with the focus, while the list view has it
};

struct PaintedReport
{
    std::vector<PaintedColumn> columns; // none: the label spans the row
    std::vector<PaintedRow> rows;       // from the top row down
    LONG headerHeight;                  // 0 without headers
    HIMAGELIST images;
    HIMAGELIST stateImages;
    bool fullRowSelect;
};

class ListViewPaint
{
public:
    static void Paint(HWND window, const PaintedReport& report);
};

} // namespace Mfc::detail
