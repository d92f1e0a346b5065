#pragma once
// The record a grid's WM_NOTIFY carries: which cell, and for the end of an edit the text and what ended it. The
// in-place editors send it to the grid, and the grid sends it on to its parent.

#include "platform/mfc/CString.h"
#include "platform/win/WinNotifications.h"

struct GV_ITEM
{
    int row = -1;
    int col = -1;
    // LVIF_TEXT: strText holds the text; LVIF_PARAM: lParam holds the key that ended the edit (VK_RETURN, VK_TAB,
    // VK_ESCAPE, ...; 0 for a click elsewhere).
    UINT mask = 0;
    UINT nState = 0;
    LPARAM lParam = 0;
    CString strText;
};

struct GV_DISPINFO
{
    NMHDR hdr{};
    GV_ITEM item;
};
