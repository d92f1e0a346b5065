#pragma once
// The hosted chart control: a chart that fills the control, telling its registered handlers of mouse presses,
// releases, moves and double clicks while its event trackers are on.

#include "platform/hosted/ChartEventSinks.h"
#include "platform/hosted/ChartOperationsImpl.h"
#include "platform/hosted/IChartCtrl.h"
#include "platform/hosted/detail/SlotLog.h"

class ChartControl final : public ChartOperationsImpl<IChartCtrl>
{
public:
    // A new control holding one reference.
    static HRESULT Create(IUnknown** object);

    HRESULT EnableEventTrackers(VARIANT_BOOL enabled) override;
    HRESULT SetSize(LONG width, LONG height) override;
    HRESULT RegisterEventHandler(IChartControlEventHandler* handler) override;
    HRESULT UnregisterEventHandler(IChartControlEventHandler* handler) override;
    HRESULT GetSlotLog(BSTR* slots) override;

    HRESULT Draw(HDC dc, const RECT* bounds) override;
    HRESULT Describe(BSTR* text) override;
    HRESULT OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    ChartControl() = default;

    ChartEventSinks m_sinks;
    detail::SlotLog m_slots;
};

namespace detail {
// A chart's answer to a mouse message: a press moves its cursors, then the handlers hear of it.
bool ChartMouse(ChartModel& chart, ChartEventSinks& sinks, UINT message, LPARAM lParam);
} // namespace detail
