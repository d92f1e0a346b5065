#pragma once
// The chart's event sink, implemented by the library: mouse events with the pointer in control pixels. The fifth
// method has no use; the controls never call it.

#include "platform/win/WinCom.h"

struct IChartControlEventHandler : IUnknown
{
    static constexpr IID Iid = GuidFromString("A0A2FF1B-F8AD-40DB-812F-2CB5E85E42CD");

    virtual HRESULT OnMouseDown(LONG x, LONG y) = 0;
    virtual HRESULT OnMouseUp(LONG x, LONG y) = 0;
    virtual HRESULT OnMouseMove(LONG x, LONG y) = 0;
    virtual HRESULT OnMouseDoubleClick(LONG x, LONG y) = 0;
    virtual HRESULT OnUnused() = 0;
};
