#pragma once
// The hosted flow-layout panel: an empty panel of the button-face colour that the library only sizes.

#include "platform/hosted/IFlowLayoutPanel.h"
#include "platform/hosted/IHostedView.h"
#include "platform/hosted/detail/SlotLog.h"
#include "platform/win/ComObject.h"

class FlowLayoutPanelControl final : public Headless::ComObject<IFlowLayoutPanel, IHostedView>
{
public:
    static HRESULT Create(IUnknown** object);

    HRESULT SetSize(LONG width, LONG height) override;
    HRESULT GetSlotLog(BSTR* slots) override;

    HRESULT SetHostWindow(HWND host) override;
    HRESULT Draw(HDC dc, const RECT* bounds) override;
    HRESULT Describe(BSTR* text) override;
    HRESULT OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    FlowLayoutPanelControl() = default;

    SIZE m_size{};
    detail::SlotLog m_slots;
};
