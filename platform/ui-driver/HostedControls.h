#pragma once
// What the driver reaches of a hosted control through its host window: its description for window dumps, its chart
// (for pointing at values) and its data grid (for editing cells). Each answer holds a reference of its own.

#include "platform/hosted/IChartOperations.h"
#include "platform/hosted/IDataGridCtrl.h"
#include "platform/win/_com_ptr_t.h"

#include <string>
#include <vector>

_COM_SMARTPTR_TYPEDEF(IChartOperations, IChartOperations::Iid);
_COM_SMARTPTR_TYPEDEF(IDataGridCtrl, IDataGridCtrl::Iid);

class HostedControls
{
public:
    // The window hosts a control.
    static bool IsHost(HWND window);
    // The control's state lines, for the host's line of a window dump.
    static void Describe(HWND window, std::vector<std::string>& states);
    // The chart of a chart or charted data-grid control; empty for anything else.
    static IChartOperationsPtr ChartOf(HWND window);
    // The data grid, or the grid of a charted data-grid control; empty for anything else.
    static IDataGridCtrlPtr GridOf(HWND window);
};
