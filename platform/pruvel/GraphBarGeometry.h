#pragma once
// What a window drawing a Graph's bars tells whoever points at them, the way a person finds a bar by eye: a window
// answers the registered message GraphBarGeometryMessageName, with wParam the bar's index and lParam a
// GraphBarGeometry to fill, with 1 when the bar is in view and 0 otherwise.

#include "platform/win/WinTypes.h"

constexpr const char* GraphBarGeometryMessageName = "PruvelGraphBarGeometry";

struct GraphBarGeometry
{
    // Where value 0 lies on the bar's middle line, in client coordinates; values run one pixel per unit, to the right
    // for horizontal bars and upwards otherwise.
    POINT zero;
    int horizontal;
    float value;
    // Where a double-click opens the bar's value edit; empty when it has none.
    RECT valueLabel;
};
