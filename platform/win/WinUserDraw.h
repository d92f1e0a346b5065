#pragma once
// The window manager's drawing helpers: formatted text, rectangle fills and frames.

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

int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
