#pragma once
// The window of a hosted data grid. Its events flow from Create on.

#include "controls/CDataGridEventHandlerManager.h"
#include "platform/hosted/IDataGridCtrl.h"
#include "platform/quendra/CQuendraWinFormsCtrlHost.h"
#include "platform/win/_com_ptr_t.h"

class CDataExchange;

class CDataGridCtrl : public CQuendraWinFormsCtrlHost, public CDataGridEventHandlerManager
{
public:
    CDataGridCtrl();
    ~CDataGridCtrl() override;

    // FALSE when the grid cannot be created (not installed) or its window cannot be made; a failing call of the
    // grid raises _com_error.
    BOOL Create(CWnd* pParentWnd, const RECT& rect, UINT nID, DWORD dwStyle);
    // CResourceException when the window class cannot be registered.
    BOOL RegisterWindowClass();
    // A new reference; empty before Create.
    _com_ptr_t<IDataGridCtrl> GetInterface() const;

    // A grid without a window, as a holder of rows and columns; empty when it cannot be created.
    static _com_ptr_t<IDataGridCtrl> CreateWinForm();

private:
    _com_ptr_t<IDataGridCtrl> m_grid;

    DECLARE_DYNAMIC(CDataGridCtrl)
    DECLARE_MESSAGE_MAP()
};

// Replaces the dialog's placeholder control of the id; a control that cannot be created fails the exchange.
void DDX_Control(CDataExchange* pDX, int nIDC, CDataGridCtrl& rControl);
