#pragma once
// An image list: a row of same-sized images, for lists, trees and combo boxes to show beside their items, drawn into
// a device context. The object destroys the list it created or attached.

#include "platform/mfc/CObject.h"
#include "platform/win/WinImageList.h"

class CBitmap;
class CDC;

class CImageList : public CObject
{
public:
    CImageList();
    ~CImageList() override;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // The object attached to the handle, or a temporary one that lives as long as the list; nullptr for a null
    // handle.
    static CImageList* FromHandle(HIMAGELIST hImageList);
    HIMAGELIST GetSafeHandle() const;
    operator HIMAGELIST() const;
    BOOL Attach(HIMAGELIST hImageList);
    HIMAGELIST Detach();
    BOOL DeleteImageList();

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // The bitmap of the resource tables cut into images cx wide, as high as the bitmap; crMask other than CLR_NONE
    // is the transparent colour.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);

    int GetImageCount() const;
    BOOL SetImageCount(UINT uNewCount);
    // Each answers the index of the first image added, -1 on failure.
    int Add(CBitmap* pbmImage, CBitmap* pbmMask);
    int Add(CBitmap* pbmImage, COLORREF crMask);
    BOOL Remove(int nImage);
    // pt is the image's top left corner; the transparent pixels of a masked image are left out.
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);

    HIMAGELIST m_hImageList;

    DECLARE_DYNAMIC(CImageList)
};
