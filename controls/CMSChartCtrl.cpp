/*
 * Hosts the chart object in an MFC window and hands it to the event manager base through GetChart.
 * Create makes the window and the chart together and leaves the event trackers off. The
 * installation check creates only the chart object, without a window.
 */
#include "controls/CMSChartCtrl.h"

#include "controls/CreateHostedControl.h"
#include "platform/hosted/HostedClassIds.h"
#include "platform/quendra/ApplicationRegistration.h"

IMPLEMENT_DYNAMIC(CMSChartCtrl, CQuendraWinFormsCtrlHost)

BEGIN_MESSAGE_MAP(CMSChartCtrl, CQuendraWinFormsCtrlHost)
END_MESSAGE_MAP()

namespace {

constexpr const char* ClassName = "CMSChartCtrl";

// Dialog templates can name the class as soon as the library is loaded.
[[maybe_unused]] const BOOL g_announced = Vantel::Application::AttachAfxRegistration("KivoraUI", ClassName);

} // namespace

// The manager base is built before m_chart, so this function must not be called until the
// constructor body runs.
CMSChartCtrl::CMSChartCtrl() : CChartCtrlEventHandlerManager([this] { return GetChart(); })
{
    RegisterWindowClass();
}

CMSChartCtrl::~CMSChartCtrl()
{
    // The manager base outlives m_chart during destruction, so the events are released here, while
    // GetChart still works.
    UnregisterFromEvents();
    if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CMSChartCtrl::Create(CWnd* pParentWnd, const CRect& rect, UINT nID, DWORD dwStyle)
{
    // The RECT variable selects the other overload; passing rect itself would call this one again
    // without end.
    const RECT copy = rect;
    return Create(pParentWnd, copy, nID, dwStyle);
}

BOOL CMSChartCtrl::Create(CWnd* pParentWnd, const RECT& rect, UINT nID, DWORD dwStyle)
{
    try {
        if (!CreateHostedWindow(*this, m_chart, CLSID_ChartCtrl, pParentWnd, rect, nID, dwStyle)) return FALSE;
        ComCheck(m_chart->EnableEventTrackers(VARIANT_FALSE));
        return TRUE;
    } catch (const std::exception&) {
        return FALSE;
    }
}

BOOL CMSChartCtrl::RegisterWindowClass()
{
    Vantel::Application::RegisterCtrl(ClassName);
    return TRUE;
}

_com_ptr_t<IChartCtrl> CMSChartCtrl::GetChart() const
{
    return m_chart;
}

bool CMSChartCtrl::IsChartLibraryInstalled()
{
    CMSChartCtrl probe;
    try {
        probe.CheckInstall();
    } catch (const std::exception&) {
        return false;
    }
    return static_cast<bool>(probe.m_chart);
}

void CMSChartCtrl::CheckInstall()
{
    m_chart = CreateHostedControl<IChartCtrl>(CLSID_ChartCtrl);
}
