/*
 * Turns a bar number and a value into client pixels of a bar graph and plays mouse input there.
 * Each action takes a usable window, asks the graph through BarGeometry where the bar lies, and
 * has ValuePoint measure along the bar from its zero. The lookups come before any input, so a bar
 * out of view fails with no button pressed.
 */
#include "platform/ui-driver/DialogView.h"

#include "platform/pruvel/GraphBarGeometry.h"
#include "platform/ui-driver/PointerInput.h"
#include "platform/win/WinMessageQueue.h"
#include "platform/win/WinWindow.h"

#include <cmath>
#include <string>

namespace {

// The client pixel of a value on the bar, one pixel per unit from its zero.
POINT ValuePoint(const GraphBarGeometry& geometry, float value)
{
    // Fractions drop toward zero on both sides: with zero at (40, 100), 12.9 on a vertical bar
    // gives (40, 88) and -12.9 gives (40, 112), since client y grows downwards.
    const int pixels = static_cast<int>(std::trunc(value));
    return geometry.horizontal ? POINT{geometry.zero.x + pixels, geometry.zero.y}
                               : POINT{geometry.zero.x, geometry.zero.y - pixels};
}

} // namespace

GraphBarGeometry DialogView::BarGeometry(HWND control, const ControlRef& name, int bar) const
{
    static const UINT geometryMessage = RegisterWindowMessage(GraphBarGeometryMessageName);
    GraphBarGeometry geometry{};
    // A negative bar is refused before the cast to WPARAM, which would turn it into a huge index.
    // Only an answer of exactly 1 means the graph has filled in the geometry.
    if (bar < 0 ||
        SendMessage(control, geometryMessage, static_cast<WPARAM>(bar), reinterpret_cast<LPARAM>(&geometry)) != 1)
        Fail("cannot point at bar " + std::to_string(bar) + " of " + name.Name() +
             ": it is no bar graph, or the bar is not in view");
    return geometry;
}

void DialogView::DragBar(const ControlRef& control, int bar, float value)
{
    const HWND graph = Usable(control, "drag a bar of");
    const GraphBarGeometry geometry = BarGeometry(graph, control, bar);
    PointerInput::Drag(graph, ValuePoint(geometry, geometry.value), ValuePoint(geometry, value));
}

void DialogView::PaintBars(const ControlRef& control, int fromBar, float fromValue, int toBar, float toValue)
{
    const HWND graph = Usable(control, "paint the bars of");
    // Both bars are looked up while the arguments are evaluated, so a failure for either leaves
    // the graph untouched.
    PointerInput::Drag(graph, ValuePoint(BarGeometry(graph, control, fromBar), fromValue),
                       ValuePoint(BarGeometry(graph, control, toBar), toValue));
}

void DialogView::OpenBarValueEdit(const ControlRef& control, int bar)
{
    const HWND graph = Usable(control, "edit a bar of");
    const RECT label = BarGeometry(graph, control, bar).valueLabel;
    if (label.right <= label.left || label.bottom <= label.top)
        Fail("cannot edit bar " + std::to_string(bar) + " of " + control.Name() + ": it shows no value to edit");
    PointerInput::DoubleClick(graph, POINT{(label.left + label.right) / 2, (label.top + label.bottom) / 2});
    Settle();
    // The edit counts as opened only when the focus is in a direct child of the graph; focus
    // staying on the graph itself is a failure.
    const HWND focus = GetFocus();
    if (focus == nullptr || GetParent(focus) != graph)
        Fail("double-clicking the value of bar " + std::to_string(bar) + " of " + control.Name() + " opened no edit");
}
