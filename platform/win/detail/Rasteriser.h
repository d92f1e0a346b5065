#pragma once
// Turns recorded operations into pixels (shapes and text through cairo, lines and transfers pixel by pixel, as
// Windows places them) and pictures into PNG files.

#include "platform/win/DrawingRecord.h"

#include <string>

namespace Headless::detail {

// Paints `op` onto `target`, its coordinates moved by its origin and by `offset`, nothing outside `bounds`.
void Rasterise(Picture& target, const DrawOp& op, POINT offset, const RECT& bounds);

bool WritePng(const Picture& image, const std::string& path);

} // namespace Headless::detail
