#pragma once
// The window of a hosted chart with a data grid beneath it: the chart's mouse events and the grid's events, which
// flow once EnableEventTrackers has run.

#include "controls/CChartedDataGridCtrlEventHandlerManager.h"
#include "controls/CDataGridEventHandlerManager.h"
#include "platform/hosted/IChartedDataGridCtrl.h"
#include "platform/mfc/CRect.h"
#include "platform/quendra/CQuendraWinFormsCtrlHost.h"
#include "platform/win/_com_ptr_t.h"

class CDataExchange;

class CHistogramCtrl : public CQuendraWinFormsCtrlHost,
                       public CChartedDataGridCtrlEventHandlerManager,
                       public CDataGridEventHandlerManager
{
public:
    CHistogramCtrl();
    ~CHistogramCtrl() override;

    // FALSE when the control cannot be created (not installed) or its window cannot be made; nothing is shown.
    virtual BOOL Create(CWnd* pParentWnd, const CRect& rect, UINT nID, DWORD dwStyle);
    virtual BOOL Create(CWnd* pParentWnd, const RECT& rect, UINT nID, DWORD dwStyle);
    virtual BOOL RegisterWindowClass();

    // New references; empty before Create.
    _com_ptr_t<IChartedDataGridCtrl> GetChart() const;
    _com_ptr_t<IDataGridCtrl> GetGrid() const;
    // Trackers on, then both managers registered; _com_error (E_POINTER) before Create.
    void EnableEventTrackers();

private:
    _com_ptr_t<IChartedDataGridCtrl> m_chart;

    DECLARE_DYNAMIC(CHistogramCtrl)
    DECLARE_MESSAGE_MAP()
};

// Replaces the dialog's placeholder control of the id; a control that cannot be created fails the exchange.
void DDX_Control(CDataExchange* pDX, int nIDC, CHistogramCtrl& rControl);
