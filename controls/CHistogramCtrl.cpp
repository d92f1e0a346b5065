/*
 * Hosts a chart control and connects its events, and those of the grid inside it, to two event
 * manager bases. Create makes the hosted window with the event trackers off; EnableEventTrackers
 * must follow before events flow. Both managers reach their sources through GetChart and GetGrid,
 * so m_chart is the one piece of state they share.
 */
#include "controls/CHistogramCtrl.h"

#include "controls/CreateHostedControl.h"
#include "controls/PlaceholderExchange.h"
#include "platform/hosted/HostedClassIds.h"
#include "platform/quendra/ApplicationRegistration.h"

IMPLEMENT_DYNAMIC(CHistogramCtrl, CQuendraWinFormsCtrlHost)

BEGIN_MESSAGE_MAP(CHistogramCtrl, CQuendraWinFormsCtrlHost)
END_MESSAGE_MAP()

namespace {

constexpr const char* ClassName = "CHistogramCtrl";

// Dialog templates can name the class as soon as the library is loaded.
[[maybe_unused]] const BOOL g_announced = Vantel::Application::AttachAfxRegistration("KivoraUI", ClassName);

} // namespace

// The managers get functions instead of pointers because the bases are built before m_chart
// exists. They may be called only once construction is over.
CHistogramCtrl::CHistogramCtrl()
    : CChartedDataGridCtrlEventHandlerManager([this] { return GetChart(); }),
      CDataGridEventHandlerManager([this] { return GetGrid(); })
{
    RegisterWindowClass();
}

CHistogramCtrl::~CHistogramCtrl()
{
    // Unregistering comes first, while m_chart and the window still exist for the managers to look
    // up their sources.
    CDataGridEventHandlerManager::UnregisterFromEvents();
    CChartedDataGridCtrlEventHandlerManager::UnregisterFromEvents();
    if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CHistogramCtrl::Create(CWnd* pParentWnd, const CRect& rect, UINT nID, DWORD dwStyle)
{
    // CRect converts to RECT, so a plain RECT copy selects the other overload; passing rect itself
    // would call this function again without end.
    const RECT copy = rect;
    return Create(pParentWnd, copy, nID, dwStyle);
}

BOOL CHistogramCtrl::Create(CWnd* pParentWnd, const RECT& rect, UINT nID, DWORD dwStyle)
{
    try {
        if (!CreateHostedWindow(*this, m_chart, CLSID_ChartedDataGridCtrl, pParentWnd, rect, nID, dwStyle))
            return FALSE;
        ComCheck(m_chart->EnableEventTrackers(VARIANT_FALSE));
        return TRUE;
    } catch (const std::exception&) {
        return FALSE;
    }
}

BOOL CHistogramCtrl::RegisterWindowClass()
{
    Vantel::Application::RegisterCtrl(ClassName);
    return TRUE;
}

_com_ptr_t<IChartedDataGridCtrl> CHistogramCtrl::GetChart() const
{
    return m_chart;
}

_com_ptr_t<IDataGridCtrl> CHistogramCtrl::GetGrid() const
{
    _com_ptr_t<IDataGridCtrl> grid;
    // Without a chart the result is an empty pointer, while a failing call on an existing chart
    // throws.
    if (m_chart) ComCheck(m_chart->GetGrid(&grid));
    return grid;
}

void CHistogramCtrl::EnableEventTrackers()
{
    ComCheck(m_chart->EnableEventTrackers(VARIANT_TRUE));
    CChartedDataGridCtrlEventHandlerManager::RegisterForEvents();
    CDataGridEventHandlerManager::RegisterForEvents();
}

void DDX_Control(CDataExchange* pDX, int nIDC, CHistogramCtrl& rControl)
{
    PlaceholderExchange::Exchange(pDX, nIDC, rControl);
}
