#pragma once
// The strips of object pictures: 16 by 16 pixel pictures side by side, white transparent, indexed by the logical id
// each object answers. The object trees, grids and combos take the object-type strip; the framework's lists, report
// lists and combos take the list strip, which shows the same pictures.

#include "platform/win/WinTypes.h"

namespace Resources::Images {

constexpr UINT IDB_OBJECT_PICTURES = 4154;
constexpr UINT IDB_LIST_PICTURES = 10100;

constexpr int PictureSize = 16;
constexpr int PictureCount = 150;

} // namespace Resources::Images
