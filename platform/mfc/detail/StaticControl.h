#pragma once
// The "Static" window class: labels, frames, separators and pictures. It never takes the focus; with SS_NOTIFY a
// click reaches the parent as STN_CLICKED.

#include "platform/mfc/detail/ControlWindow.h"

namespace Mfc::detail {

struct StaticState;

class StaticControl : private ControlWindow<StaticState>
{
public:
    static constexpr LPCTSTR ClassName = "Static";
    static void Register();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

} // namespace Mfc::detail
