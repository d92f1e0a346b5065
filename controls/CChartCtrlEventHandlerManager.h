#pragma once
// The chart window's mouse events: pages connect to m_mouseDownEvent and the others under their keys.

#include "controls/ChartEventManager.h"
#include "platform/hosted/IChartCtrl.h"

class CChartCtrlEventHandlerManager : public ChartEventManager<IChartCtrl>
{
public:
    using ChartCtrlEventHandler = Sink;
    using ChartEventManager::ChartEventManager;
};
