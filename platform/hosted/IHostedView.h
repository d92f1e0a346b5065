#pragma once
// How a host window embeds a hosted control: the control paints itself into the host's device context, takes the
// host's mouse and keyboard messages, and describes its state for window dumps. Every hosted control has it.

#include "platform/win/WinCom.h"
#include "platform/win/WinGdi.h"

struct IHostedView : IUnknown
{
    static constexpr IID Iid = GuidFromString("6D689FAB-40B9-436D-ADD6-5706C0E583B0");

    // The window the control shows in, repainted when the control changes; nullptr when it leaves it.
    virtual HRESULT SetHostWindow(HWND host) = 0;
    // bounds is the host's client rectangle; the control draws its size's worth from its top left.
    virtual HRESULT Draw(HDC dc, const RECT* bounds) = 0;
    // The control's state, one item a line, for the host's line of a window dump.
    virtual HRESULT Describe(BSTR* text) = 0;
    // Mouse messages in client coordinates, key and character messages, and WM_GETDLGCODE. S_OK with *result set
    // when the control took the message, S_FALSE when the host should handle it.
    virtual HRESULT OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) = 0;
};
