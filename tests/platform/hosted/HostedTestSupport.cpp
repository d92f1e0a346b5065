/*
 * Lets tests create hosted controls and read back their events. Registering a small dialog
 * template at start-up gives HostDialog something to open; CreateInContext makes a control inside
 * the manifest's activation context and hands over one reference. The sinks turn an event into one
 * line of text in a log that the test owns, so the order of the lines is the order of the events.
 */
#include "tests/platform/hosted/HostedTestSupport.h"

#include "platform/hosted/HostedClassIds.h"
#include "platform/mfc/WinControls.h"
#include "platform/utility/CActivationContextManager.h"
#include "platform/win/WinStyles.h"
#include "resources/ResourceTable.h"

namespace HostedTest {

namespace {

using Resources::DialogControl;
using Resources::DialogTemplate;

constexpr DWORD PopupStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | WS_VISIBLE;

constexpr DialogControl kHostControls[] = {
    {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {360, 280, 50, 14}},
};

constexpr DialogTemplate kDialogs[] = {
    {HostTemplate, "Hosted controls", PopupStyle, 0, {0, 0, 420, 300}, {8, "MS Shell Dlg"}, kHostControls},
};

// The registrar is built from the table during static initialisation, so the table stays defined
// above it: objects in one source file are initialised in order of definition.
const Resources::ResourceTable kTable{"hosted control tests", kDialogs, {}, {}, nullptr};
const Resources::ResourceRegistrar kRegistrar(kTable);

// SysStringLen gives 0 for a null BSTR, so null text logs as empty, and embedded zero characters
// are kept.
std::string Utf8(BSTR text)
{
    return Headless::Utf8FromWide(std::wstring_view(text, SysStringLen(text)));
}

} // namespace

HostDialog::HostDialog() : CDialog(HostTemplate) {}

IUnknown* CreateInContext(REFCLSID clsid, REFIID iid)
{
    Vantel::Utility::CActivationContext* context =
        Vantel::Utility::CActivationContextManager::GetContext(HostedControlsManifest);
    if (context == nullptr) return nullptr;
    context->Activate();
    IUnknown* created = nullptr;
    void* wanted = nullptr;
    // The object is first asked for IUnknown, which OleRun takes; the wanted interface is queried
    // once the object runs.
    if (SUCCEEDED(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&created)))) {
        if (SUCCEEDED(OleRun(created))) created->QueryInterface(iid, &wanted);
        // The query added a reference of its own, so the one from creation is given back here. If
        // running or querying failed, this was the last one held here and wanted is still null.
        created->Release();
    }
    context->Deactivate();
    return static_cast<IUnknown*>(wanted);
}

HRESULT ChartSink::Log(const char* what, LONG x, LONG y)
{
    m_log.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
    return S_OK;
}

HRESULT GridSink::Log(const std::string& what, LONG row, LONG column, const std::string& more)
{
    // Nothing is put between the column and the extra text, so callers pass it with its own
    // leading blank.
    m_log.push_back(what + " " + std::to_string(row) + "," + std::to_string(column) + more);
    return S_OK;
}

HRESULT GridSink::OnCellEvent(IDataGridCtrl*, LONG row, LONG column)
{
    return Log("cell", row, column);
}

HRESULT GridSink::OnCellCancelEvent(IDataGridCtrl*, LONG row, LONG column, VARIANT_BOOL* cancel)
{
    // The flag is written just to refuse; otherwise the value the caller put there stands.
    if (refuseEdit) *cancel = VARIANT_TRUE;
    return Log("begin edit", row, column);
}

HRESULT GridSink::OnCellEditEnd(IDataGridCtrl*, LONG row, LONG column)
{
    return Log("edit end", row, column);
}

HRESULT GridSink::OnCellValidating(IDataGridCtrl*, LONG row, LONG column, BSTR text, VARIANT_BOOL* cancel)
{
    if (refuseValue) *cancel = VARIANT_TRUE;
    return Log("validating", row, column, " \"" + Utf8(text) + "\"");
}

HRESULT GridSink::OnCellParsing(IDataGridCtrl*, LONG row, LONG column, BSTR text, BSTR* parsed, VARIANT_BOOL* handled)
{
    // The new BSTR passes to the caller, who frees it. The log still shows the text that came in,
    // not the replacement.
    if (!parsedValue.empty()) {
        const std::wstring wide = Headless::WideFromUtf8(parsedValue);
        *parsed = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
        *handled = VARIANT_TRUE;
    }
    return Log("parsing", row, column, " \"" + Utf8(text) + "\"");
}

HRESULT GridSink::OnCellMouseDoubleClick(IDataGridCtrl*, LONG row, LONG column)
{
    return Log("double-click", row, column);
}

HRESULT GridSink::OnCellMouseClick(IDataGridCtrl*, LONG row, LONG column)
{
    return Log("click", row, column);
}

HRESULT GridSink::OnSelectionChanged(IDataGridCtrl*)
{
    m_log.emplace_back("selection");
    return S_OK;
}

HRESULT GridSink::OnColumnAdded(IDataGridCtrl*)
{
    m_log.emplace_back("column added");
    return S_OK;
}

} // namespace HostedTest
