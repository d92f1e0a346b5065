#pragma once
// How 3-D edges and frame controls look: each is painted as plain fills, lines and shapes in the system colours.

#include "platform/win/DrawingRecord.h"

#include <vector>

namespace Headless::detail {

// The operations an Edge or FrameControl operation is painted with, with its clipping and origin.
std::vector<DrawOp> ExpandLook(const DrawOp& op);
// What lies inside the borders an edge draws.
RECT EdgeInterior(const RECT& rect, UINT edge, UINT flags);
bool DrawsFrameControl(UINT type);

} // namespace Headless::detail
