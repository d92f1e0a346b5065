/*
 * Maps a Windows resource type to the resource tables' kind and asks them for the module.
 */
#include "platform/mfc/AfxFindResourceHandle.h"

#include "resources/ResourceTable.h"

#include <optional>

namespace {

std::optional<Resources::ResourceKind> KindOf(LPCTSTR type)
{
    if (type == RT_BITMAP) return Resources::ResourceKind::Bitmap;
    if (type == RT_DIALOG) return Resources::ResourceKind::Dialog;
    if (type == RT_STRING) return Resources::ResourceKind::String;
    return std::nullopt;
}

} // namespace

HINSTANCE AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType)
{
    const std::optional<Resources::ResourceKind> kind = KindOf(lpszType);
    // An id travels in the pointer's own value, so the cast below is meaningful only once
    // IS_INTRESOURCE has passed.
    if (!kind || lpszName == nullptr || !IS_INTRESOURCE(lpszName)) return nullptr;
    return Resources::FindModule(*kind, static_cast<UINT>(reinterpret_cast<ULONG_PTR>(lpszName)));
}
