#pragma once
// The chart control's interface. The library's wrapper calls the operations below by their position in the real
// interface; the positions are kept as data (ChartCtrlSlot) and the control records each such call in its slot log,
// so a caller's order of calls can be checked.

#include "platform/hosted/IChartOperations.h"

struct IChartControlEventHandler;

enum class ChartCtrlSlot : LONG
{
    EnableEventTrackers = 16,
    SetSize = 68,
    RegisterEventHandler = 74,
    UnregisterEventHandler = 75
};

struct IChartCtrl : IChartOperations
{
    static constexpr IID Iid = GuidFromString("A4DF5F17-C520-4054-8380-6E2C1BE91EA3");

    // Mouse events reach the registered handlers only while the trackers are on (they start off).
    virtual HRESULT EnableEventTrackers(VARIANT_BOOL enabled) = 0;
    // In pixels; E_INVALIDARG for a negative size.
    virtual HRESULT SetSize(LONG width, LONG height) = 0;
    // The control holds a reference to each registered handler until it is unregistered or the control goes.
    // Registering a handler twice answers E_INVALIDARG, unregistering one not registered too.
    virtual HRESULT RegisterEventHandler(IChartControlEventHandler* handler) = 0;
    virtual HRESULT UnregisterEventHandler(IChartControlEventHandler* handler) = 0;
    // The positions of the calls above, oldest first.
    virtual HRESULT GetSlotLog(BSTR* slots) = 0;
};
