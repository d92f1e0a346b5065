#pragma once
// The charted data-grid window's chart mouse events, as the chart window's.

#include "controls/ChartEventManager.h"
#include "platform/hosted/IChartedDataGridCtrl.h"

class CChartedDataGridCtrlEventHandlerManager : public ChartEventManager<IChartedDataGridCtrl>
{
public:
    using ChartedDataGridCtrlEventHandler = Sink;
    using ChartEventManager::ChartEventManager;
};
