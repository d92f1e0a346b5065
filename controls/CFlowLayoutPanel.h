#pragma once
// The window of a hosted flow-layout panel, which the library only places and sizes.

#include "platform/hosted/IFlowLayoutPanel.h"
#include "platform/quendra/CQuendraWinFormsCtrlHost.h"
#include "platform/win/_com_ptr_t.h"

class CDataExchange;

class CFlowLayoutPanel : public CQuendraWinFormsCtrlHost
{
public:
    CFlowLayoutPanel();
    ~CFlowLayoutPanel() override;

    // FALSE when the panel cannot be created (not installed) or its window cannot be made; a failing call of the
    // panel raises _com_error.
    BOOL Create(CWnd* pParentWnd, const RECT& rect, UINT nID, DWORD dwStyle);
    // CResourceException when the window class cannot be registered.
    BOOL RegisterWindowClass();
    // A new reference; empty before Create.
    _com_ptr_t<IFlowLayoutPanel> GetInterface() const;

private:
    _com_ptr_t<IFlowLayoutPanel> m_panel;

    DECLARE_DYNAMIC(CFlowLayoutPanel)
    DECLARE_MESSAGE_MAP()
};

// Replaces the dialog's placeholder control of the id; a control that cannot be created fails the exchange.
void DDX_Control(CDataExchange* pDX, int nIDC, CFlowLayoutPanel& rControl);
