#pragma once
// The framework's window around a hosted control: it holds the control's object for as long as the window lives,
// lets the control paint itself and hands it the mouse and keyboard, and releases it when the window is destroyed.
// The window's class is the one named like the host's run-time class when that is registered ("CHistogramCtrl"),
// else "CQuendraWinFormsCtrlHost".

#include "platform/mfc/CWnd.h"

class CDataExchange;
struct IHostedView;
struct IUnknown;

class CQuendraWinFormsCtrlHost : public CWnd
{
public:
    CQuendraWinFormsCtrlHost();
    ~CQuendraWinFormsCtrlHost() override;

    // A child window (WS_CHILD is added to the style) embedding the object, which gains a reference. FALSE for a
    // null object, a host that has a window already, or a window that cannot be made.
    BOOL Create(IUnknown* object, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The first step of a hosted control's data exchange: the dialog's placeholder control of the id, remembered as
    // the exchange's last control; CNotSupportedException when the dialog has none.
    HWND PrepareCtrl(CDataExchange* pDX, int nIDC);
    // The embedded object, no reference added; nullptr without a window.
    IUnknown* GetControlUnknown() const { return m_control; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();

private:
    void ReleaseControl();

    IUnknown* m_control = nullptr;
    IHostedView* m_view = nullptr;

    DECLARE_DYNAMIC(CQuendraWinFormsCtrlHost)
    DECLARE_MESSAGE_MAP()
};
