/*
 * Wraps image list handles and keeps two process-wide maps from handle to object. Attach, which
 * both Create calls go through, enters the object as the owner; FromHandle answers that owner or
 * makes a temporary wrapper that owns nothing. Destruction goes through DeleteImageList, which
 * consults the owners' map first. The drawing and editing calls pass the handle on to the
 * ImageList functions.
 */
#include "platform/mfc/CImageList.h"

#include "platform/mfc/CBitmap.h"
#include "platform/mfc/CDC.h"

#include <memory>
#include <unordered_map>

IMPLEMENT_DYNAMIC(CImageList, CObject)

namespace {

struct ImageListMaps
{
    // Filled by Attach, and the mark of ownership: DeleteImageList destroys a list only if its
    // handle is found here.
    std::unordered_map<HIMAGELIST, CImageList*> permanent;
    // Wrappers FromHandle made for lists no object owns; each goes once its list is gone.
    std::unordered_map<HIMAGELIST, std::unique_ptr<CImageList>> temporary;
};

ImageListMaps& Maps()
{
    // Never destroyed, so image lists with static storage can still unregister at exit.
    static ImageListMaps* maps = new ImageListMaps;
    return *maps;
}

} // namespace

CImageList::CImageList() : m_hImageList(nullptr) {}

CImageList::~CImageList()
{
    DeleteImageList();
}

CImageList* CImageList::FromHandle(HIMAGELIST hImageList)
{
    if (hImageList == nullptr) return nullptr;
    ImageListMaps& maps = Maps();
    if (const auto found = maps.permanent.find(hImageList); found != maps.permanent.end()) return found->second;
    // Sweeps out temporary wrappers whose lists no longer exist, a negative count being the sign
    // of a dead handle. It runs before the lookup below, so a reused handle value does not meet a
    // stale wrapper. A pointer to a swept wrapper dangles afterwards.
    std::erase_if(maps.temporary, [](auto& entry) {
        if (ImageList_GetImageCount(entry.first) >= 0) return false;
        // Cleared before the entry is erased, so the wrapper's destructor finds nothing to
        // destroy.
        entry.second->m_hImageList = nullptr;
        return true;
    });
    std::unique_ptr<CImageList>& temporary = maps.temporary[hImageList];
    if (temporary == nullptr) {
        temporary = std::make_unique<CImageList>();
        temporary->m_hImageList = hImageList;
    }
    return temporary.get();
}

HIMAGELIST CImageList::GetSafeHandle() const
{
    return m_hImageList;
}

CImageList::operator HIMAGELIST() const
{
    return m_hImageList;
}

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    if (hImageList == nullptr || m_hImageList != nullptr) return FALSE;
    m_hImageList = hImageList;
    Maps().permanent[hImageList] = this;
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    const HIMAGELIST detached = m_hImageList;
    if (detached != nullptr) {
        const auto found = Maps().permanent.find(detached);
        // The entry goes only if it names this object; a temporary wrapper detaching must not
        // unregister the owner.
        if (found != Maps().permanent.end() && found->second == this) Maps().permanent.erase(found);
    }
    m_hImageList = nullptr;
    return detached;
}

BOOL CImageList::DeleteImageList()
{
    // A handle with no entry among the owners is left alone and the answer is FALSE, which keeps a
    // temporary wrapper from destroying a list it merely borrowed.
    const bool owned = m_hImageList != nullptr && Maps().permanent.contains(m_hImageList);
    const HIMAGELIST list = owned ? Detach() : nullptr;
    return list != nullptr && ImageList_Destroy(list);
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    CBitmap bitmap;
    BITMAP description{};
    if (!bitmap.LoadBitmap(nBitmapID) || !bitmap.GetBitmap(&description)) return FALSE;
    const UINT flags = ILC_COLOR24 | (crMask != CLR_NONE ? ILC_MASK : 0);
    // The bitmap's width sets the initial size: 64 pixels at cx 16 make 4 images. cx is a divisor,
    // so it must not be zero.
    if (!Create(cx, description.bmHeight, flags, description.bmWidth / cx, nGrow)) return FALSE;
    const int added = crMask != CLR_NONE ? Add(&bitmap, crMask) : Add(&bitmap, static_cast<CBitmap*>(nullptr));
    // A failed Add undoes the creation, leaving the object empty and ready for another Create.
    if (added == -1) DeleteImageList();
    return added != -1;
}

int CImageList::GetImageCount() const
{
    return ImageList_GetImageCount(m_hImageList);
}

BOOL CImageList::SetImageCount(UINT uNewCount)
{
    return ImageList_SetImageCount(m_hImageList, uNewCount);
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    if (pbmImage == nullptr) return -1;
    return ImageList_Add(m_hImageList, *pbmImage, pbmMask != nullptr ? static_cast<HBITMAP>(*pbmMask) : nullptr);
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    return pbmImage != nullptr ? ImageList_AddMasked(m_hImageList, *pbmImage, crMask) : -1;
}

BOOL CImageList::Remove(int nImage)
{
    return ImageList_Remove(m_hImageList, nImage);
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle)
{
    return pDC != nullptr && ImageList_Draw(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, nStyle);
}
