/*
 * Reaches the COM object inside a hosted control through its host window. ControlOf goes from the
 * handle to the host object and on to the control's IUnknown, Query asks that for one interface,
 * and the public methods choose by which interfaces answer. A window that is no host and a control
 * lacking the interface both end as an empty pointer, not as an error.
 */
#include "platform/ui-driver/HostedControls.h"

#include "platform/hosted/IChartCtrl.h"
#include "platform/hosted/IChartedDataGridCtrl.h"
#include "platform/hosted/IHostedView.h"
#include "platform/quendra/CQuendraWinFormsCtrlHost.h"
#include "platform/win/_bstr_t.h"

namespace {

IUnknown* ControlOf(HWND window)
{
    const auto* host = dynamic_cast<CQuendraWinFormsCtrlHost*>(CWnd::FromHandlePermanent(window));
    return host != nullptr ? host->GetControlUnknown() : nullptr;
}

template <class Interface> _com_ptr_t<Interface> Query(IUnknown* control)
{
    _com_ptr_t<Interface> answer;
    // The out parameter is the smart pointer itself, so the reference that QueryInterface adds is
    // owned by answer and released with it.
    if (control != nullptr) control->QueryInterface(Interface::Iid, reinterpret_cast<void**>(&answer));
    return answer;
}

} // namespace

bool HostedControls::IsHost(HWND window)
{
    return ControlOf(window) != nullptr;
}

void HostedControls::Describe(HWND window, std::vector<std::string>& states)
{
    const _com_ptr_t<IHostedView> view = Query<IHostedView>(ControlOf(window));
    if (!view) {
        states.emplace_back(IsHost(window) ? "hosted control" : "no hosted control");
        return;
    }
    _bstr_t text;
    view->Describe(text.GetAddress());
    const std::string lines = text.Utf8();
    // Splits at line feeds and drops empty lines: "a\n\nb" gives a and b. After the last line
    // feed, find returns npos, min cuts it to the size, and start becomes size + 1, which ends the
    // loop.
    for (std::size_t start = 0; start <= lines.size();) {
        const std::size_t end = std::min(lines.find('\n', start), lines.size());
        if (end > start) states.push_back(lines.substr(start, end - start));
        start = end + 1;
    }
}

IChartOperationsPtr HostedControls::ChartOf(HWND window)
{
    IUnknown* control = ControlOf(window);
    if (const auto chart = Query<IChartCtrl>(control)) return IChartOperationsPtr(chart.GetInterfacePtr());
    if (const auto charted = Query<IChartedDataGridCtrl>(control))
        return IChartOperationsPtr(charted.GetInterfacePtr());
    return {};
}

IDataGridCtrlPtr HostedControls::GridOf(HWND window)
{
    IUnknown* control = ControlOf(window);
    if (auto grid = Query<IDataGridCtrl>(control)) return grid;
    IDataGridCtrlPtr grid;
    // GetGrid fills the pointer in place; when neither interface answers, it is returned empty.
    if (const auto charted = Query<IChartedDataGridCtrl>(control)) charted->GetGrid(&grid);
    return grid;
}
