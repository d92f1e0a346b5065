#pragma once
// The window manager's drawing helpers: formatted text, rectangle fills and frames, 3-D edges and the standard frame
// controls (scroll arrows, check boxes, radio buttons, push buttons).

#include "platform/win/WinTypes.h"

// DrawText formats.
constexpr UINT DT_TOP = 0x00000000;
constexpr UINT DT_LEFT = 0x00000000;
constexpr UINT DT_CENTER = 0x00000001;
constexpr UINT DT_RIGHT = 0x00000002;
constexpr UINT DT_VCENTER = 0x00000004;
constexpr UINT DT_BOTTOM = 0x00000008;
constexpr UINT DT_WORDBREAK = 0x00000010;
constexpr UINT DT_SINGLELINE = 0x00000020;
constexpr UINT DT_EXPANDTABS = 0x00000040;
constexpr UINT DT_NOCLIP = 0x00000100;
constexpr UINT DT_CALCRECT = 0x00000400;
constexpr UINT DT_NOPREFIX = 0x00000800;
constexpr UINT DT_PATH_ELLIPSIS = 0x00004000;
constexpr UINT DT_END_ELLIPSIS = 0x00008000;

// Drawn text follows the text model of GetTextMetrics (WinGdi.h):
// - lines end at "\r\n", "\n" or "\r" unless DT_SINGLELINE; DT_WORDBREAK also breaks before a word that would cross
//   the right edge (dropping the spaces at the break); a word wider than the rectangle stays whole on its own line;
// - without DT_NOPREFIX "&&" shows "&" and a single "&" is dropped; DT_EXPANDTABS puts tab stops every 8 characters;
// - DT_END_ELLIPSIS cuts a line that is too wide and ends it with "..."; DT_PATH_ELLIPSIS keeps the part from the last
//   "\" or "/" and cuts before it ("C:\data\...\file.txt"), and acts as DT_END_ELLIPSIS when there is no separator;
// - lines are stacked from the top; DT_VCENTER and DT_BOTTOM place a single line (DT_SINGLELINE) in the rectangle;
// - DT_CALCRECT draws nothing: it sets right to left + the widest line and bottom to top + the height of the lines.
// The answer is the height of the text; 0 on failure.
int DrawText(HDC dc, LPCTSTR text, int length, LPRECT rect, UINT format);

// The brush may also be a system colour index plus one, as window classes give their background.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
// The dotted frame that marks the focus, drawn by inverting: a second call on the same rectangle removes it.
BOOL DrawFocusRect(HDC dc, const RECT* rect);
// A brush of the system colour that lives as long as the process, like a stock object.
HBRUSH GetSysColorBrush(int index);

// Edges.
constexpr UINT BDR_RAISEDOUTER = 0x0001;
constexpr UINT BDR_SUNKENOUTER = 0x0002;
constexpr UINT BDR_RAISEDINNER = 0x0004;
constexpr UINT BDR_SUNKENINNER = 0x0008;
constexpr UINT BDR_OUTER = BDR_RAISEDOUTER | BDR_SUNKENOUTER;
constexpr UINT BDR_INNER = BDR_RAISEDINNER | BDR_SUNKENINNER;
constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
constexpr UINT EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
constexpr UINT EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
constexpr UINT EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
constexpr UINT BF_LEFT = 0x0001;
constexpr UINT BF_TOP = 0x0002;
constexpr UINT BF_RIGHT = 0x0004;
constexpr UINT BF_BOTTOM = 0x0008;
constexpr UINT BF_TOPLEFT = BF_TOP | BF_LEFT;
constexpr UINT BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT;
constexpr UINT BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;
constexpr UINT BF_MIDDLE = 0x0800;
constexpr UINT BF_ADJUST = 0x2000;
constexpr UINT BF_FLAT = 0x4000;
constexpr UINT BF_MONO = 0x8000;
// Each border is one pixel in the system 3-D colours (BF_FLAT: the shadow colour, BF_MONO: black); BF_MIDDLE fills
// the inside with the button face; BF_ADJUST leaves in rect what is inside the borders drawn.
BOOL DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags);

// Frame controls.
constexpr UINT DFC_CAPTION = 1;
constexpr UINT DFC_MENU = 2;
constexpr UINT DFC_SCROLL = 3;
constexpr UINT DFC_BUTTON = 4;
constexpr UINT DFCS_SCROLLUP = 0x0000;
constexpr UINT DFCS_SCROLLDOWN = 0x0001;
constexpr UINT DFCS_SCROLLLEFT = 0x0002;
constexpr UINT DFCS_SCROLLRIGHT = 0x0003;
constexpr UINT DFCS_SCROLLCOMBOBOX = 0x0005;
constexpr UINT DFCS_BUTTONCHECK = 0x0000;
constexpr UINT DFCS_BUTTONRADIO = 0x0004;
constexpr UINT DFCS_BUTTON3STATE = 0x0008;
constexpr UINT DFCS_BUTTONPUSH = 0x0010;
constexpr UINT DFCS_INACTIVE = 0x0100;
constexpr UINT DFCS_PUSHED = 0x0200;
constexpr UINT DFCS_CHECKED = 0x0400;
constexpr UINT DFCS_FLAT = 0x4000;
constexpr UINT DFCS_MONO = 0x8000;
// Scroll arrows (DFC_SCROLL) and buttons (DFC_BUTTON: check box, radio button, push button) in a plain look of the
// system colours; a checked 3-state box shows its mark grey. Other types answer FALSE and draw nothing.
BOOL DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state);
