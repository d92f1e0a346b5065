#pragma once
// The flow-layout panel's interface: an empty panel the library only sizes.

#include "platform/win/WinCom.h"

enum class FlowLayoutPanelSlot : LONG
{
    SetSize = 34
};

struct IFlowLayoutPanel : IUnknown
{
    static constexpr IID Iid = GuidFromString("E61E1389-A300-4CB4-998C-FCD25AD8A201");

    virtual HRESULT SetSize(LONG width, LONG height) = 0;
    virtual HRESULT GetSlotLog(BSTR* slots) = 0;
};
