#pragma once
// A bitmap: 32-bit pixels that memory contexts draw into and block transfers copy from.

#include "platform/mfc/CGdiObject.h"

class CDC;

class CBitmap : public CGdiObject
{
public:
    static CBitmap* FromHandle(HBITMAP handle);
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // The bitmap of the resource tables with that id; FALSE when there is none.
    BOOL LoadBitmap(UINT id);
    int GetBitmap(BITMAP* description) const;
    DWORD SetBitmapBits(DWORD size, const void* bits);
    DWORD GetBitmapBits(DWORD size, LPVOID bits) const;

    DECLARE_DYNAMIC(CBitmap)
};
