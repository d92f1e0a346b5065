#pragma once
// The window of a hosted chart. Its pages switch the chart's event trackers on and call RegisterForEvents before
// they connect to the mouse events.

#include "controls/CChartCtrlEventHandlerManager.h"
#include "platform/hosted/IChartCtrl.h"
#include "platform/mfc/CRect.h"
#include "platform/quendra/CQuendraWinFormsCtrlHost.h"
#include "platform/win/_com_ptr_t.h"

class CMSChartCtrl : public CQuendraWinFormsCtrlHost, public CChartCtrlEventHandlerManager
{
public:
    CMSChartCtrl();
    ~CMSChartCtrl() override;

    // FALSE when the chart cannot be created (not installed) or its window cannot be made; nothing is shown.
    virtual BOOL Create(CWnd* pParentWnd, const CRect& rect, UINT nID, DWORD dwStyle);
    virtual BOOL Create(CWnd* pParentWnd, const RECT& rect, UINT nID, DWORD dwStyle);
    virtual BOOL RegisterWindowClass();

    // A new reference; empty before Create.
    _com_ptr_t<IChartCtrl> GetChart() const;
    // Whether the chart class can be created here.
    static bool IsChartLibraryInstalled();

private:
    void CheckInstall();

    _com_ptr_t<IChartCtrl> m_chart;

    DECLARE_DYNAMIC(CMSChartCtrl)
    DECLARE_MESSAGE_MAP()
};
